#pragma once
// The framework base of the game's main class: the document builds the class
// its GAME_CLASS_NAME names with "__mainMc" on frame 3, and the game's whole
// start runs inside that construction. AbstractMainClass itself refuses to be
// built ("can't be constructed").
//
// Building (init(), once the subclass is made): keeps the main container, makes
// the game container "GameMc" on it, then runs the set-up hook
// initGameSetting(). Every screen, window and dialog of the game is drawn in
// "GameMc", and screens ask for screen changes by events dispatched on it.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"

namespace mirel {

class AbstractMainClass : public rt::Object, public IDestroyable {
public:
    explicit AbstractMainClass(std::shared_ptr<rt::Container> mainMc);
    void init() override;
    // Takes "GameMc" out of the main container (when it is still there), takes
    // the frame-rate meter down and drops both containers.
    void destroy() override;

    // The document's GAME_NAME in its cut form ("marvesta").
    [[nodiscard]] virtual std::string gameNameUnderline() const;
    // The document's version label.
    virtual void showVersion(const std::string& v);
    virtual void hideVersion();

    [[nodiscard]] const std::shared_ptr<rt::Sprite>& gameContainer() const { return __GameMc; }
    [[nodiscard]] const std::shared_ptr<rt::Container>& mainContainer() const { return __mainMc; }
    // The debug build's frame-rate and memory meter, once shown.
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& fpsMeter() const { return _fpsMeter; }

protected:
    // Adds the frame-rate and memory meter "fpsMeter" to the main container, above "GameMc".
    virtual void showFPS();
    // The set-up hook, run at the end of the base's building. This one names the
    // local store records after the cut title and starts the analytics sender
    // on the document, without debug.
    virtual void initGameSetting();

    std::shared_ptr<rt::Sprite> __GameMc;     // "GameMc"
    std::shared_ptr<rt::Container> __mainMc;  // "__mainMc", given by the document
    std::string _childClass;                  // the registry name the document built this class by

private:
    static constexpr const char* VERSION = "v2.16.201207271759";

    std::shared_ptr<rt::Sprite> _fpsMeter;
};

}  // namespace mirel

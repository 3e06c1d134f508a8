#pragma once
// The game's main class, built by the document on frame 3 with "__mainMc" as
// "Main". Its building is the game's whole start, in this order:
//   1. it becomes Main::instance();
//   2. the base makes "GameMc", then initGameSetting(): the services connection
//      (already started on frame 1, so nothing happens), the local store named
//      after the cut title "marvesta", the analytics sender on the document;
//   3. the stage is taken from "GameMc";
//   4. the display-tree viewer and 5. the developer console are set up on "GameMc";
//   6. a debug build shows the version label, the frame-rate meter and the
//      language chooser (at the stage's top right, above the document);
//   7. the saved profile is loaded or made; the upload tool is started with the
//      menu sounds (not on the China portal); the saved quality and effects
//      switch are applied; music is held off until the first mouse move over
//      "GameMc", which applies the saved music switch;
//   8. the screen manager is made on "GameMc" and opens the main menu.
// A stored quality the stage does not know starts the game at "high".
#include <memory>

#include "game/Template/AbstractMainClass.h"
#include "game/manager/UIManager.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace mirel {

class Main : public AbstractMainClass {
public:
    static inline const std::string CLASS_NAME = "Main";

    explicit Main(std::shared_ptr<rt::Container> mainMc);
    void init() override;
    // Not called during a run (the document's destroy would): stops waiting for
    // the first move, takes the screen manager and the language chooser down.
    void destroy() override;

    // The running main class, or none before it is built and once it is destroyed.
    [[nodiscard]] static std::shared_ptr<Main> instance();

    // The stage "GameMc" stands on; the quality toggle reads and sets its quality.
    [[nodiscard]] std::shared_ptr<rt::Stage> stage() const { return _stage.lock(); }
    [[nodiscard]] const std::shared_ptr<UIManager>& uiManager() const { return _uiManager; }
    // Whether the music still waits for the player's first mouse move over "GameMc".
    [[nodiscard]] bool waitingForFirstMove() const { return _waitingForFirstMove; }

protected:
    void initGameSetting() override;

private:
    void applyQuality();
    void showCountriesBox();
    void onMouseMoveHandler(rt::MouseEvent& event);

    static inline std::weak_ptr<Main> _instance;

    std::weak_ptr<rt::Stage> _stage;
    std::shared_ptr<UIManager> _uiManager;
    std::shared_ptr<rt::DisplayObject> _countriesBox;  // a debug build's language chooser
    bool _waitingForFirstMove = false;
};

}  // namespace mirel

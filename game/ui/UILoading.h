#pragma once
// The game's loading screen, shown from frame 2 of the document until the
// loading gate lets it move to frame 3: the art "Mc_UiLoading" with its bar
// "perBar" (frame n shows n %) and its text "perText", both following the
// document's loaded bytes on every frame of the art.
#include <memory>
#include <string>

#include "game/Template/AbstractLoadingClass.h"
#include "runtime/core/Event.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace mirel {

class UILoading : public AbstractLoadingClass {
public:
    static inline const std::string MC_CLASS_NAME = "Mc_UiLoading";

    explicit UILoading(std::shared_ptr<rt::Container> pmc);
    // Puts the art on pmc at (0, 0) and starts following the load.
    void init() override;
    // Stops following and takes the art away.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Sprite>& art() const { return _mc; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& bar() const { return _perBar; }
    [[nodiscard]] const std::shared_ptr<rt::TextField>& text() const { return _perText; }

private:
    // With f the loaded share of the bytes: the bar stands on frame int(f × 100),
    // kept within 1 to 100, and the text shows int(f × 10000 / 100) "%". The two
    // forms truncate differently, so at 29 % the bar can stand on 28.
    void onFrameHandler(rt::Event& event);

    std::shared_ptr<rt::Container> _pmc;
    std::shared_ptr<rt::Sprite> _mc;
    std::shared_ptr<rt::Clip> _perBar;
    std::shared_ptr<rt::TextField> _perText;
};

}  // namespace mirel

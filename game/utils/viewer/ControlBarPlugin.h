#pragma once
// The viewer's control bar: a row of buttons at the stage's bottom right, the
// first switching the viewer on and off, then one for every command the other
// plug-ins add (full screen, reload, …).
#include <memory>

#include "game/utils/viewer/ViewerPlugin.h"
#include "runtime/core/Event.h"
#include "runtime/display/Sprite.h"

namespace mirel::viewer {

class ControlBarPlugin : public ViewerPlugin {
public:
    static constexpr const char* SWITCH = "Viewer";

    [[nodiscard]] std::string name() const override { return "controlBar"; }
    void attach(DisplayTreeViewer& viewer) override;
    void detach() override;

    [[nodiscard]] const std::shared_ptr<rt::Sprite>& bar() const { return _bar; }

private:
    void rebuild();
    void onViewerChangedHandler(rt::Event& event);

    std::weak_ptr<DisplayTreeViewer> _viewer;
    std::shared_ptr<rt::Sprite> _bar;
};

}  // namespace mirel::viewer

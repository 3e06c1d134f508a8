#pragma once
// Keyboard shortcuts for the viewer's views: Ctrl+Shift+V switches the viewer
// on and off; Ctrl+Shift+1 … 9 shows the view of that place (the tree is 1)
// and switches the viewer on.
#include <memory>

#include "game/utils/viewer/ViewerPlugin.h"
#include "runtime/core/Event.h"
#include "runtime/display/Stage.h"

namespace mirel::viewer {

class ShortcutKeysPlugin : public ViewerPlugin {
public:
    static constexpr int kSwitchKey = 86;  // V

    [[nodiscard]] std::string name() const override { return "shortcutKeys"; }
    void attach(DisplayTreeViewer& viewer) override;
    void detach() override;

private:
    void onKeyDownHandler(rt::Event& event);

    std::weak_ptr<DisplayTreeViewer> _viewer;
    std::weak_ptr<rt::Stage> _stage;
};

}  // namespace mirel::viewer

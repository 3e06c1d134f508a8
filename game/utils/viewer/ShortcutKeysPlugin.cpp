/*
 * Listens for key presses on the stage and turns those with both Ctrl and Shift down into calls on
 * the viewer. Without a stage at attach, no listener is added and the shortcuts do nothing.
 */
#include "game/utils/viewer/ShortcutKeysPlugin.h"

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/display/InputEvents.h"

namespace mirel::viewer {

void ShortcutKeysPlugin::attach(DisplayTreeViewer& viewer) {
    _viewer = viewer.weakSelf<DisplayTreeViewer>();
    if (rt::Stage* stage = viewer.stage()) {
        _stage = stage->self<rt::Stage>();
        stage->addEventListener(rt::events::KEY_DOWN, this, &ShortcutKeysPlugin::onKeyDownHandler);
    }
}

void ShortcutKeysPlugin::detach() {
    if (auto stage = _stage.lock())
        stage->removeEventListener(rt::events::KEY_DOWN, this, &ShortcutKeysPlugin::onKeyDownHandler);
}

void ShortcutKeysPlugin::onKeyDownHandler(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    auto viewer = _viewer.lock();
    if (!key || !viewer || !key->ctrlKey || !key->shiftKey) return;
    if (key->keyCode == kSwitchKey) {
        viewer->setOn(!viewer->isOn());
        return;
    }
    if (key->keyCode >= '1' && key->keyCode <= '9') {
        const auto titles = viewer->viewTitles();
        // Key 3 gives '3' - '1' = 2, the third title. A digit past the last view is ignored and
        // does not switch the viewer on.
        const auto place = static_cast<std::size_t>(key->keyCode - '1');
        if (place >= titles.size()) return;
        // If the viewer is off, this only picks the view and setOn then writes it.
        viewer->showView(titles[place]);
        viewer->setOn(true);
    }
}

}  // namespace mirel::viewer

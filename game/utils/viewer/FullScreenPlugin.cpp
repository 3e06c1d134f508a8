/*
 * Adds one command that flips the full-screen state and reports it in the status line.
 */
#include "game/utils/viewer/FullScreenPlugin.h"

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/system/Viewer.h"

namespace mirel::viewer {

void FullScreenPlugin::attach(DisplayTreeViewer& viewer) {
    // Weak, because the viewer stores the command and would otherwise own itself.
    std::weak_ptr<DisplayTreeViewer> weak = viewer.weakSelf<DisplayTreeViewer>();
    viewer.addCommand({CAPTION, [weak] {
                           const bool on = !rt::isFullScreen();
                           rt::setFullScreen(on);
                           if (auto v = weak.lock()) v->setStatus(on ? "full screen on" : "full screen off");
                       }});
}

}  // namespace mirel::viewer

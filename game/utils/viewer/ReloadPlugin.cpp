/*
 * Adds one command that calls the page's reload and turns the outcome, success or error, into a
 * status line.
 */
#include "game/utils/viewer/ReloadPlugin.h"

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/core/Error.h"
#include "runtime/system/PageScript.h"

namespace mirel::viewer {

void ReloadPlugin::attach(DisplayTreeViewer& viewer) {
    std::weak_ptr<DisplayTreeViewer> weak = viewer.weakSelf<DisplayTreeViewer>();
    viewer.addCommand({CAPTION, [weak] {
                           std::string status;
                           try {
                               rt::callPageScript("location.reload");
                               // Reached only when the call did not throw. It says that the reload
                               // was asked for, not that it has happened.
                               status = "reload asked of the hosting page";
                           } catch (const rt::Error& e) {
                               status = std::string("reload failed: ") + e.what();
                           }
                           if (auto v = weak.lock()) v->setStatus(status);
                       }});
}

}  // namespace mirel::viewer

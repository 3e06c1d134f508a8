/*
 * Adds one page that lists the library's entries at the moment of each refresh, under a line with
 * their count.
 */
#include "game/utils/viewer/LoadedEntriesPlugin.h"

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/system/Viewer.h"

namespace mirel::viewer {

void LoadedEntriesPlugin::attach(DisplayTreeViewer& viewer) {
    viewer.addView({VIEW, [] { return text(); }});
}

std::string LoadedEntriesPlugin::text() {
    const auto& entries = rt::loadedEntries();
    std::string out = std::to_string(entries.size()) + " entries loaded\n";
    for (const auto& entry : entries)
        out += entry.name + "  " + (entry.path.empty() ? std::string("(built in)") : entry.path) + "\n";
    return out;
}

}  // namespace mirel::viewer

#pragma once
// The resources the application has loaded, in the view "Library": each entry
// of the asset library with the file it was read from, so a developer can take
// the file (on the desktop the files are already on this machine).
#include <string>

#include "game/utils/viewer/ViewerPlugin.h"

namespace mirel::viewer {

class LoadedEntriesPlugin : public ViewerPlugin {
public:
    static constexpr const char* VIEW = "Library";

    [[nodiscard]] std::string name() const override { return "loadedEntries"; }
    void attach(DisplayTreeViewer& viewer) override;
    [[nodiscard]] static std::string text();
};

}  // namespace mirel::viewer

#pragma once
// The running program's file information in the view "File": the executable's
// path and size, the runtime's version and the operating system.
#include <string>

#include "game/utils/viewer/ViewerPlugin.h"

namespace mirel::viewer {

class FileInfoPlugin : public ViewerPlugin {
public:
    static constexpr const char* VIEW = "File";

    [[nodiscard]] std::string name() const override { return "fileInfo"; }
    void attach(DisplayTreeViewer& viewer) override;
    [[nodiscard]] static std::string text();
};

}  // namespace mirel::viewer

#pragma once
// Asks the hosting page to reload the application ("location.reload" through
// the script bridge). On the desktop there is no hosting page: the call fails
// and the viewer's status line says so.
#include "game/utils/viewer/ViewerPlugin.h"

namespace mirel::viewer {

class ReloadPlugin : public ViewerPlugin {
public:
    static constexpr const char* CAPTION = "Reload";

    [[nodiscard]] std::string name() const override { return "reload"; }
    void attach(DisplayTreeViewer& viewer) override;
};

}  // namespace mirel::viewer

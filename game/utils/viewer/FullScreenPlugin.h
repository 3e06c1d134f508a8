#pragma once
// The full-screen switch: a command of the control bar. The window host
// switches its window; headless only the state changes.
#include "game/utils/viewer/ViewerPlugin.h"

namespace mirel::viewer {

class FullScreenPlugin : public ViewerPlugin {
public:
    static constexpr const char* CAPTION = "Full screen";

    [[nodiscard]] std::string name() const override { return "fullScreen"; }
    void attach(DisplayTreeViewer& viewer) override;
};

}  // namespace mirel::viewer

#pragma once
// The application's frame rate (frames drawn in the last wall second, against
// the stage's rate) and the memory in use, with the highest seen, in the view
// "Performance". Sampled once a second of game time.
#include <cstdint>
#include <memory>
#include <string>

#include "game/utils/viewer/ViewerPlugin.h"
#include "runtime/core/Event.h"
#include "runtime/display/Sprite.h"

namespace mirel::viewer {

class PerformancePlugin : public ViewerPlugin {
public:
    static constexpr const char* VIEW = "Performance";

    [[nodiscard]] std::string name() const override { return "performance"; }
    void attach(DisplayTreeViewer& viewer) override;
    void detach() override;

    [[nodiscard]] std::string text() const;
    // Takes a sample now (the plug-in does once a second).
    void sample();
    [[nodiscard]] double frameRate() const { return _frameRate; }
    [[nodiscard]] std::uint64_t memory() const { return _memory; }
    [[nodiscard]] std::uint64_t peakMemory() const { return _peakMemory; }

private:
    void onEnterFrameHandler(rt::Event& event);

    std::weak_ptr<DisplayTreeViewer> _viewer;
    std::weak_ptr<rt::Sprite> _layer;  // its enter-frame drives the samples
    int _frames = 0;
    double _frameRate = 0;
    std::uint64_t _memory = 0;
    std::uint64_t _peakMemory = 0;
};

}  // namespace mirel::viewer

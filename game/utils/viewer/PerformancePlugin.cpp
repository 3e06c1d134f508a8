/*
 * Samples the frame rate and memory by counting the layer's frames, and gives the latest sample as
 * a page. The page's text can be rewritten several times between samples, so its measured figures
 * change less often than it is drawn.
 */
#include "game/utils/viewer/PerformancePlugin.h"

#include <algorithm>
#include <cmath>

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/system/System.h"

namespace mirel::viewer {

namespace {
// 5000000 bytes are 4.768 MB, rounded to 4.8; to_string writes "4.800000", and the erase keeps one
// digit after the point.
std::string megabytes(std::uint64_t bytes) {
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    const double tenths = std::round(mb * 10) / 10;
    std::string text = std::to_string(tenths);
    text.erase(text.find('.') + 2);  // one decimal
    return text + " MB";
}
}  // namespace

void PerformancePlugin::attach(DisplayTreeViewer& viewer) {
    _viewer = viewer.weakSelf<DisplayTreeViewer>();
    if (viewer.layer()) {
        _layer = viewer.layer();
        viewer.layer()->addEventListener(rt::events::ENTER_FRAME, this, &PerformancePlugin::onEnterFrameHandler);
    }
    // A first sample at once, so the page has figures before the first second is over.
    sample();
    viewer.addView({VIEW, [this] { return text(); }});
}

void PerformancePlugin::detach() {
    if (auto layer = _layer.lock())
        layer->removeEventListener(rt::events::ENTER_FRAME, this, &PerformancePlugin::onEnterFrameHandler);
}

void PerformancePlugin::onEnterFrameHandler(rt::Event&) {
    auto viewer = _viewer.lock();
    rt::Stage* stage = viewer ? viewer->stage() : nullptr;
    // The rate is cut to a whole number and held to at least 1, so a rate of 0.5 samples on each
    // frame. Without a stage, 30 frames count as a second.
    const int perSecond = stage ? std::max(1, static_cast<int>(stage->frameRate())) : 30;
    if (++_frames >= perSecond) {
        _frames = 0;
        sample();
    }
}

void PerformancePlugin::sample() {
    _frameRate = rt::measuredFrameRate();
    _memory = rt::memoryInUse();
    _peakMemory = std::max(_peakMemory, _memory);
}

std::string PerformancePlugin::text() const {
    auto viewer = _viewer.lock();
    rt::Stage* stage = viewer ? viewer->stage() : nullptr;
    std::string out = "frame rate: " + std::to_string(static_cast<int>(_frameRate)) + " fps";
    if (stage) out += " (stage: " + std::to_string(static_cast<int>(stage->frameRate())) + ")";
    // A reading of 0 is shown as unknown, not as 0 MB.
    out += "\nmemory in use: " + (_memory ? megabytes(_memory) : std::string("unknown"));
    out += "\nhighest seen: " + (_peakMemory ? megabytes(_peakMemory) : std::string("unknown"));
    out += "\n";
    return out;
}

}  // namespace mirel::viewer

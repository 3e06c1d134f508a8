#include "game/devutils/Tools.h"

#include <algorithm>
#include <cstdio>

#include "runtime/render/Renderer.h"
#include "runtime/system/System.h"

namespace mirel {

std::shared_ptr<rt::BitmapData> Tools::cutBmp(const rt::DisplayObject& _mc, int _bmpDataWidth, int _bmpDataHeight,
                                              int _cutStartX, int _cutStartY, int _cutBmpWidth, int _cutBmpHeight,
                                              std::uint32_t definedFillColor,
                                              const std::optional<std::string>& cacheName) {
    if (cacheName) {
        auto cached = std::find_if(bitmapCache_.begin(), bitmapCache_.end(),
                                   [&](const auto& e) { return e.first == *cacheName; });
        if (cached != bitmapCache_.end()) return cached->second;
    }
    // A size of 0 or below makes an empty 0 × 0 bitmap, with nothing to draw into.
    auto bitmap = rt::make<rt::BitmapData>(_bmpDataWidth, _bmpDataHeight, true, definedFillColor);
    const rt::Rect area{0, 0, static_cast<double>(_cutBmpWidth), static_cast<double>(_cutBmpHeight)};
    if (!bitmap->isEmpty() && !area.isEmpty())
        rt::drawInto(*bitmap, _mc, rt::Matrix::translation(-_cutStartX, -_cutStartY), area, true);
    if (cacheName) bitmapCache_.emplace_back(*cacheName, bitmap);
    return bitmap;
}

std::string Tools::timeText(int hours, int minutes, int seconds, int milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03d", hours, minutes, seconds, milliseconds);
    return text;
}

std::string Tools::getNowTimeAndMileSecond_1() {
    // The runtime's local time: the machine's in a window, the virtual clock's
    // in a headless run, so a scripted run logs the same times every time.
    const rt::LocalTime now = rt::localTime();
    return timeText(now.hours, now.minutes, now.seconds, now.milliseconds);
}

void Tools::clearBitmapDataCache() {
    // Only the cache lets go: a caller still holding a bitmap keeps its pixels.
    bitmapCache_.clear();
}

}  // namespace mirel

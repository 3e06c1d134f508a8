#pragma once
// Bitmap cutting and the clock-time text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

class Tools {
public:
    // A new _bmpDataWidth × _bmpDataHeight bitmap filled with definedFillColor
    // (0xAARRGGBB; the default is fully transparent), with _mc drawn into it in
    // its own coordinates (its own position, scale and rotation left out) so that
    // its point (_cutStartX, _cutStartY) lands on the top left corner; drawing
    // stays inside (0, 0, _cutBmpWidth, _cutBmpHeight), smoothed. A bitmap size
    // of 0 or below gives an empty 0 × 0 bitmap.
    // With a cacheName, the first bitmap made under that name is returned
    // whatever the other arguments say.
    [[nodiscard]] static std::shared_ptr<rt::BitmapData> cutBmp(
        const rt::DisplayObject& _mc, int _bmpDataWidth, int _bmpDataHeight, int _cutStartX, int _cutStartY,
        int _cutBmpWidth, int _cutBmpHeight, std::uint32_t definedFillColor = 0,
        const std::optional<std::string>& cacheName = std::nullopt);

    // The runtime's local time (rt::localTime: virtual in a headless run) as
    // "HH:MM:SS:mmm" (09:05:03:007).
    [[nodiscard]] static std::string getNowTimeAndMileSecond_1();
    // The same text for a given time of day.
    [[nodiscard]] static std::string timeText(int hours, int minutes, int seconds, int milliseconds);

    // Empties cutBmp's cache; bitmaps handed out before stay intact.
    static void clearBitmapDataCache();

private:
    static constexpr const char* VERSION = "v1.20.201110211527";
    // Oldest first.
    static inline std::vector<std::pair<std::string, std::shared_ptr<rt::BitmapData>>> bitmapCache_;
};

}  // namespace mirel

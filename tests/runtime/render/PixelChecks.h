#pragma once
// The renderer tests' pixel checks (channels, near colours, dark and unlike
// pixels of a box) and sprites of one filled rectangle.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace rt::test {

inline int red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
inline int green(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
inline int blue(std::uint32_t argb) { return static_cast<int>(argb & 0xFF); }
inline int alphaOf(std::uint32_t argb) { return static_cast<int>(argb >> 24); }

// Whether the pixel's colour is within `tolerance` of rgb on every channel.
inline bool near(std::uint32_t argb, std::uint32_t rgb, int tolerance = 2) {
    return std::abs(red(argb) - red(rgb)) <= tolerance && std::abs(green(argb) - green(rgb)) <= tolerance &&
           std::abs(blue(argb) - blue(rgb)) <= tolerance;
}

// Pixels of the box (x, y, w, h) darker than mid-grey.
inline int darkPixels(const BitmapData& image, int x, int y, int w, int h) {
    int dark = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const std::uint32_t p = image.pixel(i, j);
            if (red(p) + green(p) + blue(p) < 3 * 128) ++dark;
        }
    return dark;
}

// Pixels of the box that differ from rgb.
inline int pixelsUnlike(const BitmapData& image, std::uint32_t rgb, int x, int y, int w, int h) {
    int count = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (!near(image.pixel(i, j), rgb, 0)) ++count;
    return count;
}

// A sprite with one filled rectangle drawn by code.
inline std::shared_ptr<Sprite> rectSprite(double x, double y, double w, double h, std::uint32_t colour,
                                          double fillAlpha = 1) {
    auto s = make<Sprite>();
    s->graphics().beginFill(colour, fillAlpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

}  // namespace rt::test

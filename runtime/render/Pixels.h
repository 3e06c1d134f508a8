#pragma once
// Moving pixels between BitmapData (straight alpha) and cairo image surfaces
// (premultiplied alpha). Internal to the renderer.
#include <cairo.h>

#include <cstdint>

#include "runtime/display/BitmapData.h"

namespace rt::detail {

[[nodiscard]] inline std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

[[nodiscard]] inline std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto div = [a](std::uint32_t c) {
        const std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

// The cairo format that shows a bitmap: RGB24 for an opaque one.
[[nodiscard]] inline cairo_format_t formatFor(const BitmapData& data) {
    return data.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
}

// Writes the bitmap's pixels into a surface of the same size (flushed before,
// marked dirty after).
void uploadPixels(const BitmapData& data, cairo_surface_t* surface);
// A new image surface holding the bitmap's pixels (the caller destroys it).
[[nodiscard]] cairo_surface_t* surfaceFromBitmap(const BitmapData& data);
// Reads a surface of the same size back into the bitmap.
void downloadPixels(cairo_surface_t* surface, BitmapData& data);

}  // namespace rt::detail

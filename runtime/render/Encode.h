#pragma once
// Image files from bitmaps.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"

namespace rt {

// A PNG file (RGBA, or RGB for an opaque bitmap or one whose every pixel is
// opaque), compressed for speed over size. Throws rt::Error for an
// empty bitmap.
[[nodiscard]] std::vector<std::uint8_t> encodePng(const BitmapData& data);
// A PNG file of a 32-bit cairo image surface (RGB when every pixel is
// opaque, else RGBA). Throws rt::Error for another kind of surface.
[[nodiscard]] std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);
// The same, written to a file; throws rt::Error naming the file when it cannot be written.
void writePngFile(cairo_surface_t* surface, const std::string& path);
// A baseline JPEG file, alpha dropped; quality is clamped to 1–100. Throws
// rt::Error for an empty bitmap.
[[nodiscard]] std::vector<std::uint8_t> encodeJpeg(const BitmapData& data, int quality);

}  // namespace rt

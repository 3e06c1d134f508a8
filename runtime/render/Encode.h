#pragma once
// Image files from bitmaps.
#include <cstdint>
#include <vector>

#include "runtime/display/BitmapData.h"

namespace rt {

// A PNG file (RGBA, or RGB for an opaque bitmap). Throws rt::Error for an
// empty bitmap.
[[nodiscard]] std::vector<std::uint8_t> encodePng(const BitmapData& data);
// A baseline JPEG file, alpha dropped; quality is clamped to 1–100. Throws
// rt::Error for an empty bitmap.
[[nodiscard]] std::vector<std::uint8_t> encodeJpeg(const BitmapData& data, int quality);

}  // namespace rt

#pragma once
// Pixels: width × height values 0xAARRGGBB (straight, not premultiplied alpha),
// row after row. Held by std::shared_ptr, so a holder keeps its pixels
// whatever a cache does.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

class BitmapData : public Object {
public:
    // Sizes are truncated to whole pixels; a size not above zero (or not a
    // number) gives an empty 0 × 0 bitmap. An opaque bitmap keeps alpha 0xFF.
    BitmapData(double width, double height, bool transparent = true, std::uint32_t fill = 0xFFFFFFFF);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool transparent() const { return transparent_; }
    [[nodiscard]] bool isEmpty() const { return width_ == 0 || height_ == 0; }

    void fill(std::uint32_t argb);
    // A new bitmap with the same pixels.
    [[nodiscard]] std::shared_ptr<BitmapData> copy() const;
    // 0 outside the bitmap.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;
    // Nothing outside the bitmap.
    void setPixel(int x, int y, std::uint32_t argb);

    // For encoders and the renderer: `width()` values per row.
    [[nodiscard]] const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    [[nodiscard]] std::uint32_t* mutableRow(int y);
    [[nodiscard]] const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // Raised by every change, so a renderer can cache a surface of it.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    // Call after writing through mutableRow().
    void touch() { ++version_; }

private:
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    std::vector<std::uint32_t> pixels_;  // width_ * height_ values
    std::uint64_t version_ = 0;
};

}  // namespace rt

/*
 * Keeps pixels in one row-major array. The constructor, fill and setPixel force alpha to 0xFF on
 * an opaque bitmap; writes through mutableRow bypass that, so its caller must keep the alpha
 * itself.
 */
#include "runtime/display/BitmapData.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {
// Whole pixels of a size; not above zero (or not a number) gives 0.
int wholePixels(double size) {
    // Written as a negation so that NaN, which fails the comparison, gives 0 as well; 0.9 also
    // gives 0.
    if (!(size >= 1)) return 0;
    // Converting a double beyond the range of int is undefined, so it is capped first.
    if (size >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(size));
}
}  // namespace

BitmapData::BitmapData(double width, double height, bool transparent, std::uint32_t fill)
    : width_(wholePixels(width)), height_(wholePixels(height)), transparent_(transparent) {
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    // Sizes too large for memory fail here (std::length_error or std::bad_alloc).
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   transparent_ ? fill : (fill | 0xFF000000u));
}

void BitmapData::fill(std::uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), transparent_ ? argb : (argb | 0xFF000000u));
    ++version_;
}

std::shared_ptr<BitmapData> BitmapData::copy() const {
    // Starts empty, so no full-size fill is spent on pixels about to be replaced; the copy's
    // version starts again at 0.
    auto out = make<BitmapData>(0, 0, transparent_);
    out->width_ = width_;
    out->height_ = height_;
    out->pixels_ = pixels_;
    return out;
}

std::uint32_t BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void BitmapData::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        transparent_ ? argb : (argb | 0xFF000000u);
    ++version_;
}

std::uint32_t* BitmapData::mutableRow(int y) {
    // Raised before the caller writes, hence the touch() afterwards. The row is not checked: y
    // must lie within the height.
    ++version_;
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

}  // namespace rt

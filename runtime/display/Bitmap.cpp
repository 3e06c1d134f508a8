/*
 * Answers hit tests and bounds from the pixel rectangle alone, so transparent pixels count;
 * without data nothing is hit and there are no bounds.
 */
#include "runtime/display/Bitmap.h"

namespace rt {

bool Bitmap::hitsOwnContent(Point local) const {
    return data_ &&
           Rect{0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())}.contains(local);
}

std::optional<Rect> Bitmap::ownContentBounds() const {
    if (!data_ || data_->isEmpty()) return std::nullopt;
    return Rect{0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

}  // namespace rt

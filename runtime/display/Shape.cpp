#include "runtime/display/Shape.h"

namespace rt {

bool Shape::hitsOwnContent(Point local) const {
    return (drawing_ && drawing_->hits(local)) || graphics_.hits(local);
}

std::optional<Rect> Shape::ownContentBounds() const {
    std::optional<Rect> box = graphics_.bounds();
    if (drawing_) {
        const Rect d = drawing_->bounds();
        box = box ? box->united(d) : d;
    }
    return box;
}

}  // namespace rt

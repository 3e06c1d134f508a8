/*
 * Answers hit and bounds questions for a leaf by combining its optional library drawing with what
 * code has drawn.
 */
#include "runtime/display/Shape.h"

namespace rt {

bool Shape::hitsOwnContent(Point local) const { return (drawing_ && drawing_->hits(local)) || graphics_.hits(local); }

namespace {
// Without a drawing the code's box passes through, possibly empty; without that box the drawing's
// stands alone.
std::optional<Rect> withDrawing(std::optional<Rect> box, const Drawing* drawing, bool forHits) {
    if (!drawing) return box;
    const Rect d = forHits ? drawing->hitBounds() : drawing->bounds();
    return box ? box->united(d) : d;
}
}  // namespace

std::optional<Rect> Shape::ownContentBounds() const { return withDrawing(graphics_.bounds(), drawing_.get(), false); }

std::optional<Rect> Shape::ownHitBounds() const { return withDrawing(graphics_.bounds(), drawing_.get(), true); }

}  // namespace rt

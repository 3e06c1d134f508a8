/*
 * Implements taking over a symbol's first-frame children at construction, and the single drag. The
 * constructor consumes a pending build context kept per thread. Dragging lives in one static state
 * for all sprites: startDrag records the offset from the pointer, placeDragged applies it, and the
 * detail hooks re-base or end it when the object is moved by code, leaves the stage or dies.
 */
#include "runtime/display/Sprite.h"

#include <algorithm>

#include "runtime/display/Internal.h"

namespace rt {

namespace detail {
SymbolBuildContext*& pendingSymbolBuild() {
    thread_local SymbolBuildContext* pending = nullptr;
    return pending;
}
}  // namespace detail

Sprite::Sprite() {
    graphics_.owner_.object = this;
    auto*& pending = detail::pendingSymbolBuild();
    if (!pending) return;
    // This is the object the library is building: take the symbol, so the
    // children built below (which may be symbols too) do not see it.
    detail::SymbolBuildContext* context = pending;
    pending = nullptr;
    context->takenBy = this;
    auto build = std::make_unique<PendingBuild>();
    build->symbol = context->symbol;
    build->library = context->library;
    const auto& placements = build->symbol->placementsByDepth();
    for (std::size_t depth = 0; depth < placements.size(); ++depth) {
        const Placement& p = *placements[depth];
        // First and last are inclusive frame numbers: a placement over 1 to 5 is built, one over 2
        // to 5 is not.
        if (p.first > 1 || p.last < 1) continue;
        auto child = build->library->buildPlacement(p, 1);
        addChild(child);
        // The depth is kept because skipped placements make it differ from the child index: with
        // depths 0 and 2 built, the second child has index 1.
        build->built.emplace_back(depth, std::move(child));
    }
    pendingBuild_ = std::move(build);
}

Sprite::~Sprite() = default;

void Sprite::destroy() {
    if (isDestroyed()) return;
    stopDrag();
    Container::destroy();
}

// --- Dragging ---

namespace {
// The weak target lets the sprite be freed in mid-drag; the raw pointer is compared, never
// dereferenced.
struct DragState {
    std::weak_ptr<Sprite> target;
    const DisplayObject* raw = nullptr;  // identity only
    std::optional<Rect> bounds;          // normalised: width and height not negative
    Point offset;                        // position − pointer, in the parent's space
};
DragState& drag() {
    static DragState state;
    return state;
}
Point pointerIn(const DisplayObject& object) {
    const Point p = DisplayObject::pointerPosition();
    return object.parent() ? object.parent()->globalToLocal(p) : p;
}
}  // namespace

void Sprite::startDrag(std::optional<Rect> bounds) {
    endDrag();
    auto& d = drag();
    d.target = weakSelf<Sprite>();
    d.raw = this;
    if (bounds) {
        Rect b = *bounds;
        // std::clamp needs its low end no higher than its high end, so x 100 with width -40
        // becomes x 60 with width 40.
        if (b.width < 0) b = {b.x + b.width, b.y, -b.width, b.height};
        if (b.height < 0) b = {b.x, b.y + b.height, b.width, -b.height};
        d.bounds = b;
    }
    const Point p = pointerIn(*this);
    // Sprite at x 50 and pointer at 30 give offset 20; with the pointer at 45 the sprite goes to
    // 65, or to 60 if the bounds end there.
    d.offset = {x() - p.x, y() - p.y};
}

void Sprite::stopDrag() {
    if (drag().raw == this) endDrag();
}

bool Sprite::isDragged() const { return drag().raw == this && !drag().target.expired(); }

std::shared_ptr<Sprite> Sprite::dragged() {
    auto s = drag().target.lock();
    // Clears the whole state once the sprite is freed, so that a new object at the same address
    // cannot match the old raw pointer.
    if (!s) drag() = {};
    return s;
}

void Sprite::endDrag() { drag() = {}; }

void Sprite::placeDragged() {
    auto s = dragged();
    if (!s) return;
    const auto& d = drag();
    const Point p = pointerIn(*s);
    double nx = p.x + d.offset.x, ny = p.y + d.offset.y;
    if (d.bounds) {
        nx = std::clamp(nx, d.bounds->x, d.bounds->right());
        ny = std::clamp(ny, d.bounds->y, d.bounds->bottom());
    }
    // Written as code (the timeline leaves it alone), without re-basing.
    s->setPoseValue(PoseX, nx, true);
    s->setPoseValue(PoseY, ny, true);
}

namespace detail {
void dragPositionWritten(const DisplayObject& object) {
    auto& d = drag();
    if (d.raw != &object || d.target.expired()) return;
    const Point p = pointerIn(object);
    d.offset = {object.x() - p.x, object.y() - p.y};
}

void subtreeLeftStage(const DisplayObject& root) {
    auto dragged = drag().target.lock();
    if (!dragged) return;
    const Container* c = root.asContainer();
    if (dragged.get() == &root || (c && c->contains(dragged.get()))) Sprite::endDrag();
}

void objectDestroyed(const DisplayObject& object) {
    // Comparing addresses works even when the weak target can no longer be locked, as during
    // destruction.
    if (drag().raw == &object) Sprite::endDrag();
}
}  // namespace detail

}  // namespace rt

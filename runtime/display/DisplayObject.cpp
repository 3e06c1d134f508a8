/*
 * Computes the pose, bounds and hit areas of objects on the display tree and runs the enter-frame
 * broadcast. The six pose values are the source: the matrix is derived from them on demand, and
 * the extents kept for hit tests are derived from the matrices. A write therefore has to mark what
 * depends on it as stale and raise the tree serial, which setPoseValue() and extentChanged() do.
 * Bounds are collected afresh on each call. The registry, counters and pointer position are
 * process-wide statics without locking.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <bit>
#include <numbers>

#include "runtime/core/Clock.h"
#include "runtime/display/Container.h"
#include "runtime/display/Internal.h"

namespace rt {

// --- Geometry ---

Rect Rect::intersection(const Rect& o) const {
    const double l = std::max(x, o.x), t = std::max(y, o.y);
    const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Boxes that only touch are empty: spans 0–10 and 10–20 give l = r = 10. The negated
    // comparisons also turn a NaN in r or l into the empty result.
    if (!(r > l) || !(b > t)) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

Rect Rect::united(const Rect& o) const {
    // Only a box with neither width nor height is skipped; one 10 wide and 0 high still extends
    // the result.
    if (o.width <= 0 && o.height <= 0) return *this;
    if (width <= 0 && height <= 0) return o;
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double cs = 1, sn = 0;
    if (rotationDeg != 0) {
        const double r = rotationDeg * std::numbers::pi / 180.0;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    // Scale 2 by 1 at 90 degrees gives a ≈ 0, b = 2, c = −1, d ≈ 0, so (1, 0) lands on (0, 2): to
    // the right becomes downward, which is clockwise on screen.
    return {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
}

Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Undoes the translation in the inverse's own scale. With scale 2 and tx = 10, ia is 0.5 and
    // the new tx is −5, so 14 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::transformBox(const Rect& r) const {
    // Besides being quick, this keeps width and height exact, with no rounding from subtracting
    // edges.
    if (isTranslation()) return {r.x + tx, r.y + ty, r.width, r.height};
    // All four corners are needed because rotation can make any of them the extreme: a 10 by 4 box
    // turned 90 degrees becomes 4 by 10.
    const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                        apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

// --- Registry of live display objects (for the enter-frame broadcast) ---

namespace {
// Weak entries, so the registry keeps no object alive. Expired ones stay in the list until the
// next enter-frame broadcast compacts it.
std::vector<std::weak_ptr<DisplayObject>>& liveObjects() {
    static std::vector<std::weak_ptr<DisplayObject>> list;
    return list;
}
std::uint64_t nextCreationOrder() {
    static std::uint64_t order = 0;
    return ++order;
}
Point& pointer() {
    static Point p;
    return p;
}
std::uint64_t& serial() {
    static std::uint64_t n = 0;
    return n;
}
std::uint64_t& extentEra() {
    static std::uint64_t n = 0;
    return n;
}
}  // namespace

std::uint64_t DisplayObject::treeSerial() { return serial(); }
void DisplayObject::treeChanged() { ++serial(); }
void DisplayObject::forgetHitExtents() {
    // Each kept extent records the era it was built in, so one increment outdates all of them
    // without walking any tree.
    ++extentEra();
    treeChanged();
}

Point DisplayObject::pointerPosition() { return pointer(); }
void DisplayObject::setPointerPosition(Point p) { pointer() = p; }

DisplayObject::DisplayObject() : creationOrder_(nextCreationOrder()) {}

// A freed object may have been a mask (held weakly) somewhere.
DisplayObject::~DisplayObject() { treeChanged(); }

void DisplayObject::init() {
    EventDispatcher::init();
    // This can't move into the constructor: ownWeak() yields an empty pointer until a shared_ptr
    // owns the object.
    liveObjects().push_back(ownWeak(this));
}

void DisplayObject::destroy() {
    if (isDestroyed()) return;
    auto hold = weak_from_this().lock();  // the parent may hold the last reference
    if (parent_) parent_->removeChild(this);
    detail::objectDestroyed(*this);
    EventDispatcher::destroy();
}

void DisplayObject::broadcastEnterFrame() {
    struct Call {
        std::weak_ptr<DisplayObject> object;
        ListenerPtr listener;
    };
    // Calls are gathered before any is made, because a listener may create objects and so grow the
    // registry while it would still be iterated.
    std::vector<Call> calls;
    auto& live = liveObjects();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        auto object = live[i].lock();
        if (!object) continue;
        // Compacts in place: A, expired, C becomes A, C with kept = 2, and live[kept - 1] is the
        // object just kept.
        live[kept++] = live[i];
        if (object->isDestroyed() || !object->hasEventListener(events::ENTER_FRAME)) continue;
        for (auto& l : object->snapshot(events::ENTER_FRAME, false)) calls.push_back({live[kept - 1], l});
    }
    live.resize(kept);
    // The gathered calls are grouped by object; sorting by the listeners' own order interleaves
    // them across objects.
    std::stable_sort(calls.begin(), calls.end(),
                     [](const Call& a, const Call& b) { return a.listener->order < b.listener->order; });
    for (auto& call : calls) {
        auto object = call.object.lock();  // an object freed meanwhile hears nothing
        // Checked at call time, so a listener removed by an earlier one in this same broadcast is
        // not called.
        if (!object || call.listener->removed) continue;
        atBoundary([&] {
            Event event(events::ENTER_FRAME);
            prepareBroadcast(event, object.get());
            invoke(call.listener, event);
        });
    }
}

std::size_t DisplayObject::liveCount() {
    const auto& live = liveObjects();
    return static_cast<std::size_t>(
        std::count_if(live.begin(), live.end(), [](const std::weak_ptr<DisplayObject>& o) { return !o.expired(); }));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::propagationParents() const {
    std::vector<std::shared_ptr<EventDispatcher>> out;
    // Nearest parent first, root last, without this object itself. An ancestor that no shared_ptr
    // owns is left out.
    for (Container* p = parent_; p; p = p->parent_) {
        if (auto owned = p->weak_from_this().lock()) out.push_back(std::static_pointer_cast<Container>(owned));
    }
    return out;
}

// --- Transform ---

void DisplayObject::setPoseValue(unsigned property, double value, bool markCodeSet) {
    double* slot = nullptr;
    switch (property) {
        case PoseX: slot = &x_; break;
        case PoseY: slot = &y_; break;
        case PoseScaleX: slot = &scaleX_; break;
        case PoseScaleY: slot = &scaleY_; break;
        case PoseRotation: slot = &rotation_; break;
        case PoseAlpha: slot = &alpha_; break;
        // Takes exactly one property bit; a combination of bits ends here and changes nothing.
        default: return;
    }
    // Marked before the equality test, so writing 5 to an x that is already 5 still takes x over
    // from the timeline. That test compares bits: a repeated NaN counts as unchanged, while 0 and
    // −0 differ.
    if (markCodeSet) codeSet_ |= property;
    // The timeline re-poses its children every frame, mostly to the same values.
    if (std::bit_cast<std::uint64_t>(*slot) == std::bit_cast<std::uint64_t>(value)) return;
    *slot = value;
    if (property == PoseAlpha) return;  // alpha changes no hit
    matrixDirty_ = true;
    // This object's own extent is in its own coordinates and stays valid when it moves; only the
    // boxes above it include its matrix.
    if (parent_) parent_->extentChanged();
    else treeChanged();
}

void DisplayObject::writePose(unsigned property, double value) {
    setPoseValue(property, value, true);
    // Runs even if the value was unchanged. Timeline and drag writes call setPoseValue() directly
    // and so bypass this.
    if (property == PoseX || property == PoseY) detail::dragPositionWritten(*this);
}

void DisplayObject::setX(double v) { writePose(PoseX, v); }
void DisplayObject::setY(double v) { writePose(PoseY, v); }
void DisplayObject::setScaleX(double v) { writePose(PoseScaleX, v); }
void DisplayObject::setScaleY(double v) { writePose(PoseScaleY, v); }
void DisplayObject::setRotation(double v) { writePose(PoseRotation, v); }
void DisplayObject::setAlpha(double v) { writePose(PoseAlpha, v); }

const Matrix& DisplayObject::matrix() const {
    if (matrixDirty_) {
        // Callers hold a reference to this cache, so a matrix needed across a later pose change
        // must be copied.
        matrix_ = Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
        matrixDirty_ = false;
    }
    return matrix_;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // Each ancestor multiplies from the left, so the innermost transform applies first. A child at
    // x = 5 in a parent with x = 10 and scaleX = 2 has its origin at 5 · 2 + 10 = 20.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

double DisplayObject::concatenatedAlpha() const {
    double a = 1;
    // Clamped at each level, so an alpha of 2 above one of 0.5 gives 0.5, not 1.
    for (const DisplayObject* p = this; p; p = p->parent_) a *= std::clamp(p->alpha_, 0.0, 1.0);
    return a;
}

// --- Visibility, clipping, masking ---

void DisplayObject::setVisible(bool v) {
    // Extents include hidden objects, so only the serial has to change.
    if (v != visible_) treeChanged();
    visible_ = v;
}

void DisplayObject::setClipRect(std::optional<Rect> r) {
    clipRect_ = r;
    extentChanged();
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& m) {
    mask_ = m;
    treeChanged();
}

// --- Kept hit extents ---

void DisplayObject::extentChanged() const {
    // Stopping at the first stale object relies on everything above it being stale too. If that
    // rule broke, an ancestor would keep an outdated box and hits could be missed.
    for (const DisplayObject* p = this; p && !p->extentStale_; p = p->parent_) p->extentStale_ = true;
    treeChanged();
}

void DisplayObject::ownContentChanged() const { extentChanged(); }

namespace {
using Extent = DisplayObject::Extent;

void unite(std::optional<Extent>& into, const Extent& e) {
    if (!std::isfinite(e.left) || !std::isfinite(e.top) || !std::isfinite(e.right) || !std::isfinite(e.bottom))
        return;  // a transform that is not finite hits nowhere
    // Unlike Rect::united(), a zero-size box counts here, because extents are closed and a single
    // point can still be hit.
    if (!into) {
        into = e;
        return;
    }
    into->left = std::min(into->left, e.left);
    into->top = std::min(into->top, e.top);
    into->right = std::max(into->right, e.right);
    into->bottom = std::max(into->bottom, e.bottom);
}

Extent mapped(const Matrix& m, const Extent& e) {
    if (m.isTranslation()) return {e.left + m.tx, e.top + m.ty, e.right + m.tx, e.bottom + m.ty};
    const Point p[4] = {m.apply({e.left, e.top}), m.apply({e.right, e.top}), m.apply({e.left, e.bottom}),
                        m.apply({e.right, e.bottom})};
    Extent out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const auto& q : p) {
        out.left = std::min(out.left, q.x);
        out.top = std::min(out.top, q.y);
        out.right = std::max(out.right, q.x);
        out.bottom = std::max(out.bottom, q.y);
    }
    return out;
}
}  // namespace

const std::optional<DisplayObject::Extent>& DisplayObject::hitExtent() const {
    // Both tests matter: the flag covers changes in this subtree, the era covers
    // forgetHitExtents(), which sets no flags.
    if (!extentStale_ && extentEra_ == extentEra()) return extent_;
    std::optional<Extent> box;
    if (auto own = ownHitBounds()) unite(box, {own->x, own->y, own->right(), own->bottom()});
    if (const Container* container = asContainer()) {
        for (const auto& child : container->children()) {
            // Recursing refreshes each child before this object's flag is cleared below, which
            // keeps the rule extentChanged() relies on.
            if (const auto& e = child->hitExtent()) unite(box, mapped(child->matrix(), *e));
        }
    }
    if (box && clipRect_) {
        // The clip rectangle takes its left and top edges only, but a closed box is large enough.
        box->left = std::max(box->left, clipRect_->x);
        box->top = std::max(box->top, clipRect_->y);
        box->right = std::min(box->right, clipRect_->right());
        box->bottom = std::min(box->bottom, clipRect_->bottom());
        // Content 0–10 under a clip of 20–30 gives left 20 and right 10, so nothing can be hit.
        // Equal edges remain, as the box is closed.
        if (!(box->left <= box->right) || !(box->top <= box->bottom)) box.reset();
    }
    // Having no extent is kept as well, so an object with nothing to hit is not searched again
    // until a change.
    extent_ = box;
    extentStale_ = false;
    extentEra_ = extentEra();
    return extent_;
}

// --- Bounds ---

void DisplayObject::collectBounds(const Matrix& toSpace, std::optional<Rect>& box) const {
    if (auto own = ownContentBounds()) {
        const Rect r = toSpace.transformBox(*own);
        box = box ? box->united(r) : r;
    }
}

void DisplayObject::collectBoundsClipped(const Matrix& toSpace, std::optional<Rect>& box) const {
    if (!clipRect_) {
        collectBounds(toSpace, box);
        return;
    }
    std::optional<Rect> inner;
    // The clip rectangle is in own coordinates, so content is collected untransformed, cut, and
    // only then mapped to the target space.
    collectBounds(Matrix{}, inner);
    if (!inner) return;
    const Rect visible = inner->intersection(*clipRect_);
    if (visible.isEmpty()) return;
    const Rect r = toSpace.transformBox(visible);
    box = box ? box->united(r) : r;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m;
    if (space == this) {
        m = Matrix{};
    } else if (space && space == parent_) {
        // The parent's space needs only this matrix, which avoids an inversion and its rounding.
        m = matrix();
    } else {
        m = concatenatedMatrix();
        // Goes up to the root, then down into `space`, so both objects need the same root. With
        // plain offsets of 30 and 10 from the root, the origin ends up at 20.
        if (space) m = space->concatenatedMatrix().inverted() * m;
    }
    std::optional<Rect> box;
    collectBoundsClipped(m, box);
    if (!box) {
        const Point origin = m.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return *box;
}

double DisplayObject::width() const {
    std::optional<Rect> box;
    // Measured through this object's matrix, so scale and rotation count: content 10 by 4 turned
    // 90 degrees is 4 wide.
    collectBoundsClipped(matrix(), box);
    return box ? box->width : 0;
}

double DisplayObject::height() const {
    std::optional<Rect> box;
    collectBoundsClipped(matrix(), box);
    return box ? box->height : 0;
}

void DisplayObject::setWidth(double w) {
    // Measured without this object's own scale, so repeated calls don't compound: content 50 wide
    // set to 100 gives scaleX 2 each time.
    const double unscaled = localBounds().width;
    if (unscaled == 0) return;
    // Going through the setter marks scaleX as written by code, so the timeline stops animating
    // it.
    setScaleX(w / unscaled);
}

void DisplayObject::setHeight(double h) {
    const double unscaled = localBounds().height;
    if (unscaled == 0) return;
    setScaleY(h / unscaled);
}

bool DisplayObject::boundsOverlap(const DisplayObject& other) const {
    return getBounds(nullptr).overlaps(other.getBounds(nullptr));
}

// --- Hit testing ---

bool DisplayObject::maskAllows(Point global) const {
    auto m = mask_.lock();
    // An unset or freed mask limits nothing. An object that masks itself must stop here, or
    // subtreeHits() and this method would call each other without end.
    if (!m || m.get() == this) return true;
    // The mask may sit elsewhere in the tree, hence the conversion from root coordinates into its
    // own.
    return m->subtreeHits(m->globalToLocal(global), global);
}

bool DisplayObject::subtreeHits(Point local, Point global) const {
    if (!clipAllows(local) || !maskAllows(global)) return false;
    return hitsOwnContent(local);
}

bool DisplayObject::hitTestPoint(Point global, bool shapeFlag) const {
    // The box test ignores visibility and masks.
    if (!shapeFlag) return getBounds(nullptr).contains(global);
    // subtreeHits() leaves out this object's visibility, so it is checked here, along with that of
    // each ancestor.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (!p->visible_) return false;
    return subtreeHits(globalToLocal(global), global);
}

// --- Named properties ---

std::optional<double> DisplayObject::numberProperty(const std::string& name) const {
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "scaleX") return scaleX_;
    if (name == "scaleY") return scaleY_;
    if (name == "rotation") return rotation_;
    if (name == "alpha") return alpha_;
    if (name == "width") return width();
    if (name == "height") return height();
    return std::nullopt;
}

bool DisplayObject::setNumberProperty(const std::string& name, double value) {
    // Uses the public setters, so a tween marks properties as written by code, and one of width or
    // height writes the scale.
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else if (name == "scaleX") setScaleX(value);
    else if (name == "scaleY") setScaleY(value);
    else if (name == "rotation") setRotation(value);
    else if (name == "alpha") setAlpha(value);
    else if (name == "width") setWidth(value);
    else if (name == "height") setHeight(value);
    else return false;
    // Tells that the name is known, not that anything changed: width on an object without content
    // returns true and has no effect.
    return true;
}

}  // namespace rt

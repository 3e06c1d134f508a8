#pragma once
// The base of everything on the display tree: geometry value types, the
// transform, bounds, visibility, clip rectangle, mask and filters.
//
// Kinds (one header each): Shape and Bitmap (leaves, never mouse targets);
// InteractiveObject (below) with TextField and Container; Container with Sprite
// (drawing by code, hand cursor, drag), Clip (frames) and Stage.
//
// Every display object is an EventDispatcher whose propagation path is its
// parent chain up to the root (the stage when it is on one). Build them with
// rt::make<T>(); an override of init() must call its base's init() first, or
// the object hears no enter-frame broadcast (and a clip does not play).
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Properties.h"

namespace rt {

class Container;
class ContextMenu;
class InteractiveObject;
class Stage;

// The runtime's own display event types.
namespace events {
inline const std::string ADDED_TO_STAGE = "addedToStage";
inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
inline const std::string ENTER_FRAME = "enterFrame";
inline const std::string FOCUS_IN = "focus-in";
inline const std::string FOCUS_OUT = "focus-out";
}  // namespace events

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box; empty when width or height is not above zero.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double left() const { return x; }
    [[nodiscard]] double top() const { return y; }
    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // Half-open: the left and top edges are inside, the right and bottom ones not.
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // The common part (empty when there is none).
    [[nodiscard]] Rect intersection(const Rect& other) const;
    // Whether the two share an area above zero.
    [[nodiscard]] bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    // The smallest box holding both; an empty box adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (degrees, clockwise on screen since y points down), then translate.
    [[nodiscard]] static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg);
    [[nodiscard]] static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
    [[nodiscard]] Matrix operator*(const Matrix& inner) const;
    // The inverse; a degenerate matrix (zero scale) inverts to one mapping everything to its origin.
    [[nodiscard]] Matrix inverted() const;
    // The box holding the transformed corners of r.
    [[nodiscard]] Rect transformBox(const Rect& r) const;
    [[nodiscard]] bool isTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

// Outlines the content with a blurred glow.
struct GlowFilter {
    std::uint32_t colour = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};
using Filter = GlowFilter;

class DisplayObject : public EventDispatcher, public NumericProperties {
public:
    ~DisplayObject() override;
    void init() override;
    // Removes the object from its parent (stage events delivered while its
    // listeners are still there), ends its drag, then drops its listeners.
    // Containers destroy their children too.
    void destroy() override;

    // --- Kind ---
    [[nodiscard]] virtual Container* asContainer() { return nullptr; }
    [[nodiscard]] virtual const Container* asContainer() const { return nullptr; }
    [[nodiscard]] virtual InteractiveObject* asInteractive() { return nullptr; }
    [[nodiscard]] virtual const InteractiveObject* asInteractive() const { return nullptr; }
    [[nodiscard]] bool isContainer() const { return asContainer() != nullptr; }
    // "Shape", "Bitmap", "TextField", "Sprite", "Clip", "Stage" (the runtime kind).
    [[nodiscard]] virtual const char* kindName() const = 0;

    // --- Name, parent, stage ---
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] Container* parent() const { return parent_; }
    // Set exactly while the object is in a stage's tree.
    [[nodiscard]] Stage* stage() const { return stage_; }
    // The topmost ancestor (the stage when on one; the object itself when it has no parent).
    [[nodiscard]] DisplayObject* root();

    // --- Transform ---
    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    // Degrees, clockwise on screen; kept as set.
    [[nodiscard]] double rotation() const { return rotation_; }
    // 0–1 as set; the drawn alpha is multiplied down the tree (concatenatedAlpha).
    [[nodiscard]] double alpha() const { return alpha_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) { setX(x), setY(y); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double v);
    void setAlpha(double v);

    // Parent space from own space.
    [[nodiscard]] const Matrix& matrix() const;
    // Root space (the stage's when on one) from own space, through every ancestor.
    [[nodiscard]] Matrix concatenatedMatrix() const;
    [[nodiscard]] double concatenatedAlpha() const;
    [[nodiscard]] Point localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }
    [[nodiscard]] Point globalToLocal(Point global) const { return concatenatedMatrix().inverted().apply(global); }
    // The pointer (Stage::pointer()) in this object's space.
    [[nodiscard]] double mouseX() const { return globalToLocal(pointerPosition()).x; }
    [[nodiscard]] double mouseY() const { return globalToLocal(pointerPosition()).y; }

    // --- Bounds ---
    // The box of the subtree's drawn content in `space` (null: the root's space):
    // strokes at their width, hidden descendants included, limited by clip
    // rectangles. An empty object gives a zero-size box at its origin.
    [[nodiscard]] Rect getBounds(const DisplayObject* space) const;
    template <class T>
    [[nodiscard]] Rect getBounds(const std::shared_ptr<T>& space) const {
        return getBounds(space.get());
    }
    // In own coordinates (no transform of this object).
    [[nodiscard]] Rect localBounds() const { return getBounds(this); }
    // Size in the parent's space.
    [[nodiscard]] virtual double width() const;
    [[nodiscard]] virtual double height() const;
    // scaleX = w ÷ the unscaled content width; nothing when that width is 0.
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    // Whether both stage-space boxes share an area above zero.
    [[nodiscard]] bool boundsOverlap(const DisplayObject& other) const;

    // --- Visibility, clipping, masking, filters ---
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v);
    // In own coordinates: content outside is neither drawn nor hit nor counted in
    // bounds; the content does not move.
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r);
    // Another object whose filled shapes limit where this one is drawn and hit;
    // held weakly; not drawn itself.
    [[nodiscard]] std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }
    void setMask(const std::shared_ptr<DisplayObject>& m);
    [[nodiscard]] const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f) { filters_ = std::move(f); }
    [[nodiscard]] bool hasFilters() const { return !filters_.empty(); }

    // --- Hit testing (the input layer builds its target search on these) ---
    // Whether this object's own content (not its children) covers a point in own
    // coordinates: drawings and graphics by shape at full opacity, bitmaps and
    // text fields by their box.
    [[nodiscard]] virtual bool hitsOwnContent(Point local) const {
        (void)local;
        return false;
    }
    // Whether the point (own coordinates) lies inside the clip rectangle, if any.
    [[nodiscard]] bool clipAllows(Point local) const { return !clipRect_ || clipRect_->contains(local); }
    // Whether the point (root coordinates) lies on the mask's filled content, if any.
    [[nodiscard]] bool maskAllows(Point global) const;
    // Whether visible content of this subtree lies under a root-space point,
    // honouring visibility, clip rectangles and masks; shapeFlag false tests the
    // stage-space bounds instead.
    [[nodiscard]] bool hitTestPoint(Point global, bool shapeFlag = true) const;

    // A closed box (own coordinates) outside which no point can hit this
    // subtree: own content, children mapped by their transforms, cut by the clip
    // rectangle. Hidden children and masks are left in (it only has to be large
    // enough). Kept from one call to the next and rebuilt only where something
    // changed below.
    struct Extent {
        double left, top, right, bottom;
        [[nodiscard]] bool holds(Point p) const {
            constexpr double slack = 1e-6;  // rounding between the forward and the inverse transform
            return p.x >= left - slack && p.x <= right + slack && p.y >= top - slack && p.y <= bottom + slack;
        }
    };
    [[nodiscard]] const std::optional<Extent>& hitExtent() const;
    // Whether a hit test at a point (own coordinates) can succeed at all.
    [[nodiscard]] bool mayHit(Point local) const {
        const auto& e = hitExtent();
        return e && e->holds(local);
    }

    // Raised by every change anywhere that can alter what a hit test finds:
    // transforms (not alpha), visibility, clip rectangles, masks, children and
    // their order, mouse switches, content. Equal values mean an equal answer.
    [[nodiscard]] static std::uint64_t treeSerial();
    // Drops every kept extent (text measuring changed, for instance).
    static void forgetHitExtents();
    // Own content changed shape or size: the kept extents here and above go.
    void ownContentChanged() const;

    // --- Tweens (x, y, scaleX, scaleY, rotation, alpha, width, height) ---
    [[nodiscard]] std::optional<double> numberProperty(const std::string& name) const override;
    bool setNumberProperty(const std::string& name, double value) override;

    // --- Once per tick ---
    // Delivers "enterFrame" to every live display object with a listener for it,
    // on the stage or not, in the order the listeners were added, as one
    // snapshot: a listener added during the broadcast is first called next time.
    // Each call runs through rt::atBoundary.
    static void broadcastEnterFrame();
    // How many display objects are alive (made and not yet freed); a count for
    // tests, which walks every one.
    [[nodiscard]] static std::size_t liveCount();

    // Transform properties the timeline animates until code writes them.
    enum PoseProperty : unsigned {
        PoseX = 1u << 0,
        PoseY = 1u << 1,
        PoseScaleX = 1u << 2,
        PoseScaleY = 1u << 3,
        PoseRotation = 1u << 4,
        PoseAlpha = 1u << 5,
    };
    // The properties code has written (directly, by width/height, by tweens or a drag).
    [[nodiscard]] unsigned codeSetProperties() const { return codeSet_; }

    // The pointer in stage coordinates, as the input layer last stored it.
    [[nodiscard]] static Point pointerPosition();
    static void setPointerPosition(Point p);

protected:
    DisplayObject();
    [[nodiscard]] std::vector<std::shared_ptr<EventDispatcher>> propagationParents() const override;
    // The owner's pointer to this object as its own class T (`self` is this):
    // what weakSelf<T>() gives, without its dynamic cast. Empty when unowned.
    template <class T>
    [[nodiscard]] std::weak_ptr<T> ownWeak(T* self) {
        auto owner = weak_from_this().lock();
        if (!owner) return {};
        return std::shared_ptr<T>(owner, self);
    }

    // Own content box in own coordinates, or none.
    [[nodiscard]] virtual std::optional<Rect> ownContentBounds() const { return std::nullopt; }
    // A box holding every point hitsOwnContent() accepts (edges included), or none.
    [[nodiscard]] virtual std::optional<Rect> ownHitBounds() const { return ownContentBounds(); }
    // Something that changes hit results without changing any extent.
    static void treeChanged();
    // Adds the subtree's content, mapped by `toSpace`, to `box`.
    virtual void collectBounds(const Matrix& toSpace, std::optional<Rect>& box) const;
    // Subtree hit test in own coordinates, without this object's visibility.
    [[nodiscard]] virtual bool subtreeHits(Point local, Point global) const;

private:
    friend class Container;
    friend class Stage;
    friend class Clip;
    friend class Sprite;
    friend class SymbolLibrary;

    // Timeline and drag writes: no code-set mark (timeline) or no drag re-base (drag).
    void setPoseValue(unsigned property, double value, bool markCodeSet);
    void writePose(unsigned property, double value);
    void collectBoundsClipped(const Matrix& toSpace, std::optional<Rect>& box) const;
    void extentChanged() const;

    std::uint64_t creationOrder_;  // when construction began: art's outer objects before their children
    std::string name_;
    Container* parent_ = nullptr;  // cleared by the parent's removal and destructor
    Stage* stage_ = nullptr;       // the parent's stage, set on a whole subtree at once

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = false;  // matrix_ is derived from the six values above
    unsigned codeSet_ = 0;              // PoseProperty bits

    bool removalNoticed_ = false;  // got "removedFromStage" in the removal under way
    bool visible_ = true;
    std::optional<Rect> clipRect_;
    std::weak_ptr<DisplayObject> mask_;
    std::vector<Filter> filters_;

    mutable std::optional<Extent> extent_;
    mutable bool extentStale_ = true;      // when set, so is every ancestor's
    mutable std::uint64_t extentEra_ = 0;  // forgetHitExtents() calls it was built after
};

// Objects the pointer can target: text fields and containers (sprites, clips,
// the stage). Shapes and bitmaps only count for their container.
class InteractiveObject : public DisplayObject {
public:
    [[nodiscard]] InteractiveObject* asInteractive() override { return this; }
    [[nodiscard]] const InteractiveObject* asInteractive() const override { return this; }

    // Off: never the target itself; its own content lets the point through to
    // what lies beneath; its children can still be targets.
    [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) {
        if (on != mouseEnabled_) treeChanged();
        mouseEnabled_ = on;
    }
    [[nodiscard]] bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool on) { doubleClickEnabled_ = on; }
    // The cursor is a hand while the target or an ancestor has this on.
    [[nodiscard]] bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }
    // The menu a right click on this object or its descendants opens (ContextMenu.h); null for none.
    [[nodiscard]] const std::shared_ptr<ContextMenu>& contextMenu() const { return contextMenu_; }
    void setContextMenu(std::shared_ptr<ContextMenu> menu) { contextMenu_ = std::move(menu); }

protected:
    InteractiveObject() = default;

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool handCursor_ = false;
    std::shared_ptr<ContextMenu> contextMenu_;
};

}  // namespace rt

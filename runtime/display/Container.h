#pragma once
// A display object with children, drawn in index order (higher on top) above
// its own content.
//
// Stage events: when a subtree joins a stage, every object of it (listed first,
// root first, then children by index) gets "addedToStage", with `stage` already
// set on the whole subtree; when it leaves, each gets "removedFromStage" while
// still on the stage, and `stage` is cleared after the last. Objects that left
// meanwhile are skipped. Moving a child within its parent sends neither.
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class Container : public InteractiveObject {
public:
    ~Container() override;
    // Leaves the parent, destroys every child (lowest index first), then itself.
    void destroy() override;

    [[nodiscard]] Container* asContainer() override { return this; }
    [[nodiscard]] const Container* asContainer() const override { return this; }

    // --- Children ---
    // On top. A child with another parent leaves it first; a child of this
    // container moves to the top (no stage events). Adding null, the object
    // itself, one of its ancestors or a stage throws ArgumentError.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insertChild(child, numChildren());
        return child;
    }
    // At index (0 = beneath all), clamped to 0 … numChildren.
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        insertChild(child, index);
        return child;
    }
    // The removed child, or null (nothing happens) for a non-child.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    template <class T>
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<T>& child) {
        return removeChild(child.get());
    }
    // Null for an index out of range.
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    // Whether `object` is this container or one of its descendants.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    template <class T>
    [[nodiscard]] bool contains(const std::shared_ptr<T>& object) const {
        return contains(object.get());
    }
    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range.
    [[nodiscard]] std::shared_ptr<DisplayObject> childAt(int index) const;
    // −1 for a non-child.
    [[nodiscard]] int childIndex(const DisplayObject* child) const;
    template <class T>
    [[nodiscard]] int childIndex(const std::shared_ptr<T>& child) const {
        return childIndex(child.get());
    }
    // Index clamped to 0 … numChildren − 1; a non-child: nothing.
    void setChildIndex(const DisplayObject* child, int index);
    template <class T>
    void setChildIndex(const std::shared_ptr<T>& child, int index) {
        setChildIndex(child.get(), index);
    }
    // Direct children only: the lowest-index child of that name, or null.
    [[nodiscard]] std::shared_ptr<DisplayObject> childByName(std::string_view name) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> childByNameAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(childByName(name));
    }
    // In drawing order, bottom first.
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Off: a hit on any visible content of the subtree makes this container the
    // target, whatever its descendants' switches.
    [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) {
        if (on != mouseChildren_) treeChanged();
        mouseChildren_ = on;
    }

protected:
    Container() = default;
    void collectBounds(const Matrix& toSpace, std::optional<Rect>& box) const override;
    [[nodiscard]] bool subtreeHits(Point local, Point global) const override;

private:
    friend class Clip;
    void insertChild(std::shared_ptr<DisplayObject> child, int index);
    // Unlinks without events (after removal events were delivered).
    void detachChild(const DisplayObject* child);

    std::vector<std::shared_ptr<DisplayObject>> children_;  // each child's parent_ is this
    bool mouseChildren_ = true;
};

}  // namespace rt

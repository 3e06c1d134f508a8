#include "runtime/display/Container.h"

#include <algorithm>

#include "runtime/core/Error.h"
#include "runtime/display/Internal.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {
// The subtree, root first, then children by index (depth first).
void listSubtree(const std::shared_ptr<DisplayObject>& root, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(root);
    if (const Container* c = root->asContainer())
        for (const auto& child : c->children()) listSubtree(child, out);
}

// Whether a notice of `type` to an object of a subtree under `top` could call
// anything: a listener on the object or on one of its parents (capture or
// bubble alike). Most objects of a new screen have none, and a dispatch that
// reaches no listener leaves nothing behind, so their notices are skipped.
// What `top` and its parents listen for is asked once; a notice that reached
// a listener may have changed anything, so after one each path is walked whole.
class Hearing {
public:
    Hearing(const Container& top, const std::string& type) : top_(top), type_(type), outer_(heardFrom(&top)) {}
    [[nodiscard]] bool heard(const DisplayObject& object) const {
        if (anyNoticed_) return heardFrom(&object);
        const DisplayObject* at = &object;
        for (; at && at != &top_; at = at->parent())
            if (at->hasEventListener(type_)) return true;
        return at && outer_;
    }
    void noticed() { anyNoticed_ = true; }

private:
    [[nodiscard]] bool heardFrom(const DisplayObject* at) const {
        for (; at; at = at->parent())
            if (at->hasEventListener(type_)) return true;
        return false;
    }
    const Container& top_;
    const std::string& type_;
    bool outer_;
    bool anyNoticed_ = false;
};
}  // namespace

Container::~Container() {
    for (auto& child : children_) child->parent_ = nullptr;
}

void Container::destroy() {
    if (isDestroyed()) return;
    auto hold = weak_from_this().lock();
    if (parent_) parent_->removeChild(this);
    const auto kids = children_;
    for (const auto& child : kids) child->destroy();
    DisplayObject::destroy();
}

void Container::insertChild(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw ArgumentError("addChild: the child is null");
    if (child.get() == this) throw ArgumentError("addChild: an object cannot be added to itself");
    if (const Container* c = child->asContainer(); c && c->contains(this))
        throw ArgumentError("addChild: an object cannot be added to one of its own descendants");
    // A stage is its own stage, and no other object is.
    if (child->stage_ == child.get()) throw ArgumentError("addChild: a stage cannot be added to a container");

    // Leave the old parent (its handlers may put the child somewhere else again).
    for (int tries = 0; child->parent_ && child->parent_ != this && tries < 3; ++tries)
        child->parent_->removeChild(child.get());
    if (child->parent_ && child->parent_ != this) child->parent_->detachChild(child.get());
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }

    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    extentChanged();
    if (!stage_) return;

    std::vector<std::shared_ptr<DisplayObject>> joining;
    listSubtree(child, joining);
    for (auto& o : joining) {
        o->stage_ = stage_;
        o->removalNoticed_ = false;
    }
    Hearing hearing(*this, events::ADDED_TO_STAGE);
    for (auto& o : joining) {
        if (!o->stage_) continue;  // left again meanwhile
        if (!hearing.heard(*o)) continue;
        hearing.noticed();
        Event event(events::ADDED_TO_STAGE);
        o->dispatchEvent(event);
    }
}

std::shared_ptr<DisplayObject> Container::removeChild(const DisplayObject* child) {
    const int i = childIndex(child);
    if (i < 0) return nullptr;
    auto hold = children_[static_cast<std::size_t>(i)];
    if (stage_) {
        std::vector<std::shared_ptr<DisplayObject>> leaving;
        listSubtree(hold, leaving);
        Hearing hearing(*this, events::REMOVED_FROM_STAGE);
        for (auto& o : leaving) {
            // Skip objects that left meanwhile, or heard it from a nested removal.
            if (!o->stage_ || o->removalNoticed_) continue;
            o->removalNoticed_ = true;
            if (!hearing.heard(*o)) continue;
            hearing.noticed();
            Event event(events::REMOVED_FROM_STAGE);
            o->dispatchEvent(event);
        }
    }
    if (hold->parent_ == this) detachChild(hold.get());
    return hold;
}

void Container::detachChild(const DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto hold = *it;
    children_.erase(it);
    hold->parent_ = nullptr;
    extentChanged();
    if (!hold->stage_) return;
    Stage* stage = hold->stage_;
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    listSubtree(hold, leaving);
    for (auto& o : leaving) {
        o->stage_ = nullptr;
        o->removalNoticed_ = false;
    }
    stage->subtreeLeft(*hold);
    detail::subtreeLeftStage(*hold);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
    auto child = childAt(index);
    if (!child) return nullptr;
    return removeChild(child.get());
}

void Container::removeChildren() {
    const auto kids = children_;
    for (const auto& child : kids)
        if (child->parent_ == this) removeChild(child.get());
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* p = object; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

std::shared_ptr<DisplayObject> Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Container::childIndex(const DisplayObject* child) const {
    if (!child || child->parent_ != this) return -1;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) return;
    auto hold = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(hold));
    treeChanged();  // the same extent, another order
}

std::shared_ptr<DisplayObject> Container::childByName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child;
    return nullptr;
}

void Container::collectBounds(const Matrix& toSpace, std::optional<Rect>& box) const {
    DisplayObject::collectBounds(toSpace, box);
    for (const auto& child : children_) child->collectBoundsClipped(toSpace * child->matrix(), box);
}

bool Container::subtreeHits(Point local, Point global) const {
    if (!clipAllows(local) || !maskAllows(global)) return false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& child = *it;
        if (!child->visible_) continue;
        if (child->subtreeHits(child->matrix().inverted().apply(local), global)) return true;
    }
    return hitsOwnContent(local);
}

}  // namespace rt

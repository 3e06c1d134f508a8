/*
 * Turns pointer, wheel, key and menu input into events on objects of the stage's display tree.
 * hitTarget() finds the object under the pointer, send() or sendKey() dispatches, and refresh()
 * then compares the target with the remembered one to send the out, roll and over events and set
 * the hand cursor. Handlers may move or destroy objects, so the state kept between calls holds
 * objects weakly, while locals hold them strongly during a dispatch.
 */
#include "runtime/display/Input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {

constexpr int kBackspace = 8;
constexpr int kShift = 16;
constexpr int kCtrl = 17;

std::shared_ptr<InteractiveObject> owned(InteractiveObject* o) {
    if (!o) return nullptr;
    // Gives a strong reference that keeps the object alive while handlers run. The result is null
    // when no shared_ptr owns the object.
    return std::dynamic_pointer_cast<InteractiveObject>(o->weak_from_this().lock());
}

// The point in a child's own space, from its parent's; none when a zero scale
// leaves the child no area (it can be hit nowhere: its inverse would map every
// point onto its origin). Most children are only moved, and the search visits
// every object under the point, so those skip the general inverse.
std::optional<Point> intoChild(const DisplayObject& child, Point parentLocal) {
    const Matrix& m = child.matrix();
    if (m.isTranslation()) return Point{parentLocal.x - m.tx, parentLocal.y - m.ty};
    const double det = m.a * m.d - m.b * m.c;
    // A NaN determinant is not equal to 0, so isfinite() has to catch it along with infinity.
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    return m.inverted().apply(parentLocal);
}

// Whether visible content of the subtree lies under the point, whatever the
// mouse switches.
bool contentHit(const DisplayObject& object, Point local, Point global) {
    // The clip is tested in the object's own space and the mask in the stage's, which is why both
    // points travel down the recursion.
    if (!object.clipAllows(local) || !object.maskAllows(global)) return false;
    if (const Container* container = object.asContainer()) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const DisplayObject& child = **it;
            if (!child.visible()) continue;
            const std::optional<Point> childLocal = intoChild(child, local);
            if (childLocal && child.mayHit(*childLocal) && contentHit(child, *childLocal, global)) return true;
        }
    }
    return object.hitsOwnContent(local);
}

// The target for a point inside `object`'s subtree, `local` in its own space,
// `global` in the stage's; null when the point passes through. The caller has
// checked that the object is visible.
InteractiveObject* search(DisplayObject& object, Point local, Point global) {
    // A clip or mask that excludes the point rules out the whole subtree, children included.
    if (!object.clipAllows(local) || !object.maskAllows(global)) return nullptr;
    InteractiveObject* interactive = object.asInteractive();
    if (!interactive) return nullptr;  // shapes and bitmaps count for their container
    Container* container = object.asContainer();
    if (!container) return interactive->mouseEnabled() && object.hitsOwnContent(local) ? interactive : nullptr;

    // One piece: any visible content of the subtree counts, whatever the switches below.
    if (!container->mouseChildren())
        return container->mouseEnabled() && contentHit(*container, local, global) ? container : nullptr;

    const auto& children = container->children();
    // Walks from the last child back, so where siblings overlap the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible()) continue;
        const std::optional<Point> childLocal = intoChild(child, local);
        if (!childLocal || !child.mayHit(*childLocal)) continue;  // nothing of it lies there
        if (child.asInteractive()) {
            // A null result does not end the loop: the point passes through a child that takes no
            // mouse input and may still find a sibling further down the list.
            if (InteractiveObject* found = search(child, *childLocal, global)) return found;
        } else if (container->mouseEnabled() && contentHit(child, *childLocal, global)) {
            return container;
        }
    }
    // The container's own content comes last, so any child that accepts the point takes precedence
    // over it.
    return container->mouseEnabled() && container->hitsOwnContent(local) ? container : nullptr;
}

// The object and its ancestors, innermost first.
std::vector<std::shared_ptr<InteractiveObject>> chainOf(const std::shared_ptr<InteractiveObject>& target) {
    std::vector<std::shared_ptr<InteractiveObject>> chain;
    if (!target) return chain;
    // The chain is a snapshot of strong references, so handlers that move objects to other parents
    // do not disturb a walk over it.
    chain.push_back(target);
    for (Container* p = target->parent(); p; p = p->parent())
        if (auto o = owned(p)) chain.push_back(std::move(o));
    return chain;
}

bool holds(const std::vector<std::shared_ptr<InteractiveObject>>& chain, const InteractiveObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const auto& c) { return c.get() == o; });
}

TextField* inputField(const std::shared_ptr<InteractiveObject>& o) {
    // The cast gives null for a null object as well as for one that is no text field. The returned
    // pointer owns nothing: the caller must keep the shared_ptr.
    auto* field = dynamic_cast<TextField*>(o.get());
    return field && field->editable() ? field : nullptr;
}

}  // namespace

InputDriver::InputDriver(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {
    // The other methods use stage_ without checking it, so a null stage is refused here.
    if (!stage_) throw ArgumentError("InputDriver: the stage is null");
}

// --- Hit test ---

std::shared_ptr<InteractiveObject> InputDriver::hitTarget(Point p) const {
    // The same point in an unchanged tree finds the same object: the check
    // after each tick and after each input mostly asks again.
    const std::uint64_t serial = DisplayObject::treeSerial();
    if (last_.valid && last_.serial == serial && last_.at == p) {
        // The target is held weakly. If it has died, the search runs again although point and
        // serial match.
        if (auto kept = last_.target.lock()) return kept;
    }
    // The stage is the fallback, so the result is never null, whether the point lies off the stage
    // or nothing there accepts it.
    std::shared_ptr<InteractiveObject> target = stage_;
    // The right and bottom edges are outside: on a stage 800 wide, x = 799.5 is on it and x = 800
    // is not.
    const bool onStage = p.x >= 0 && p.y >= 0 && p.x < stage_->stageWidth() && p.y < stage_->stageHeight();
    if (onStage && stage_->visible()) {
        ++searches_;
        if (auto found = owned(search(*stage_, stage_->globalToLocal(p), p))) target = std::move(found);
    }
    // The serial is read again here, so a rise during the search itself does not make the new
    // entry stale at once.
    last_ = {true, p, DisplayObject::treeSerial(), target};
    return target;
}

// --- Pointer ---

void InputDriver::mouseMove(double x, double y) {
    // The position is stored first because the drag and the hit test below are not handed x and y.
    // MOUSE_MOVE goes out before refresh(), so a newly entered object receives it ahead of its
    // ROLL_OVER and MOUSE_OVER.
    DisplayObject::setPointerPosition({x, y});
    pointerInside_ = true;
    Sprite::placeDragged();
    send(hitTarget(pointer()), events::MOUSE_MOVE, true);
    refresh();
}

void InputDriver::mouseDown() {
    pointerInside_ = true;
    Sprite::placeDragged();
    // Set before the dispatch so that MOUSE_DOWN itself reports the button as held.
    buttonDown_ = true;
    auto target = hitTarget(pointer());
    pressed_ = target;
    // Focus moves before MOUSE_DOWN is sent, so its handlers already see the field focused.
    // Pressing on anything else leaves the focus alone here.
    if (TextField* field = inputField(target)) {
        auto focused = owned(field);
        atBoundary([&] { stage_->setFocus(focused); });
    }
    send(target, events::MOUSE_DOWN, true);
    refresh();
}

void InputDriver::mouseUp() {
    buttonDown_ = false;
    auto target = hitTarget(pointer());
    auto pressed = pressed_.lock();
    // Cleared before the dispatch, so a handler that feeds in more input does not find the old
    // press.
    pressed_.reset();
    send(target, events::MOUSE_UP, true);
    // A click needs press and release on the same object, still undestroyed after the MOUSE_UP
    // handlers. Anything else also breaks a double click in progress.
    if (pressed && pressed == target && !target->isDestroyed()) click(target);
    else lastClick_.reset();
    refresh();
}

void InputDriver::click(const std::shared_ptr<InteractiveObject>& on) {
    const double now = Clock::instance().nowMs();
    // Three quick clicks on an object with double clicks enabled give CLICK, DOUBLE_CLICK, CLICK:
    // the second replaces its CLICK and empties lastClick_, so the third finds no partner. An
    // expired lastClick_ locks to null and matches nothing.
    const bool isDouble = on->doubleClickEnabled() && lastClick_.lock() == on && now - lastClickMs_ <= kDoubleClickMs;
    if (isDouble) {
        lastClick_.reset();  // a third click starts a new pair
        send(on, events::DOUBLE_CLICK, true);
        return;
    }
    lastClick_ = on;
    lastClickMs_ = now;
    send(on, events::CLICK, true);
}

void InputDriver::releaseOutside() {
    buttonDown_ = false;
    // With the press forgotten, a later mouseUp() cannot turn it into a click. The stage gets the
    // MOUSE_UP, whatever object was pressed.
    pressed_.reset();
    lastClick_.reset();
    send(stage_, events::MOUSE_UP, true);
    refresh();
}

void InputDriver::pointerLeft() {
    // refresh() now passes a null target, so the object last under the pointer gets its out
    // events. The next mouseMove() or mouseDown() brings the pointer back in.
    pointerInside_ = false;
    refresh();
}

void InputDriver::wheel(int delta) {
    auto target = hitTarget(pointer());
    send(target, events::MOUSE_WHEEL, true, nullptr, delta);
    // Scrolls the field under the pointer, focused or not and editable or not, after the handlers
    // have run.
    if (auto* field = dynamic_cast<TextField*>(target.get())) field->scrollByWheel(delta);
    refresh();
}

// --- Keyboard ---

void InputDriver::keyDown(int keyCode, int charCode, bool ctrl, bool shift) {
    // The key being pressed counts as held even if its flag is not yet set: keyDown(17, 0, false,
    // false) makes ctrl_ true for later mouse events, while the key event itself carries the flag
    // as given.
    ctrl_ = ctrl || keyCode == kCtrl;
    shift_ = shift || keyCode == kShift;
    sendKey(events::KEY_DOWN, keyCode, charCode, ctrl, shift);
    if (keyCode == kBackspace) {
        // The focus is read again because KEY_DOWN handlers may have moved it. Backspace then
        // edits the newly focused field.
        if (TextField* field = inputField(stage_->focus())) {
            auto hold = owned(field);
            atBoundary([&] { field->deleteBackward(); });
        }
    }
    refresh();
}

void InputDriver::keyUp(int keyCode, int charCode, bool ctrl, bool shift) {
    // The mirror of keyDown(): releasing the modifier clears it even when its flag still says
    // held.
    ctrl_ = ctrl && keyCode != kCtrl;
    shift_ = shift && keyCode != kShift;
    sendKey(events::KEY_UP, keyCode, charCode, ctrl, shift);
    refresh();
}

void InputDriver::sendKey(const std::string& type, int keyCode, int charCode, bool ctrl, bool shift) {
    // The local reference keeps the receiver alive when a handler moves the focus away.
    auto to = stage_->focus();
    KeyboardEvent event(type, true);
    event.keyCode = keyCode;
    event.charCode = charCode;
    event.ctrlKey = ctrl;
    event.shiftKey = shift;
    atBoundary([&] { to->dispatchEvent(event); });
}

void InputDriver::textInput(const std::string& utf8) {
    auto focus = stage_->focus();
    TextField* field = inputField(focus);
    if (field && !utf8.empty()) {
        TextEvent event(events::TEXT_INPUT, true, true, utf8);
        atBoundary([&] { focus->dispatchEvent(event); });
        // A handler can veto the text or destroy the field. Otherwise the text goes into the field
        // focused at the start, even if the focus has moved since.
        if (!event.isDefaultPrevented() && !field->isDestroyed()) atBoundary([&] { field->typeText(utf8); });
    }
    refresh();
}

// --- Once per tick ---

void InputDriver::endOfTick() {
    // Objects can move, appear or vanish under a resting pointer, so the target is checked even
    // without input.
    refresh();
    stage_->tellHitShapesComing();
}

void InputDriver::placeDragged() { Sprite::placeDragged(); }

// --- Over, out, roll, cursor ---

void InputDriver::refresh() {
    changeTarget(pointerInside_ ? hitTarget(pointer()) : nullptr);
    // Reads over_, so it must follow changeTarget().
    updateCursor();
}

void InputDriver::changeTarget(const std::shared_ptr<InteractiveObject>& next) {
    auto old = over_.lock();
    // overIdentity_ remembers the address after the object has died. A dead target followed by no
    // target thus still counts as a change, and its surviving ancestors get ROLL_OUT. Comparing
    // old with next as well catches a new object created at a dead one's address.
    const bool same = next.get() == overIdentity_ && (!next || old == next);
    Chain oldChain;
    for (const auto& weak : overChain_)
        if (auto o = weak.lock()) oldChain.push_back(std::move(o));
    Chain newChain = chainOf(next);
    // The same target, moved to other ancestors meanwhile, still rolls out of
    // the old ones and over the new ones.
    if (same && oldChain == newChain) return;

    // Settled before any handler runs, so a nested check starts from here.
    over_ = next;
    // Used only for comparison, never dereferenced, as the object may be gone by then.
    overIdentity_ = next.get();
    overChain_.assign(newChain.begin(), newChain.end());

    // Going from button a to button b in the same panel sends MOUSE_OUT to a, ROLL_OUT to a,
    // ROLL_OVER to b and MOUSE_OVER to b. The panel is in both chains, so it gets no roll event of
    // its own.
    if (!same && old && !old->isDestroyed()) send(old, events::MOUSE_OUT, true, next);
    for (const auto& o : oldChain)
        if (!holds(newChain, o.get()) && !o->isDestroyed()) send(o, events::ROLL_OUT, false, next);
    // Walks backwards so that the outermost newly entered ancestor hears first, the reverse of the
    // ROLL_OUT order.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!holds(oldChain, it->get())) send(*it, events::ROLL_OVER, false, old);
    if (!same && next) send(next, events::MOUSE_OVER, true, old);
}

void InputDriver::updateCursor() {
    hand_ = false;
    auto target = over_.lock();
    // One ancestor asking for the hand is enough, so the parts inside a button need no setting of
    // their own.
    for (InteractiveObject* o = target.get(); o; o = o->parent()) {
        if (o->handCursor()) {
            hand_ = true;
            return;
        }
    }
}

void InputDriver::send(const std::shared_ptr<InteractiveObject>& to, const std::string& type, bool bubbles,
                       const std::shared_ptr<InteractiveObject>& related, int delta) {
    if (!to) return;
    MouseEvent event(type, bubbles);
    const Point p = pointer();
    // Position and local coordinates are fixed before the dispatch, so they describe the receiver
    // as it stood before any handler moved it.
    const Point local = to->globalToLocal(p);
    event.stageX = p.x;
    event.stageY = p.y;
    event.localX = local.x;
    event.localY = local.y;
    event.buttonDown = buttonDown_;
    event.ctrlKey = ctrl_;
    event.shiftKey = shift_;
    event.delta = delta;
    event.relatedObject = related;
    atBoundary([&] { to->dispatchEvent(event); });
}

// --- Context menu ---

std::shared_ptr<ContextMenu> InputDriver::contextMenuAtPointer() const {
    auto target = hitTarget(pointer());
    // The innermost object with a menu wins. Menus of outer objects are not merged in.
    for (InteractiveObject* o = target.get(); o; o = o->parent())
        if (o->contextMenu()) return o->contextMenu();
    return nullptr;
}

std::vector<std::string> InputDriver::contextMenuItems() const {
    std::vector<std::string> captions;
    if (auto menu = contextMenuAtPointer())
        for (const auto& item : menu->customItems()) captions.push_back(item->caption());
    // Custom entries first, then the built-in ones: selectContextMenu() counts its index in this
    // same order.
    for (BuiltInMenuItem item : kBuiltInMenuItems) captions.emplace_back(caption(item));
    return captions;
}

void InputDriver::selectContextMenu(int index) {
    std::vector<std::shared_ptr<ContextMenuItem>> custom;
    // The menu is looked up again at the pointer, so the index refers to what lies there now. The
    // copied list keeps the items alive while a SELECT handler changes the menu.
    if (auto menu = contextMenuAtPointer()) custom = menu->customItems();
    const int customCount = static_cast<int>(custom.size());
    const int total = customCount + static_cast<int>(std::size(kBuiltInMenuItems));
    if (index < 0 || index >= total)
        throw ArgumentError("selectContextMenu: no entry " + std::to_string(index) + " (the menu has " +
                            std::to_string(total) + ")");
    if (index < customCount) {
        const auto& item = custom[static_cast<std::size_t>(index)];
        Event select(events::SELECT);
        atBoundary([&] { item->dispatchEvent(select); });
    } else {
        // With two custom entries, index 2 is the first built-in one, 2 - 2 = 0.
        const BuiltInMenuItem item = kBuiltInMenuItems[index - customCount];
        if (item == BuiltInMenuItem::QualityLow) stage_->setQuality("LOW");
        if (item == BuiltInMenuItem::QualityMedium) stage_->setQuality("MEDIUM");
        if (item == BuiltInMenuItem::QualityHigh) stage_->setQuality("HIGH");
        // Called after the quality has been set, so the handler sees the new state. It is optional
        // and hears of built-in entries only.
        if (builtInHandler_) atBoundary([&] { builtInHandler_(item); });
    }
    refresh();
}

}  // namespace rt

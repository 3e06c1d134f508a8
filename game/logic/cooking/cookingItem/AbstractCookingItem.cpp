/*
 * Runs one art clip as a clickable thing in a scene: init() notes where the clip stands and hooks
 * the mouse, startAction() arms it, and reset() puts it back. The base keeps the `_isClick` flag
 * but uses it just for the hand cursor; refusing clicks while disarmed is up to the overrides of
 * onPressHandler(). Mouse input arrives through listeners on the clip, and results leave as events
 * dispatched on the item itself. The clip must not be null, so calls that use it belong between
 * init() and destroy().
 */
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

#include <algorithm>
#include <utility>

#include "game/events/EventCooking.h"
#include "runtime/display/Container.h"

namespace mirel {

AbstractCookingItem::AbstractCookingItem(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow)
    : _item(std::move(item)), _stepArrow(std::move(stepArrow)) {}

void AbstractCookingItem::init() {
    rt::EventDispatcher::init();
    // A clip without a parent leaves `_level` at 0.
    if (rt::Container* parent = _item->parent()) _level = parent->childIndex(_item);
    _isClick = false;
    if (_stepArrow) {
        _stepArrow->setMouseEnabled(false);
        _stepArrow->setMouseChildren(false);
    }
    // The clip is hit as one piece; whether it is a target at all is the art's.
    _item->setMouseChildren(false);
    if (_stepArrow) _stepArrow->setVisible(false);
    _item->stopAt(1);
    _initPos = {_item->x(), _item->y()};
    // A virtual call: it reaches the derived class's table because init() runs after construction,
    // not inside the constructor.
    initActionArr();
    initEvent();
}

void AbstractCookingItem::destroy() {
    // Every tween of the game, not only this item's: nothing of the recipe
    // animates on once its items are going.
    rt::cancelAllTweens();
    // The listeners must come off before `_item` is reset; the check lets a second destroy() pass
    // with the clip already gone.
    if (_item) removeEvent();
    _item.reset();
    _stepArrow.reset();
    _initPos = {};
    _actionArr.clear();
    rt::EventDispatcher::destroy();
}

void AbstractCookingItem::startAction() {
    showStepArrow();
    _isClick = true;
    _item->setMouseEnabled(true);
}

void AbstractCookingItem::hideStepArrow() {
    if (_stepArrow) _stepArrow->setVisible(false);
}

void AbstractCookingItem::showStepArrow() {
    if (_stepArrow) _stepArrow->setVisible(true);
}

// The arrow and the child index stay as they are; hideStepArrow() and returnLevel() take care of
// those.
void AbstractCookingItem::reset() {
    _item->setPosition(_initPos.x, _initPos.y);
    _item->stopAt(1);
    _isClick = false;
    _item->setVisible(true);
    _item->setMouseEnabled(false);
}

void AbstractCookingItem::move(rt::Point p) { _item->setPosition(p.x, p.y); }

void AbstractCookingItem::setTopLevel() {
    if (rt::Container* parent = _item->parent()) parent->setChildIndex(_item, parent->numChildren() - 1);
}

// With `_level` 6 and 4 children left, the clip goes to index 3.
void AbstractCookingItem::returnLevel() {
    // The parent may have fewer children now than when the item was built.
    if (rt::Container* parent = _item->parent())
        parent->setChildIndex(_item, std::clamp(_level, 0, parent->numChildren() - 1));
}

void AbstractCookingItem::initActionArr() { _actionArr.clear(); }

// The handlers are virtual, so a derived override is called through these base pointers.
// removeEvent() must name the same pairs.
void AbstractCookingItem::initEvent() {
    _item->addEventListener(rt::events::CLICK, this, &AbstractCookingItem::onPressHandler);
    _item->addEventListener(rt::events::MOUSE_OVER, this, &AbstractCookingItem::onOverHandler);
    _item->addEventListener(rt::events::MOUSE_OUT, this, &AbstractCookingItem::onOutHandler);
    _item->addEventListener(rt::events::MOUSE_DOWN, this, &AbstractCookingItem::onMouseDownHandler);
    _item->addEventListener(rt::events::MOUSE_UP, this, &AbstractCookingItem::onMouseUpHandler);
}

void AbstractCookingItem::removeEvent() {
    _item->removeEventListener(rt::events::CLICK, this, &AbstractCookingItem::onPressHandler);
    _item->removeEventListener(rt::events::MOUSE_OVER, this, &AbstractCookingItem::onOverHandler);
    _item->removeEventListener(rt::events::MOUSE_OUT, this, &AbstractCookingItem::onOutHandler);
    _item->removeEventListener(rt::events::MOUSE_DOWN, this, &AbstractCookingItem::onMouseDownHandler);
    _item->removeEventListener(rt::events::MOUSE_UP, this, &AbstractCookingItem::onMouseUpHandler);
}

void AbstractCookingItem::onPressHandler(rt::MouseEvent&) {}
void AbstractCookingItem::onMouseUpHandler(rt::MouseEvent&) {}
void AbstractCookingItem::onMouseDownHandler(rt::MouseEvent&) {}

// The cursor is set as the pointer enters, so arming an item under a resting pointer does not show
// the hand until the next over.
void AbstractCookingItem::onOverHandler(rt::MouseEvent&) { _item->setHandCursor(_isClick); }

void AbstractCookingItem::onOutHandler(rt::MouseEvent&) { _item->setHandCursor(false); }

void AbstractCookingItem::reportAction(const std::string& code) {
    EventCooking event(EventCooking::FINISH_ACTION, code);
    dispatchEvent(event);
}

rt::TweenId AbstractCookingItem::playTimedAction(const std::string& startLabel, const std::string& endLabel,
                                                 double seconds, std::function<void()> onComplete) {
    _item->stopAt(startLabel);
    // The tween holds the item weakly, so it does not keep it alive. The lock then holds it while
    // `done` runs, which matters because callers capture `this`.
    auto weak = weakSelf<AbstractCookingItem>();
    return rt::Tweens::instance().to(
        _item, seconds, {},
        {.ease = rt::Ease::Linear, .toFrame = endLabel, .onComplete = [weak, done = std::move(onComplete)] {
             auto item = weak.lock();
             if (item && !item->isDestroyed() && done) done();
         }});
}

}  // namespace mirel

/*
 * Ices and sprinkles three donuts, with every click gated by one flag, _isClickDonut, that all
 * donuts share. A click only reports; the caller answers by running a step for a given donut,
 * which clears the flag and ends in onDecorated(). That method moves the arrow on but leaves the
 * flag cleared, so the next click counts only after offer() or the public setter.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemBox.h"

#include <cstddef>

#include "game/data/CookingActionDonut.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/tween/Tweens.h"

namespace mirel::donutItems::scene5 {

namespace {
constexpr double CREAM_SECONDS = 1.0;
constexpr int PLAIN_FRAME = 3;
constexpr int SPRINKLED_FRAME = 4;
}  // namespace

void ItemBox::init() {
    AbstractCookingItem::init();
    _item->stopAt(2);
    for (int n = 1; n <= _totalDonutNum; ++n) {
        _donutArr.push_back(_item->childByNameAs<rt::Clip>("donut_" + std::to_string(n)));
        auto arrow = _item->childByNameAs<rt::Clip>("step" + std::to_string(n));
        arrow->setMouseEnabled(false);
        arrow->setMouseChildren(false);
        _arrowArr.push_back(arrow);
    }
    hideArrows();
    // The tray arms itself, and only after the loop: startAction() walks _donutArr and would
    // attach no listeners to an empty one.
    startAction();
}

void ItemBox::destroy() {
    for (const auto& donut : _donutArr) {
        donut->removeEventListener(rt::events::CLICK, this, &ItemBox::onDonutClickHandler);
        donut->removeEventListener(rt::events::MOUSE_OVER, this, &ItemBox::onDonutOverHandler);
        donut->removeEventListener(rt::events::MOUSE_OUT, this, &ItemBox::onDonutOutHandler);
    }
    _donutArr.clear();
    _arrowArr.clear();
    AbstractCookingItem::destroy();
}

void ItemBox::startAction() {
    _item->setMouseChildren(true);
    for (const auto& donut : _donutArr) {
        donut->setMouseChildren(false);
        donut->stopAt(PLAIN_FRAME);
        donut->addEventListener(rt::events::CLICK, this, &ItemBox::onDonutClickHandler);
        donut->addEventListener(rt::events::MOUSE_OVER, this, &ItemBox::onDonutOverHandler);
        donut->addEventListener(rt::events::MOUSE_OUT, this, &ItemBox::onDonutOutHandler);
    }
    hideArrows();
}

void ItemBox::initActionArr() {
    AbstractCookingItem::initActionArr();
    // The order of the three loops fixes the step numbers: donut n is iced by step n - 1, offered
    // by n + 2 and sprinkled by n + 5.
    for (int n = 1; n <= _totalDonutNum; ++n) _actionArr.push_back([this, n] { addCream(n); });
    for (int n = 1; n <= _totalDonutNum; ++n) _actionArr.push_back([this, n] { offer(n); });
    for (int n = 1; n <= _totalDonutNum; ++n) _actionArr.push_back([this, n] { addCandy(n); });
}

void ItemBox::addCream(int n) {
    ++_addCreamNum;
    // Cleared at the start, so clicks during the one-second play are ignored.
    _isClickDonut = false;
    auto mc = _donutArr[static_cast<std::size_t>(n - 1)]->childByNameAs<rt::Clip>("mc");
    mc->stopAt("1start");
    // The play may outlast the tray, so its end handler holds a weak pointer and does nothing once
    // the tray is gone or destroyed.
    auto weak = weakSelf<ItemBox>();
    // Fixed now, so the handler works with this donut's count even if _addCreamNum has risen by
    // then.
    const int count = _addCreamNum;
    rt::Tweens::instance().to(mc, CREAM_SECONDS, {},
                              {.ease = rt::Ease::Linear, .toFrame = "1end", .onComplete = [weak, count] {
                                   auto box = weak.lock();
                                   if (box && !box->isDestroyed())
                                       box->onDecorated(count, CookingActionDonut::FINISH_ADD_CREAM_SUGAR);
                               }});
}

void ItemBox::offer(int n) {
    // After the third icing no arrow is left showing, so offering donut 1 brings the first one
    // back for the sprinkles.
    _isClickDonut = true;
    _arrowArr[static_cast<std::size_t>(n - 1)]->setVisible(true);
}

void ItemBox::addCandy(int n) {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_GRAIN);
    ++_addSugarNum;
    _isClickDonut = false;
    const auto& donut = _donutArr[static_cast<std::size_t>(n - 1)];
    donut->stopAt(SPRINKLED_FRAME);
    // Looked up after the frame change, so the layer belongs to the frame now shown; it jumps to
    // its end because the icing is already on.
    if (auto mc = donut->childByNameAs<rt::Clip>("mc")) mc->stopAt("1end");
    onDecorated(_addSugarNum, CookingActionDonut::FINISH_ADD_CANDY);
}

void ItemBox::onDecorated(int count, const std::string& code) {
    hideArrows();
    // The count of finished donuts is also the zero-based index of the next one: after the first,
    // count 1 shows the second arrow; at 3 nothing is left to show.
    if (count < _totalDonutNum) _arrowArr[static_cast<std::size_t>(count)]->setVisible(true);
    // Sent last: a listener may run offer() at once, and hiding the arrows afterwards would undo
    // it.
    reportAction(code);
}

void ItemBox::hideArrows() {
    for (const auto& arrow : _arrowArr) arrow->setVisible(false);
}

void ItemBox::onDonutClickHandler(rt::MouseEvent&) {
    // The handler ignores which donut was hit, since the caller chooses the one to decorate.
    if (!_isClickDonut) return;
    reportAction(CookingActionDonut::FINISH_CLICK_DONUT);
}

void ItemBox::onDonutOverHandler(rt::MouseEvent& event) {
    if (auto* donut = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) donut->setHandCursor(_isClickDonut);
}

void ItemBox::onDonutOutHandler(rt::MouseEvent& event) {
    if (auto* donut = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) donut->setHandCursor(false);
}

}  // namespace mirel::donutItems::scene5

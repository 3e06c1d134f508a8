#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemCookieBox.h"

#include <cstddef>
#include <string>
#include <utility>

#include "game/data/CookingActionCookie.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Container.h"

namespace mirel::cookieItems::scene4 {

void ItemCookieBox::init() {
    AbstractCookingItem::init();
    for (int n = 1; n <= _cookieNum; ++n) {
        auto cookie = _item->childByNameAs<rt::Clip>("cookie_" + std::to_string(n));
        cookie->setMouseEnabled(false);
        cookie->setMouseChildren(false);
        cookie->stopAt(2);
        cookie->addEventListener(rt::events::CLICK, this, &ItemCookieBox::onCookieClick);
        cookie->addEventListener(rt::events::MOUSE_OVER, this, &ItemCookieBox::onCookieOver);
        cookie->addEventListener(rt::events::MOUSE_OUT, this, &ItemCookieBox::onCookieOut);
        _cookieArr.push_back(cookie);
        // The tray's own arrows never take a click meant for a cookie.
        auto arrow = _item->childByNameAs<rt::InteractiveObject>("step" + std::to_string(n));
        if (arrow) {
            arrow->setVisible(false);
            arrow->setMouseEnabled(false);
            if (auto box = std::dynamic_pointer_cast<rt::Container>(arrow)) box->setMouseChildren(false);
        }
        _arrowArr.push_back(arrow);
    }
}

void ItemCookieBox::destroy() {
    for (const auto& cookie : _cookieArr) {
        cookie->removeEventListener(rt::events::CLICK, this, &ItemCookieBox::onCookieClick);
        cookie->removeEventListener(rt::events::MOUSE_OVER, this, &ItemCookieBox::onCookieOver);
        cookie->removeEventListener(rt::events::MOUSE_OUT, this, &ItemCookieBox::onCookieOut);
        cookie->stopDrag();
    }
    _cookieArr.clear();
    _arrowArr.clear();
    _offered.reset();
    _currCookie.reset();
    AbstractCookingItem::destroy();
}

void ItemCookieBox::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { takeTray(); });
    _actionArr.push_back([this] { offerCookie(); });
    _actionArr.push_back([this] { putCookie(); });
}

void ItemCookieBox::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    const Step take = _actionArr[0];
    take();
}

void ItemCookieBox::takeTray() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    hideStepArrow();
    _isClick = false;
    _item->setHandCursor(false);
    _item->setVisible(false);
    reportAction(CookingActionCookie::ADD_ITEM);
}

void ItemCookieBox::offerCookie() {
    _item->setMouseEnabled(true);
    for (const auto& cookie : _cookieArr) cookie->stopAt(1);
    if (_clickCookieNum >= _cookieNum || _currCookie) return;
    _item->setVisible(true);
    _item->setMouseChildren(true);
    const auto index = static_cast<std::size_t>(_clickCookieNum);
    if (_arrowArr[index]) _arrowArr[index]->setVisible(true);
    _offered = _cookieArr[index];
    _offered->setMouseEnabled(true);
}

void ItemCookieBox::putCookie() {
    if (!_currCookie) return;
    ++_clickCookieNum;
    _currCookie->stopDrag();
    _currCookie->setVisible(false);
    _currCookie.reset();
}

void ItemCookieBox::onCookieClick(rt::MouseEvent& event) {
    if (!_offered || event.currentTarget() != _offered.get()) return;
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    _item->setMouseEnabled(false);
    _currCookie = std::move(_offered);
    _currCookie->setHandCursor(false);
    _currCookie->setPosition(_item->mouseX() + OFFSET_X, _item->mouseY() + OFFSET_Y);
    _currCookie->startDrag();
    _currCookie->setMouseEnabled(false);
    for (const auto& arrow : _arrowArr)
        if (arrow) arrow->setVisible(false);
    reportAction(CookingActionCookie::FINISH_DRAG_COOKIE);
}

void ItemCookieBox::onCookieOver(rt::MouseEvent& event) {
    if (_offered && event.currentTarget() == _offered.get()) _offered->setHandCursor(true);
}

void ItemCookieBox::onCookieOut(rt::MouseEvent& event) {
    if (auto* cookie = dynamic_cast<rt::InteractiveObject*>(event.currentTarget())) cookie->setHandCursor(false);
}

}  // namespace mirel::cookieItems::scene4

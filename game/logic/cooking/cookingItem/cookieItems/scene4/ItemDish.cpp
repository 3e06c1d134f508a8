#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemDish.h"

#include <cstddef>
#include <string>

#include "game/data/CookingActionCookie.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::cookieItems::scene4 {

void ItemDish::init() {
    AbstractCookingItem::init();
    for (int n = 1; n <= _cookieNum; ++n) {
        auto cookie = _item->childByNameAs<rt::Clip>("cookie_" + std::to_string(n));
        cookie->stopAt(1);
        cookie->setVisible(false);
        _cookieArr.push_back(cookie);
    }
}

void ItemDish::destroy() {
    _cookieArr.clear();
    AbstractCookingItem::destroy();
}

void ItemDish::showCookie(int index) {
    if (index >= 0 && index < static_cast<int>(_cookieArr.size()))
        _cookieArr[static_cast<std::size_t>(index)]->setVisible(true);
}

void ItemDish::initActionArr() {
    AbstractCookingItem::initActionArr();
    for (int index = 0; index < _cookieNum; ++index)
        _actionArr.push_back([this, index] {
            PlaySounds::instance()->playSound(PlaySounds::SOUND_PUT_ITEM);
            showCookie(index);
        });
    _actionArr.push_back([this] {
        hideStepArrow();
        _isClick = false;
        _item->setHandCursor(false);
    });
}

void ItemDish::onPressHandler(rt::MouseEvent&) {
    if (!_isClick || _clickNum >= _cookieNum) return;
    // Copies: the report may reach code that drops the table.
    const Step disarm = _actionArr[static_cast<std::size_t>(_cookieNum)];
    const Step put = _actionArr[static_cast<std::size_t>(_clickNum)];
    disarm();
    put();
    ++_clickNum;
    reportAction(CookingActionCookie::FINISH_PUT_TO_DISH);
}

}  // namespace mirel::cookieItems::scene4

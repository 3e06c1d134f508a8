/*
 * Looks up the cookies once in init and lets each step reveal one of them by its index in
 * _cookieArr.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemBox.h"

#include <cstddef>
#include <string>

namespace mirel::cookieItems::scene3 {

void ItemBox::init() {
    AbstractCookingItem::init();
    for (int n = 1; n <= TOTAL_DONUT_NUM; ++n) {
        auto cookie = item()->childByNameAs<rt::Clip>("cookie_" + std::to_string(n));
        if (cookie) {
            cookie->stopAt(2);
            cookie->setVisible(false);
        }
        // A cookie missing from the clip is stored as null, so cookie n stays at index n - 1.
        _cookieArr.push_back(cookie);
    }
    for (int n = 1; n <= TOTAL_DONUT_NUM; ++n)
        if (auto arrow = _item->childByName("step" + std::to_string(n))) arrow->setVisible(false);
}

void ItemBox::destroy() {
    _cookieArr.clear();
    AbstractCookingItem::destroy();
}

void ItemBox::initActionArr() {
    AbstractCookingItem::initActionArr();
    for (int n = 0; n < TOTAL_DONUT_NUM; ++n)
        _actionArr.push_back([this, n] {
            // Steps may run only between init and destroy: at() throws on the emptied list, while
            // a null cookie is skipped.
            if (const auto& cookie = _cookieArr.at(static_cast<std::size_t>(n))) cookie->setVisible(true);
        });
}

}  // namespace mirel::cookieItems::scene3

/*
 * Waits at "2start" for an armed press, which starts the one-second cream animation and later its
 * finish report.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene4/ItemCake.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene4 {

void ItemCake::init() {
    AbstractCookingItem::init();
    _item->stopAt("2start");
}

void ItemCake::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] {
        hideStepArrow();
        playTimedAction("3start", "3end", 1.0, [this] { reportAction(CookingActionCupCake::FINISH_ADD_CREAM); });
    });
}

void ItemCake::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    // Reported before the cream starts, whereas the paper cup of the second scene starts its pour
    // first.
    reportAction(CookingActionCupCake::ADD_ITEM);
    const Step cream = _actionArr[0];
    cream();
    _isClick = false;
    _item->setHandCursor(false);
}

}  // namespace mirel::cupCakeItems::scene4

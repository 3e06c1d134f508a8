/*
 * An armed press runs the single step, which disarms the box before it reports, so another press
 * does nothing until it is rearmed.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemSugarBox.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene5 {

void ItemSugarBox::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] {
        _isClick = false;
        _item->setHandCursor(false);
        hideStepArrow();
        reportAction(CookingActionDonut::ADD_ITEM);
    });
}

void ItemSugarBox::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    // The copy keeps the step alive if its report leads to the table being cleared.
    const Step take = _actionArr[0];
    take();
}

}  // namespace mirel::donutItems::scene5

/*
 * Fills the step table of the carried pot and lets an armed press run its first step.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemBoiler.h"

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene3 {

void ItemBoiler::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] {
        pickTool();
        reportAction(CookingActionPudding::ADD_ITEM);
    });
    _actionArr.push_back([this] { useTool(); });
    _actionArr.push_back([this] { returnTool(); });
    _actionArr.push_back([this] { _item->setVisible(true); });
}

void ItemBoiler::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    // A copy is run, so the step stays whole even if its report leads to the table being changed.
    const Step pick = _actionArr[0];
    pick();
}

}  // namespace mirel::puddingItems::scene3

/*
 * A press runs only the pick, entry 0 of the three-step table; use and put back wait there for
 * another caller.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemCream.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene5 {

void ItemCream::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] {
        pickTool();
        reportAction(CookingActionDonut::ADD_ITEM);
    });
    _actionArr.push_back([this] { useTool(); });
    _actionArr.push_back([this] { returnTool(); });
}

void ItemCream::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    // Copied because the report may reach code that drops the table.
    const Step pick = _actionArr[0];
    pick();
}

}  // namespace mirel::donutItems::scene5

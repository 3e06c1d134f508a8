/*
 * Builds the three steps of a carried cream bag from the shared tool calls and runs the first on
 * an armed press. Using and returning the bag is left to whoever runs the other two.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemDecoratingBags.h"

#include "game/data/CookingActionMacaron.h"

namespace mirel::cocktailItems::scene4 {

void ItemDecoratingBags::destroy() {
    // Ends a drag that may still be running before the base is torn down.
    if (_item) _item->stopDrag();
    CarriedTool::destroy();
}

void ItemDecoratingBags::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] {
        pickTool();
        reportAction(CookingActionMacaron::ADD_ITEM);
    });
    _actionArr.push_back([this] {
        useTool();
        returnLevel();
    });
    _actionArr.push_back([this] { returnTool(); });
}

void ItemDecoratingBags::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    _item->setHandCursor(false);
    const Step pick = _actionArr[0];
    pick();
}

}  // namespace mirel::cocktailItems::scene4

/*
 * Runs the pick step straight from the click, while the use step waits in the list for a caller.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene4/ItemDecoratingBags.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene4 {

void ItemDecoratingBags::destroy() {
    if (_item) _item->stopDrag();
    CarriedTool::destroy();
}

void ItemDecoratingBags::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] {
        pickTool();
        reportAction(CookingActionCupCake::ADD_ITEM);
    });
    _actionArr.push_back([this] { useTool(); });
}

void ItemDecoratingBags::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    _item->setHandCursor(false);
    // Copied first, so the running closure outlives any change its report may cause to _actionArr.
    const Step pick = _actionArr[0];
    pick();
}

}  // namespace mirel::cupCakeItems::scene4

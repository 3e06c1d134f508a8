/*
 * Runs the batter bowl as three steps: its own armed press starts the pick-up, while the pour and
 * the return wait in the table for the scene.
 */
#include "game/logic/cooking/cookingItem/macaron/scene2/ItemBowl.h"

#include "game/data/CookingActionMacaron.h"

namespace mirel::macaron::scene2 {

void ItemBowl::destroy() {
    if (_item) _item->stopDrag();
    CarriedTool::destroy();
}

void ItemBowl::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] { pick(); });
    _actionArr.push_back([this] { pour(); });
    _actionArr.push_back([this] { returnTool(); });
}

void ItemBowl::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    const Step step = _actionArr[0];
    step();
}

void ItemBowl::pick() {
    // Disarmed before the report, so a listener already finds the bowl spent.
    _isClick = false;
    _item->setHandCursor(false);
    pickTool();
    reportAction(CookingActionMacaron::ADD_ITEM);
}

void ItemBowl::pour() {
    useTool();
    returnLevel();
}

}  // namespace mirel::macaron::scene2

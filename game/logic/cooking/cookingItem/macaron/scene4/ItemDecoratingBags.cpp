/*
 * Carries the cream bag: its own press runs the pick-up, while using it and showing it again are
 * steps left to the scene.
 */
#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDecoratingBags.h"

#include "game/data/CookingActionMacaron.h"

namespace mirel::macaron::scene4 {

void ItemDecoratingBags::destroy() {
    // Ends the follow first, while the clip is still held.
    if (_item) _item->stopDrag();
    CarriedTool::destroy();
}

void ItemDecoratingBags::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] { pick(); });
    _actionArr.push_back([this] { useTool(); });
    // Only the visibility changes, since the follow went on while the bag was hidden.
    _actionArr.push_back([this] { _item->setVisible(true); });
}

void ItemDecoratingBags::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    const Step step = _actionArr[0];
    step();
}

// Still armed, but deaf from now on: it cannot be taken up twice.
void ItemDecoratingBags::pick() {
    _item->setHandCursor(false);
    pickTool();
    reportAction(CookingActionMacaron::ADD_ITEM);
}

}  // namespace mirel::macaron::scene4

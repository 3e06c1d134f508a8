/*
 * Binds the jug's click and its three steps to the carried-tool base, keeping the starting
 * position for the step that hides it during a pour.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemSauce.h"

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene4 {

void ItemSauce::init() {
    CarriedTool::init();
    _homePos = {_item->x(), _item->y()};
}

void ItemSauce::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] {
        pickTool();
        reportAction(CookingActionPudding::PICK_SAUCE);
    });
    _actionArr.push_back([this] {
        // The drag ends first, or the jug would go on following the pointer after its move home.
        _item->stopDrag();
        _item->setVisible(false);
        _isClick = false;
        move(_homePos);
    });
    _actionArr.push_back([this] { returnTool(); });
}

void ItemSauce::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    const Step pick = _actionArr[0];
    pick();
}

}  // namespace mirel::puddingItems::scene4

/*
 * Leads the bowl from being filled, through stirring, to being carried and sent home. A press and
 * the scene both reach the pick through _actionArr, so the two ways behave alike. The place saved
 * in init is where goHome puts the bowl back.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemBigBowl.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene2 {

void ItemBigBowl::init() {
    CarriedTool::init();
    _pos = {_item->x(), _item->y()};
    _stirrer = Stirrer(_item, STIRRER_AREA, STIRRER_OFFSET);
}

void ItemBigBowl::destroy() {
    // The clip may already be gone here, so it is checked before the drag is ended.
    if (_item) _item->stopDrag();
    _stirrer.release();
    CarriedTool::destroy();
}

void ItemBigBowl::initActionArr() {
    CarriedTool::initActionArr();
    _actionArr.push_back([this] { pour("1start", "1end", 1.0, CookingActionCupCake::FINISH_ADD_MIXTURE); });
    _actionArr.push_back([this] { pour("2start", "2end", 0.8, CookingActionCupCake::FINISH_ADD_FLOUR); });
    _actionArr.push_back([this] {
        _stirrer.show();
        _item->stopAt("3start");
    });
    _actionArr.push_back([this] {
        _item->stopAt("4start");
        startAction();
    });
    _actionArr.push_back([this] { pick(); });
    _actionArr.push_back([this] { _item->setVisible(false); });
    _actionArr.push_back([this] { goHome(); });
}

void ItemBigBowl::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    // Disarmed before the step runs, so a press arriving during the pick is ignored.
    _isClick = false;
    // Index 4 is the pick; a step inserted before it would shift this number. The copy keeps the
    // callable alive even if running it leads to a change of _actionArr.
    const Step step = _actionArr[4];
    step();
}

void ItemBigBowl::pour(const char* from, const char* to, double seconds, const std::string& code) {
    playTimedAction(from, to, seconds, [this, code] { reportAction(code); });
}

void ItemBigBowl::pick() {
    _isClick = false;
    _item->setHandCursor(false);
    pickTool();
    reportAction(CookingActionCupCake::ADD_ITEM);
}

void ItemBigBowl::goHome() {
    returnLevel();
    // The drag ends before the move, so the pointer cannot pull the bowl away from its starting
    // place again.
    _item->stopDrag();
    move(_pos);
    _item->setVisible(true);
}

}  // namespace mirel::cupCakeItems::scene2

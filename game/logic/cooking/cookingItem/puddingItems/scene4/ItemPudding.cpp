/*
 * Runs a pudding through two stages, lifting the mould and pouring the sauce, told apart by the
 * count of armed clicks. Each stage disarms itself before it reports, so the scene can arm the
 * next one from the report. The preview steps swap the frame and, on leaving, arm the pudding
 * again.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemPudding.h"

#include "game/data/CookingActionPudding.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::puddingItems::scene4 {

void ItemPudding::init() {
    HoverPourTarget::init();
    _item->setVisible(false);
    _item->stopAt("invert");
}

void ItemPudding::startAction() {
    _item->setVisible(true);
    HoverPourTarget::startAction();
}

void ItemPudding::initActionArr() {
    HoverPourTarget::initActionArr();
    _actionArr.push_back([this] { liftMold(); });
    _actionArr.push_back([this] { pourSauce(); });
    _actionArr.push_back([this] { _item->setVisible(true); });
    _actionArr.push_back([this] {
        hideStepArrow();
        _item->stopAt("startDumpSauce");
    });
    _actionArr.push_back([this] {
        showStepArrow();
        _item->stopAt("removeMold");
        startAction();
    });
}

void ItemPudding::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    // Count 0 picks the lift, 1 and above the pour; it grows before the step runs, so clickNum()
    // is 1 while REMOVE_MOLD is reported.
    const Step step = _actionArr[_clickNum == 0 ? 0 : 1];
    ++_clickNum;
    step();
}

void ItemPudding::liftMold() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    _item->setVisible(true);
    _item->stopAt("removeMold");
    _isClick = false;
    _item->setHandCursor(false);
    hideStepArrow();
    reportAction(CookingActionPudding::REMOVE_MOLD);
}

void ItemPudding::pourSauce() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_SAUCE);
    hideStepArrow();
    _isClick = false;
    _item->setHandCursor(false);
    _item->stopAt("startAddSauce");
    reportAction(CookingActionPudding::START_ADD_SAUCE);
    // The report just made can end in this item's destruction, and a destroyed item must not start
    // the timed pour.
    if (isDestroyed()) return;
    playTimedAction("startAddSauce", "finishAddSauce", POUR_SECONDS,
                    [this] { reportAction(CookingActionPudding::FINISH_ADD_SAUCE); });
}

}  // namespace mirel::puddingItems::scene4

/*
 * Takes a mould through two armed clicks, a pour and then a move into the fridge, and gives the
 * scene three more steps to show, preview and re-arm it. _clickNum picks the click's step and
 * _isClick gates it; both steps leave the mould disarmed, so it must be armed again between the
 * two clicks.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemMold.h"

#include "game/data/CookingActionPudding.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::puddingItems::scene3 {

void ItemMold::initActionArr() {
    HoverPourTarget::initActionArr();
    _actionArr.push_back([this] { pour(); });
    _actionArr.push_back([this] { intoFridge(); });
    _actionArr.push_back([this] {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        _item->setVisible(true);
        _item->stopAt("getMold");
    });
    _actionArr.push_back([this] {
        hideStepArrow();
        _item->stopAt("startDumpMixture");
    });
    _actionArr.push_back([this] {
        _item->stopAt(1);
        startAction();
    });
}

void ItemMold::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    if (_clickNum == 1) {
        // Counted before the pour runs, so clickNum() already gives 2 while the start is being
        // reported.
        _clickNum = 2;
        const Step step = _actionArr[0];
        step();
    } else {
        const Step step = _actionArr[1];
        step();
    }
}

void ItemMold::pour() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_SLURRY);
    reportAction(CookingActionPudding::START_ADD_MIXTURE);
    _isClick = false;
    _item->setHandCursor(false);
    playTimedAction("startAddMixture", "finishAddMixture", POUR_SECONDS, [this] {
        hideStepArrow();
        // Closes an arming made during the pour; the report comes last so that its listener can
        // arm the mould again.
        _isClick = false;
        reportAction(CookingActionPudding::FINISH_ADD_MIXTURE);
    });
}

void ItemMold::intoFridge() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    _item->setVisible(false);
    _isClick = false;
    hideStepArrow();
    reportAction(CookingActionPudding::FINISH_ADD_MOLD);
}

}  // namespace mirel::puddingItems::scene3

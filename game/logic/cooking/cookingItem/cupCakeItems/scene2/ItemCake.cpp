/*
 * Pours on an armed press, with two more steps that switch the cup between its preview and its
 * armed state as the bowl hovers.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemCake.h"

#include "game/data/CookingActionCupCake.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::cupCakeItems::scene2 {

void ItemCake::initActionArr() {
    HoverPourTarget::initActionArr();
    _actionArr.push_back([this] {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_SLURRY);
        hideStepArrow();
        playTimedAction("1start", "1end", 1.0, [this] { reportAction(CookingActionCupCake::FINISH_ADD_MIXTURE); });
    });
    _actionArr.push_back([this] {
        hideStepArrow();
        _item->stopAt("4start");
    });
    _actionArr.push_back([this] {
        startAction();
        _item->stopAt(1);
    });
}

void ItemCake::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    const Step pour = _actionArr[0];
    pour();
    // Sent while the pour is still playing, so "add item" comes about a second before "finish add
    // mixture".
    reportAction(CookingActionCupCake::ADD_ITEM);
    // Cleared last, so an arming made during the report does not survive this press.
    _isClick = false;
    _item->setHandCursor(false);
}

}  // namespace mirel::cupCakeItems::scene2

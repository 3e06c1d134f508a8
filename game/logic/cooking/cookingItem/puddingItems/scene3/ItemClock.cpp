/*
 * Rings when the clip reaches a frame label, not after a set time, so the countdown lasts as long
 * as its frames do. The frame watch sets _isRung and step 1 clears it.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene3/ItemClock.h"

#include "game/data/CookingActionPudding.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/DisplayObject.h"

namespace mirel::puddingItems::scene3 {

void ItemClock::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] {
        _isRung = false;
        _item->playFrom(START_LABEL);
    });
    // _isRung is left as it is, so isRung() still answers true after the ring is stopped.
    _actionArr.push_back([this] {
        PlaySounds::instance()->pauseSound(PlaySounds::SOUND_CLOCK_RING);
        _item->stopAt(1);
    });
}

void ItemClock::initEvent() {
    AbstractCookingItem::initEvent();
    _item->addEventListener(rt::events::ENTER_FRAME, this, &ItemClock::onEnterFrameHandler);
}

void ItemClock::removeEvent() {
    _item->removeEventListener(rt::events::ENTER_FRAME, this, &ItemClock::onEnterFrameHandler);
    AbstractCookingItem::removeEvent();
}

void ItemClock::onEnterFrameHandler(rt::Event&) {
    if (_isRung || _item->currentFrameLabel() != FINISH_LABEL) return;
    // Set before the report: a listener that starts a new countdown at once clears it, and setting
    // it afterwards would keep that countdown from ringing.
    _isRung = true;
    PlaySounds::instance()->playSound(PlaySounds::SOUND_CLOCK_RING);
    reportAction(CookingActionPudding::START_ALARM);
}

}  // namespace mirel::puddingItems::scene3

/*
 * Lets a mould be picked up, carried and set down, with _isCarried deciding what an armed click
 * means. A click on the carried mould only reports the drop and changes nothing here: the mould
 * keeps following the pointer until turnOut() runs.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemMold.h"

#include "game/data/CookingActionPudding.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Container.h"

namespace mirel::puddingItems::scene4 {

void ItemMold::init() {
    AbstractCookingItem::init();
    _homePos = {_item->x(), _item->y()};
    _item->stopAt("getMold");
}

void ItemMold::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { turnOut(); });
    _actionArr.push_back([this] { returnHome(); });
}

void ItemMold::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    if (_isCarried) reportAction(CookingActionPudding::PUT_PUDDING);
    else pick();
}

void ItemMold::pick() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    // The pointer is read in the parent's space, the one x and y use: a pointer at (200, 150) puts
    // the mould at (170, 130).
    if (const rt::Container* parent = _item->parent())
        _item->setPosition(parent->mouseX() + OFFSET_X, parent->mouseY() + OFFSET_Y);
    _item->startDrag();
    _isCarried = true;
    hideStepArrow();
    reportAction(CookingActionPudding::PICK_PUDDING);
}

void ItemMold::turnOut() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PUT_ITEM);
    _item->stopDrag();
    _isCarried = false;
    _item->stopAt("invert");
    _isClick = false;
    _item->setHandCursor(false);
    _item->setVisible(false);
}

void ItemMold::returnHome() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    _item->stopAt(1);
    // Moved while still hidden by turnOut(), so the jump home is not seen.
    move(_homePos);
    _item->setVisible(true);
}

}  // namespace mirel::puddingItems::scene4

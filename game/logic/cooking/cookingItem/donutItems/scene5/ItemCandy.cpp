/*
 * Builds a one-step table whose step shows the clip, places it, starts the drag and only then
 * reports the pick.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene5/ItemCandy.h"

#include "game/data/CookingActionDonut.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Container.h"

namespace mirel::donutItems::scene5 {

void ItemCandy::init() {
    AbstractCookingItem::init();
    _item->setMouseEnabled(false);
}

void ItemCandy::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        _item->setVisible(true);
        // The parent's coordinates are the ones setPosition() works in: a pointer at (100, 80)
        // puts the clip at (95, 75).
        if (const rt::Container* parent = _item->parent())
            _item->setPosition(parent->mouseX() + OFFSET_X, parent->mouseY() + OFFSET_Y);
        _item->startDrag();
        reportAction(CookingActionDonut::PICK_ITEM);
    });
}

}  // namespace mirel::donutItems::scene5

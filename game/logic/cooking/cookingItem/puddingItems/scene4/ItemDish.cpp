/*
 * Tells whether a clip's box overlaps the dish, and adds the one step that disarms it, drops the
 * hand cursor and hides its arrow.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene4/ItemDish.h"

namespace mirel::puddingItems::scene4 {

bool ItemDish::hitTest(const rt::DisplayObject& clip) const { return _item->boundsOverlap(clip); }

void ItemDish::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] {
        _isClick = false;
        _item->setHandCursor(false);
        hideStepArrow();
    });
}

}  // namespace mirel::puddingItems::scene4

/*
 * Lets the player pick one cherry out of a bowl and carry it with the pointer. An armed press runs
 * takeCherry(), which disarms the bowl, starts the drag and reports; dropCherry() later ends the
 * drag and hides the cherry. Both find it through cherry().
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemBowl.h"

#include <string>
#include <utility>

#include "game/data/CookingActionDonut.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Container.h"

namespace mirel::cocktailItems::scene4 {

ItemBowl::ItemBowl(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow)
    : AbstractCookingItem(std::move(item), std::move(stepArrow)) {}

void ItemBowl::init() {
    AbstractCookingItem::init();
    // Without this a second init() would leave old clips in front, and cherry() would return one
    // of them.
    _cherryArr.clear();
    for (int i = 1; i <= _cherryNum; ++i)
        _cherryArr.push_back(_item->childByNameAs<rt::Clip>("mc_" + std::to_string(i)));
}

void ItemBowl::destroy() {
    // Has to come before the list is cleared, because cherry() reads from it.
    if (auto taken = cherry()) taken->stopDrag();
    _cherryArr.clear();
    AbstractCookingItem::destroy();
}

// Index 1 is the second clip, "mc_2". The result is null while the list is empty, before init()
// and after destroy(), so callers test it.
std::shared_ptr<rt::Clip> ItemBowl::cherry() const { return _cherryArr.size() > 1 ? _cherryArr[1] : nullptr; }

void ItemBowl::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { takeCherry(); });
    _actionArr.push_back([this] { dropCherry(); });
}

void ItemBowl::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    const Step step = _actionArr[0];
    step();
}

void ItemBowl::takeCherry() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    _isClick = false;
    _item->setHandCursor(false);
    _item->setMouseEnabled(false);
    _item->setMouseChildren(false);
    hideStepArrow();
    if (auto taken = cherry()) {
        taken->setMouseEnabled(false);
        // With the pointer at (100, 80) in the bowl the cherry goes to (95, 40).
        taken->setPosition(_item->mouseX() + CHERRY_OFFSET_X, _item->mouseY() + CHERRY_OFFSET_Y);
        // The last child index is drawn on top.
        _item->setChildIndex(taken, _item->numChildren() - 1);
        taken->startDrag();
    }
    reportAction(CookingActionDonut::ADD_ITEM);
}

void ItemBowl::dropCherry() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PUT_ITEM);
    if (auto taken = cherry()) {
        taken->stopDrag();
        taken->setVisible(false);
    }
}

}  // namespace mirel::cocktailItems::scene4

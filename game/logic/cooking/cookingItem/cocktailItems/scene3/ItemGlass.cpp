/*
 * Links a wine pour, a click on the ice bucket and the ice into one sequence. The end of the wine
 * arms the bucket, and its click runs the ice step. _isClickBucket is the gate between them: a
 * click before the wine is in, or a second one after it, does nothing.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemGlass.h"

#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::cocktailItems::scene3 {

ItemGlass::ItemGlass(std::shared_ptr<rt::Clip> item) : AbstractCookingItem(std::move(item)) {}

void ItemGlass::init() {
    AbstractCookingItem::init();
    _iceBucket = _item->childByNameAs<rt::Clip>("iceBucketMc");
    // The bucket is hit as one piece once the glass lets its children hear the mouse.
    if (_iceBucket) _iceBucket->setMouseChildren(false);
    _parts.wire(
        this, _iceBucket, [this] { return _isClickBucket; }, [this] { onBucketClick(); });
}

void ItemGlass::destroy() {
    _parts.release();
    _iceBucket.reset();
    // Leaves isClickBucket() false even if the glass is destroyed while the bucket waits.
    _isClickBucket = false;
    AbstractCookingItem::destroy();
}

void ItemGlass::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { addWine(); });
    // Has to stay at index 1, where onBucketClick() looks for it.
    _actionArr.push_back([this] { addIce(); });
}

void ItemGlass::addWine() {
    playTimedAction("1start", "1end", 2.0, [this] {
        // The bucket is opened to the mouse, armed and posed before the report, so a listener
        // finds it ready for its click.
        _item->setMouseChildren(true);
        _isClickBucket = true;
        _item->stopAt("2start");
        reportAction(CookingActionCocktail::FINISH_ADD_WINE);
    });
}

void ItemGlass::addIce() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_GRAIN);
    playTimedAction("3start", "3end", 1.0, [this] { reportAction(CookingActionCocktail::FINISH_ADD_ICE); });
}

void ItemGlass::onBucketClick() {
    if (!_isClickBucket) return;
    _isClickBucket = false;
    _iceBucket->setHandCursor(false);
    _item->setMouseChildren(false);
    const Step step = _actionArr[1];
    step();
}

}  // namespace mirel::cocktailItems::scene3

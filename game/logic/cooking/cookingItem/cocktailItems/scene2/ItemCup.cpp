/*
 * Takes a shaker through egg, ice, cover, shakes and bottle as a table of steps. Some steps play a
 * timed animation that ends in onFinishAddItemHandler(), others only hold a pose or arm a part.
 * Three flags, one for each clickable part, decide whether a click counts. The finished egg arms
 * the bucket and the finished ice arms the cover, while the bottle has an arming step of its own.
 * A part's click handler clears its flag and goes on through runStep().
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemCup.h"

#include <string>
#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::cocktailItems::scene2 {

namespace {
constexpr double ADD_SECONDS = 1.0;
constexpr double COVER_SECONDS = 0.5;
constexpr double SHAKE_SECONDS = 0.8;
}  // namespace

ItemCup::ItemCup(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow,
                 std::shared_ptr<rt::Clip> rotationIcon1, std::shared_ptr<rt::Clip> rotationIcon2)
    : AbstractCookingItem(std::move(item), std::move(stepArrow)),
      _icons(std::move(rotationIcon1), std::move(rotationIcon2)) {}

void ItemCup::init() {
    AbstractCookingItem::init();
    _iceBucket = _item->childByNameAs<rt::Clip>("iceBucketMc");
    _coverMc = _item->childByNameAs<rt::Clip>("coverMc");
    _bottleMc = _item->childByNameAs<rt::Clip>("bottleMc");
    // Clicks then land on the bottle as a whole and not on a piece inside it.
    if (_bottleMc) _bottleMc->setMouseChildren(false);
    _parts.wire(
        this, _iceBucket, [this] { return _isClickBucket; }, [this] { onBucketClick(); });
    _parts.wire(
        this, _coverMc, [this] { return _isClickCover; }, [this] { onCoverClick(); });
    _parts.wire(
        this, _bottleMc, [this] { return _isClickBottle; }, [this] { onBottleClick(); });
}

void ItemCup::destroy() {
    // The wired callbacks capture this and read the flags, so they go before the clips and the
    // base.
    _parts.release();
    _iceBucket.reset();
    _coverMc.reset();
    _bottleMc.reset();
    _icons.release();
    AbstractCookingItem::destroy();
}

void ItemCup::initActionArr() {
    AbstractCookingItem::initActionArr();
    // Label numbers do not follow table positions: entry 0 plays "2start" and entry 1 plays
    // "1start". The click handlers call entries 1, 2 and 8 by position, so an entry put in between
    // would shift them.
    _actionArr.push_back([this] { timed("2", ADD_SECONDS, CookingActionCocktail::FINISH_ADD_EGG); });
    _actionArr.push_back([this] {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_ADD_GRAIN);
        timed("1", ADD_SECONDS, CookingActionCocktail::FINISH_ADD_ICE);
    });
    _actionArr.push_back([this] {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        timed("5", COVER_SECONDS, CookingActionCocktail::FINISH_ADD_COVER);
    });
    // The three waits show icons 2, 1 and 2. They start no timer and report nothing, so the caller
    // must run entry 6 for the shake itself.
    _actionArr.push_back([this] { waitShake(2); });
    _actionArr.push_back([this] { waitShake(1); });
    _actionArr.push_back([this] { waitShake(2); });
    _actionArr.push_back([this] { shake(); });
    // Sets the flag alone: the shaker's children must still hear the mouse from the ice step, or
    // the click never reaches the bottle.
    _actionArr.push_back([this] { _isClickBottle = true; });
    _actionArr.push_back([this] {
        PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
        // Reports the same code as shake(), so a listener has to know from its own progress which
        // of the two has ended.
        timed("7", SHAKE_SECONDS, CookingActionCocktail::FINISH_SHAKE);
    });
}

void ItemCup::timed(const std::string& number, double seconds, const std::string& code) {
    playTimedAction(number + "start", number + "end", seconds, [this, code] { onFinishAddItemHandler(code); });
}

void ItemCup::waitShake(int icon) {
    // Goes back to the start of the shake, since the shake before it has left the clip at a later
    // frame.
    _item->stopAt("6start");
    _icons.show(icon);
}

void ItemCup::shake() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_CUE_MILK);
    _icons.hide();
    timed("6", SHAKE_SECONDS, CookingActionCocktail::FINISH_SHAKE);
}

void ItemCup::onFinishAddItemHandler(const std::string& code) {
    // Only the egg and the ice prepare a next click; the codes for the cover and the shake go
    // straight to the report.
    if (code == CookingActionCocktail::FINISH_ADD_EGG) {
        _item->stopAt("3start");
        _item->setMouseChildren(true);
        _isClickBucket = true;
    } else if (code == CookingActionCocktail::FINISH_ADD_ICE) {
        _item->stopAt("4start");
        _item->setMouseChildren(true);
        _isClickCover = true;
    }
    reportAction(code);
}

void ItemCup::onBucketClick() {
    if (!_isClickBucket) return;
    _isClickBucket = false;
    runStep(1);
}

void ItemCup::onCoverClick() {
    if (!_isClickCover) return;
    _isClickCover = false;
    runStep(2);
}

void ItemCup::onBottleClick() {
    if (!_isClickBottle) return;
    _isClickBottle = false;
    runStep(8);
}

// The index must lie within the table, as it is not checked here; the handlers pass 1, 2 and 8.
void ItemCup::runStep(std::size_t index) {
    // A copy: the step's report may reach code that drops the table.
    const Step step = _actionArr[index];
    step();
}

}  // namespace mirel::cocktailItems::scene2

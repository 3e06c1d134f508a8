/*
 * Makes one press handler do two jobs, opening the bottle and then pouring from it. _isOpenCover
 * chooses the job and changes only when the opening animation has ended. Putting the bottle down
 * again is a third step that no press runs.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemBottle.h"

#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel::cocktailItems::scene3 {

ItemBottle::ItemBottle(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow)
    : AbstractCookingItem(std::move(item), std::move(stepArrow)) {}

void ItemBottle::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { openCover(); });
    _actionArr.push_back([this] { pour(); });
    _actionArr.push_back([this] { _item->stopAt("1end"); });
}

void ItemBottle::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    _isClick = false;
    _item->setHandCursor(false);
    // Cap on gives entry 0, cap off entry 1.
    const Step step = _actionArr[_isOpenCover ? 1 : 0];
    step();
}

void ItemBottle::openCover() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_PICK_ITEM);
    hideStepArrow();
    playTimedAction("1start", "1end", 0.5, [this] {
        // Set before the bottle is armed again, so the next press pours and does not open it
        // twice.
        _isOpenCover = true;
        startAction();
        reportAction(CookingActionCocktail::FINISH_OPEN_COVER);
    });
}

void ItemBottle::pour() {
    PlaySounds::instance()->playSound(PlaySounds::SOUND_POUR);
    hideStepArrow();
    // A held pose without a timer, so the report follows at once.
    _item->stopAt("2start");
    reportAction(CookingActionCocktail::ADD_ITEM);
}

}  // namespace mirel::cocktailItems::scene3

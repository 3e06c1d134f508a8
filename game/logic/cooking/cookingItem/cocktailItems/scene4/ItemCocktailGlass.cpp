/*
 * Gives a glass its cream on the first armed press and its cherry on the second. _isAddCream picks
 * the step, and both steps disarm the glass, so it must be armed again in between.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemCocktailGlass.h"

#include <utility>

#include "game/data/CookingActionCocktail.h"

namespace mirel::cocktailItems::scene4 {

ItemCocktailGlass::ItemCocktailGlass(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow)
    : AbstractCookingItem(std::move(item), std::move(stepArrow)) {}

void ItemCocktailGlass::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { addCream(); });
    _actionArr.push_back([this] { addCherry(); });
}

void ItemCocktailGlass::onPressHandler(rt::MouseEvent&) {
    if (!_isClick) return;
    _item->setHandCursor(false);
    if (!_isAddCream) {
        // Set when the cream starts, not when it ends: from here on an armed press means the
        // cherry.
        _isAddCream = true;
        const Step cream = _actionArr[0];
        cream();
    } else {
        const Step cherry = _actionArr[1];
        cherry();
    }
}

void ItemCocktailGlass::addCream() {
    hideStepArrow();
    // Goes out while _isClick is still true; the next line clears the flag whatever a listener did
    // to it.
    reportAction(CookingActionCocktail::START_ADD_CREAM);
    _isClick = false;
    playTimedAction("1start", "1end", 1.0, [this] { reportAction(CookingActionCocktail::FINISH_ADD_CREAM); });
}

void ItemCocktailGlass::addCherry() {
    _isClick = false;
    _item->stopAt("2start");
    reportAction(CookingActionCocktail::FINISH_ADD_CHERRY);
}

}  // namespace mirel::cocktailItems::scene4

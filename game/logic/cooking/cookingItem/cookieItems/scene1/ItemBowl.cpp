/*
 * Plays the sugar, butter and egg pours of a mixing bowl and then readies it for stirring. Each
 * pour reports when its animation ends; the last step only sets the pose, and stepStirring() moves
 * it on from there.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemBowl.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene1 {

namespace {
constexpr double INGREDIENT_SECONDS = 0.8;
constexpr double EGG_SECONDS = 0.5;
}  // namespace

void ItemBowl::init() {
    AbstractCookingItem::init();
    // Built here and not in the constructor, after the base has set itself up.
    _stirrer = Stirrer(_item, STIRRER_AREA, STIRRER_OFFSET);
}

void ItemBowl::destroy() {
    _stirrer.release();
    AbstractCookingItem::destroy();
}

void ItemBowl::stepStirring() {
    if (_item) stepStirringLoop(*_item, "5start", "5end", 0);
}

void ItemBowl::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { pour("1", INGREDIENT_SECONDS, CookingActionCookie::FINISH_ADD_SUGAR); });
    _actionArr.push_back([this] { pour("2", INGREDIENT_SECONDS, CookingActionCookie::FINISH_ADD_BUTTER); });
    _actionArr.push_back([this] { pour("3", EGG_SECONDS, CookingActionCookie::FINISH_ADD_EGG); });
    // Both eggs report the same code, so a listener has to count two of them.
    _actionArr.push_back([this] { pour("4", EGG_SECONDS, CookingActionCookie::FINISH_ADD_EGG); });
    _actionArr.push_back([this] {
        showStepArrow();
        _stirrer.show();
        _item->stopAt("5start");
    });
}

void ItemBowl::pour(const std::string& number, double seconds, const std::string& code) {
    // "3" becomes "3start" and "3end". The code is copied into the callback, which outlives this
    // call.
    playTimedAction(number + "start", number + "end", seconds, [this, code] { reportAction(code); });
}

}  // namespace mirel::cookieItems::scene1

/*
 * Plays the four pours as timed animations that report when they end, then hands over to the
 * stirrer, which follows the pointer through updateStirrer. The stirrer works on the bowl's clip,
 * so it is set up in init and released before the base is torn down.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemBowl.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene1 {

void ItemBowl::init() {
    AbstractCookingItem::init();
    _stirrer = Stirrer(_item, STIRRER_AREA, STIRRER_OFFSET);
}

void ItemBowl::destroy() {
    _stirrer.release();
    AbstractCookingItem::destroy();
}

void ItemBowl::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { pour("1start", "1end", 0.8, CookingActionCupCake::FINISH_ADD_SUGAR); });
    _actionArr.push_back([this] { pour("2start", "2end", 1.1, CookingActionCupCake::FINISH_ADD_MILK); });
    _actionArr.push_back([this] { pour("3start", "3end", 0.6, CookingActionCupCake::FINISH_ADD_EGG); });
    // Both eggs report the same code, so a listener must count them to know which one is in.
    _actionArr.push_back([this] { pour("4start", "4end", 0.6, CookingActionCupCake::FINISH_ADD_EGG); });
    _actionArr.push_back([this] {
        showStepArrow();
        _stirrer.show();
        _item->stopAt("5start");
    });
}

void ItemBowl::pour(const char* from, const char* to, double seconds, const std::string& code) {
    // The callback owns a copy of the code, since it runs once the pour is over.
    playTimedAction(from, to, seconds, [this, code] { reportAction(code); });
}

}  // namespace mirel::cupCakeItems::scene1

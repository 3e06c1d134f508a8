/*
 * Turns three pours into timed plays that each report a code at their end, and ties the whisk to a
 * Stirrer built on the clip in init(). The last step shows the whisk and parks the clip at the
 * loop's start, from where stepStirring() moves it on.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemBowl.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene1 {

namespace {
constexpr double ADD_SECONDS = 0.8;
}  // namespace

void ItemBowl::init() {
    AbstractCookingItem::init();
    _stirrer = Stirrer(_item, STIRRER_AREA, STIRRER_OFFSET);
}

void ItemBowl::destroy() {
    _stirrer.release();
    AbstractCookingItem::destroy();
}

void ItemBowl::stepStirring() { stepStirringLoop(*_item, "startCue", "finishCue", 0); }

void ItemBowl::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { pour("startAddSugar", "finishAddSugar", CookingActionDonut::FINISH_ADD_SUGAR); });
    _actionArr.push_back(
        [this] { pour("startAddButtercup", "finishAddButtercup", CookingActionDonut::FINISH_ADD_BUTTERCUP); });
    _actionArr.push_back([this] { pour("startAddSalt", "finishAddSalt", CookingActionDonut::FINISH_ADD_SALT); });
    _actionArr.push_back([this] {
        _stirrer.show();
        _item->stopAt("startCue");
    });
}

void ItemBowl::pour(const char* from, const char* to, const std::string& code) {
    // The code is copied into the closure because the report comes 0.8 s after this call has
    // returned.
    playTimedAction(from, to, ADD_SECONDS, [this, code] { reportAction(code); });
}

}  // namespace mirel::donutItems::scene1

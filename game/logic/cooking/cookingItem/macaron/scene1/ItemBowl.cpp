/*
 * Plays the mixing bowl's steps from a table: three timed pours, each reporting its own code, then
 * a rest at "4start". From that pose stepStirring() moves the whipping loop on, one call at a
 * time.
 */
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemBowl.h"

#include "game/data/CookingActionMacaron.h"

namespace mirel::macaron::scene1 {

namespace {
constexpr double POUR_SECONDS = 0.8;
}  // namespace

void ItemBowl::init() {
    AbstractCookingItem::init();
    _stirrer = Stirrer(_item, STIRRER_AREA, STIRRER_OFFSET, Stirrer::Frames::Playing);
}

void ItemBowl::destroy() {
    // Let go while the bowl is still whole, in the reverse of init(), which builds it from _item.
    _stirrer.release();
    AbstractCookingItem::destroy();
}

void ItemBowl::stepStirring() {
    if (_item) stepStirringLoop(*_item, "4start", "4end", LOOP_RESTART);
}

void ItemBowl::initActionArr() {
    AbstractCookingItem::initActionArr();
    _actionArr.push_back([this] { pour("1", CookingActionMacaron::FINISH_ADD_SUGAR); });
    _actionArr.push_back([this] { pour("2", CookingActionMacaron::FINISH_ADD_VANILLA); });
    _actionArr.push_back([this] { pour("3", CookingActionMacaron::FINISH_ADD_PROTEIN); });
    _actionArr.push_back([this] {
        _stirrer.show();
        _item->stopAt("4start");
    });
}

void ItemBowl::pour(const std::string& number, const std::string& code) {
    // The code is captured by value because the report runs only when the animation has ended,
    // after this call has returned.
    playTimedAction(number + "start", number + "end", POUR_SECONDS, [this, code] { reportAction(code); });
}

}  // namespace mirel::macaron::scene1

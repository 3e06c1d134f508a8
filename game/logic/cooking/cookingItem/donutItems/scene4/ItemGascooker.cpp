/*
 * Supplies the code reported for the knob, the stove's only part defined here.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemGascooker.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene4 {

const std::string& ItemGascooker::switchCode() { return CookingActionDonut::FINISH_OPEN_SWITCH; }

}  // namespace mirel::donutItems::scene4

/*
 * Supplies the rolling pin's report code from the donut's own set of actions.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemRollingPin.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene3 {

const std::string& ItemRollingPin::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::donutItems::scene3

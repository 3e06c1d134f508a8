/*
 * Binds the oil bottle's report code; its sound and frame rule are in the header.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemOliveOil.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene4 {

const std::string& ItemOliveOil::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::donutItems::scene4

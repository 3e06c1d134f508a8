/*
 * Tells the shared item code what to report when this bowl is taken.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemSmallBowl.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene2 {

const std::string& ItemSmallBowl::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::donutItems::scene2

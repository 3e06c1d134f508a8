/*
 * Binds the egg bowl's report code; both eggs go out under this one.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemEggBowl.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene2 {

const std::string& ItemEggBowl::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::donutItems::scene2

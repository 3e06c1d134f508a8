/*
 * Reports the same code as the flour bag, so listeners need more to tell them apart.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemSmallBowl.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene2 {

const std::string& ItemSmallBowl::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cupCakeItems::scene2

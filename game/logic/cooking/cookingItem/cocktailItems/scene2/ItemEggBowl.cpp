/*
 * Gives the egg bowl its report code, taken from the cupcake actions, not the cocktail's.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemEggBowl.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cocktailItems::scene2 {

const std::string& ItemEggBowl::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cocktailItems::scene2

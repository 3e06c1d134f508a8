/*
 * Names the cocktail's add-item code as the one that belongs to the lemon juice bottle.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemLemonJuice.h"

#include "game/data/CookingActionCocktail.h"

namespace mirel::cocktailItems::scene1 {

const std::string& ItemLemonJuice::code() { return CookingActionCocktail::ADD_ITEM; }

}  // namespace mirel::cocktailItems::scene1

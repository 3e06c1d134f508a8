/*
 * Names the cocktail's add-item code as the one that belongs to the syrup bottle.
 */
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemPomegranateSyrup.h"

#include "game/data/CookingActionCocktail.h"

namespace mirel::cocktailItems::scene1 {

const std::string& ItemPomegranateSyrup::code() { return CookingActionCocktail::ADD_ITEM; }

}  // namespace mirel::cocktailItems::scene1

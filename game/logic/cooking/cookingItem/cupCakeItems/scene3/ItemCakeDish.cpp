/*
 * Gives the dish the general add-item code, which the box also uses when loaded.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene3/ItemCakeDish.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene3 {

const std::string& ItemCakeDish::addCode() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cupCakeItems::scene3

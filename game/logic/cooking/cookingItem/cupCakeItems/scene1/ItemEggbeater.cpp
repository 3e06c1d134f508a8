/*
 * Reports taking the whisk with the cupcake's general add-item code.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemEggbeater.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene1 {

const std::string& ItemEggbeater::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cupCakeItems::scene1

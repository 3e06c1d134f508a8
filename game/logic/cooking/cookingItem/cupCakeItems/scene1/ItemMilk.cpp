/*
 * Uses the same add-item code as the sugar and the whisk of this scene.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemMilk.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene1 {

const std::string& ItemMilk::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cupCakeItems::scene1

/*
 * Names the codes for loading the box and for picking a cake.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene3/ItemCakeBox.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene3 {

const std::string& ItemCakeBox::addCode() { return CookingActionCupCake::ADD_ITEM; }
// This scene's oven table ends with the same code.
const std::string& ItemCakeBox::pickCode() { return CookingActionCupCake::FINISH_PICK_CAKE; }

}  // namespace mirel::cupCakeItems::scene3

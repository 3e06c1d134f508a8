/*
 * Defines the flour bag's code() as a reference to the cupcake table's add-item entry.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemFlour.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene2 {

const std::string& ItemFlour::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cupCakeItems::scene2

/*
 * Reports the taking of the sugar; the bowl reports the end of its pouring separately.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemSugar.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene1 {

const std::string& ItemSugar::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cupCakeItems::scene1

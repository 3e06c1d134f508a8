/*
 * Takes its add-item code from the cupcake's table, though the item belongs to the cookie.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemSugar.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cookieItems::scene1 {

const std::string& ItemSugar::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cookieItems::scene1

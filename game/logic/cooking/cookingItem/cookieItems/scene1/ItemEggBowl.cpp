/*
 * The code comes from the cupcake's table, so a change there reaches this cookie item too.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemEggBowl.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cookieItems::scene1 {

const std::string& ItemEggBowl::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cookieItems::scene1

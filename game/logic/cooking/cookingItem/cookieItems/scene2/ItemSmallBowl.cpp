/*
 * Shares the cupcake's add-item code, so the code alone does not tell which item was taken.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemSmallBowl.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cookieItems::scene2 {

const std::string& ItemSmallBowl::code() { return CookingActionCupCake::ADD_ITEM; }

}  // namespace mirel::cookieItems::scene2

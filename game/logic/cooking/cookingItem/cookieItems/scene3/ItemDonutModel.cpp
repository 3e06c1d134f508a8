/*
 * Names the cookie table's add-item entry as the code this item reports.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDonutModel.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene3 {

const std::string& ItemDonutModel::code() { return CookingActionCookie::ADD_ITEM; }

}  // namespace mirel::cookieItems::scene3

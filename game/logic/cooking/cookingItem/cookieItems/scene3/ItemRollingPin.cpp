/*
 * Gives the pin the cookie table's general add-item code, not one of its own.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemRollingPin.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene3 {

const std::string& ItemRollingPin::code() { return CookingActionCookie::ADD_ITEM; }

}  // namespace mirel::cookieItems::scene3

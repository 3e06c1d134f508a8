/*
 * Gives the plate family one put code, the same for the first cookie and the fourth.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemDish.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene4 {

const std::string& ItemDish::putCode() { return CookingActionCookie::FINISH_PUT_TO_DISH; }

}  // namespace mirel::cookieItems::scene4

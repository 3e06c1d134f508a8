/*
 * Answers with the cookie table's add-item code, handed out by reference to the constant.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemButtercup.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene1 {

const std::string& ItemButtercup::code() { return CookingActionCookie::ADD_ITEM; }

}  // namespace mirel::cookieItems::scene1

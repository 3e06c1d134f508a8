/*
 * Separates the tray's two kinds of click by code: loading the tray sends one, picking up a cookie
 * the other.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemCookieBox.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene4 {

const std::string& ItemCookieBox::addCode() { return CookingActionCookie::ADD_ITEM; }
const std::string& ItemCookieBox::pickCode() { return CookingActionCookie::FINISH_DRAG_COOKIE; }

}  // namespace mirel::cookieItems::scene4

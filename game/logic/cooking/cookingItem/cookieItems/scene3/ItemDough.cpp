/*
 * Supplies the rolling-and-cutting family with its three report codes, one for each phase of the
 * work.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDough.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene3 {

const std::string& ItemDough::rollCode() { return CookingActionCookie::FINISH_ROLL; }
const std::string& ItemDough::cutCode() { return CookingActionCookie::FINISH_USE_MODEL; }
// A lifted cookie is reported under the donut's name.
const std::string& ItemDough::clickPieceCode() { return CookingActionCookie::FINISH_CLICK_DONUT; }

}  // namespace mirel::cookieItems::scene3

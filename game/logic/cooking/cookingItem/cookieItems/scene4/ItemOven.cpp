/*
 * Collects the oven's five report codes in one table, in the order open, load, close, roasted,
 * taken out.
 */
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemOven.h"

#include "game/data/CookingActionCookie.h"

namespace mirel::cookieItems::scene4 {

const OvenCodes& ItemOven::codes() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const OvenCodes table{CookingActionCookie::FINISH_OPEN_DOOR, CookingActionCookie::FINISH_PUT_COOKIE,
                                 CookingActionCookie::FINISH_CLOSE_DOOR, CookingActionCookie::FINISH_ROASTED,
                                 CookingActionCookie::FINISH_PICK_COOKIE};
    return table;
}

}  // namespace mirel::cookieItems::scene4

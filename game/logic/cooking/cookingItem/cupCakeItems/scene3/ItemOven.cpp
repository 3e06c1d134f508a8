/*
 * Lists the oven's report codes by position, from opening the door to taking the box out.
 */
#include "game/logic/cooking/cookingItem/cupCakeItems/scene3/ItemOven.h"

#include "game/data/CookingActionCupCake.h"

namespace mirel::cupCakeItems::scene3 {

const OvenCodes& ItemOven::codes() {
    // The entries are positional, so swapping two would report the wrong stage without a compile
    // error.
    static const OvenCodes table{CookingActionCupCake::FINISH_OPEN_DOOR, CookingActionCupCake::FINISH_PUT_CAKE,
                                 CookingActionCupCake::FINISH_CLOSE_DOOR, CookingActionCupCake::FINISH_ROASTED,
                                 CookingActionCupCake::FINISH_PICK_CAKE};
    return table;
}

}  // namespace mirel::cupCakeItems::scene3

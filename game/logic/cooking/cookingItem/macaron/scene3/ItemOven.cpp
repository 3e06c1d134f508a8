/*
 * Lists the oven's codes in working order: opened, loaded, closed, roasted, emptied.
 */
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemOven.h"

#include "game/data/CookingActionMacaron.h"

namespace mirel::macaron::scene3 {

const OvenCodes& ItemOven::codes() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const OvenCodes table{CookingActionMacaron::FINISH_OPEN_DOOR, CookingActionMacaron::FINISH_PUT_MACARON,
                                 CookingActionMacaron::FINISH_CLOSE_DOOR, CookingActionMacaron::FINISH_ROASTED,
                                 CookingActionMacaron::FINISH_PICK_MACARON};
    return table;
}

}  // namespace mirel::macaron::scene3

/*
 * Supplies the code reported when a shell is put on the plate.
 */
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemDish.h"

#include "game/data/CookingActionMacaron.h"

namespace mirel::macaron::scene3 {

const std::string& ItemDish::putCode() { return CookingActionMacaron::FINISH_PUT_TO_DISH; }

}  // namespace mirel::macaron::scene3

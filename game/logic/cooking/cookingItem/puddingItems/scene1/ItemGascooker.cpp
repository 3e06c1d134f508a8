/*
 * Supplies the "open switch" code, the one thing this cooker adds to its GasCooker base.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemGascooker.h"

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene1 {

const std::string& ItemGascooker::switchCode() { return CookingActionPudding::OPEN_SWITCH; }

}  // namespace mirel::puddingItems::scene1

/*
 * Supplies the tray's two codes, one for going into the oven, one for a shell being picked up.
 */
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemMacaronBox.h"

#include "game/data/CookingActionMacaron.h"

namespace mirel::macaron::scene3 {

const std::string& ItemMacaronBox::addCode() { return CookingActionMacaron::ADD_ITEM; }
const std::string& ItemMacaronBox::pickCode() { return CookingActionMacaron::FINISH_DRAG_MACARON; }

}  // namespace mirel::macaron::scene3

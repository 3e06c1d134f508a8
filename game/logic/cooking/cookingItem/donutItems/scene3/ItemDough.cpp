/*
 * Gives the rolling-and-cutting family its three report codes: one for rolling, one for cutting
 * and one for taking a ring.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemDough.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene3 {

const std::string& ItemDough::rollCode() { return CookingActionDonut::FINISH_ROLL; }
const std::string& ItemDough::cutCode() { return CookingActionDonut::FINISH_USE_MODEL; }
const std::string& ItemDough::clickPieceCode() { return CookingActionDonut::FINISH_CLICK_DONUT; }

}  // namespace mirel::donutItems::scene3

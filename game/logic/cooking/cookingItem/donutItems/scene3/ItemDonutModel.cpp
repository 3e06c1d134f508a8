/*
 * Names the report code for the cutter, the same one other ingredients use.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemDonutModel.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene3 {

const std::string& ItemDonutModel::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::donutItems::scene3

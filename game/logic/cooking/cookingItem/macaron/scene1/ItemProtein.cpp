/*
 * Supplies the egg whites' action code, taken from the donut's action table.
 */
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemProtein.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::macaron::scene1 {

const std::string& ItemProtein::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::macaron::scene1

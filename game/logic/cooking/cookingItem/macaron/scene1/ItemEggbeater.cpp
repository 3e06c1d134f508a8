/*
 * Supplies the whisk's action code, which comes from the donut's action table.
 */
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemEggbeater.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::macaron::scene1 {

const std::string& ItemEggbeater::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::macaron::scene1

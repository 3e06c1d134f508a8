/*
 * Supplies the vanilla's action code, again taken from the donut's action table.
 */
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemVanilla.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::macaron::scene1 {

const std::string& ItemVanilla::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::macaron::scene1

/*
 * Supplies the milk's code, the same ADD_ITEM as the spoon's, so it does not tell them apart.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemMilk.h"

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene1 {

const std::string& ItemMilk::code() { return CookingActionPudding::ADD_ITEM; }

}  // namespace mirel::puddingItems::scene1

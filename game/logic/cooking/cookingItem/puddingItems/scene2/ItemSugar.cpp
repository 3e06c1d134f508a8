/*
 * Supplies the sugar's code, the same ADD_ITEM that the butter cup gives.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemSugar.h"

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene2 {

const std::string& ItemSugar::code() { return CookingActionPudding::ADD_ITEM; }

}  // namespace mirel::puddingItems::scene2

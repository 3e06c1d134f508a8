/*
 * Supplies the spoon's code; what sets it apart from the milk is the sound, not the code.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene1/ItemSpoon.h"

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene1 {

const std::string& ItemSpoon::code() { return CookingActionPudding::ADD_ITEM; }

}  // namespace mirel::puddingItems::scene1

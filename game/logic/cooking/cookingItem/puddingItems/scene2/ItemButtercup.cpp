/*
 * Supplies the butter cup's code, ADD_ITEM, which does not name the ingredient taken.
 */
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemButtercup.h"

#include "game/data/CookingActionPudding.h"

namespace mirel::puddingItems::scene2 {

const std::string& ItemButtercup::code() { return CookingActionPudding::ADD_ITEM; }

}  // namespace mirel::puddingItems::scene2

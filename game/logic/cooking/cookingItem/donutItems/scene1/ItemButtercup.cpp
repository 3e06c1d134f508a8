/*
 * Binds the butter cup's report code here, so its header need not include CookingActionDonut.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemButtercup.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene1 {

const std::string& ItemButtercup::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::donutItems::scene1

/*
 * Gives the flour its report code, keeping the action constants out of headers.
 */
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemFlour.h"

#include "game/data/CookingActionDonut.h"

namespace mirel::donutItems::scene2 {

const std::string& ItemFlour::code() { return CookingActionDonut::ADD_ITEM; }

}  // namespace mirel::donutItems::scene2

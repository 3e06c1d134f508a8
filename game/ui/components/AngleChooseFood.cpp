/*
 * Feeds the shared food row ANGEL_MODE and angelFoodsArr; Data::userProfile must be set before
 * construction.
 */
#include "game/ui/components/AngleChooseFood.h"

#include "game/data/Data.h"
#include "game/data/GlobalData.h"

namespace mirel {

AngleChooseFood::AngleChooseFood(std::shared_ptr<rt::Container> container)
    : AbstractChooseFood(std::move(container), GlobalData::ANGEL_MODE, Data::userProfile->angelFoodsArr) {}

}  // namespace mirel

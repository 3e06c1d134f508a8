/*
 * Feeds the shared food row DEMON_MODE and demonFoodsArr; Data::userProfile must be set before
 * construction.
 */
#include "game/ui/components/DemonChooseFood.h"

#include "game/data/Data.h"
#include "game/data/GlobalData.h"

namespace mirel {

DemonChooseFood::DemonChooseFood(std::shared_ptr<rt::Container> container)
    : AbstractChooseFood(std::move(container), GlobalData::DEMON_MODE, Data::userProfile->demonFoodsArr) {}

}  // namespace mirel

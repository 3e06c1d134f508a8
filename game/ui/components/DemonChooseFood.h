#pragma once
// The demon side's food row, with the profile's demon levels.
#include <memory>

#include "game/ui/components/AbstractChooseFood.h"

namespace mirel {

class DemonChooseFood : public AbstractChooseFood {
public:
    explicit DemonChooseFood(std::shared_ptr<rt::Container> container);
};

}  // namespace mirel

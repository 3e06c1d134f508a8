#pragma once
// The angel side's food row, with the profile's angel levels.
#include <memory>

#include "game/ui/components/AbstractChooseFood.h"

namespace mirel {

class AngleChooseFood : public AbstractChooseFood {
public:
    explicit AngleChooseFood(std::shared_ptr<rt::Container> container);
};

}  // namespace mirel

#pragma once
// The gas cooker of the pudding's first scene ("gascookerMc", arrow "step3"):
// once armed, one click on its knob "switchMc" lights the gas and reports
// "open switch"; its body never takes a click.
#include <string>

#include "game/logic/cooking/cookingItem/families/GasCooker.h"

namespace mirel::puddingItems::scene1 {

class ItemGascooker final : public GasCooker<ItemGascooker> {
public:
    // "open switch"
    [[nodiscard]] static const std::string& switchCode();

    using GasCooker::GasCooker;
};

}  // namespace mirel::puddingItems::scene1

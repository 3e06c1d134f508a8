#pragma once
// The gas stove of the donut's fourth scene ("gascookerMc", arrow "step3"):
// armed once the pan stands on it; its knob "switchMc" takes the one click
// and reports "open switch". The mechanism is the gas-cooker family's.
#include <string>

#include "game/logic/cooking/cookingItem/families/GasCooker.h"

namespace mirel::donutItems::scene4 {

class ItemGascooker final : public GasCooker<ItemGascooker> {
public:
    // "open switch"
    [[nodiscard]] static const std::string& switchCode();

    using GasCooker::GasCooker;
};

}  // namespace mirel::donutItems::scene4

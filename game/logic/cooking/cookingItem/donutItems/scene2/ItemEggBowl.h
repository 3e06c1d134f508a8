#pragma once
// The two-egg bowl of the donut's second scene ("eggMc", arrow "step2").
// Its scene counts the reports to know which egg came.
#include <string>

#include "game/logic/cooking/cookingItem/TwoEggBowl.h"

namespace mirel::donutItems::scene2 {

class ItemEggBowl final : public TwoEggBowl<ItemEggBowl> {
public:
    // "add item"
    [[nodiscard]] static const std::string& code();

    using TwoEggBowl::TwoEggBowl;
};

}  // namespace mirel::donutItems::scene2

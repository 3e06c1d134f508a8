#pragma once
// The two-egg bowl of the cocktail's second scene ("eggMc", arrow "step1").
// Its scene takes only one egg; the bowl keeps showing the other.
#include <string>

#include "game/logic/cooking/cookingItem/TwoEggBowl.h"

namespace mirel::cocktailItems::scene2 {

class ItemEggBowl final : public TwoEggBowl<ItemEggBowl> {
public:
    // "add item"
    [[nodiscard]] static const std::string& code();

    using TwoEggBowl::TwoEggBowl;
};

}  // namespace mirel::cocktailItems::scene2

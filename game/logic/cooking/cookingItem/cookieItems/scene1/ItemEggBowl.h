#pragma once
// The two-egg bowl of the cookie's first scene ("eggMc", arrow "step3").
// Its scene arms it again while it shows one egg (frame 2).
#include <string>

#include "game/logic/cooking/cookingItem/TwoEggBowl.h"

namespace mirel::cookieItems::scene1 {

class ItemEggBowl final : public TwoEggBowl<ItemEggBowl> {
public:
    // "add item"
    [[nodiscard]] static const std::string& code();

    using TwoEggBowl::TwoEggBowl;
};

}  // namespace mirel::cookieItems::scene1

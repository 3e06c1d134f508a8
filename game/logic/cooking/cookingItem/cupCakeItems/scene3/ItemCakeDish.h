#pragma once
// The serving dish of the cupcake's third scene ("dishMc", arrow "step3"): its
// cupcakes "cakeMc_1", "cakeMc_2" (at "2start") show one by one as the carried
// cakes are put on it.
#include <string>

#include "game/logic/cooking/cookingItem/families/OvenItem.h"

namespace mirel::cupCakeItems::scene3 {

class ItemCakeDish final : public PieceDish<ItemCakeDish> {
public:
    static inline const std::string PIECE_PREFIX = "cakeMc_";
    static constexpr int PIECES = 2;
    static constexpr const char* BAKED_LABEL = "2start";
    // "add item"
    [[nodiscard]] static const std::string& addCode();

    using PieceDish::PieceDish;
};

}  // namespace mirel::cupCakeItems::scene3

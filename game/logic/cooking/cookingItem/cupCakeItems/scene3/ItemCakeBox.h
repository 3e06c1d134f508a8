#pragma once
// The baking box of the cupcake's third scene ("boxMc", arrow "step2") with its
// two cupcakes "cakeMc_1", "cakeMc_2" ("1end" unbaked, "2start" baked) and
// their inner arrows "step1", "step2". After the baking it offers the cakes
// one at a time; a picked cake is carried at the pointer - (42, 32).
#include <string>

#include "game/logic/cooking/cookingItem/families/OvenItem.h"

namespace mirel::cupCakeItems::scene3 {

class ItemCakeBox final : public PieceBox<ItemCakeBox> {
public:
    static inline const std::string PIECE_PREFIX = "cakeMc_";
    static constexpr int PIECES = 2;
    static constexpr const char* UNBAKED_LABEL = "1end";
    static constexpr const char* BAKED_LABEL = "2start";
    static constexpr double OFFSET_X = -42;
    static constexpr double OFFSET_Y = -32;
    // "add item", "finish pick cake"
    [[nodiscard]] static const std::string& addCode();
    [[nodiscard]] static const std::string& pickCode();

    using PieceBox::PieceBox;
};

}  // namespace mirel::cupCakeItems::scene3

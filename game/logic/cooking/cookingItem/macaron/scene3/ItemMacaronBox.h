#pragma once
// The baking tray of the macaron's third scene ("macaronBoxMc", arrow
// "step2"): four shells "mc_1".."mc_4" (frame 1 raw, frame 2 baked) under the
// tray's own arrows "step1".."step4". Clicked into the oven ("add item"),
// then it offers its shells one by one, each picked up with its origin 15 px
// left of and 20 px above the pointer ("finish drag macaron"). Its shells turn
// baked and show at the first offer only; later offers leave them as they are.
// The mechanism is the baked-tray family's.
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/families/BakedTray.h"

namespace mirel::macaron::scene3 {

class ItemMacaronBox final : public BakedTray<ItemMacaronBox> {
public:
    static constexpr const char* PIECE_PREFIX = "mc_";
    static constexpr int PIECES = 4;
    static constexpr int RAW_FRAME = 1;
    static constexpr int BAKED_FRAME = 2;
    static constexpr bool BAKE_AT_FIRST_OFFER = true;
    static constexpr double OFFSET_X = -15;
    static constexpr double OFFSET_Y = -20;
    [[nodiscard]] static const std::string& addCode();   // "add item"
    [[nodiscard]] static const std::string& pickCode();  // "finish drag macaron"

    using BakedTray::BakedTray;

    // Shells put on the dish so far (0 to 4), and the one carried (null when none).
    [[nodiscard]] int clickMacaronNum() const { return _putNum; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& currMacaron() const { return _carried; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& macaronArr() const { return _pieceArr; }
};

}  // namespace mirel::macaron::scene3

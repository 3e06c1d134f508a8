#pragma once
// The plate of the macaron's third scene ("macaronDishMc", arrow "step3"):
// its own shells "mc_1".."mc_4" (frame 2, baked) stand hidden until put. Each
// click while a shell is carried shows the next one with "sound_pickItem" and
// reports "FINISH_PUT_TO_DISH"; the scene reads clickNum() 1 at the first
// report and 4 at the last. The mechanism is the baked-plate family's.
#include <string>

#include "game/logic/cooking/cookingItem/families/BakedTray.h"

namespace mirel::macaron::scene3 {

class ItemDish final : public BakedPlate<ItemDish> {
public:
    static constexpr const char* PIECE_PREFIX = "mc_";
    static constexpr int PIECES = 4;
    static constexpr int SHOWN_FRAME = 2;
    static constexpr const char* PUT_SOUND = PlaySounds::SOUND_PICK_ITEM;
    [[nodiscard]] static const std::string& putCode();  // "FINISH_PUT_TO_DISH"

    using BakedPlate::BakedPlate;

    // Shells the plate takes (4).
    [[nodiscard]] int macaronNum() const { return PIECES; }
    // Shows one of its shells (index 0 to 3; others change nothing).
    void showMacaron(int index) { showPiece(index); }
};

}  // namespace mirel::macaron::scene3

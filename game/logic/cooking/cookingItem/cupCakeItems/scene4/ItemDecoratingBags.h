#pragma once
// The cream bag of the cupcake's last scene ("decoratingBagsMc", arrow
// "step1"): picked up, it follows the pointer by its nozzle tip (its own
// depth, deaf to the mouse) and hides while it pipes cream on a cake.
//   0 pick: "sound_pickItem", frame 2 (held), at the pointer; reports "add item";
//   1 use: "sound_addSlurry", hidden (still carried).
// The pick does not disarm it, but a deaf bag takes no click. It is never put back.
#include "game/logic/cooking/cookingItem/families/CarriedTool.h"

namespace mirel::cupCakeItems::scene4 {

class ItemDecoratingBags final : public CarriedTool<ItemDecoratingBags> {
public:
    static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr int HELD_FRAME = 2;
    static constexpr bool RAISED = false;
    static constexpr double OFFSET_X = 0;
    static constexpr double OFFSET_Y = 0;
    static constexpr bool PLACE_BEFORE_DRAG = false;
    static constexpr const char* USE_SOUND = PlaySounds::SOUND_ADD_SLURRY;

    using CarriedTool::CarriedTool;
    void destroy() override;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel::cupCakeItems::scene4

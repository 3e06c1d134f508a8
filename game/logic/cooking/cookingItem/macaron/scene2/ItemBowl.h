#pragma once
// The bowl of batter in the macaron's second scene ("bowlMc", arrow "step1"),
// carried to the piping bag and emptied into it.
//   [0] pick-up (its own armed click, once): "sound_pickItem", frame 2, on top
//       of its siblings, deaf to the mouse, the arrow hidden, and carried with
//       its origin 80 px left of and 80 px above the pointer; reports "add item";
//   [1] pour: "sound_addSlurry", hidden while it goes on following the
//       pointer, back to its own depth;
//   [2] home: the follow ended, home, frame 1, disarmed, shown, deaf.
// Destroying it ends the follow too, wherever it is.
#include "game/logic/cooking/cookingItem/families/CarriedTool.h"

namespace mirel::macaron::scene2 {

class ItemBowl final : public CarriedTool<ItemBowl> {
public:
    // How it is carried.
    static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr int HELD_FRAME = 2;
    static constexpr bool RAISED = true;
    static constexpr double OFFSET_X = -80;
    static constexpr double OFFSET_Y = -80;
    static constexpr bool PLACE_BEFORE_DRAG = true;
    static constexpr const char* USE_SOUND = PlaySounds::SOUND_ADD_SLURRY;

    using CarriedTool::CarriedTool;
    void destroy() override;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void pick();
    void pour();
};

}  // namespace mirel::macaron::scene2

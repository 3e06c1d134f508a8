#pragma once
// The cream bag of the macaron's fourth scene ("bagMc", arrow "step1"),
// carried over the sandwich plate and squeezed on the two bottom shells.
//   [0] pick-up (its own armed click): "sound_pickItem", frame 2, shown, deaf
//       to the mouse with its children (every later click lands on what lies
//       under the pointer), the arrow hidden, left at its own depth, and
//       carried with its origin 10 px below the pointer; reports "add item";
//   [1] use: "sound_addSauce", hidden while it goes on following the pointer;
//   [2] shown again, wherever the pointer has carried it.
// It is never sent home: after its second use it stays hidden, still
// following, and destroying it ends the follow.
#include "game/logic/cooking/cookingItem/families/CarriedTool.h"

namespace mirel::macaron::scene4 {

class ItemDecoratingBags final : public CarriedTool<ItemDecoratingBags> {
public:
    // How it is carried.
    static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr int HELD_FRAME = 2;
    static constexpr bool RAISED = false;
    static constexpr double OFFSET_X = 0;
    static constexpr double OFFSET_Y = 10;
    static constexpr bool PLACE_BEFORE_DRAG = true;
    static constexpr const char* USE_SOUND = PlaySounds::SOUND_ADD_SAUCE;

    using CarriedTool::CarriedTool;
    void destroy() override;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void pick();
};

}  // namespace mirel::macaron::scene4

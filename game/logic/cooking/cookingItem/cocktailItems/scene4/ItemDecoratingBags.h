#pragma once
// The whipped-cream bag of the cocktail's last scene ("bagMc", arrow "step1"),
// a carried tool: picked up, it rises above the scene's other pieces and
// follows the pointer by its nozzle tip (its origin 10 px below the pointer),
// deaf to the mouse so the click that uses it lands on the glass.
//   [0] pick: "sound_pickItem", frame 2 (held), on top, at the pointer; reports "add item";
//   [1] use:  "sound_addSauce", back to its depth, hidden (still following);
//   [2] home: the follow ended, back on the counter at frame 1, disarmed, not a target.
// The pick does not disarm it, but a deaf bag takes no second click.
// destroy() ends the follow.
#include "game/logic/cooking/cookingItem/families/CarriedTool.h"

namespace mirel::cocktailItems::scene4 {

class ItemDecoratingBags final : public CarriedTool<ItemDecoratingBags> {
public:
    static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr int HELD_FRAME = 2;
    static constexpr bool RAISED = true;
    static constexpr double OFFSET_X = 0;
    static constexpr double OFFSET_Y = 10;
    static constexpr bool PLACE_BEFORE_DRAG = false;
    static constexpr const char* USE_SOUND = PlaySounds::SOUND_ADD_SAUCE;

    using CarriedTool::CarriedTool;
    void destroy() override;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel::cocktailItems::scene4

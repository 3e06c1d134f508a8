#pragma once
// The pot of cream of the pudding's third scene ("boilerMc", arrow "step1"),
// carried over the moulds to fill them. Picked up it is raised above
// everything, held at frame 2 and carried 20 px right of and 20 px above the
// pointer; it hides while it pours into a mould and goes home at the end.
//
// Steps (entry n - 1 of the step table):
//   1  pick: "sound_pickItem", carried, "add item" (also the armed click)
//   2  hide for a pour: "sound_addGrain", hidden, still carried
//   3  put back: home, at its old depth, frame 1, disarmed
//   4  shown again, still carried; no report
#include <string>

#include "game/logic/cooking/cookingItem/families/CarriedTool.h"

namespace mirel::puddingItems::scene3 {

class ItemBoiler final : public CarriedTool<ItemBoiler> {
public:
    static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr int HELD_FRAME = 2;
    static constexpr bool RAISED = true;
    static constexpr double OFFSET_X = 20, OFFSET_Y = -20;
    static constexpr bool PLACE_BEFORE_DRAG = false;
    static constexpr const char* USE_SOUND = PlaySounds::SOUND_ADD_GRAIN;

    using CarriedTool::CarriedTool;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel::puddingItems::scene3

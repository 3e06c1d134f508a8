#pragma once
// The caramel sauce jug of the last scene ("sauceMc", arrow "step4"), a
// carried tool. Its armed click picks it up without a sound: raised above
// everything, held at "2start", carried 20 px left of and 70 px above the
// pointer, deaf to the mouse so that clicks reach the puddings under it, and
// "pick sauce" reported.
//
// Steps (entry n - 1): 1 pick; 2 put away for a pour (home, hidden); 3 put
// back for good (home, at its old depth, frame 1, shown, disarmed).
#include "game/logic/cooking/cookingItem/families/CarriedTool.h"

namespace mirel::puddingItems::scene4 {

class ItemSauce final : public CarriedTool<ItemSauce> {
public:
    static constexpr const char* PICK_SOUND = nullptr;
    static constexpr const char* HELD_LABEL = "2start";
    static constexpr bool RAISED = true;
    static constexpr double OFFSET_X = -20, OFFSET_Y = -70;
    static constexpr bool PLACE_BEFORE_DRAG = true;
    static constexpr const char* USE_SOUND = nullptr;

    using CarriedTool::CarriedTool;
    void init() override;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    rt::Point _homePos;
};

}  // namespace mirel::puddingItems::scene4

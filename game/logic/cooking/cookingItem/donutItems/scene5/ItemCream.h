#pragma once
// The icing bag of the donut's last scene ("creamMc", arrow "step1"), a carried
// tool: an armed click picks it up (on top of its siblings, held at frame 2,
// its nozzle 20 px left of and 20 px below its origin under the pointer) and
// reports "add item"; it is hidden while icing a donut and picked again by
// the scene; after the third donut it goes home.
//
//   [0] pick: "sound_pickItem", raised, carried at pointer + (20, -20), "add item"
//   [1] use: "sound_addSauce", hidden (still carried)
//   [2] put back: its former depth, the drag stopped, home at frame 1, not clickable
#include <string>

#include "game/logic/cooking/cookingItem/families/CarriedTool.h"

namespace mirel::donutItems::scene5 {

class ItemCream final : public CarriedTool<ItemCream> {
public:
    static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr int HELD_FRAME = 2;
    static constexpr bool RAISED = true;
    static constexpr double OFFSET_X = 20;
    static constexpr double OFFSET_Y = -20;
    static constexpr bool PLACE_BEFORE_DRAG = false;
    static constexpr const char* USE_SOUND = PlaySounds::SOUND_ADD_SAUCE;

    using CarriedTool::CarriedTool;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel::donutItems::scene5

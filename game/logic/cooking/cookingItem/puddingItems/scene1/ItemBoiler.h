#pragma once
// The pot of the pudding's first scene ("boilerMc", arrow "step2"). It holds
// the two stroke hint icons of the scene and hides them when it is built.
//
// Steps (entry n - 1 of the step table):
//   1  the milk pours in: "startAddMilk" to "addMilkFinish" in 1.5 s, then "finish add milk"
//   2  ready to go onto the stove: arrow shown, a click is taken
//   3  the click: "sound_addPan", the pot jumps onto the burner at (322, 240), "move complete"
//   4  waits for a left-to-right stroke: "startCueAction", hint icon 1 shown
//   5  waits for a right-to-left stroke: "startCueAction", hint icon 2 shown
//   6  the spoon stirs: "sound_cueMilk", icons hidden, "startCueAction" to
//      "finishCueAction" in 1 s, then "finish cue"
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/families/MoveToStove.h"
#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel::puddingItems::scene1 {

class ItemBoiler final : public MoveToStove<ItemBoiler> {
public:
    // Where the pot stands on the burner, in the scene art's coordinates.
    static constexpr double STOVE_X = 322, STOVE_Y = 240;
    // "move complete"
    [[nodiscard]] static const std::string& moveCode();

    ItemBoiler(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow, std::shared_ptr<rt::Clip> iconMc1,
               std::shared_ptr<rt::Clip> iconMc2);
    void destroy() override;

protected:
    void initActionArr() override;

private:
    void addMilk();
    void readyToMove();
    void cue();

    StrokeIcons _icons;  // 1: left to right, 2: right to left
};

}  // namespace mirel::puddingItems::scene1

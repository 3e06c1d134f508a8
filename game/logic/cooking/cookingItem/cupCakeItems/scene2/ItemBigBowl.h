#pragma once
// The big bowl of the cupcake's second scene ("bigBowlMc", arrow "step4"): the
// small bowl and the flour pour into it, it is stirred, and then it is carried
// over the two paper cups to fill them (carried at the pointer - (20, -10), on
// top of the scene, deaf to the mouse).
//   0 the small bowl pours in: "1start" to "1end" in 1 s, then "finish add mixture";
//   1 the flour: "2start" to "2end" in 0.8 s, then "finish add flour";
//   2 ready to stir: the whisk in it shown, at "3start";
//   3 ready to carry: at "4start", its arrow shown, armed;
//   4 pick: "sound_pickItem", on top, disarmed, shown, deaf, arrow hidden,
//     dragged and put at the pointer + (-20, +10); reports "add item";
//   5 hidden (still dragged);
//   6 home: back at its depth, the drag stopped, at its starting place, shown.
// An armed click runs the pick.
#include "game/logic/cooking/cookingItem/families/CarriedTool.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"

namespace mirel::cupCakeItems::scene2 {

class ItemBigBowl final : public CarriedTool<ItemBigBowl> {
public:
    static constexpr rt::Rect STIRRER_AREA{-60, -30, 130, 80};
    static constexpr rt::Point STIRRER_OFFSET{20, 60};

    // How it is carried.
    static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr const char* HELD_LABEL = "4start";
    static constexpr bool RAISED = true;
    static constexpr double OFFSET_X = -20;
    static constexpr double OFFSET_Y = 10;
    static constexpr bool PLACE_BEFORE_DRAG = false;
    static constexpr const char* USE_SOUND = nullptr;

    using CarriedTool::CarriedTool;
    void init() override;
    void destroy() override;

    void updateStirrer(rt::Point point) { _stirrer.update(point); }
    [[nodiscard]] const Stirrer& stirrer() const { return _stirrer; }
    [[nodiscard]] rt::Point pos() const { return _pos; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void pour(const char* from, const char* to, double seconds, const std::string& code);
    void pick();
    void goHome();

    rt::Point _pos;  // its starting place
    Stirrer _stirrer;
};

}  // namespace mirel::cupCakeItems::scene2

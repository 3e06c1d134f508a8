#pragma once
// A pudding mould on the counter of the third scene ("moldMc_1", "moldMc_2"),
// a hover-pour target: while armed it passes the pointer's over and out on to
// its scene, which previews the pour. Its first armed click pours the cream in
// ("sound_addSlurry", "start add mixture" at once, "startAddMixture" to
// "finishAddMixture" in 1 s, then "finish add mixture"); its second armed
// click puts it into the fridge ("sound_pickItem", hidden, "finish add mold").
//
// Steps run by the scene (entry n - 1): 3 taken out of the fridge, set
// ("getMold"); 4 the preview ("startDumpMixture", arrow hidden); 5 back from
// the preview (frame 1, arrow shown, armed).
#include "game/logic/cooking/cookingItem/families/HoverPour.h"

namespace mirel::puddingItems::scene3 {

class ItemMold final : public HoverPourTarget<ItemMold> {
public:
    static constexpr double POUR_SECONDS = 1.0;

    using HoverPourTarget::HoverPourTarget;

    // 1 until the cream is in, then 2.
    [[nodiscard]] int clickNum() const { return _clickNum; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void pour();
    void intoFridge();

    int _clickNum = 1;
};

}  // namespace mirel::puddingItems::scene3

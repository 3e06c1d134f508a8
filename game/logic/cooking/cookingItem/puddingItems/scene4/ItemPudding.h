#pragma once
// A pudding on the dish of the last scene ("puddingMc_1", "puddingMc_2"), a
// hover-pour target. Hidden until its mould is turned out; it stands at
// "invert" (the mould still on it). Arming shows it. Its first armed click
// lifts the mould ("sound_pickItem", "removeMold", "remove mold"); every later
// armed click pours the sauce ("sound_addSauce", "start add sauce" at once,
// "startAddSauce" to "finishAddSauce" in 1.6 s, then "finish add sauce").
//
// Steps run by the scene (entry n - 1): 3 shown; 4 the preview
// ("startDumpSauce", arrow hidden); 5 back from the preview ("removeMold",
// arrow shown, armed).
#include "game/logic/cooking/cookingItem/families/HoverPour.h"

namespace mirel::puddingItems::scene4 {

class ItemPudding final : public HoverPourTarget<ItemPudding> {
public:
    static constexpr double POUR_SECONDS = 1.6;

    using HoverPourTarget::HoverPourTarget;
    void init() override;
    // Shown, then the base arming.
    void startAction() override;

    // Armed clicks so far.
    [[nodiscard]] int clickNum() const { return _clickNum; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void liftMold();
    void pourSauce();

    int _clickNum = 0;
};

}  // namespace mirel::puddingItems::scene4

#pragma once
// A paper cup of the cupcake's second scene ("cakeMc_1", "cakeMc_2"; arrows
// "step5", "step6"): the hover-pour target of the carried big bowl.
//   0 pour: "sound_addSlurry", arrow hidden, "1start" to "1end" in 1 s, then
//     "finish add mixture";
//   1 preview (the bowl over it): arrow hidden, at "4start";
//   2 restore: arrow shown, armed, at frame 1.
// An armed click pours, reports "add item" at once and disarms the cup.
#include "game/logic/cooking/cookingItem/families/HoverPour.h"

namespace mirel::cupCakeItems::scene2 {

class ItemCake final : public HoverPourTarget<ItemCake> {
public:
    using HoverPourTarget::HoverPourTarget;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel::cupCakeItems::scene2

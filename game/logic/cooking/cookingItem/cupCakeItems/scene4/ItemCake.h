#pragma once
// A baked cupcake of the last scene ("cakeMc_1", "cakeMc_2"; arrows "step2",
// "step3"). It stands at "2start" (no cream yet). An armed click reports
// "add item", pipes the cream ("3start" to "3end" in 1 s, arrow hidden, then
// "finish add cream") and disarms the cake.
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::cupCakeItems::scene4 {

class ItemCake final : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;
    void init() override;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel::cupCakeItems::scene4

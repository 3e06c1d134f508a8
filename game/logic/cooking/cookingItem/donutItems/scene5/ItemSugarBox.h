#pragma once
// The sprinkle box of the donut's last scene ("sugarBoxMc", arrow "step2"):
// one armed click takes the sprinkles and reports "add item". It plays no sound
// and stays where it is.
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::donutItems::scene5 {

class ItemSugarBox final : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;
};

}  // namespace mirel::donutItems::scene5

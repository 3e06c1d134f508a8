#pragma once
// The baking tray of the donut's third scene ("boxMc"): the cut rings arrive
// on it one by one. It is never armed and takes no click; its inner arrows
// "step1".."step3" are hidden at once and never shown. Frame 2 holds three
// rings, the second and third named "donut_2" and "donut_3".
//
//   [0] frame 2, only the first ring     [1] "donut_2" shown     [2] "donut_3" shown
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::donutItems::scene3 {

class ItemBox final : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;
    void init() override;

protected:
    void initActionArr() override;

private:
    void showDonut(const char* name);
};

}  // namespace mirel::donutItems::scene3

#pragma once
// The serving dish of the last scene ("dishMc", arrow "step2"). It takes no
// click of its own: armed, it only shows its arrow while a mould is carried to
// it. Its bounding box is where a carried mould may be turned out.
//
// Step (entry 0): done, disarmed, arrow hidden.
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::puddingItems::scene4 {

class ItemDish final : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

    // Whether the boxes of the dish and of the clip overlap on the stage (the
    // drawn shapes are not tested).
    [[nodiscard]] bool hitTest(const rt::DisplayObject& clip) const;

protected:
    void initActionArr() override;
};

}  // namespace mirel::puddingItems::scene4

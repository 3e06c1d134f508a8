#pragma once
// The sprinkle cursor of the donut's last scene, made from the library clip
// "Art_CandyMc" (not part of the scene art; the scene adds it when the
// sprinkles are taken). It never takes the pointer, so clicks reach the donuts
// beneath it. Its one step shows it with its spout under the pointer (origin
// at pointer + (-5, -5)), lets it follow the pointer and reports "pick item".
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::donutItems::scene5 {

class ItemCandy final : public AbstractCookingItem {
public:
    static constexpr double OFFSET_X = -5;
    static constexpr double OFFSET_Y = -5;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;

protected:
    void initActionArr() override;
};

}  // namespace mirel::donutItems::scene5

#pragma once
// The olive oil bottle of the donut's fourth scene ("oliveOilMc", arrow "step2"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::donutItems::scene4 {

class ItemOliveOil final : public SimpleItem<ItemOliveOil> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_OIL;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::donutItems::scene4

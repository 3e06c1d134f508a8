#pragma once
// The small bowl of liquid of the donut's second scene ("bowlMc", arrow "step3"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::donutItems::scene2 {

class ItemSmallBowl final : public SimpleItem<ItemSmallBowl> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_SLURRY;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::donutItems::scene2

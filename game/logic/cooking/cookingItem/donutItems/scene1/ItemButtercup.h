#pragma once
// The butter cup of the donut's first scene ("buttercupMc", arrow "step2"): one armed click
// takes it; the scene puts it back when the ingredient is in.
// It comes back emptied (frame 2).
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::donutItems::scene1 {

class ItemButtercup final : public SimpleItem<ItemButtercup> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_GRAIN;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::WhenPutBack;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::donutItems::scene1

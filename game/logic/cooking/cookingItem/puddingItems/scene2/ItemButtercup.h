#pragma once
// The butter cup of the pudding's second scene ("butterCupMc", arrow "step1"): one armed click
// takes it; the scene puts it back when the ingredient is in.
// It comes back emptied (frame 2).
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::puddingItems::scene2 {

class ItemButtercup final : public SimpleItem<ItemButtercup> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_GRAIN;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::WhenPutBack;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::puddingItems::scene2

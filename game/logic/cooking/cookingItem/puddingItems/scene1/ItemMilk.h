#pragma once
// The milk of the pudding's first scene ("milkMc", arrow "step1"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::puddingItems::scene1 {

class ItemMilk final : public SimpleItem<ItemMilk> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_POUR;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::puddingItems::scene1

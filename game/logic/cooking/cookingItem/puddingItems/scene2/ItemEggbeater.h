#pragma once
// The whisk of the pudding's second scene ("eggbeaterMc", arrow "step5"): one armed click
// takes it for good: the scene never puts it back.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::puddingItems::scene2 {

class ItemEggbeater final : public SimpleItem<ItemEggbeater> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::puddingItems::scene2

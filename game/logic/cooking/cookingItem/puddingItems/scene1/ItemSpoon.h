#pragma once
// The spoon of the pudding's first scene ("spoonMc", arrow "step4"): one armed click
// takes it for good: the scene never puts it back.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::puddingItems::scene1 {

class ItemSpoon final : public SimpleItem<ItemSpoon> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::puddingItems::scene1

#pragma once
// The whisk of the macaron's first scene ("eggbeaterMc", arrow "step4"): one armed click
// takes it for good: the scene never puts it back.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::macaron::scene1 {

class ItemEggbeater final : public SimpleItem<ItemEggbeater> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::macaron::scene1

#pragma once
// The lemon juice bottle of the cocktail's first scene ("LemonJuiceMc", arrow "step2"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cocktailItems::scene1 {

class ItemLemonJuice final : public SimpleItem<ItemLemonJuice> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cocktailItems::scene1

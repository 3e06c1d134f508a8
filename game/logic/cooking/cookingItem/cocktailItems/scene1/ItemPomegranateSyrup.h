#pragma once
// The pomegranate syrup bottle of the cocktail's first scene ("pomegranateSyrupMc", arrow "step3"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cocktailItems::scene1 {

class ItemPomegranateSyrup final : public SimpleItem<ItemPomegranateSyrup> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cocktailItems::scene1

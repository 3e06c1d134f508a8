#pragma once
// The whisk of the cupcake's second scene ("eggbeaterMc", arrow "step3"): one armed click
// takes it; the scene puts it back after the stirring.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cupCakeItems::scene2 {

class ItemEggbeater final : public SimpleItem<ItemEggbeater> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cupCakeItems::scene2

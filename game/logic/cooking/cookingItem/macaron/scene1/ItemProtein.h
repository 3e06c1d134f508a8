#pragma once
// The egg whites of the macaron's first scene ("proteinMc", arrow "step3"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::macaron::scene1 {

class ItemProtein final : public SimpleItem<ItemProtein> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_SUGAR;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::macaron::scene1

#pragma once
// The salt of the donut's first scene ("saltMc", arrow "step3"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::donutItems::scene1 {

class ItemSalt final : public SimpleItem<ItemSalt> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_SUGAR;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::donutItems::scene1

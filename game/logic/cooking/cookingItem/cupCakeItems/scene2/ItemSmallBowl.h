#pragma once
// The small bowl of the cupcake's second scene ("bowlMc", arrow "step1"): one armed click
// takes it; the scene puts it back when the ingredient is in.
// It comes back emptied (frame 2).
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cupCakeItems::scene2 {

class ItemSmallBowl final : public SimpleItem<ItemSmallBowl> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_SLURRY;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::WhenPutBack;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cupCakeItems::scene2

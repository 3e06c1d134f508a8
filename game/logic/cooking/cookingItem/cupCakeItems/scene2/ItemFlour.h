#pragma once
// The flour bag of the cupcake's second scene ("flourMc", arrow "step2"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cupCakeItems::scene2 {

class ItemFlour final : public SimpleItem<ItemFlour> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_FLOUR;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cupCakeItems::scene2

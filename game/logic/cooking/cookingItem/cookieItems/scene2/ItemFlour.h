#pragma once
// The flour bag of the cookie's second scene ("flourMc", arrow "step1"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cookieItems::scene2 {

class ItemFlour final : public SimpleItem<ItemFlour> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_FLOUR;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cookieItems::scene2

#pragma once
// The rolling pin of the cookie's third scene ("rollingPinMc", arrow "step1"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cookieItems::scene3 {

class ItemRollingPin final : public SimpleItem<ItemRollingPin> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cookieItems::scene3

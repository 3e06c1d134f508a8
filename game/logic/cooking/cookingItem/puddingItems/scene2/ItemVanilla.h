#pragma once
// The vanilla of the pudding's second scene ("vanillaMc", arrow "step4"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::puddingItems::scene2 {

class ItemVanilla final : public SimpleItem<ItemVanilla> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_FLOUR;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::puddingItems::scene2

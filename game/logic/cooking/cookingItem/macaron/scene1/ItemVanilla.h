#pragma once
// The vanilla of the macaron's first scene ("vanillaMc", arrow "step2"): one armed click
// takes it; the scene puts it back when the ingredient is in.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::macaron::scene1 {

class ItemVanilla final : public SimpleItem<ItemVanilla> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_FLOUR;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::Never;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::macaron::scene1

#pragma once
// The small bowl of batter of the cookie's second scene ("smallBowlMc", arrow "step2"): one armed click
// takes it; the scene puts it back when the ingredient is in.
// It goes to its emptied picture (frame 2) while taken, so it comes back empty.
#include <string>

#include "game/logic/cooking/cookingItem/SimpleItem.h"

namespace mirel::cookieItems::scene2 {

class ItemSmallBowl final : public SimpleItem<ItemSmallBowl> {
public:
    static constexpr const char* SOUND = PlaySounds::SOUND_ADD_SLURRY;
    static constexpr EmptiedFrame EMPTIED = EmptiedFrame::WhenTaken;
    // "add item"
    [[nodiscard]] static const std::string& code();

    using SimpleItem::SimpleItem;
};

}  // namespace mirel::cookieItems::scene2

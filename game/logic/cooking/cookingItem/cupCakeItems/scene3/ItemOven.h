#pragma once
// The oven of the cupcake's third scene ("ovenMc", arrow "step1", the switch
// "onBtn"): opened, loaded with the box (0.3 s), closed, switched on, baked for
// 4 s and emptied (1 s), as every oven of the game.
#include <string>

#include "game/logic/cooking/cookingItem/families/OvenItem.h"

namespace mirel::cupCakeItems::scene3 {

class ItemOven final : public OvenItem<ItemOven> {
public:
    static constexpr const char* LOAD_SOUND = PlaySounds::SOUND_PICK_ITEM;
    static constexpr const char* START_SOUND = PlaySounds::SOUND_OVEN_START;
    static constexpr const char* END_SOUND = PlaySounds::SOUND_OVEN_RING;
    static constexpr double LOAD_SECONDS = 0.3;
    static constexpr double BAKE_SECONDS = 4.0;
    static constexpr double TAKE_OUT_SECONDS = 1.0;
    // "finish open door", "finish put cake", "finish close door", "finis roasted", "finish pick cake"
    [[nodiscard]] static const OvenCodes& codes();

    using OvenItem::OvenItem;
};

}  // namespace mirel::cupCakeItems::scene3

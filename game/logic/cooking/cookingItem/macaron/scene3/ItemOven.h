#pragma once
// The oven of the macaron's third scene ("ovenMc", arrow "step1", the switch
// "onBtn" from "3start" on): opened, loaded with the tray (1 s, silent; the
// oven keeps its place among its siblings), closed, switched on with the
// ring of its bell, baked for 4 s (the bake ends without a sound) and emptied
// (1 s), after which it stands open and empty at "6start" and takes no more
// clicks. The mechanism is the oven family's.
#include <string>

#include "game/logic/cooking/cookingItem/families/OvenItem.h"

namespace mirel::macaron::scene3 {

class ItemOven final : public OvenItem<ItemOven> {
public:
    static constexpr const char* LOAD_SOUND = nullptr;
    static constexpr bool RAISE_ON_LOAD = false;
    static constexpr const char* REST_LABEL = "6start";
    static constexpr const char* START_SOUND = PlaySounds::SOUND_OVEN_RING;
    static constexpr const char* END_SOUND = nullptr;
    static constexpr double LOAD_SECONDS = 1.0;
    static constexpr double BAKE_SECONDS = 4.0;
    static constexpr double TAKE_OUT_SECONDS = 1.0;
    // "FINISH_OPEN_DOOR", "finish put macaron", "finish close door", "finis roasted", "finish pick macaron"
    [[nodiscard]] static const OvenCodes& codes();

    using OvenItem::OvenItem;
};

}  // namespace mirel::macaron::scene3

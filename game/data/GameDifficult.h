#pragma once
// The naughty mode's difficulty values.
#include "game/IDestroyable.h"

namespace mirel {

class GameDifficult : public IDestroyable {
public:
    static constexpr int EASY = 1;
    static constexpr int NORMAL = 2;
    static constexpr int HARD = 3;

    void destroy() override {}
};

}  // namespace mirel

#pragma once
// The cookie dough of the third scene ("doughMc", no hint arrow): rolled flat
// with four strokes (1 s each), pressed four times with the inner cutter
// (0.3 s each), then its four cookies "cookie_1".."cookie_4" are lifted one at
// a time, each under its own inner arrow. It holds the scene's two stroke hint
// icons. The mechanism is the rolling-and-cutting family's; its 21 steps are
// listed there (roll 1 is step 4, the cutter's first press step 9, the first
// offer step 13, the first lift step 18).
#include <string>

#include "game/logic/cooking/cookingItem/families/RollingAndCutting.h"

namespace mirel::cookieItems::scene3 {

class ItemDough final : public RollingDough<ItemDough> {
public:
    static constexpr int ROLL_COUNT = 4;
    static constexpr int PIECE_COUNT = 4;
    static constexpr double ROLL_SECONDS = 1.0;
    static constexpr double CUT_SECONDS = 0.3;
    static constexpr const char* PIECE_PREFIX = "cookie_";
    // "finish roll", "finis use model", "finish click donut"
    [[nodiscard]] static const std::string& rollCode();
    [[nodiscard]] static const std::string& cutCode();
    [[nodiscard]] static const std::string& clickPieceCode();

    using RollingDough::RollingDough;

    // Cookies lifted so far (0 to 4).
    [[nodiscard]] int cookieNum() const { return donutNum(); }
};

}  // namespace mirel::cookieItems::scene3

#pragma once
// The dough of the donut's third scene ("doughMc", no hint arrow): rolled flat
// with four strokes (2 s each), cut three times with the inner cutter (0.5 s
// each), then its three rings "donut_1".."donut_3" are taken one at a time.
// It holds the scene's two stroke hint icons. The mechanism is the
// rolling-and-cutting family's; its 18 steps are listed there.
#include <string>

#include "game/logic/cooking/cookingItem/families/RollingAndCutting.h"

namespace mirel::donutItems::scene3 {

class ItemDough final : public RollingDough<ItemDough> {
public:
    static constexpr int ROLL_COUNT = 4;
    static constexpr int PIECE_COUNT = 3;
    static constexpr double ROLL_SECONDS = 2.0;
    static constexpr double CUT_SECONDS = 0.5;
    static constexpr const char* PIECE_PREFIX = "donut_";
    // "finish roll", "finis use model", "finish click donut"
    [[nodiscard]] static const std::string& rollCode();
    [[nodiscard]] static const std::string& cutCode();
    [[nodiscard]] static const std::string& clickPieceCode();

    using RollingDough::RollingDough;
};

}  // namespace mirel::donutItems::scene3

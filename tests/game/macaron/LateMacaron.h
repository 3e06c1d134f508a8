#pragma once
// What the tests of the macaron's oven and sandwiching scenes add to the
// macaron frame: the later-scene frame of the recipes
// (tests/support/RecipeHarness.h), reaching scene 3 or 4 by the driver's own
// "change scene" (so these tests stand on the later scenes alone).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/macaron/MacaronHarness.h"
#include "tests/support/RecipeHarness.h"

namespace macaron_test {

using game_test::EventLog;
using game_test::playsOf;
using game_test::Poke;
using game_test::QuietStep;

class LateMacaronTest : public game_test::LateSceneTest<MacaronTest> {
protected:
    // Each scene before scene n ended by its "change scene", and slid past.
    void reachScene(int n) override {
        for (int k = 1; k < n; ++k) {
            mirel::EventCooking end(mirel::EventCooking::CHANGE_SCENE);
            driver()->sceneArr().at(static_cast<std::size_t>(k - 1))->dispatchEvent(end);
            waitSceneChange();
        }
    }

    [[nodiscard]] bool shown(int n, const std::string& child) const {
        return find<rt::DisplayObject>(n, child)->visible();
    }
};

}  // namespace macaron_test

#pragma once
// What the tests of the cookie's third and fourth scenes add to the cookie
// frame: the later-scene frame of the recipes (tests/support/RecipeHarness.h),
// reaching scene 3 or 4 by mouse, with the log hearing the scene's stroke
// gesture too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingTools/DrawLine.h"
#include "runtime/core/Object.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/cookie/CookieHarness.h"
#include "tests/support/RecipeHarness.h"

namespace cookie_test {

using game_test::EventLog;
using game_test::Poke;
using game_test::QuietStep;

class LateScenesTest : public game_test::LateSceneTest<CookieTest> {
protected:
    // The recipe played by mouse up to scene n.
    void reachScene(int n) override { playUpTo(n); }
    void watchMore(mirel::AbstractCookingScene& current) override {
        for (const auto& child : current.scene()->children())
            if (auto gesture = std::dynamic_pointer_cast<mirel::DrawLine>(child)) watch(*gesture, gesture);
    }
};

}  // namespace cookie_test

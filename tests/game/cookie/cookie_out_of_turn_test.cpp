// Clicks out of turn in the cookie's first two scenes: at every step, a click
// on each item that is not the one asked for, and on empty spots of the
// kitchen, does nothing: no sound, no move of the strip, no scene change, and
// no item or arrow changes its picture.
#include <functional>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene2.h"
#include "tests/game/cookie/CookieHarness.h"

namespace cookie_test {
namespace {

using Moment = game_test::OutOfTurnMoment;

// Each test hands the shared base a table of moments in playing order: a name, the action that
// brings the scene there and the items to click wrongly at that point. The actions build on one
// another, so moving or dropping a row breaks the rows after it.
class CookieOutOfTurnTest : public game_test::OutOfTurnTest<CookieTest> {
protected:
    // Adds the number of strokes counted so far to scene 2's state text, so a stroke counted by
    // mistake changes the text even if no picture does. Scene 1 adds nothing.
    [[nodiscard]] std::string sceneState(int n) const override {
        return n == 2 ? " strokes " + std::to_string(scene<mirel::CookieScene2>(2)->drawLine()->drawNum()) : "";
    }
};

// The item asked for is left out of its row, while a pouring row lists all five items, the one
// just clicked included.
TEST_F(CookieOutOfTurnTest, SceneOneTakesOnlyTheItemItAsksFor) {
    const std::vector<std::string> children{"sugarMc", "buttercupMc", "eggMc", "eggbeaterMc", "bowlMc",
                                            "step1",   "step2",       "step3", "step4",       "step5"};
    // Both helpers only return a function, so filling the table neither passes time nor clicks.
    // The waits outlast the pours: 0.9 s for the 0.8 s of sugar or butter, 0.6 s for the 0.5 s of
    // an egg.
    auto wait = [this](double seconds) { return [this, seconds] { player_->tickSeconds(seconds); }; };
    auto click = [this](const char* item) { return [this, item] { clickOn(1, item); }; };
    const std::vector<Moment> moments{
        {"the sugar asked", [] {}, {"buttercupMc", "eggMc", "eggbeaterMc", "bowlMc"}},
        {"the sugar pours", click("sugarMc"), {"sugarMc", "buttercupMc", "eggMc", "eggbeaterMc", "bowlMc"}},
        {"the butter asked", wait(0.9), {"sugarMc", "eggMc", "eggbeaterMc", "bowlMc"}},
        {"the butter pours", click("buttercupMc"), {"sugarMc", "buttercupMc", "eggMc", "eggbeaterMc", "bowlMc"}},
        {"the eggs asked", wait(0.9), {"sugarMc", "buttercupMc", "eggbeaterMc", "bowlMc"}},
        {"the first egg pours", click("eggMc"), {"sugarMc", "buttercupMc", "eggMc", "eggbeaterMc", "bowlMc"}},
        {"the second egg asked", wait(0.6), {"sugarMc", "buttercupMc", "eggbeaterMc", "bowlMc"}},
        {"the second egg pours", click("eggMc"), {"sugarMc", "buttercupMc", "eggMc", "eggbeaterMc", "bowlMc"}},
        {"the whisk asked", wait(0.6), {"sugarMc", "buttercupMc", "eggMc", "bowlMc"}},
    };
    expectNothingHappens(1, moments, children);
}

TEST_F(CookieOutOfTurnTest, SceneTwoTakesOnlyTheItemOrStrokeItAsksFor) {
    playUpTo(2);
    const std::vector<std::string> children{"flourMc",        "smallBowlMc", "bigBowlMc", "rotationIcon_1",
                                            "rotationIcon_2", "step1",       "step2"};
    auto wait = [this](double seconds) { return [this, seconds] { player_->tickSeconds(seconds); }; };
    auto click = [this](const char* item) { return [this, item] { clickOn(2, item); }; };
    // Once both ingredients are in, only strokes are asked for, so a click on any of the three
    // items is out of turn.
    const std::vector<std::string> all{"flourMc", "smallBowlMc", "bigBowlMc"};
    const std::vector<Moment> moments{
        {"the flour asked", [] {}, {"smallBowlMc", "bigBowlMc"}},
        {"the flour pours", click("flourMc"), all},
        {"the wet mix asked", wait(1.1), {"flourMc", "bigBowlMc"}},
        {"the wet mix pours", click("smallBowlMc"), all},
        {"the first stroke asked", wait(1.1), all},
        {"the first stroke mixes", [this] { strokeFrom(2, "rotationIcon_1", 1, 0, 80); }, all},
        {"the second stroke asked", wait(1.1), all},
        {"the last stroke mixes",
         [this] {
             // This one step plays two strokes: the second, 1.1 s for its mixing to end, then the
             // third. Stopping 0.5 s later puts the clicks in the middle of the last mixing,
             // before its end asks for scene 3.
             strokeFrom(2, "rotationIcon_2", -1, 0, 80);
             player_->tickSeconds(1.1);
             strokeFrom(2, "rotationIcon_1", 1, 0, 80);
             player_->tickSeconds(0.5);
         },
         all},
    };
    expectNothingHappens(2, moments, children);
}

}  // namespace
}  // namespace cookie_test

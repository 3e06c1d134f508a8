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

// Where nothing of a scene lies: the wall above the counter, the counter's front.
const std::vector<rt::Point> kEmptySpots{{330, 100}, {610, 160}, {20, 390}, {420, 398}};

struct Moment {
    std::string what;
    std::function<void()> reach;  // from the scene's first state
    std::vector<std::string> outOfTurn;      // items whose click must do nothing now
};

class CookieOutOfTurnTest : public CookieTest {
protected:
    void SetUp() override {
        CookieTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
    }

    // Everything of scene n a click could change.
    [[nodiscard]] std::string snapshot(int n, const std::vector<std::string>& children) const {
        std::string state = "step " + std::to_string(driver()->currStep()) + " strip " + std::to_string(iconMoves());
        for (const auto& child : children) {
            const auto clip = find(n, child);
            state += " | " + child + " f" + std::to_string(clip->currentFrame()) + (clip->visible() ? " v" : " h") +
                     (clip->mouseEnabled() ? " m" : "");
        }
        if (n == 2) state += " strokes " + std::to_string(scene<mirel::CookieScene2>(2)->drawLine()->drawNum());
        return state;
    }

    // At each moment, each out-of-turn item and each empty spot is clicked,
    // and nothing changes.
    void expectNothingHappens(int n, const std::vector<Moment>& moments, const std::vector<std::string>& children) {
        for (const auto& moment : moments) {
            SCOPED_TRACE(moment.what);
            moment.reach();
            (void)soundsPlayed();
            const std::string before = snapshot(n, children);
            for (const auto& item : moment.outOfTurn) {
                SCOPED_TRACE(item);
                clickAtPlace(n, item);
                EXPECT_TRUE(soundsPlayed().empty());
                EXPECT_EQ(snapshot(n, children), before);
            }
            for (const auto& spot : kEmptySpots) {
                player_->clickAt(spot);
                EXPECT_TRUE(soundsPlayed().empty()) << spot.x << "," << spot.y;
                EXPECT_EQ(snapshot(n, children), before) << spot.x << "," << spot.y;
            }
        }
    }
};

TEST_F(CookieOutOfTurnTest, SceneOneTakesOnlyTheItemItAsksFor) {
    const std::vector<std::string> children{"sugarMc", "buttercupMc", "eggMc", "eggbeaterMc", "bowlMc",
                                            "step1",   "step2",       "step3", "step4",       "step5"};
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
    const std::vector<std::string> children{"flourMc", "smallBowlMc", "bigBowlMc", "rotationIcon_1", "rotationIcon_2",
                                            "step1",   "step2"};
    auto wait = [this](double seconds) { return [this, seconds] { player_->tickSeconds(seconds); }; };
    auto click = [this](const char* item) { return [this, item] { clickOn(2, item); }; };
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

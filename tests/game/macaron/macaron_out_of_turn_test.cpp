// Clicks out of turn in the macaron's first two scenes: at every step, a click
// on each item or piece that is not the one asked for, and on empty spots of
// the kitchen, does nothing: no sound, no move of the strip, no scene change,
// and no item, piece or arrow changes its picture.
#include <functional>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/macaron/scene2/ItemDecoratingBag.h"
#include "tests/game/macaron/MacaronHarness.h"

namespace macaron_test {
namespace {

// Where nothing of a scene lies: the wall above the counter, the counter's front.
const std::vector<rt::Point> kEmptySpots{{330, 100}, {610, 160}, {20, 390}, {420, 398}};

struct Moment {
    std::string what;
    std::function<void()> reach;          // from the previous moment
    std::vector<std::string> outOfTurn;   // items whose click must do nothing now
};

class MacaronOutOfTurnTest : public MacaronTest {
protected:
    void SetUp() override {
        MacaronTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
    }

    [[nodiscard]] std::string snapshot(int n, const std::vector<std::string>& children) const {
        std::string state = "step " + std::to_string(driver()->currStep()) + " strip " + std::to_string(iconMoves());
        for (const auto& child : children) {
            const auto object = find<rt::DisplayObject>(n, child);
            const auto clip = std::dynamic_pointer_cast<rt::Clip>(object);
            const auto target = std::dynamic_pointer_cast<rt::InteractiveObject>(object);
            state += " | " + child + (clip ? " f" + std::to_string(clip->currentFrame()) : "") +
                     (object->visible() ? " v" : " h") + (target && target->mouseEnabled() ? " m" : "");
        }
        if (n == 2) {
            auto bag = std::dynamic_pointer_cast<mirel::macaron::scene2::ItemDecoratingBag>(
                driver()->sceneArr().at(1)->itemArr().at(1));
            state += " shells " + std::to_string(bag->finishNum()) + (bag->isClickOpenBox() ? " A" : "") +
                     (bag->isClickBox() ? " B" : "") + (bag->isClickDish() ? " C" : "");
        }
        return state;
    }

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

TEST_F(MacaronOutOfTurnTest, SceneOneTakesOnlyTheItemItAsksFor) {
    const std::vector<std::string> children{"sugarMc", "vanillaMc", "proteinMc", "eggbeaterMc", "bowlMc",
                                            "step1",   "step2",     "step3",     "step4"};
    auto wait = [this](double seconds) { return [this, seconds] { player_->tickSeconds(seconds); }; };
    auto click = [this](const char* item) { return [this, item] { clickOn(1, item); }; };
    const std::vector<std::string> all{"sugarMc", "vanillaMc", "proteinMc", "eggbeaterMc", "bowlMc"};
    const std::vector<Moment> moments{
        {"the sugar asked", [] {}, {"vanillaMc", "proteinMc", "eggbeaterMc", "bowlMc"}},
        {"the sugar pours", click("sugarMc"), all},
        {"the vanilla asked", wait(0.9), {"sugarMc", "proteinMc", "eggbeaterMc", "bowlMc"}},
        {"the vanilla pours", click("vanillaMc"), all},
        {"the egg whites asked", wait(0.9), {"sugarMc", "vanillaMc", "eggbeaterMc", "bowlMc"}},
        {"the egg whites pour", click("proteinMc"), all},
        {"the whisk asked", wait(0.9), {"sugarMc", "vanillaMc", "proteinMc", "bowlMc"}},
    };
    expectNothingHappens(1, moments, children);
}

TEST_F(MacaronOutOfTurnTest, SceneTwoTakesOnlyThePieceItAsksForAndEachOnlyOnce) {
    playUpTo(2);
    const std::vector<std::string> children{"bowlMc",      "bagMc",    "bagMc/openBoxMc", "bagMc/boxMc",
                                            "bagMc/dishMc", "bagMc/m1", "bagMc/m2",        "bagMc/m3",
                                            "bagMc/m4",    "step1",    "step2"};
    auto wait = [this](double seconds) { return [this, seconds] { player_->tickSeconds(seconds); }; };
    const std::vector<Moment> moments{
        {"the bowl asked", [] {}, {"bagMc/openBoxMc", "bagMc/boxMc", "bagMc/dishMc"}},
        // The hidden filled bag stands where the empty one is: its place is the empty bag's.
        {"the bowl carried", [this] { clickOn(2, "bowlMc"); }, {"bagMc/dishMc"}},
        {"the bag fills",
         [this] { carryAndClick(player_->pointOf(pathIn(2, "bagMc/openBoxMc"))); },
         {"bowlMc", "bagMc/openBoxMc", "bagMc/boxMc", "bagMc/dishMc"}},
        {"the filled bag asked", wait(1.1), {"bowlMc", "bagMc/dishMc"}},
        {"the bag carried", [this] { clickOn(2, "bagMc/boxMc"); }, {"bowlMc", "bagMc/openBoxMc"}},
        {"a shell is piped",
         [this] { carryAndClick(placeOf(2, "bagMc/m1")); },
         {"bowlMc", "bagMc/openBoxMc", "bagMc/boxMc", "bagMc/dishMc"}},
        {"the last shell piped",
         [this] {
             player_->tickSeconds(1.1);
             for (int k = 2; k <= 4; ++k) pipeShell(k);
         },
         {"bowlMc", "bagMc/openBoxMc", "bagMc/boxMc", "bagMc/dishMc", "bagMc/m4"}},
    };
    expectNothingHappens(2, moments, children);
}

}  // namespace
}  // namespace macaron_test

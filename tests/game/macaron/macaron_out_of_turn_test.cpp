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

using Moment = game_test::OutOfTurnMoment;

class MacaronOutOfTurnTest : public game_test::OutOfTurnTest<MacaronTest> {
protected:
    [[nodiscard]] std::string sceneState(int n) const override {
        if (n != 2) return "";
        auto bag = std::dynamic_pointer_cast<mirel::macaron::scene2::ItemDecoratingBag>(
            driver()->sceneArr().at(1)->itemArr().at(1));
        return " shells " + std::to_string(bag->finishNum()) + (bag->isClickOpenBox() ? " A" : "") +
               (bag->isClickBox() ? " B" : "") + (bag->isClickDish() ? " C" : "");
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
    const std::vector<std::string> children{"bowlMc",   "bagMc",    "bagMc/openBoxMc", "bagMc/boxMc", "bagMc/dishMc",
                                            "bagMc/m1", "bagMc/m2", "bagMc/m3",        "bagMc/m4",    "step1",
                                            "step2"};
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

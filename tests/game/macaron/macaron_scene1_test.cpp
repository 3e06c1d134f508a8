// Macaron scene 1: the icing sugar, the vanilla and the egg whites into the
// mixing bowl, the whisk taken, and whipping with the button held until the
// bar is full.
#include <algorithm>
#include <string>
#include <vector>

#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_1.h"
#include "tests/game/macaron/MacaronHarness.h"

namespace macaron_test {
namespace {

using game_test::playsOf;
using mirel::MacaronScene_1;

// Each test starts with the cooking screen already open on scene 1; a missing driver ends the
// set-up there, so no test body runs on a null one.
class MacaronScene1Test : public MacaronTest {
protected:
    void SetUp() override {
        MacaronTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
    }
    [[nodiscard]] std::shared_ptr<MacaronScene_1> scene1() const { return scene<MacaronScene_1>(1); }
    [[nodiscard]] std::shared_ptr<rt::Clip> bowl() const { return find(1, "bowlMc"); }
};

TEST_F(MacaronScene1Test, EachIngredientPoursOnlyAfterThePreviousOneAndComesBack) {
    struct Pour {
        std::string item;
        std::string sound;
        std::string startLabel;
        std::string endLabel;
        std::string nextItem;
        std::string nextArrow;
    };
    // The rows form a chain: each row's nextItem is the following row's item, so the order
    // matters, and the last row hands over to the whisk.
    const std::vector<Pour> pours{
        {"sugarMc", "sound_addSugar", "1start", "1end", "vanillaMc", "step2"},
        {"vanillaMc", "sound_addFlour", "2start", "2end", "proteinMc", "step3"},
        {"proteinMc", "sound_addSugar", "3start", "3end", "eggbeaterMc", "step4"},
    };
    EXPECT_TRUE(find(1, "step1")->visible());
    // Running total for the whole scene, not per pour: the strip must read 0, 1 and 2 while each
    // item pours, and 1, 2 and 3 once it has.
    int moves = 0;
    for (const auto& pour : pours) {
        SCOPED_TRACE(pour.item);
        clickOn(1, pour.item);
        // Reading the sounds also empties the list, which is why the same call can expect exactly
        // one sound here and none after the repeated click.
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{pour.sound});
        EXPECT_FALSE(find(1, pour.item)->visible());
        EXPECT_EQ(bowl()->currentLabel(), pour.startLabel);
        // The item is hidden while it pours, so the second click goes to the spot where it stood.
        clickAtPlace(1, pour.item);
        EXPECT_TRUE(soundsPlayed().empty()) << "poured once";
        // The two waits bracket the end of the pour: not finished after 0.7 s, finished after 0.9
        // s, the same wait pourScene1 relies on between items.
        player_->tickSeconds(0.7);
        EXPECT_NE(bowl()->currentFrameLabel(), pour.endLabel) << "still pouring";
        EXPECT_EQ(iconMoves(), moves);
        player_->tickSeconds(0.2);
        EXPECT_EQ(bowl()->currentFrameLabel(), pour.endLabel);
        EXPECT_EQ(iconMoves(), ++moves);
        EXPECT_TRUE(find(1, pour.item)->visible()) << "back in its place";
        EXPECT_EQ(find(1, pour.item)->currentFrame(), 1);
        EXPECT_FALSE(find(1, pour.item)->mouseEnabled());
        EXPECT_TRUE(find(1, pour.nextArrow)->visible());
        EXPECT_TRUE(reachable(1, pour.nextItem));
    }
    for (const char* arrow : {"step1", "step2", "step3"}) EXPECT_FALSE(find(1, arrow)->visible()) << arrow;
}

TEST_F(MacaronScene1Test, TheWhiskWhipsInsideTheBowlAndTheLoopRestartsSixFramesOn) {
    pourScene1();
    EXPECT_EQ(soundsPlayed().back(), "sound_pickItem");
    // Three pours and the taking of the whisk make four moves; whipping adds none, so the count is
    // still 4 at the end.
    EXPECT_EQ(iconMoves(), 4);
    EXPECT_TRUE(scene1()->isCircular());
    EXPECT_FALSE(find(1, "eggbeaterMc")->visible());
    EXPECT_EQ(bowl()->currentLabel(), "4start");
    // Looked up as a plain display object because the stirrer is not a Clip, the type find gives
    // by default.
    auto stirrer = find<rt::DisplayObject>(1, "bowlMc/stirrerMc");
    ASSERT_TRUE(stirrer);
    EXPECT_TRUE(stirrer->visible());
    EXPECT_FALSE(std::dynamic_pointer_cast<rt::Clip>(stirrer)) << "a plain container";
    auto bar = cookingScreen()->cookingManager()->progressBar();
    EXPECT_TRUE(bar->progressMc()->visible());
    EXPECT_TRUE(cookingScreen()->uiMc()->childByName("circularMc")->visible());

    // The whisk follows the pointer clamped to x 60..200, y 0..80 of the bowl,
    // its origin 20 px left of and 60 px above the clamped point.
    struct Case {
        rt::Point inBowl;
        rt::Point stirrerAt;
    };
    // For example, (59.5, 81) clamps to (60, 80), and taking off 20 and 60 puts the stirrer at
    // (40, 20).
    const std::vector<Case> cases{
        {{100, 40}, {80, -20}},    {{60, 0}, {40, -60}},    {{200, 80}, {180, 20}},
        {{-300, -300}, {40, -60}}, {{900, 900}, {180, 20}}, {{59.5, 81}, {40, 20}},
    };
    for (const auto& c : cases) {
        player_->moveTo(bowl()->localToGlobal(c.inBowl));
        EXPECT_DOUBLE_EQ(stirrer->x(), c.stirrerAt.x) << c.inBowl.x << "," << c.inBowl.y;
        EXPECT_DOUBLE_EQ(stirrer->y(), c.stirrerAt.y) << c.inBowl.x << "," << c.inBowl.y;
    }
    EXPECT_EQ(bowl()->currentLabel(), "4start") << "moves with the button up do not whip";

    const int loopStart = *bowl()->frameOfLabel("4start");
    const int loopEnd = *bowl()->frameOfLabel("4end");
    std::vector<int> frames;
    int moves = 0;
    // The frame is recorded before the stop test, so the frame on which whipping ends is in the
    // list too.
    stirUntil([&] {
        if (++moves == 40) shot("macaron_scene1");
        frames.push_back(bowl()->currentFrame());
        return !scene1()->isCircular();
    });
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), loopEnd - 1) << "the loop-end frame never shows";
    int wraps = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // A frame lower than the one before it can only come from the loop jumping back.
        if (frames[i] < frames[i - 1]) {
            ++wraps;
            EXPECT_EQ(frames[i], loopStart + 6) << "back to six frames after the start";
        }
    }
    EXPECT_GT(wraps, 0);
    const auto first = std::find_if(frames.begin(), frames.end(), [&](int f) { return f < loopStart + 6; });
    EXPECT_NE(first, frames.end()) << "the first six frames show once";
    EXPECT_FALSE(bar->progressMc()->visible());
    EXPECT_FALSE(cookingScreen()->uiMc()->childByName("circularMc")->visible());
    // Whole division: one cue for each full 30 of cueTime, so 95 would give 3 and the remainder is
    // silent.
    EXPECT_EQ(playsOf("sound_cueFlour").size(), static_cast<std::size_t>(scene1()->cueTime() / 30));
    EXPECT_EQ(driver()->currStep(), 2) << "the full bar asks for scene 2";
    EXPECT_EQ(iconMoves(), 4);

    // Taken once the bar is full; the condition below never holds, so the stirring runs to its own
    // limit and the whisk must not follow.
    const double x = stirrer->x();
    stirUntil([] { return false; });
    EXPECT_DOUBLE_EQ(stirrer->x(), x) << "later moves no longer whip";
    waitSceneChange();
    EXPECT_EQ(playsOf("sound_changeScene").size(), 1u);
    EXPECT_EQ(icons()->totalIconNum(), 4) << "scene 2's strip";
}

}  // namespace
}  // namespace macaron_test

// Cookie scene 1: the sugar, the butter and two eggs into the mixing bowl, the
// whisk taken, and stirring with the button held until the bar is full.
#include <string>
#include <vector>

#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene1.h"
#include "tests/game/cookie/CookieHarness.h"

namespace cookie_test {
namespace {

using mirel::CookieScene1;

// Starts each test at the very beginning of the recipe, with the sugar asked for and nothing
// poured yet.
class CookieScene1Test : public CookieTest {
protected:
    void SetUp() override {
        CookieTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
    }
    [[nodiscard]] std::shared_ptr<CookieScene1> scene1() const { return scene<CookieScene1>(1); }
    [[nodiscard]] std::shared_ptr<rt::Clip> bowl() const { return find(1, "bowlMc"); }
};

// Checks each pour just before and just after its end, so both a pour that ends early and one that
// ends late fail.
TEST_F(CookieScene1Test, EachIngredientPoursOnlyAfterThePreviousOneAndComesBackDone) {
    struct Pour {
        std::string item;
        std::string sound;
        std::string startLabel;
        std::string endLabel;
        double seconds;
        int movesAfter;  // the strip's advances once the pour has ended
        std::string nextArrow;
    };
    // The two eggs share one item and one sound but have their own labels in the bowl. The strip
    // moves only after the second: it stays at 2 with "step3" showing after the first egg, then
    // goes to 3 and "step4".
    const std::vector<Pour> pours{
        {"sugarMc", "sound_addSugar", "1start", "1end", 0.8, 1, "step2"},
        {"buttercupMc", "sound_addGrain", "2start", "2end", 0.8, 2, "step3"},
        {"eggMc", "sound_addEgg", "3start", "3end", 0.5, 2, "step3"},
        {"eggMc", "sound_addEgg", "4start", "4end", 0.5, 3, "step4"},
    };
    EXPECT_TRUE(find(1, "step1")->visible());
    for (const auto& pour : pours) {
        SCOPED_TRACE(pour.startLabel);
        clickOn(1, pour.item);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{pour.sound});
        EXPECT_EQ(bowl()->currentLabel(), pour.startLabel);
        // A second click while it pours does nothing.
        clickAtPlace(1, pour.item);
        EXPECT_TRUE(soundsPlayed().empty());
        // The first egg's wait is split to take a picture halfway: 0.25 s and then 0.5 - 0.35 =
        // 0.15 s make 0.4 s, the same 0.1 s before the end as in the other branch.
        if (pour.startLabel == "3start") {
            player_->tickSeconds(0.25);
            shot("cookie_scene1_egg");
            player_->tickSeconds(pour.seconds - 0.35);
        } else {
            player_->tickSeconds(pour.seconds - 0.1);
        }
        EXPECT_NE(bowl()->currentFrameLabel(), pour.endLabel) << "still pouring";
        // From 0.1 s before the end to 0.1 s after it, so the end label must be reached within
        // this step.
        player_->tickSeconds(0.2);
        EXPECT_EQ(bowl()->currentFrameLabel(), pour.endLabel);
        EXPECT_EQ(iconMoves(), pour.movesAfter);
        EXPECT_TRUE(find(1, pour.nextArrow)->visible());
    }
    // Each ingredient is back in its place, done and deaf.
    EXPECT_TRUE(find(1, "sugarMc")->visible());
    EXPECT_FALSE(find(1, "sugarMc")->mouseEnabled());
    EXPECT_EQ(find(1, "buttercupMc")->currentFrame(), 2) << "the butter cup comes back empty";
    EXPECT_FALSE(find(1, "buttercupMc")->mouseEnabled());
    EXPECT_EQ(find(1, "eggMc")->currentFrame(), 3) << "no egg left";
    // The counter stands at 1, not 2, once both eggs are in.
    EXPECT_EQ(scene1()->addEggNum(), 1);
    // "step4" is left out because the whisk is being asked for now and its arrow shows.
    for (const char* arrow : {"step1", "step2", "step3"}) EXPECT_FALSE(find(1, arrow)->visible()) << arrow;
}

// Follows the stirring from the taking of the whisk to the request for scene 2: first the whisk's
// place with the button up, then the loop of the bowl's animation with it held, then what the full
// bar hides and stops.
TEST_F(CookieScene1Test, TheWhiskStirsTheDoughInsideTheBowlUntilTheBarIsFull) {
    pourScene1();
    EXPECT_EQ(soundsPlayed().back(), "sound_pickItem");
    EXPECT_EQ(iconMoves(), 4);
    EXPECT_TRUE(scene1()->isCircular());
    EXPECT_FALSE(find(1, "eggbeaterMc")->visible());
    EXPECT_TRUE(find(1, "step5")->visible());
    EXPECT_EQ(bowl()->currentLabel(), "5start");
    auto stirrer = find(1, "bowlMc/stirrerMc");
    EXPECT_TRUE(stirrer->visible());
    auto bar = cooking()->cookingManager()->progressBar();
    EXPECT_TRUE(bar->progressMc()->visible());
    EXPECT_TRUE(cooking()->uiMc()->childByName("circularMc")->visible());

    // The whisk's head follows the pointer, clamped to the opening of the bowl
    // (x 30 to 180, y 10 to 90 of the bowl), both edges included.
    struct Case {
        rt::Point inBowl;
        rt::Point stirrerAt;
    };
    // The expected place is the clamped point less (30, 120): (100, 50) gives (70, -70). Each axis
    // is clamped by itself, so (29.5, 95) becomes (30, 90) and gives (0, -30).
    const std::vector<Case> cases{
        {{100, 50}, {70, -70}},    {{30, 10}, {0, -110}},    {{180, 90}, {150, -30}},
        {{-200, -300}, {0, -110}}, {{900, 700}, {150, -30}}, {{29.5, 95}, {0, -30}},
    };
    for (const auto& c : cases) {
        // The cases are in the bowl's own coordinates and the mouse moves in the stage's, so each
        // point is converted first.
        player_->moveTo(bowl()->localToGlobal(c.inBowl));
        EXPECT_DOUBLE_EQ(stirrer->x(), c.stirrerAt.x) << c.inBowl.x << "," << c.inBowl.y;
        EXPECT_DOUBLE_EQ(stirrer->y(), c.stirrerAt.y) << c.inBowl.x << "," << c.inBowl.y;
    }
    EXPECT_EQ(scene1()->cueTime(), 0) << "moves with the button up do not count";
    EXPECT_EQ(bowl()->currentLabel(), "5start") << "nor do they stir";

    // Stirring loops through "5start" … the frame before "5end".
    const int loopStart = *bowl()->frameOfLabel("5start");
    const int loopEnd = *bowl()->frameOfLabel("5end");
    int maxFrame = loopStart;
    int wraps = 0;
    int last = loopStart;
    int moves = 0;
    // The check runs again and again during the stirring and ends it by returning true, once the
    // scene has left its stirring state. A frame lower than the last one seen means that the loop
    // has started over.
    stirUntil([&] {
        if (++moves == 20) shot("cookie_scene1");
        const int frame = bowl()->currentFrame();
        EXPECT_GE(frame, loopStart);
        EXPECT_LT(frame, loopEnd) << "the loop-end frame never shows";
        if (frame < last) ++wraps;
        last = frame;
        maxFrame = std::max(maxFrame, frame);
        return !scene1()->isCircular();
    });
    // The frame just before "5end" must have been seen, so the loop runs its full length and is
    // not cut short.
    EXPECT_EQ(maxFrame, loopEnd - 1);
    EXPECT_GT(wraps, 0);
    EXPECT_FALSE(bar->progressMc()->visible());
    EXPECT_FALSE(cooking()->uiMc()->childByName("circularMc")->visible());
    EXPECT_FALSE(find(1, "step5")->visible());
    // One sound for every full 30 of the stirring count, the rest dropped: a count of 95 gives 3
    // sounds. The check below for at least 30 keeps this from passing with no sound at all.
    EXPECT_EQ(playsOf("sound_cueFlour").size(), static_cast<std::size_t>(scene1()->cueTime() / 30));
    EXPECT_GE(scene1()->cueTime(), 30);
    // The step changes as soon as the bar is full, before the slide that is waited for further
    // down.
    EXPECT_EQ(driver()->currStep(), 2) << "the full bar asks for scene 2";
    EXPECT_EQ(iconMoves(), 4);

    // Later moves no longer touch the stirrer or the bar, and no second change comes.
    const double x = stirrer->x();
    // The check never returns true, so the whole stirring movement is played out.
    stirUntil([] { return false; });
    EXPECT_DOUBLE_EQ(stirrer->x(), x);
    EXPECT_FALSE(bar->progressMc()->visible());
    waitSceneChange();
    EXPECT_EQ(playsOf("sound_changeScene").size(), 1u);
    EXPECT_EQ(icons()->totalIconNum(), 3) << "scene 2's strip";
}

TEST_F(CookieScene1Test, PressesBeforeTheWhiskFillNothingAndTheBarDrainsWhenTheButtonIsUp) {
    auto bar = cooking()->cookingManager()->progressBar();
    // Held moves while the sugar is armed: the bar stays hidden at frame 1.
    stirUntil([] { return false; });
    EXPECT_FALSE(bar->progressMc()->visible());
    EXPECT_EQ(bar->progressMc()->currentFrame(), 1);
    EXPECT_EQ(scene1()->cueTime(), 0);

    pourScene1();
    player_->moveTo({330, 260});
    player_->press();
    for (int i = 0; i < 10; ++i) {
        // The pointer swings between x 300 and 360. Ten held moves fill part of the bar but do not
        // end the stirring, as the last check confirms.
        player_->moveTo({330.0 + (i % 2 ? 30 : -30), 260});
        player_->tick();
    }
    player_->release();
    // Read after the release but before the next tick, so the draining has not yet lowered it.
    const int filled = bar->progressMc()->currentFrame();
    EXPECT_GT(filled, 1);
    player_->tick(2);
    EXPECT_LT(bar->progressMc()->currentFrame(), filled) << "the bar drains while the button is up";
    EXPECT_TRUE(scene1()->isCircular());
}

}  // namespace
}  // namespace cookie_test

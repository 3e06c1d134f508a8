// The mischief bar, its clock and the energy bar, held and released through
// the mouse on the stand-in kitchen with catching switched off.
#include "tests/game/naughty/NaughtyHarness.h"

namespace naughty_test {
namespace {

// Turns mouse holds of known length into exact frames, labels, clock texts and ratings. A test
// first sizes its StandInArt so that the other bar's limit stays out of the way, then calls start,
// openGame and only then presses, because the press needs an open game's hit area. Ticks drive
// everything: a held tick counts towards a forward step, a released one towards a drain, and the
// clock runs through both. The expected numbers therefore depend on the ticks played before a
// press as well as on those within it.
class BarsTest : public NaughtyTest {
protected:
    void SetUp() override {
        NaughtyTest::SetUp();
        // Set after the base set-up because resetAreaGlobals puts this constant back to false.
        // Without it the long holds below could end in a catch.
        rt::ClassRegistry::instance().setConstant("Root", "__isNoCatch__", true);
    }
    void TearDown() override {
        // The registry is shared by the whole process, so a value left on would carry over into
        // other suites.
        rt::ClassRegistry::instance().setConstant("Root", "__isNoCatch__", false);
        NaughtyTest::TearDown();
    }
    [[nodiscard]] std::shared_ptr<mirel::LoadBar> bar() const { return game()->loadBar(); }
    [[nodiscard]] std::string clock() const {
        auto field = bar()
                         ->mc()
                         ->childByNameAs<rt::Clip>("timeMc")
                         ->childByNameAs<rt::Container>("timeTxtMc")
                         ->childByNameAs<rt::TextField>("timeTxt");
        return field->text();
    }
    // Does not tick after the release, so two calls in a row have no released tick between them.
    void hold(int ticks) {
        pressBar();
        player_->tick(ticks);
        release();
    }
};

TEST_F(BarsTest, HeldTicksStepEverySecondTickCountedOverTheWholeGame) {
    StandInArt art;
    art.energy = 200;  // no boost in this test
    start(art);
    openGame(1);
    pressBar();
    player_->tick();
    EXPECT_EQ(bar()->frame(), 1);
    player_->tick();
    EXPECT_EQ(bar()->frame(), 4) << "the first step on the 2nd held tick";
    release();
    // These released ticks must not reset the held count, and they are too few to reach a drain.
    player_->tick(3);
    // Two one-tick presses make one step: the held count goes on from 2.
    hold(1);
    EXPECT_EQ(bar()->frame(), 4);
    hold(1);
    EXPECT_EQ(bar()->frame(), 7);
    // Released ticks drain 15 frames on every 40th, to frame 1 at least.
    player_->tick(40);
    EXPECT_EQ(bar()->frame(), 1);
}

TEST_F(BarsTest, TheSuperZoneStartsAboveNoughtPointSixSeven) {
    StandInArt art;
    art.fill[0] = 100;
    // The 46 held ticks stay far from filling 400 frames, so each step remains 3 frames and no
    // boost mixes with the super zone.
    art.energy = 400;
    start(art);
    openGame(1);
    pressBar();
    player_->tick(44);  // 22 steps: frame 67, exactly 0.67
    EXPECT_EQ(bar()->frame(), 67);
    EXPECT_FALSE(bar()->isProcessSuper());
    player_->tick(2);
    EXPECT_EQ(bar()->frame(), 70);
    EXPECT_TRUE(bar()->isProcessSuper());
    EXPECT_TRUE(game()->gameLogicManager()->cookAI()->isProcessSuper());
    release();
    // One drain takes 70 to 55, a ratio of 0.55, which leaves the zone again.
    player_->tick(40);
    EXPECT_EQ(bar()->frame(), 55);
    EXPECT_FALSE(game()->gameLogicManager()->cookAI()->isProcessSuper());
}

TEST_F(BarsTest, TheClockShowsItsTimeAndFoodFiveHasTenSecondsMore) {
    start();
    struct Case {
        int food;
        const char* first;
        const char* after30;
        int endTick;
    };
    for (const Case& c :
         {Case{1, "1:30", "1:29", 2700}, Case{5, "1:40", "1:39", 3000}, Case{6, "1:30", "1:29", 2700}}) {
        SCOPED_TRACE("food " + std::to_string(c.food));
        openGame(c.food);
        EXPECT_EQ(bar()->totalTime(), mirel::LoadBar::totalTimeOf(c.food));
        player_->tick();
        EXPECT_EQ(clock(), c.first);
        player_->tick(29);
        EXPECT_EQ(clock(), c.after30);
        // 30 ticks are already played, so this stops on endTick - 1, the last tick before time
        // runs out: 2699 of 2700 for food 1, at 30 ticks a second.
        player_->tick(c.endTick - 31);
        EXPECT_EQ(clock(), "0:01");
        player_->tick();
        EXPECT_TRUE(screenAs<mirel::UIGameOver>());
        openScreen(EventUI::LEVEL_MAP);
    }
    EXPECT_EQ(mirel::LoadBar::clockText(65), "1:05");
    EXPECT_EQ(mirel::LoadBar::clockText(9), "0:09");
}

TEST_F(BarsTest, AFullEnergyBarBoostsUntilTheNextRelease) {
    start();  // energy 11 frames: full on the 10th held tick
    openGame(1);
    player_->tick();
    EXPECT_FALSE(bar()->isSuperMode()) << "the game's first released tick sends exit boost";
    pressBar();
    player_->tick(9);
    EXPECT_FALSE(isPlaying("sound_boost"));
    player_->tick();
    EXPECT_TRUE(isPlaying("sound_boost"));
    EXPECT_EQ(bar()->forwardStep(), 6);
    EXPECT_TRUE(bar()->isSuperMode());
    EXPECT_EQ(bar()->mc()->currentLabel(), "LV1 super");
    EXPECT_TRUE(bar()->mc()->isPlaying()) << "shaking";
    // Read after the boost has begun, so the check holds whatever step the tenth tick itself made.
    const int frame = bar()->frame();
    player_->tick(2);
    EXPECT_EQ(bar()->frame(), frame + 6);
    release();
    EXPECT_EQ(bar()->mc()->currentLabel(), "LV1") << "a release shows the normal label at once";
    EXPECT_TRUE(isPlaying("sound_boost"));
    player_->tick();
    EXPECT_FALSE(isPlaying("sound_boost")) << "exit boost on the next released tick";
    EXPECT_EQ(bar()->forwardStep(), 3);
}

TEST_F(BarsTest, TheFastCueStartsOnceAboveNinetyPercentWithMoreThanTwentySecondsLeft) {
    StandInArt art;
    art.fill[0] = 100;
    art.energy = 1000;
    start(art);
    openGame(1);
    pressBar();
    // 31 steps of 3 frames from frame 1.
    player_->tick(62);  // frame 94
    release();
    ASSERT_GT(bar()->fillRatio(), 0.9);
    EXPECT_TRUE(bar()->checkstartFastCue());
    EXPECT_TRUE(bar()->checkstartFastCue()) << "it stays on";
    // In the fast cue the drain comes on released counts that are multiples of 13.
    player_->tick(13 - bar()->backwardCount() % 13);
    EXPECT_EQ(bar()->frame(), 94 - 15);
    EXPECT_TRUE(bar()->isFastCue());
    player_->tick(13);
    EXPECT_EQ(bar()->frame(), 94 - 30);
    EXPECT_FALSE(bar()->isFastCue()) << "below 0.7 it ends";
    pressBar();
    // Ten steps bring 64 back to 94, above 0.9 again, so only the earlier use of the cue can
    // refuse it.
    player_->tick(20);
    release();
    EXPECT_FALSE(bar()->checkstartFastCue()) << "once a game";
}

TEST_F(BarsTest, TheFastCueNeedsMoreThanTwentySecondsLeft) {
    StandInArt art;
    art.fill[0] = 100;
    art.energy = 1000;
    start(art);
    for (const auto& [remaining, starts] : std::vector<std::pair<int, bool>>{{21, true}, {20, false}}) {
        SCOPED_TRACE(std::to_string(remaining) + " s left");
        openGame(1);
        // 62 held ticks fill the bar to frame 94, ending on the clock's first tick at that time.
        player_->tick((90 - remaining) * 30 - 62);
        pressBar();
        player_->tick(62);
        release();
        ASSERT_EQ(bar()->remainTime(), remaining);
        ASSERT_GT(bar()->fillRatio(), 0.9);
        EXPECT_EQ(bar()->checkstartFastCue(), starts);
        openScreen(EventUI::LEVEL_MAP);
    }
}

TEST_F(BarsTest, AWinIsRatedBeforeItsTicksClockStep) {
    StandInArt art;
    art.energy = 1000;  // 10 steps of 3 frames fill the bar: the 20th held tick wins
    start(art);
    struct Case {
        int food, winTick, level;
    };
    // The winning tick's own clock step is not yet counted in the whole seconds.
    for (const Case& c :
         {Case{1, 1200, 5}, Case{1, 1201, 4}, Case{1, 1950, 4}, Case{1, 1951, 3}, Case{5, 2100, 5}, Case{5, 2101, 4}}) {
        SCOPED_TRACE("food " + std::to_string(c.food) + ", won on tick " + std::to_string(c.winTick));
        openGame(c.food);
        // Ticks needed to fill from frame 1: the missing frames divided by 3, rounded up, at two
        // ticks a step. A 31-frame bar gives 32 / 3 = 10 steps, 20 ticks.
        const int toFill = (art.fill[mirel::LoadBar::difficultyOf(c.food) - 1] - 1 + 2) / 3 * 2;
        player_->tick(c.winTick - toFill);
        pressBar();
        player_->tick(toFill - 1);
        ASSERT_FALSE(game()->isFinish());
        player_->tick();
        ASSERT_TRUE(game()->isFinish());
        release();
        EXPECT_EQ(MyGamesettings::Curr_Level, c.level);
        openScreen(EventUI::LEVEL_MAP);
    }
}

}  // namespace
}  // namespace naughty_test

// The naughty game screen played through the mouse on the stand-in kitchen:
// its sides, its three endings and their timing, the first-game help, and the
// pause and help windows at the moments that matter.
#include <functional>

#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "tests/game/naughty/NaughtyHarness.h"

namespace naughty_test {
namespace {

using mirel::CookAIAction;

using GameScreenTest = NaughtyTest;

// The three foods cover the three level labels: food 2 shows LV1, food 3 LV2 and food 6 LV3. The
// bar belongs to the side played and the shadow to the opposite one.
TEST_F(GameScreenTest, EachSideShowsItsFrameBarsAndFood) {
    start();
    struct Case {
        std::string side;
        int food, frame;
        const char* bar;
        const char* shadow;
        std::string label;
    };
    for (const Case& c : {Case{GlobalData::ANGEL_MODE, 2, 2, "angelBarMc", "shadowDemonMc", "LV1"},
                          Case{GlobalData::DEMON_MODE, 3, 1, "devilBarMc", "shadowAngelMc", "LV2"},
                          Case{GlobalData::ANGEL_MODE, 6, 2, "angelBarMc", "shadowDemonMc", "LV3"}}) {
        SCOPED_TRACE(c.side + " food " + std::to_string(c.food));
        auto screen = openGame(c.food, c.side);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->uiMc()->currentFrame(), c.frame);
        EXPECT_EQ(screen->loadBar()->mc()->name(), c.bar);
        EXPECT_EQ(screen->energyShadow()->barMc()->name(), c.shadow);
        EXPECT_EQ(screen->loadBar()->mc()->currentLabel(), c.label);
        // The food picture has one frame for each food, so the frame number is the food number.
        EXPECT_EQ(screen->uiMc()->childByNameAs<rt::Clip>("foodMc")->currentFrame(), c.food);
        EXPECT_FALSE(screen->smokeMc()->visible());
        EXPECT_EQ(screen->cook()->currAction(), mirel::Cook::COOKING);
        EXPECT_EQ(screen->rascal()->currAction(), mirel::Rascal::NORMAL);
        EXPECT_EQ(music(), "music_maketrouble");
        // Leaves the game before the next case opens its own, so each case starts from another
        // screen.
        openScreen(EventUI::LEVEL_MAP);
    }
}

// Two foods with different clocks, 2700 ticks for food 1 and 3000 for food 5, show that the length
// depends on the food. Stopping one tick short proves that the end is not early.
TEST_F(GameScreenTest, TimeOverLeavesWithinTheTickTheClockEnds) {
    start();
    struct Case {
        int food, ticks;
    };
    for (const Case& c : {Case{1, 2700}, Case{5, 3000}}) {
        SCOPED_TRACE("food " + std::to_string(c.food));
        openGame(c.food);
        player_->tick(c.ticks - 1);
        ASSERT_TRUE(game());
        EXPECT_EQ(game()->loadBar()->remainTime(), 1);
        player_->tick();
        auto over = screenAs<mirel::UIGameOver>();
        ASSERT_TRUE(over) << "the game-over screen comes inside the tick the clock reaches zero";
        EXPECT_FALSE(over->isBeCatch());
        EXPECT_EQ(countPlays("sound_finishQuiz") + countPlays("sound_catch"), 0u);
        EXPECT_EQ(music(), "");
        // Clears the sounds and music of this round, so the second food is judged on its own.
        rt::Mixer::instance().reset();
        openScreen(EventUI::LEVEL_MAP);
    }
}

TEST_F(GameScreenTest, PressingWhileTheCookCooksIsCaughtAtOnceAndEndsNinetyTicksLater) {
    start();
    openGame(1);
    player_->tick(3);
    ASSERT_EQ(cookAction(), mirel::Cook::COOKING);
    // No tick follows before the checks below, so the catch must happen inside the press itself.
    // During a turn-back it is a tick that notices the press.
    pressBar();
    auto screen = game();
    EXPECT_TRUE(screen->isFinish());
    EXPECT_EQ(cookAction(), mirel::Cook::FINISH);
    EXPECT_EQ(screen->rascal()->currAction(), mirel::Rascal::BE_CATCHED);
    EXPECT_FALSE(screen->smokeMc()->visible());
    EXPECT_EQ(countPlays("sound_catch"), 1u);
    EXPECT_EQ(countPlays("sound_startQuiz"), 0u) << "the catch comes before the bars start";
    EXPECT_EQ(screen->loadBar()->frame(), 1);
    // The catch is counted in the profile at once, not when the game-over screen opens.
    EXPECT_EQ(Data::userProfile->caughtTime, 1);
    release();
    // 89 ticks keep the game and the next one ends it. The mouse is already released, so the delay
    // does not depend on the press being held.
    player_->tick(89);
    ASSERT_TRUE(game()) << "still the game 89 ticks after the catch";
    EXPECT_EQ(cookAction(), mirel::Cook::FINISH);
    EXPECT_EQ(game()->cook()->mc()->currentLabel(), "cought end") << "the end pose is held";
    player_->tick();
    auto over = screenAs<mirel::UIGameOver>();
    ASSERT_TRUE(over);
    EXPECT_TRUE(over->isBeCatch());
}

// Two delays overlap here: the 2-tick first-game check and the 90-tick end delay. Each must run to
// its own end, or the help would cancel the result.
TEST_F(GameScreenTest, APressInTheFirstTwoTicksStillEndsInGameOverOnAFirstGame) {
    start();
    // Set after start() and before the game opens, so that this game counts as the first one.
    Data::userProfile->isFirstQuiz = true;
    openGame(1);
    pressBar();  // before the first-game check: caught at once, the end delay starts
    ASSERT_TRUE(game()->isFinish());
    ASSERT_TRUE(game()->isEndDelayPending());
    release();
    player_->tick(2);
    // The first-game check came and opened its help, leaving the end delay alone.
    EXPECT_FALSE(game()->isFirstGameCheckPending());
    EXPECT_TRUE(game()->isEndDelayPending());
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::HowToPlayWin>(game()->popWin()));
    EXPECT_FALSE(Data::userProfile->isFirstQuiz);
    // 2 and 88 make 90 ticks from the catch, so the end delay went on counting while the help was
    // open.
    player_->tick(88);
    ASSERT_TRUE(screenAs<mirel::UIGameOver>()) << "game over 90 ticks after the catch";
    // A single child means that the result screen stands alone, with no window left above it.
    EXPECT_EQ(gameMc_->numChildren(), 1) << "the help went with the game screen";
}

TEST_F(GameScreenTest, TheFirstGameOpensTheHelpOnItsSecondPageAndStopsTheClockUntilOk) {
    start();
    Data::userProfile->isFirstQuiz = true;
    openGame(1);
    // The check comes on the second tick, so the first must still show no window.
    player_->tick(1);
    EXPECT_FALSE(game()->popWin());
    player_->tick(1);
    auto help = std::dynamic_pointer_cast<mirel::HowToPlayWin>(game()->popWin());
    ASSERT_TRUE(help);
    // The page is read one tick after the window appears.
    player_->tick(1);
    EXPECT_EQ(help->art()->currentLabel(), "page2");
    // Saved false at once: a later game shows no help.
    mirel::Data::init();
    EXPECT_FALSE(Data::userProfile->isFirstQuiz);
    // The clock and the cook's frame are taken with the help open. Sixty ticks, 2 s of play, must
    // leave both unchanged, and after OK the clock must fall again.
    const int frozenClock = game()->loadBar()->remainTime();
    const int cookFrame = game()->cook()->mc()->currentFrame();
    player_->tick(60);
    EXPECT_EQ(game()->loadBar()->remainTime(), frozenClock);
    EXPECT_EQ(game()->cook()->mc()->currentFrame(), cookFrame);
    clickWindow("okBtn");
    EXPECT_FALSE(game()->popWin());
    player_->tick(60);
    EXPECT_LT(game()->loadBar()->remainTime(), frozenClock);
    // The next game opens no help.
    openGame(1);
    // Five ticks are past the second one, where the help would have opened.
    player_->tick(5);
    EXPECT_FALSE(game()->popWin());
}

TEST_F(GameScreenTest, HoldingOnlyWhileTheCookIsBusyWinsAndTheResultComesNinetyTicksLater) {
    start();
    openGame(1);
    // Presses during distractions and lets go otherwise, so a full bar is reached by real play.
    playBusyOnly();
    auto screen = game();
    ASSERT_TRUE(screen && screen->isFinish());
    EXPECT_EQ(screen->loadBar()->frame(), screen->loadBar()->barMc()->totalFrames());
    EXPECT_EQ(countPlays("sound_finishQuiz"), 1u);
    EXPECT_EQ(countPlays("sound_catch"), 0u);
    EXPECT_EQ(music(), "");
    EXPECT_EQ(screen->cook()->currAction(), mirel::Cook::FINISH);
    EXPECT_EQ(screen->rascal()->currAction(), mirel::Rascal::WIN);
    // The rating is worked out again from the time on the bar, so this holds however long the
    // seeded game took.
    EXPECT_EQ(MyGamesettings::Curr_Level, mirel::GameDataManager::ratingOf(1, screen->loadBar()->gameTime()));
    EXPECT_EQ(mirel::GoogleManager::instance().sent().back(), "final result screen viewed");
    // Compares the whole list, so an award sent twice or a second award fails as well.
    EXPECT_EQ(mirel::AwardManager::instance().submitted(), std::vector<std::string>{"award1"});
    player_->tick(89);
    ASSERT_TRUE(game());
    player_->tick();
    ASSERT_TRUE(screenAs<mirel::UIGameComplete>());
}

// The same key is pressed in both builds: it must do nothing in the first and win without a tick
// in the second.
TEST_F(GameScreenTest, TheSpaceKeyWinsAtOnceOnlyInACheatBuild) {
    start();
    for (const bool cheat : {false, true}) {
        SCOPED_TRACE(cheat ? "cheat build" : "release build");
        // Set before the game opens, so the new screen finds the value whenever it looks it up.
        rt::ClassRegistry::instance().setConstant("Root", "__isCheat__", cheat);
        openGame(1);
        player_->tick(3);
        player_->key(32, 32);
        EXPECT_EQ(game()->isFinish(), cheat);
        // The counts are not reset between the rounds; the first must add none, so the second
        // still expects exactly one.
        EXPECT_EQ(countPlays("sound_finishQuiz"), cheat ? 1u : 0u);
        openScreen(EventUI::LEVEL_MAP);
    }
    // The registry is shared by the program, so the constant is put back for the tests that
    // follow. Nothing in the loop asserts, so this line is reached even after a failed check.
    rt::ClassRegistry::instance().setConstant("Root", "__isCheat__", false);
}

TEST_F(GameScreenTest, AReleaseWithoutAPressRestartsTheRascalAndKeepsTheMusic) {
    start();
    openGame(1);
    player_->tick(5);
    const int before = game()->rascal()->mc()->currentFrame();
    // A point away from the bar: the game sees the release without having seen a press. After five
    // ticks the normal loop has moved on, so a lower frame number shows that it began again.
    player_->clickAt({330, 100});
    EXPECT_EQ(game()->rascal()->currAction(), mirel::Rascal::NORMAL);
    EXPECT_LT(game()->rascal()->mc()->currentFrame(), before) << "the normal loop starts again from its beginning";
    EXPECT_EQ(music(), "music_maketrouble");
    EXPECT_FALSE(isPlaying("sound_startQuiz"));
}

TEST_F(GameScreenTest, PauseAndHelpStandEverythingAndSwapWithoutContinuing) {
    start();
    openGame(1);
    player_->tick(5);
    clickChild("helpBtn");
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::HowToPlayWin>(game()->popWin()));
    // Clicked while the help is still open. The pause window takes its place, and the game must
    // stay paused through the swap.
    clickChild("pauseBtn");
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::PauseWin>(game()->popWin()));
    const int clock = game()->loadBar()->remainTime();
    const int ticksInState = game()->gameLogicManager()->cookAI()->tickCount();
    const int cookFrame = game()->cook()->mc()->currentFrame();
    // 90 ticks would otherwise be 3 s of play. The clock, the cook's tick count and its frame are
    // each compared, as they are kept in different objects.
    player_->tick(90);
    EXPECT_EQ(game()->loadBar()->remainTime(), clock);
    EXPECT_EQ(game()->gameLogicManager()->cookAI()->tickCount(), ticksInState);
    EXPECT_EQ(game()->cook()->mc()->currentFrame(), cookFrame);
    EXPECT_TRUE(game()->loadBar()->isPause());
    clickWindow("resumeBtn");
    EXPECT_FALSE(game()->popWin());
    EXPECT_FALSE(game()->loadBar()->isPause());
    player_->tick();
    // Exactly one more: play resumes where it stopped, without making up the 90 paused ticks.
    EXPECT_EQ(game()->gameLogicManager()->cookAI()->tickCount(), ticksInState + 1);
}

// The moments a window may open at, each followed by each way of leaving i
struct Moment {
    // Used in the trace beside the exit, so a failure names the pair that caused it.
    const char* name;
    std::function<void()> reach;
};

// Four moments and four exits make sixteen games, each opened afresh. What matters is that a
// window neither loses a pending end nor leaves the screen stuck.
TEST_F(GameScreenTest, WindowsAtEveryMomentCloseOrLeaveCleanly) {
    start();
    const std::vector<Moment> moments{
        {"mid-press",
         [this] {
             tickUntilState(CookAIAction::THINKING_ACTION);
             pressBar();
             player_->tick(3);
         }},
        {"mid-catch",
         [this] {
             // The press is held here, so the window opens over a finished game with the mouse
             // still down. The next moment is the same catch, released and halfway through its
             // 90-tick delay.
             player_->tick(2);
             pressBar();
         }},
        {"end delay",
         [this] {
             player_->tick(2);
             pressBar();
             release();
             player_->tick(45);
         }},
        {"last tick of the clock", [this] { player_->tick(2699); }},
    };
    for (const auto& moment : moments) {
        for (const char* exit : {"resumeBtn", "levelMapBtn", "quitBtn", "helpOk"}) {
            SCOPED_TRACE(std::string(moment.name) + " / " + exit);
            openGame(1);
            moment.reach();
            ASSERT_TRUE(game());
            // The names are C strings, so they are turned into std::string to compare their text
            // and not their addresses.
            if (std::string(exit) == "helpOk") clickChild("helpBtn");
            else clickChild("pauseBtn");
            ASSERT_TRUE(game()->popWin());
            // Ten ticks must not bring a result: the clock is standing, and an end delay already
            // 45 ticks old would reach 55 of its 90.
            player_->tick(10);
            if (std::string(exit) == "helpOk") clickWindow("okBtn");
            else clickWindow(exit);
            // Comes after the exit on purpose. For the moments that hold the bar, the release may
            // reach a screen that has replaced the game, and that must do no harm.
            release();
            if (std::string(exit) == "levelMapBtn") {
                EXPECT_TRUE(screenAs<mirel::UILevelMap>());
            } else if (std::string(exit) == "quitBtn") {
                EXPECT_TRUE(screenAs<mirel::UIMain>());
            } else {
                ASSERT_TRUE(game());
                EXPECT_FALSE(game()->popWin());
                // The game (or its end delay) runs on to its result.
                player_->tick(2800);
                EXPECT_FALSE(game());
            }
            openScreen(EventUI::LEVEL_MAP);
        }
    }
}

TEST_F(GameScreenTest, AnAnimationStartedDuringThePauseLoopsAndACatchHoldsItsPose) {
    start();
    openGame(1);
    ASSERT_TRUE(tickUntilState(CookAIAction::HALF_BACK) || aiState() == CookAIAction::BACK);
    // One tick beyond the grace, because the catch window is open from the tick after it.
    player_->tick(mirel::CookController::catchGrace() + 1);
    ASSERT_TRUE(game()->gameLogicManager()->cookController()->isCatchWindow());
    clickChild("pauseBtn");
    // The bar lies outside the pause card: a press there starts the mischief.
    pressBar();
    auto rascal = game()->rascal();
    // During a turn-back the press alone starts the mischief; the catch waits for the tick below.
    EXPECT_EQ(rascal->currAction(), mirel::Rascal::QUIZ);
    player_->tick();  // the catch window is tested during the pause too
    ASSERT_TRUE(game()->isFinish());
    release();
    for (int i = 0; i < 40; ++i) {
        player_->tick();
        // A frame without a label becomes an empty string, which fails the check. rfind at
        // position 0 tests a prefix, so an end label such as "normal end" passes too.
        const auto label = rascal->mc()->currentLabel().value_or("");
        // Released: the rascal's normal loop, stopping and starting at its own labels.
        ASSERT_TRUE(label.rfind("normal", 0) == 0 || label.rfind("catched", 0) == 0) << label;
    }
    EXPECT_EQ(game()->cook()->mc()->currentLabel(), "cought end");
    clickWindow("resumeBtn");
    player_->tick(5);
    EXPECT_EQ(game()->cook()->mc()->currentLabel(), "cought end") << "continuing keeps the end pose";
    EXPECT_EQ(rascal->currAction(), mirel::Rascal::NORMAL) << "closing a window restarts the rascal's loop";
}

// The same pause as above, but during a distraction, so no catch cuts the mischief short and its
// animation has to repeat by itself for 40 ticks.
TEST_F(GameScreenTest, APressDuringThePauseLoopsTheMischiefAtItsEndLabel) {
    start();
    openGame(1);
    ASSERT_TRUE(tickUntilState(CookAIAction::THINKING_ACTION));
    clickChild("pauseBtn");
    pressBar();
    auto rascal = game()->rascal();
    for (int i = 0; i < 40; ++i) {
        player_->tick();
        const auto label = rascal->mc()->currentLabel().value_or("");
        // Either mischief is accepted, together with its end label; running on into the frames of
        // another animation would fail.
        ASSERT_TRUE(label.rfind("add cream", 0) == 0 || label.rfind("add sugar", 0) == 0) << label;
    }
    // The rascal moves but the bar does not, so holding the press during a pause wins no progress.
    EXPECT_EQ(game()->loadBar()->frame(), 1) << "the paused bars do not move";
    release();
}

}  // namespace
}  // namespace naughty_test

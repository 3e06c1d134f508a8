// Catching: the turn-back's grace and catch window by the length of its
// animation, a pause that uses the grace up, the catches at the start of
// cooking, and the variant draws of the cook's and the rascal's animations.
#include "tests/game/naughty/NaughtyHarness.h"

namespace naughty_test {
namespace {

using mirel::CookAIAction;
using mirel::CookController;

class CatchingTest : public NaughtyTest {
protected:
    // Ticks until a turn-back has begun: its first counted tick has run.
    bool tickIntoTurnBack() {
        return player_->tickUntil(
            [&] { return aiState() == CookAIAction::HALF_BACK || aiState() == CookAIAction::BACK; }, 5000);
    }
    [[nodiscard]] std::shared_ptr<CookController> controller() const {
        return game()->gameLogicManager()->cookController();
    }
};

TEST_F(CatchingTest, TheCatchWindowOpensOnTheTurnBacksThirtyFirstTick) {
    StandInArt art;
    art.fill[0] = 2000;  // no win on the way
    start(art);
    for (const bool heldThrough : {false, true}) {
        SCOPED_TRACE(heldThrough ? "held on the 31st tick" : "released on the 30th");
        openGame(1);
        ASSERT_TRUE(tickIntoTurnBack());
        EXPECT_EQ(controller()->backCount(), 1);
        pressBar();
        ASSERT_FALSE(game()->isFinish()) << "a turn-back does not catch at the press";
        player_->tick(29);
        EXPECT_EQ(controller()->backCount(), 30);
        EXPECT_FALSE(controller()->isCatchWindow());
        if (!heldThrough) release();
        player_->tick();
        EXPECT_TRUE(controller()->isCatchWindow());
        EXPECT_EQ(game()->isFinish(), heldThrough);
        if (!heldThrough) {
            // Still looking: a new press is caught on the next tick.
            pressBar();
            player_->tick();
            EXPECT_TRUE(game()->isFinish());
        }
        release();
        openScreen(EventUI::LEVEL_MAP);
    }
}

TEST_F(CatchingTest, AShortTurnBackNeverOpensItsWindow) {
    struct Case {
        int frames;
        bool opens;
    };
    for (const Case& c : {Case{20, false}, Case{31, false}, Case{32, true}}) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames");
        StandInArt art;
        art.trueBack = art.halfBack = c.frames;
        TearDown();
        SetUp();
        start(art);
        openGame(1);
        ASSERT_TRUE(tickIntoTurnBack());
        bool opened = false;
        while (aiState() == CookAIAction::HALF_BACK || aiState() == CookAIAction::BACK) {
            opened = opened || controller()->isCatchWindow();
            player_->tick();
        }
        EXPECT_EQ(opened, c.opens);
    }
}

TEST_F(CatchingTest, APauseInsideTheGraceUsesItUp) {
    start();
    openGame(1);
    ASSERT_TRUE(tickIntoTurnBack());
    player_->tick(19);  // the 20th tick of the turn-back
    clickChild("pauseBtn");
    player_->tick(15);
    EXPECT_TRUE(controller()->isCatchWindow()) << "the turn-back count ran through the pause";
    clickWindow("resumeBtn");
    pressBar();
    player_->tick();
    EXPECT_TRUE(game()->isFinish());
    release();
}

TEST_F(CatchingTest, AMischiefHeldIntoCookingIsCaughtWhenCookingStarts) {
    StandInArt art;
    art.fill[0] = 2000;  // no win on the way
    start(art);
    openGame(1);
    // Hold from a distraction on; the turn-back's window or the next cooking catches.
    ASSERT_TRUE(tickUntilState(CookAIAction::THINKING_ACTION));
    pressBar();
    ASSERT_TRUE(player_->tickUntil([&] { return game()->isFinish(); }, 2000));
    const bool inWindow = controller()->isCatchWindow();
    EXPECT_TRUE(inWindow || cookAction() == mirel::Cook::FINISH);
    EXPECT_EQ(game()->cook()->mc()->currentLabel().value_or("").rfind("cought", 0), 0u);
    release();
}

TEST_F(CatchingTest, WithCatchingSwitchedOffNothingCatches) {
    rt::ClassRegistry::instance().setConstant("Root", "__isNoCatch__", true);
    start();
    openGame(1);
    player_->tick(3);
    pressBar();
    player_->tick(400);
    EXPECT_FALSE(screenAs<mirel::UIGameOver>());
    EXPECT_EQ(countPlays("sound_catch"), 0u);
    release();
    rt::ClassRegistry::instance().setConstant("Root", "__isNoCatch__", false);
}

TEST_F(CatchingTest, VariantsAreDrawnAsFloorPlusOneAtBothEndsOfTheRandomRange) {
    start();
    openGame(1);
    auto cook = game()->cook();
    struct Case {
        double r;
        std::function<void()> play;
        std::string label;
    };
    const double top = 1.0 - 0x1.0p-53;  // the largest random number below 1
    for (const Case& c :
         {Case{0.0, [&] { cook->cooking(); }, "cue"}, Case{top, [&] { cook->cooking(); }, "add sugar"},
          Case{0.0, [&] { cook->makePhone(); }, "makePhone_1"}, Case{top, [&] { cook->makePhone(); }, "makePhone_6"},
          Case{0.0, [&] { cook->readMagazines(); }, "lookMagazines_1"},
          Case{top, [&] { cook->readMagazines(); }, "lookMagazines_5"},
          Case{0.0, [&] { cook->drinkCoffee(); }, "drinkCoffee_1"},
          Case{top, [&] { cook->drinkCoffee(); }, "drinkCoffee_4"}}) {
        rt::seedRandom(1);
        rt::injectRandom({c.r});
        c.play();
        EXPECT_EQ(cook->mc()->currentLabel(), c.label) << c.r;
    }
    // The rascal's mischief: cream when r × 2 is above 1.
    for (const auto& [r, label] :
         std::vector<std::pair<double, std::string>>{{0.5, "add sugar"}, {0.51, "add cream"}}) {
        rt::seedRandom(1);
        rt::injectRandom({r});
        game()->rascal()->quiz();
        EXPECT_EQ(game()->rascal()->mc()->currentLabel(), label);
    }
}

}  // namespace
}  // namespace naughty_test

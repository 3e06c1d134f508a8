// The pudding's second scene: the four ingredients, then the cream whisked with
// the button held until the stirring bar is full, the pot running through its
// three cycles as the bar fills.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/logic/cooking/ActionProgressBar.h"
#include "runtime/render/Renderer.h"
#include "tests/game/pudding/PuddingHarness.h"
#include "tests/support/ArtChecks.h"

namespace pudding_test {
namespace {

using mirel::PuddingScene2;
using Pot = mirel::puddingItems::scene2::ItemBoiler;

// Drives scene 2 through the scripted player and checks the pot, the whisk and the stirring bar
// against each other. SetUp plays scene 1 and leaves the scene and the bar in s2_ and bar_;
// takeWhisk then brings a test to the point where stirring counts. From there a held move feeds
// three things: the bar's frame, the scene's cueTime and the pot's frame. Two tests skip the
// player and call the pot directly with a pointer or a fraction, so its arithmetic is checked
// apart from the bar.
class PuddingScene2Test : public PuddingTest {
protected:
    // Scene 1 has to be played and the change of scene ended before scene 2 can be worked. The
    // last call empties the list of sounds, so that a test sees those of its own actions and not
    // those of scene 1.
    void SetUp() override {
        PuddingTest::SetUp();
        playScene1();
        changeEnds();
        s2_ = scene<PuddingScene2>(2);
        bar_ = screen_->cookingManager()->progressBar();
        (void)soundsPlayed();
    }
    // The ingredients come first, since the whisk is taken after them; stirring without this step
    // leaves the bar and the cue count where they were.
    void takeWhisk() {
        addIngredients();
        clickOn(s2_->item(PuddingScene2::EGGBEATER)->item());
    }
    // Frame 1 stands for an empty bar, both before any stirring and after it has drained.
    [[nodiscard]] int barFrame() const { return bar_->progressMc()->currentFrame(); }

    std::shared_ptr<PuddingScene2> s2_;
    // Comes from the screen's cooking manager and not from the scene, so it can still be read once
    // the recipe has moved on to scene 3.
    std::shared_ptr<mirel::ActionProgressBar> bar_;
};

TEST_F(PuddingScene2Test, TheWhiskFollowsThePointerInsideThePot) {
    auto pot = s2_->boiler();
    const auto& stirrer = pot->stirrer().stirrerMc();
    EXPECT_FALSE(stirrer->visible());
    struct Case {
        rt::Point pointer, whisk;
    };
    // The whisk sits at the pointer plus (-20, -60), held within x -45 to 30 and y -105 to -55.
    // Pointer (0, 0) gives (-20, -60); (100, 100) would give (80, 40) and is held at (30, -55).
    // The last two cases land exactly on the limits.
    for (const Case& c : std::vector<Case>{{{100, 100}, {30, -55}},
                                           {{-100, -100}, {-45, -105}},
                                           {{0, 0}, {-20, -60}},
                                           {{-25, -45}, {-45, -105}},
                                           {{50, 5}, {30, -55}}}) {
        pot->updateStirrer(c.pointer);
        EXPECT_DOUBLE_EQ(stirrer->x(), c.whisk.x);
        EXPECT_DOUBLE_EQ(stirrer->y(), c.whisk.y);
    }
}

TEST_F(PuddingScene2Test, HowFullTheBarIsChoosesThePotsCycle) {
    auto pot = s2_->boiler();
    struct Case {
        int frame;
        double fraction;
        int after;
    };
    // The cycles are frames 120 to 148, 149 to 178 and 179 to 209. The fraction matters on a
    // cycle's last frame: at 148, 0.3 still loops back to 120 while 0.31 goes on to 149, and at
    // 178 the same happens around 0.6. Inside a cycle the pot just steps by one, so 130 goes to
    // 131 even at 0.9.
    for (const Case& c : std::vector<Case>{{148, 0.3, 120},
                                           {148, 0.31, 149},
                                           {147, 0.2, 148},
                                           {178, 0.6, 149},
                                           {178, 0.61, 179},
                                           {209, 0.9, 179},
                                           {208, 1.0, 209},
                                           {130, 0.9, 131}}) {
        SCOPED_TRACE(std::to_string(c.frame) + " at " + std::to_string(c.fraction));
        // Putting the pot on the frame by hand makes the cases independent of each other's result.
        pot->item()->stopAt(c.frame);
        pot->stepStirring(c.fraction);
        EXPECT_EQ(pot->item()->currentFrame(), c.after);
    }
}

TEST_F(PuddingScene2Test, NothingStirsBeforeTheWhiskIsTaken) {
    addIngredients();
    // The ingredients are in but the whisk still lies there, so ten moves must leave the bar, the
    // cue count and the circular state untouched.
    stir(10);
    EXPECT_EQ(barFrame(), 1);
    EXPECT_EQ(s2_->cueTime(), 0);
    EXPECT_FALSE(s2_->isCircular());
    clickOn(s2_->item(PuddingScene2::EGGBEATER)->item());
    EXPECT_EQ(soundsPlayed().back(), "sound_pickItem");
    EXPECT_EQ(s2_->boiler()->item()->currentLabel(), "cue1");
    EXPECT_TRUE(s2_->boiler()->stirrer().stirrerMc()->visible());
    EXPECT_TRUE(child(*s2_, "rotationIcon_1")->visible());
    EXPECT_FALSE(child(*s2_, "step6")->visible()) << "the pot's own arrow never shows";
    EXPECT_EQ(barFrame(), 1);
}

TEST_F(PuddingScene2Test, TheCueSoundCountsHeldMovesAcrossReleases) {
    takeWhisk();
    stir(20);
    // Kept before the bar drains, to show afterwards that the pot did not run backwards with it.
    const int pot = s2_->boiler()->item()->currentFrame();
    player_->tick(20);
    EXPECT_EQ(barFrame(), 1) << "released, the bar drains";
    // Moves with the button up move the whisk but count nothing and fill nothing.
    const rt::Point centre = s2_->boiler()->item()->localToGlobal({12, -20});
    for (int i = 0; i < 5; ++i) {
        player_->moveTo({centre.x + 10 * i, centre.y});
        player_->tick();
    }
    // The count is neither raised by the five free moves nor reset by the release: 20 held moves
    // stay 20, and the next 10 make the 30 that set off the sound.
    EXPECT_EQ(s2_->cueTime(), 20);
    EXPECT_EQ(s2_->boiler()->item()->currentFrame(), pot) << "the pot stands while the bar drains";
    EXPECT_TRUE(playsOf("sound_cueFlour").empty());
    stir(10);
    EXPECT_EQ(s2_->cueTime(), 30);
    EXPECT_EQ(playsOf("sound_cueFlour").size(), 1u) << "the 30th held move of the scene";
}

TEST_F(PuddingScene2Test, TheMoveThatFillsTheBarEndsTheSceneAtOnce) {
    takeWhisk();
    // Fifty held moves fill the bar. This stops one short with the button still down, so that the
    // single move after it can be seen to end the scene without waiting for a release.
    stir(49, true, false);
    EXPECT_TRUE(s2_->isCircular());
    EXPECT_EQ(pudding_->currStep(), 2);
    stir(1, false, false);
    EXPECT_FALSE(s2_->isCircular());
    EXPECT_EQ(pudding_->currStep(), 3);
    EXPECT_EQ(barFrame(), 1);
    EXPECT_FALSE(bar_->progressMc()->visible());
    EXPECT_FALSE(screen_->uiMc()->childByName("circularMc")->visible());
    stir(5, false, true);
    EXPECT_EQ(s2_->cueTime(), 50) << "later moves do nothing";
    EXPECT_EQ(pudding_->currStep(), 3);
}

// What the player sees in the pot as the bar fills, one frame a held move: the
// cream's surface is the thin cream's colour at first, the thicker cream's
// near the middle and the thick cream's before the bar is full.
TEST_F(PuddingScene2Test, TheCreamVisiblyThickensWhileTheBarFills) {
    takeWhisk();
    const auto pot = s2_->boiler()->item();
    const auto whisk = s2_->boiler()->stirrer().stirrerMc();
    rt::Renderer renderer;
    // Gives the commonest colour in a strip of the cream. The whisk is hidden for the picture
    // because it would cover part of the strip, and shown again so that the stirring goes on as
    // before. The strip is given in the pot's coordinates and must cover at least one pixel, as
    // the largest count is read without a check.
    const auto surface = [&] {
        whisk->setVisible(false);
        renderer.render(*host_->stage());
        whisk->setVisible(true);
        const rt::Point left = pot->localToGlobal({-18, -21}), right = pot->localToGlobal({42, -15});
        std::map<std::uint32_t, int> counts;
        for (auto p : game_test::pixelsIn(
                 renderer.frame(), game_test::stagePixelsOf({left.x, left.y, right.x - left.x, right.y - left.y})))
            ++counts[p];
        return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    };
    constexpr std::uint32_t thin = 0xFFFCEFC4, thicker = 0xFFF9D98A, thick = 0xFFF4C55A;
    struct Step {
        int moves;  // held moves so far
        std::uint32_t colour;
    };
    int done = 0;
    for (const Step& step : {Step{2, thin}, Step{30, thicker}, Step{49, thick}}) {
        // The steps give totals, so the difference is stirred: 2, then 28, then 19 moves. The
        // button goes down in the first round alone and stays down, since a release would drain
        // the bar.
        stir(step.moves - done, done == 0, false);
        done = step.moves;
        SCOPED_TRACE(pot->currentFrame());
        EXPECT_EQ(pudding_->currStep(), 2) << "still stirring";
        EXPECT_EQ(surface(), step.colour) << std::hex << "the cream shows " << surface();
        shot("pudding_scene2_cream_" + std::to_string(step.moves) + ".png");
    }
    stir(1, false, true);
    EXPECT_EQ(pudding_->currStep(), 3);
}

}  // namespace
}  // namespace pudding_test

// The whole pudding cooked with the mouse, from the first click on the milk to
// the cooking-complete screen: four scenes, the strip of each, the sounds, the
// wait for the kitchen timer on the virtual clock, and the naughty mode opened.
#include <string>
#include <vector>

#include "game/ui/PlaceholderScreen.h"
#include "tests/game/pudding/PuddingHarness.h"

namespace pudding_test {
namespace {

using mirel::PuddingScene1;
using mirel::PuddingScene2;
using mirel::PuddingScene3;
using mirel::PuddingScene4;

// Adds two readings to the pudding fixture: which placeholder screen is open, and where the four
// scenes lie. The one test plays straight through, so each scene starts from what the scene before
// it left behind.
class PuddingRecipeTest : public PuddingTest {
protected:
    // Gives an empty name while the real cooking screen is up, because only the placeholder
    // screens set up by the harness pass the cast.
    [[nodiscard]] std::string screenName() const {
        auto placeholder = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen());
        return placeholder ? placeholder->screenName() : "";
    }
    [[nodiscard]] std::vector<double> sceneXs() const {
        std::vector<double> xs;
        for (const auto& s : pudding_->sceneArr()) xs.push_back(s->x());
        return xs;
    }
};

TEST_F(PuddingRecipeTest, APuddingIsCookedWithTheMouseFromTheMilkToTheCookingCompleteScreen) {
    // The scenes lie side by side, 660 px apart: scene 4 starts at 3 * 660 = 1980.
    EXPECT_EQ(sceneXs(), (std::vector<double>{0, 660, 1320, 1980}));
    EXPECT_EQ(icons()->totalIconNum(), 6) << "the first scene's strip";
    // Read at the start so that the 1 found after scene 4 is known to come from this cooking.
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[2], 0);

    // 1: warming the milk.
    playScene1();
    // soundsPlayed() empties the log as it reads. It is asked before changeEnds(), so the
    // scene-change sound is not in the list yet.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_Pour", "sound_addPan", "sound_openGas", "sound_pickItem",
                                                        "sound_cueMilk", "sound_cueMilk", "sound_cueMilk"}));
    // The step number moves on as soon as the last stir ends, before the slide; the strip is
    // checked only after it.
    EXPECT_EQ(pudding_->currStep(), 2);
    changeEnds();
    EXPECT_EQ(icons()->currScene(), 2);
    EXPECT_EQ(icons()->totalIconNum(), 7);
    (void)soundsPlayed();

    // 2: cooking the cream, then stirring until the bar is full.
    auto s2 = scene<PuddingScene2>(2);
    addIngredients();
    // Flour and vanilla share one sound, hence sound_addFlour twice for four ingredients.
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{"sound_addGrain", "sound_addSugar", "sound_addFlour", "sound_addFlour"}));
    EXPECT_EQ(s2->item(PuddingScene2::BUTTERCUP)->item()->currentFrame(), 2) << "the butter cup is back, empty";
    clickOn(s2->item(PuddingScene2::EGGBEATER)->item());
    // Four ingredients and the eggbeater make five advances; stirring is counted by the bar
    // instead.
    EXPECT_EQ(iconMoves(), 5);
    EXPECT_TRUE(s2->isCircular());
    const auto bar = screen_->cookingManager()->progressBar();
    EXPECT_TRUE(bar->progressMc()->visible());
    // The button stays down so that the pot can be checked partway. The second call goes on with
    // the same press: move 30 ends at 25 px left of the centre and the next goes 25 px right, so
    // the to and fro is unbroken and 30 + 20 makes the 50 moves.
    stir(30, true, false);
    EXPECT_EQ(s2->boiler()->item()->currentFrame() >= mirel::puddingItems::scene2::ItemBoiler::THIN_FIRST, true);
    shot("pudding_scene2.png");
    stir(20, false, true);
    EXPECT_EQ(pudding_->currStep(), 3) << "the 50th held move fills the bar";
    EXPECT_FALSE(bar->progressMc()->visible());
    EXPECT_EQ(playsOf("sound_cueFlour").size(), 1u) << "the 30th held move";
    changeEnds();
    (void)soundsPlayed();

    // 3: the moulds filled, into the fridge, the timer, the set puddings out.
    auto s3 = scene<PuddingScene3>(3);
    EXPECT_EQ(icons()->totalIconNum(), 8);
    playScene3ToCountdown();
    EXPECT_EQ(iconMoves(), 4);
    EXPECT_TRUE(s3->clock()->item()->isPlaying());
    player_->tickSeconds(2);
    shot("pudding_scene3.png");
    // Waits for the ring's own effect, the fifth advance, rather than a fixed time; 120 ticks is
    // only the limit.
    ASSERT_TRUE(player_->tickUntil([&] { return iconMoves() == 5; }, 4 * 30)) << "the timer rings";
    EXPECT_EQ(playsOf("sound_clockRing").size(), 1u);
    clickOn(s3->fridge()->item());
    EXPECT_EQ(s3->clock()->item()->currentFrame(), 1) << "the ring stops as the fridge opens";
    clickOn(s3->fridge()->innerMold(1));
    clickOn(s3->fridge()->innerMold(2));
    EXPECT_EQ(s3->mold(2)->item()->currentLabel(), "getMold");
    EXPECT_EQ(iconMoves(), 6);
    // Taking out the second mould ends the scene at once, ahead of the slide.
    EXPECT_EQ(pudding_->currStep(), 4);
    changeEnds();
    (void)soundsPlayed();

    // 4: both moulds turned out on the dish and lifted, then the sauce.
    auto s4 = scene<PuddingScene4>(4);
    EXPECT_EQ(icons()->totalIconNum(), 4);
    turnOut(1);
    turnOut(2);
    EXPECT_TRUE(s4->pudding(2)->item()->visible());
    clickOn(s4->pudding(1)->item());
    clickOn(s4->pudding(2)->item());
    EXPECT_EQ(s4->mold(2)->item()->currentFrame(), 1) << "the empty mould is back home";
    clickOn(s4->sauce()->item());
    pourOn(1);
    player_->tickSeconds(0.8);
    shot("pudding_scene4.png");
    player_->tickSeconds(0.8);
    pourOn(2);
    // The last pour has only begun, so the cooking screen must still be open.
    EXPECT_EQ(screenName(), "");
    player_->tickSeconds(1.6);
    EXPECT_EQ(iconMoves(), 3);
    // The first four names are the two turnOut() calls, each a pick and a put. The scene-change
    // sound is in this list, unlike scene 1's, because 1.6 s have passed since the second pour.
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{"sound_pickItem", "sound_putItem", "sound_pickItem", "sound_putItem",
                                        "sound_pickItem", "sound_pickItem", "sound_pickItem", "sound_pickItem",
                                        "sound_addSauce", "sound_addSauce", "sound_changeScene"}));
    EXPECT_TRUE(s4->sauce()->item()->visible()) << "the jug is back in its place";
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[2], 1) << "the pudding's naughty mode is open";

    // The finished screen comes after the scene-change sound, so it needs this further wait.
    player_->tickSeconds(1.5);
    EXPECT_EQ(screenName(), "UICookingComplete");
}

}  // namespace
}  // namespace pudding_test

// Donut scene 1: sugar, butter and salt into the bowl, the whisk, stirring.
#include "tests/game/donut/DonutHarness.h"

#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene1.h"

namespace donut_test {
namespace {

// Follows the first scene from the three ingredients to the end of the stirring. The ingredients
// are clicked in a fixed order with 0.9 s after each, the time a pouring needs before the next
// item is armed. The whisk then switches the scene to stirring, where moves with the button held
// raise cueTime until isCircular turns false and the recipe goes on to step 2.
class DonutScene1Test : public DonutTest {
protected:
    void SetUp() override {
        DonutTest::SetUp();
        openCooking();
        ASSERT_TRUE(cooking());
    }
    [[nodiscard]] std::shared_ptr<mirel::DonutScene1> scene1() const { return scene<mirel::DonutScene1>(1); }
    void addIngredients() {
        for (const char* item : {"sugarMc", "buttercupMc", "saltMc"}) {
            clickOn(1, item);
            player_->tickSeconds(0.9);
        }
    }
};

TEST_F(DonutScene1Test, TheIngredientsPourOneAfterTheOtherAndComeBackDone) {
    EXPECT_TRUE(find(1, "step1")->visible());
    // This fails only if the butter cup can be reached and its arrow shows as well; either one
    // alone is accepted.
    EXPECT_FALSE(reachable(1, "buttercupMc") && find(1, "step2")->visible());
    clickOn(1, "buttercupMc");  // not armed yet
    EXPECT_TRUE(find(1, "buttercupMc")->visible());

    clickOn(1, "sugarMc");
    EXPECT_FALSE(find(1, "sugarMc")->visible());
    EXPECT_EQ(find(1, "bowlMc")->currentLabel(), "startAddSugar");
    EXPECT_EQ(playsOf("sound_addSugar").size(), 1u);
    player_->tickSeconds(0.9);
    EXPECT_TRUE(find(1, "sugarMc")->visible());
    // The item comes back for show only. With its mouse input off it cannot be poured a second
    // time.
    EXPECT_FALSE(find(1, "sugarMc")->mouseEnabled());
    EXPECT_TRUE(find(1, "step2")->visible());

    clickOn(1, "buttercupMc");
    player_->tickSeconds(0.9);
    EXPECT_EQ(find(1, "buttercupMc")->currentFrame(), 2) << "the butter cup comes back empty";
    clickOn(1, "saltMc");
    player_->tickSeconds(0.9);
    EXPECT_EQ(playsOf("sound_addGrain").size(), 1u);
    // Sugar and salt share this sound, so the salt brings the count from 1 to 2, while the butter
    // has a sound of its own.
    EXPECT_EQ(playsOf("sound_addSugar").size(), 2u);
    EXPECT_TRUE(find(1, "step4")->visible());
    EXPECT_EQ(cooking()->iconManager()->moveNum(), 3);
}

TEST_F(DonutScene1Test, StirringFillsTheBarKeepsTheStirrerInItsRectangleAndEndsTheScene) {
    addIngredients();
    // Before the whisk, moves with the button held stir nothing.
    stirUntil([] { return false; });
    EXPECT_FALSE(scene1()->isCircular());
    EXPECT_EQ(scene1()->cueTime(), 0);

    clickOn(1, "eggbeaterMc");
    EXPECT_TRUE(scene1()->isCircular());
    EXPECT_EQ(find(1, "bowlMc")->currentLabel(), "startCue");
    auto stirrer = find(1, "bowlMc/stirrerMc");
    EXPECT_TRUE(stirrer->visible());
    EXPECT_FALSE(find(1, "step5")->visible());
    auto bar = cooking()->cookingManager()->progressBar();
    EXPECT_TRUE(bar->progressMc()->visible());

    // Far outside the bowl the stirrer rests on the rectangle's corner.
    player_->moveTo({650, 70});
    // The corner is the rectangle's right and top edge, 190 and 0, less an offset of 20 and 60,
    // which gives (170, -60). The next corner, 50 and 80, gives (30, 20).
    EXPECT_DOUBLE_EQ(stirrer->x(), 190 - 20);
    EXPECT_DOUBLE_EQ(stirrer->y(), 0 - 60);
    player_->moveTo({5, 470});
    EXPECT_DOUBLE_EQ(stirrer->x(), 50 - 20);
    EXPECT_DOUBLE_EQ(stirrer->y(), 80 - 60);
    EXPECT_EQ(scene1()->cueTime(), 0) << "moves with the button up do not count";

    int sawLoopFrames = 0;
    auto bowl = find(1, "bowlMc");
    stirUntil([&] {
        if (bowl->currentFrameLabel() == "finishCue") ADD_FAILURE() << "the loop-end frame showed";
        if (bowl->currentFrame() > *bowl->frameOfLabel("startCue")) ++sawLoopFrames;
        return !scene1()->isCircular();
    });
    EXPECT_FALSE(scene1()->isCircular());
    EXPECT_GT(sawLoopFrames, 0);
    EXPECT_FALSE(bar->progressMc()->visible());
    // One sound belongs to every 30 counts of cueTime, and the integer division drops an
    // unfinished group: 95 counts would give 3 sounds.
    EXPECT_EQ(playsOf("sound_cueFlour").size(), static_cast<std::size_t>(scene1()->cueTime() / 30));
    EXPECT_EQ(driver()->currStep(), 2);
    EXPECT_EQ(cooking()->iconManager()->moveNum(), 4);
    EXPECT_FALSE(find(1, "eggbeaterMc")->visible()) << "the whisk never comes back";
}

}  // namespace
}  // namespace donut_test

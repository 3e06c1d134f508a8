// Donut scenes 4 and 5: frying on the gas stove, then icing and sprinkles.
#include "tests/game/donut/DonutHarness.h"

namespace donut_test {
namespace {

// Plays the frying and decorating scenes with simulated clicks, then reads the result from the
// scene art, the sound log and the step counter. Both fixtures open the cooking screen and run the
// recipe forward with playUpTo, so a test begins at its own scene with the earlier scenes' sounds
// already in the log. Clicks alternate with clock ticks that carry the animations on. The order
// matters: an item answers once the step before it is done, and a click made too early must leave
// no trace.
class DonutFryingTest : public DonutTest {
protected:
    void SetUp() override {
        DonutTest::SetUp();
        openCooking();
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on with a
        // missing screen or in the wrong scene.
        ASSERT_TRUE(cooking());
        playUpTo(4);
        ASSERT_EQ(driver()->currStep(), 4);
    }
};

TEST_F(DonutFryingTest, TheKnobWaitsForThePanAndTheStovesBodyNeverTakesAClick) {
    EXPECT_FALSE(reachable(4, "gascookerMc/switchMc")) << "the stove's children are deaf before the pan is on";
    clickOn(4, "gascookerMc");
    EXPECT_EQ(find(4, "gascookerMc/switchMc")->currentFrame(), 1);
    EXPECT_EQ(playsOf("sound_openGas").size(), 0u);

    clickOn(4, "panMc");
    EXPECT_EQ(playsOf("sound_addPan").size(), 1u);
    EXPECT_TRUE(find(4, "step3")->visible());
    // Reached through the stove: the body still does nothing, the knob lights the gas.
    player_->clickAt({274 - 100, 250 + 120});
    // The knob shows its state by its frame: 1 while the gas is off, 2 once it is lit. Staying at
    // 1 here proves that the click on the body was not passed on to the knob.
    EXPECT_EQ(find(4, "gascookerMc/switchMc")->currentFrame(), 1);
    clickOn(4, "gascookerMc/switchMc");
    EXPECT_EQ(find(4, "gascookerMc/switchMc")->currentFrame(), 2);
    EXPECT_EQ(playsOf("sound_openGas").size(), 1u);
    EXPECT_FALSE(find(4, "step3")->visible());
    EXPECT_FALSE(reachable(4, "gascookerMc/switchMc")) << "the knob turns once";
    EXPECT_TRUE(find(4, "step2")->visible());

    // A second click on the pan does nothing; it never leaves the stove.
    clickOn(4, "panMc");
    // The sound count adds up over the whole test, so a value still at 1 means that the second
    // click started nothing. The x of 274 is the pan's place on the stove.
    EXPECT_EQ(playsOf("sound_addPan").size(), 1u);
    EXPECT_DOUBLE_EQ(find(4, "panMc")->x(), 274);
}

TEST_F(DonutFryingTest, TheOilHeatsForFourSecondsAndTheRingsGoInOneByOneThenFry) {
    clickOn(4, "panMc");
    clickOn(4, "gascookerMc/switchMc");
    clickOn(4, "oliveOilMc");
    EXPECT_EQ(playsOf("sound_addOil").size(), 1u);
    // The two ticks close in on the four seconds of heating: at 3.9 s the rings must still be out
    // of reach, at 4.1 s the first one must take a click.
    player_->tickSeconds(3.9);
    EXPECT_FALSE(reachable(4, "boxMc/donut_1"));
    player_->tickSeconds(0.2);
    EXPECT_TRUE(reachable(4, "boxMc/donut_1"));
    EXPECT_TRUE(find(4, "oliveOilMc")->visible());
    EXPECT_FALSE(find(4, "step4")->visible()) << "the box's own arrow never shows";
    EXPECT_TRUE(find(4, "boxMc/step1")->visible());
    EXPECT_FALSE(reachable(4, "boxMc/donut_3")) << "only the offered ring takes a click";

    clickOn(4, "boxMc/donut_1");
    EXPECT_FALSE(find(4, "boxMc/donut_1")->visible());
    // A ring is not moved from box to pan. The box's copy is hidden and the pan's copy of the same
    // number is shown, so both sides are checked.
    EXPECT_TRUE(find(4, "panMc/donut_1")->visible());
    EXPECT_FALSE(find(4, "panMc/donut_2")->visible());
    EXPECT_EQ(playsOf("sound_fry").size(), 1u);
    clickOn(4, "boxMc/donut_2");
    clickOn(4, "boxMc/donut_3");
    EXPECT_EQ(playsOf("sound_fry").size(), 3u);
    EXPECT_EQ(find(4, "panMc")->currentLabel(), "4start");
    for (const char* arrow : {"boxMc/step1", "boxMc/step2", "boxMc/step3"}) EXPECT_FALSE(find(4, arrow)->visible());

    // Frying is timed from the third ring. At 5.9 s the rings are still at frame 1 and the step is
    // still 4; at 6.1 s all three are at frame 3 and the step has moved on.
    player_->tickSeconds(5.9);
    EXPECT_EQ(find(4, "panMc/donut_2")->currentFrame(), 1) << "still frying";
    EXPECT_EQ(driver()->currStep(), 4);
    player_->tickSeconds(0.2);
    for (const char* ring : {"panMc/donut_1", "panMc/donut_2", "panMc/donut_3"})
        EXPECT_EQ(find(4, ring)->currentFrame(), 3);
    EXPECT_EQ(driver()->currStep(), 5);
}

class DonutDecoratingTest : public DonutTest {
protected:
    void SetUp() override {
        DonutTest::SetUp();
        openCooking();
        ASSERT_TRUE(cooking());
        playUpTo(5);
        ASSERT_EQ(driver()->currStep(), 5);
    }
    // The icing is a clip nested in the donut, with its own frames and labels. The donut's own
    // frame tells of the sprinkles instead, so the tests read the two separately.
    [[nodiscard]] std::shared_ptr<rt::Clip> icing(int donut) const {
        return find(5, "boxMc/donut_" + std::to_string(donut) + "/mc");
    }
};

TEST_F(DonutDecoratingTest, TheIcingAlwaysGoesToTheNextDonutInOrderAndOnlyTheFirstPickCountsOnTheStrip) {
    // Taken before the first pick, because picking the bag raises it above all its siblings. The
    // end of the test compares against this value.
    const int bagDepth = sceneArt(5)->childIndex(find(5, "creamMc"));
    clickOn(5, "boxMc/donut_3");  // before the bag is picked
    EXPECT_EQ(icing(1)->currentFrame(), 1);

    clickOn(5, "creamMc");
    EXPECT_EQ(find(5, "creamMc")->currentFrame(), 2);
    EXPECT_EQ(sceneArt(5)->childIndex(find(5, "creamMc")), sceneArt(5)->numChildren() - 1);
    EXPECT_EQ(cooking()->iconManager()->moveNum(), 1);
    EXPECT_TRUE(find(5, "boxMc/step1")->visible());

    clickOn(5, "boxMc/donut_3");  // the third donut, while the first is offered
    EXPECT_EQ(icing(1)->currentLabel(), "1start");
    EXPECT_EQ(icing(3)->currentFrame(), 1);
    EXPECT_FALSE(find(5, "creamMc")->visible());
    EXPECT_EQ(playsOf("sound_addSauce").size(), 1u);
    // The result of this click is read after the tick: donut 2 must still be at frame 1, so a
    // click during the icing is dropped and not kept for later.
    clickOn(5, "boxMc/donut_2");  // during the 1 s icing
    player_->tickSeconds(1.1);
    EXPECT_EQ(icing(1)->currentLabel(), "1end");
    EXPECT_EQ(icing(2)->currentFrame(), 1);
    EXPECT_TRUE(find(5, "creamMc")->visible()) << "the bag is picked again by itself";
    EXPECT_TRUE(find(5, "boxMc/step2")->visible());
    // The bag has been picked twice by now, but the strip moved only for the first pick. It moves
    // to 2 when the third donut is iced.
    EXPECT_EQ(cooking()->iconManager()->moveNum(), 1);

    for (int donut = 2; donut <= 3; ++donut) {
        // Both clicks land on donut 1, which is already iced, yet the icing goes to donut 2 and
        // then to donut 3.
        clickOn(5, "boxMc/donut_1");
        player_->tickSeconds(1.1);
        EXPECT_EQ(icing(donut)->currentLabel(), "1end");
    }
    // The bag ends at home, at frame 1, at its former depth, and not clickable.
    auto bag = find(5, "creamMc");
    EXPECT_EQ(bag->currentFrame(), 1);
    EXPECT_EQ(sceneArt(5)->childIndex(bag), bagDepth);
    EXPECT_FALSE(bag->mouseEnabled());
    EXPECT_FALSE(bag->isDragged());
    EXPECT_EQ(cooking()->iconManager()->moveNum(), 2);
    EXPECT_EQ(playsOf("sound_pickItem").size(), 6u + 3u) << "three picks of the bag after the earlier scenes' six";
}

TEST_F(DonutDecoratingTest, SprinklesNeedNoAnimationAndTheCursorLetsTheClicksThrough) {
    clickOn(5, "creamMc");
    for (int donut = 1; donut <= 3; ++donut) {
        clickOn(5, "boxMc/donut_" + std::to_string(donut));
        player_->tickSeconds(1.1);
    }
    const auto soundsBefore = playsOf("sound_pickItem").size();
    clickOn(5, "sugarBoxMc");
    EXPECT_TRUE(find(5, "sugarBoxMc")->visible()) << "the box stays where it is";
    EXPECT_EQ(playsOf("sound_pickItem").size(), soundsBefore + 1) << "only the cursor's pick sounds";
    // The cursor is looked up as the topmost child of the scene. The cast gives null if something
    // other than a clip lies there, and the next line then stops the test.
    auto cursor = std::dynamic_pointer_cast<rt::Clip>(sceneArt(5)->childAt(sceneArt(5)->numChildren() - 1));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->symbolName(), "Art_CandyMc");
    EXPECT_FALSE(cursor->mouseEnabled());
    EXPECT_EQ(cooking()->iconManager()->moveNum(), 3);

    clickOn(5, "boxMc/donut_2");  // the next donut in order is donut 1
    // Sprinkles take a donut from frame 3 to frame 4 at once, with no tick in between. Donut 2 was
    // the one clicked and stays at 3.
    EXPECT_EQ(find(5, "boxMc/donut_1")->currentFrame(), 4);
    EXPECT_EQ(icing(1)->currentLabel(), "1end");
    EXPECT_EQ(find(5, "boxMc/donut_2")->currentFrame(), 3);
    EXPECT_EQ(playsOf("sound_addGrain").size(), 2u) << "the butter of scene 1 and this sprinkle";
    EXPECT_TRUE(find(5, "boxMc/step2")->visible());
    clickOn(5, "boxMc/donut_2");
    clickOn(5, "boxMc/donut_3");
    EXPECT_EQ(find(5, "boxMc/donut_3")->currentFrame(), 4);
    // The pointer held by the test keeps the cursor alive after its removal, so its missing parent
    // can still be read.
    EXPECT_EQ(cursor->parent(), nullptr) << "the cursor is taken off at the end";
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[0], 1);
}

}  // namespace
}  // namespace donut_test

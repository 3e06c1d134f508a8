// The pudding's first scene played with the mouse: milk into the pot, the pot
// onto the stove, the gas on, the spoon, and three stirring strokes.
#include <string>
#include <vector>

#include "game/data/CookingActionPudding.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene1.h"
#include "tests/game/pudding/PuddingHarness.h"

namespace pudding_test {
namespace {

using mirel::PuddingScene1;

// Keeps scene 1 at hand for tests that play it click by click. Its items open one after another
// (milk, pot, gas, spoon, strokes), so a test has to follow that order, with the waits for the
// pouring and each stir, to reach a later step.
class PuddingScene1Test : public PuddingTest {
protected:
    void SetUp() override {
        // The base has to run first: it opens the cooking screen and finds the pudding that
        // scene() reads from.
        PuddingTest::SetUp();
        s1_ = scene<PuddingScene1>(1);
        ASSERT_NE(s1_, nullptr);
    }
    // Milk, pot, gas and spoon: the scene then waits for the first stroke.
    void playToStrokes() {
        clickOn(s1_->milk()->item());
        // Waits out the pouring; the pot takes no click before it ends.
        player_->tickSeconds(1.5);
        clickOn(s1_->boiler()->item());
        clickOn(s1_->gascooker()->switchMc());
        clickOn(s1_->spoon()->item());
    }
    // Reads the visible flag of the named child itself. The name must exist in the scene's art, as
    // the result is used unchecked.
    [[nodiscard]] bool shown(const std::string& name) const { return child(*s1_, name)->visible(); }

    std::shared_ptr<PuddingScene1> s1_;
};

TEST_F(PuddingScene1Test, TheMilkIsWarmedAndStirredWithThreeStrokes) {
    EXPECT_TRUE(shown("step1")) << "the milk is armed from the start";
    clickOn(s1_->milk()->item());
    // Reading empties the sound log, so each such check in this test sees just the sounds made
    // since the one before.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_Pour"}));
    EXPECT_FALSE(s1_->milk()->item()->visible());
    EXPECT_EQ(s1_->boiler()->item()->currentLabel(), "startAddMilk");
    player_->tickSeconds(1.5);
    EXPECT_EQ(s1_->boiler()->item()->currentLabel(), "addMilkFinish");
    EXPECT_TRUE(s1_->milk()->item()->visible()) << "the jug is back, done";
    EXPECT_TRUE(shown("step2"));
    EXPECT_EQ(iconMoves(), 1);

    clickOn(s1_->boiler()->item());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_addPan"}));
    // The pot goes from x 222 to 322, its place on the stove.
    EXPECT_DOUBLE_EQ(s1_->boiler()->item()->x(), 322);
    EXPECT_DOUBLE_EQ(s1_->boiler()->item()->y(), 240);
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_TRUE(shown("step3"));

    clickOn(s1_->gascooker()->switchMc());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_openGas"}));
    EXPECT_EQ(s1_->gascooker()->switchMc()->currentFrame(), 2);
    EXPECT_EQ(iconMoves(), 3);

    clickOn(s1_->spoon()->item());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_pickItem"}));
    EXPECT_EQ(iconMoves(), 4);
    EXPECT_TRUE(shown("rotationIcon_1"));
    EXPECT_FALSE(shown("rotationIcon_2"));

    // Left-right, right-left, left-right, each with the 1 s stir.
    const std::vector<std::pair<std::string, double>> strokes{
        {"rotationIcon_1", 60}, {"rotationIcon_2", -60}, {"rotationIcon_1", 60}};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        SCOPED_TRACE(i);
        strokeFrom(strokes[i].first, strokes[i].second);
        // The stroke counts as soon as it is made, before its stir has played: the first pass (i =
        // 0) expects 1.
        EXPECT_EQ(s1_->drawLine()->drawNum(), static_cast<int>(i) + 1);
        EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_cueMilk"}));
        // Both hints are hidden while the stir runs, which is how the scene shows that it asks for
        // no stroke.
        EXPECT_FALSE(shown("rotationIcon_1"));
        EXPECT_FALSE(shown("rotationIcon_2"));
        if (i == 1) shot("pudding_scene1.png");
        player_->tickSeconds(1.0);
        // After the first and second stir the label is still "startCueAction"; only the third (i =
        // 2, so 3 < 3 is false) leaves "finishCueAction".
        EXPECT_EQ(s1_->boiler()->item()->currentLabel(), i + 1 < strokes.size() ? "startCueAction" : "finishCueAction");
    }
    EXPECT_EQ(iconMoves(), 4) << "strokes do not move the strip";
    EXPECT_EQ(pudding_->currStep(), 2) << "the third stir ends the scene";
    changeEnds();
    EXPECT_EQ(playsOf("sound_changeScene").size(), 1u) << "one change";
    EXPECT_FALSE(s1_->spoon()->item()->visible()) << "the spoon stays away";
}

TEST_F(PuddingScene1Test, ItemsAnswerOnlyWhenTheirTurnHasCome) {
    // clickAtPlace() clicks where the item is drawn even if it takes no mouse, which is what a
    // click out of turn needs.
    clickAtPlace(s1_->spoon()->item());
    clickAtPlace(s1_->boiler()->item());
    EXPECT_TRUE(s1_->spoon()->item()->visible());
    EXPECT_DOUBLE_EQ(s1_->boiler()->item()->x(), 222) << "the pot waits for its milk";
    EXPECT_FALSE(player_->reachable(pathOf(s1_->gascooker()->switchMc()))) << "the knob is shut before the pot is on";

    clickOn(s1_->milk()->item());
    // Stops partway through the pouring, which takes up to 1.5 s, to try the pot too early.
    player_->tickSeconds(0.5);
    clickAtPlace(s1_->boiler()->item());
    EXPECT_DOUBLE_EQ(s1_->boiler()->item()->x(), 222) << "nor while the milk pours";
    player_->tickSeconds(1.0);
    clickAtPlace(s1_->milk()->item());
    // Nothing has read the log since SetUp, so the single sound also shows that the early clicks
    // on the spoon and the pot were silent.
    EXPECT_TRUE(soundsPlayed() == (std::vector<std::string>{"sound_Pour"})) << "the jug back in place takes no click";
    clickOn(s1_->boiler()->item());
    clickAtPlace(s1_->boiler()->item());
    EXPECT_EQ(playsOf("sound_addPan").size(), 1u) << "the pot moves once";
    EXPECT_DOUBLE_EQ(s1_->boiler()->item()->x(), 322);
    clickOn(s1_->gascooker()->switchMc());
    EXPECT_FALSE(player_->reachable(pathOf(s1_->gascooker()->switchMc()))) << "the knob takes one click";
    // Milk, pot and gas give one advance each; the refused and repeated clicks add none.
    EXPECT_EQ(iconMoves(), 3);
}

TEST_F(PuddingScene1Test, OnlyLongEnoughStrokesInTheAskedWayBetweenStirsCount) {
    playToStrokes();
    // The limit lies between this stroke and the 51 px one below: 50 px must fail and 51 px must
    // pass.
    strokeFrom("rotationIcon_1", 50);
    EXPECT_EQ(s1_->drawLine()->drawNum(), 0) << "50 px is not enough";
    // Longer than the limit, so only its direction can make it fail.
    strokeFrom("rotationIcon_1", -60);
    EXPECT_EQ(s1_->drawLine()->drawNum(), 0) << "the wrong way";
    EXPECT_FALSE(player_->reachable(pathOf(child(*s1_, "rotationIcon_2")))) << "the hidden icon takes no press";
    strokeFrom("rotationIcon_1", 51);
    EXPECT_EQ(s1_->drawLine()->drawNum(), 1);

    // During the stir nothing is asked: a stroke from the icon's place counts nothing.
    const rt::Point icon2 =
        s1_->scene()->localToGlobal({child(*s1_, "rotationIcon_2")->x(), child(*s1_, "rotationIcon_2")->y()});
    // Drawn from the icon's coordinates because the icon is hidden during the stir. At 70 px
    // leftwards it is long enough and goes the way asked next, so only the running stir keeps it
    // from counting.
    player_->stroke({icon2, {icon2.x - 30, icon2.y}, {icon2.x - 70, icon2.y}});
    EXPECT_EQ(s1_->drawLine()->drawNum(), 1);
    player_->tickSeconds(1.0);
    strokeFrom("rotationIcon_2", -60);
    player_->tickSeconds(1.0);
    // Taken while the icon is still shown, for the last stroke hides it and the place is needed
    // once more afterwards.
    const rt::Point icon1 = pointOf(child(*s1_, "rotationIcon_1"));
    strokeFrom("rotationIcon_1", 60);
    player_->tickSeconds(1.0);
    EXPECT_EQ(pudding_->currStep(), 2);
    // Would be a good first or third stroke, 70 px to the right, but the scene is over and the
    // count must stay at 3.
    player_->stroke({icon1, {icon1.x + 30, icon1.y}, {icon1.x + 70, icon1.y}});
    EXPECT_EQ(s1_->drawLine()->drawNum(), 3) << "no stroke after the third";
}

}  // namespace
}  // namespace pudding_test

// The pudding's last scene: the set moulds carried onto the dish and turned
// out where their boxes overlap it, the moulds lifted off, and the sauce jug
// carried over each pudding (hovering previews the pour) until the recipe ends.
#include <string>
#include <vector>

#include "tests/game/pudding/PuddingHarness.h"

namespace pudding_test {
namespace {

using mirel::PuddingScene4;

// Plays the last scene in its fixed order: mould 1 and mould 2 onto the dish, both lifted off,
// then the jug over pudding 1 and pudding 2. SetUp brings the recipe to step 4, and unmould
// shortens the way to the jug for the tests about the sauce. Hovering is a state that can be
// undone, while a click commits it, so the tests leave a pudding both before and during a pour.
// The strip's moves are counted throughout, because repeated hovering must not add to them.
class PuddingScene4Test : public PuddingTest {
protected:
    void SetUp() override {
        PuddingTest::SetUp();
        playToScene(4);
        s4_ = scene<PuddingScene4>(4);
    }
    // Both moulds on the dish and lifted off: the jug is armed.
    void unmould() {
        // Both moulds are turned out before either is lifted, and pudding 1 is clicked first, as a
        // click on pudding 2 before it does nothing.
        turnOut(1);
        turnOut(2);
        clickOn(s4_->pudding(1)->item());
        clickOn(s4_->pudding(2)->item());
    }
    void hoverOver(int pudding) {
        player_->moveTo(pointOf(s4_->pudding(pudding)->item()));
        player_->tick();
    }
    // The point lies away from both puddings, so moving there ends a hover.
    void leave() {
        player_->moveTo(s4_->scene()->localToGlobal({330, 120}));
        player_->tick();
    }
    // The null argument gives the box in stage coordinates, the same as localToGlobal gives, so
    // boxes and pointer positions can be combined in sums.
    [[nodiscard]] rt::Rect stageBox(const std::shared_ptr<rt::DisplayObject>& object) const {
        return object->getBounds(nullptr);
    }

    std::shared_ptr<PuddingScene4> s4_;
};

TEST_F(PuddingScene4Test, AMouldIsTurnedOutWhereverItsBoxOverlapsTheDishsBox) {
    auto mold = s4_->mold(1);
    clickAtPlace(s4_->mold(2)->item());
    EXPECT_FALSE(s4_->mold(2)->isCarried()) << "mould 2 waits for mould 1";
    clickOn(mold->item());
    EXPECT_TRUE(mold->isCarried());
    EXPECT_EQ(iconMoves(), 1);
    EXPECT_TRUE(child(*s4_, "step2")->visible());

    // Far from the dish: the mould stays in hand and the dish keeps its arrow.
    const rt::Point far = s4_->scene()->localToGlobal({150, 150});
    player_->moveTo(far);
    player_->tick();
    // A click that misses the dish neither drops the mould nor counts as a pick, so the player can
    // simply try again.
    player_->clickAt(far);
    EXPECT_TRUE(mold->isCarried());
    EXPECT_EQ(s4_->pickMoldNum(), 0);
    EXPECT_TRUE(child(*s4_, "step2")->visible());

    // Only the mould box's lower left corner over the dish box's upper right
    // corner, where the drawn oval of the dish is not.
    const rt::Rect dish = stageBox(s4_->dish()->item());
    const rt::Rect box = stageBox(mold->item());
    // The held mould rests on the pointer at its own point (30, 20), so this is where the pointer
    // is now.
    const rt::Point pointer = mold->item()->localToGlobal({30, 20});
    // Shifts the pointer by as much as the box has to travel. With the dish's right edge at 500
    // and the box's left edge at 300, the shift is 196 and the box's left edge lands at 496, 4
    // inside the dish. The same sum on top and bottom leaves a shared corner 4 by 4 in size.
    const rt::Point corner{pointer.x + (dish.right() - 4 - box.left()), pointer.y + (dish.top() + 4 - box.bottom())};
    player_->moveTo(corner);
    player_->tick();
    // Checked before the click, since without a real overlap the click would say nothing about the
    // rule.
    ASSERT_TRUE(stageBox(mold->item()).overlaps(dish));
    player_->clickAt(corner);
    EXPECT_EQ(s4_->pickMoldNum(), 1);
    EXPECT_FALSE(mold->item()->visible()) << "the carried mould is gone";
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_pickItem", "sound_putItem"}));
    auto pudding = s4_->pudding(1)->item();
    EXPECT_TRUE(pudding->visible());
    EXPECT_EQ(pudding->currentLabel(), "invert");
    // The place does not depend on where the mould was let go, which here was at the far corner of
    // the dish.
    EXPECT_DOUBLE_EQ(pudding->x(), 280) << "turned out at the pudding's own place";
    EXPECT_FALSE(child(*s4_, "step2")->visible());
    EXPECT_TRUE(child(*s4_, "step1_2")->visible());
}

TEST_F(PuddingScene4Test, TheMouldsComeOffInOrder) {
    turnOut(1);
    turnOut(2);
    EXPECT_EQ(iconMoves(), 1) << "only the first pick moves the strip";
    clickAtPlace(s4_->pudding(2)->item());
    EXPECT_EQ(s4_->pudding(2)->item()->currentLabel(), "invert") << "pudding 1 first";
    clickOn(s4_->pudding(1)->item());
    EXPECT_EQ(s4_->pudding(1)->item()->currentLabel(), "removeMold");
    // Lifting the mould off the pudding brings back the separate mould clip, hidden since it was
    // turned out, on its first frame.
    EXPECT_EQ(s4_->mold(1)->item()->currentFrame(), 1);
    EXPECT_TRUE(s4_->mold(1)->item()->visible()) << "the empty mould is back home";
    clickOn(s4_->pudding(2)->item());
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_TRUE(child(*s4_, "step4")->visible());
}

TEST_F(PuddingScene4Test, LeavingPuddingOneTakesTheJugUpAgainButMovesTheStripOnlyOnce) {
    unmould();
    clickOn(s4_->sauce()->item());
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_EQ(s4_->sauce()->item()->currentLabel(), "2start");
    (void)soundsPlayed();
    // Repeated because picking the jug up again after a hover uses the same held state as the
    // first pick, yet must not repeat its strip move or its sound.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        hoverOver(1);
        EXPECT_EQ(s4_->pudding(1)->item()->currentLabel(), "startDumpSauce");
        EXPECT_FALSE(s4_->sauce()->item()->visible()) << "the jug put away";
        leave();
        EXPECT_EQ(s4_->pudding(1)->item()->currentLabel(), "removeMold");
        EXPECT_TRUE(s4_->sauce()->item()->visible()) << "in hand again";
        EXPECT_TRUE(child(*s4_, "step3_1")->visible());
    }
    EXPECT_EQ(iconMoves(), 3) << "hover-outs from pudding 1 do not move the strip again";
    EXPECT_TRUE(soundsPlayed().empty()) << "the jug is picked up silently";

    pourOn(1);
    // Long enough for the first pour to end, after which the jug is in hand for pudding 2 and
    // hovering there previews in turn.
    player_->tickSeconds(1.6);
    for (int i = 0; i < 2; ++i) {
        hoverOver(2);
        leave();
    }
    EXPECT_EQ(iconMoves(), 3) << "nor do those from pudding 2";
    // Just the clicked pour is counted; the hovers over either pudding leave the number alone.
    EXPECT_EQ(s4_->addSauceNum(), 1);
}

TEST_F(PuddingScene4Test, LeavingAPuddingWhileTheSauceRunsChangesNothing) {
    unmould();
    clickOn(s4_->sauce()->item());
    pourOn(1);
    EXPECT_EQ(soundsPlayed().back(), "sound_addSauce");
    leave();
    player_->tickSeconds(1.0);
    EXPECT_FALSE(s4_->sauce()->item()->visible());
    // After one second the clip must be past the start of its pour, which shows that leaving did
    // not set it back to the lifted state. The label has to exist, as its frame is read without a
    // check.
    EXPECT_EQ(s4_->pudding(1)->item()->currentFrame() > *s4_->pudding(1)->item()->frameOfLabel("startAddSauce"), true);
    // Brings the wait to 1.6 seconds in all, by which time the pour has finished and the jug is
    // offered for the next pudding.
    player_->tickSeconds(0.6);
    EXPECT_EQ(s4_->pudding(1)->item()->currentLabel(), "finishAddSauce");
    EXPECT_TRUE(s4_->sauce()->item()->visible()) << "in hand again for pudding 2";
    EXPECT_TRUE(child(*s4_, "step3_2")->visible());

    pourOn(2);
    leave();
    player_->tickSeconds(1.6);
    EXPECT_TRUE(s4_->sauce()->item()->visible()) << "back in its place";
    // Frame 1 tells the jug at rest from the jug in hand, which was also visible after the first
    // pour.
    EXPECT_EQ(s4_->sauce()->item()->currentFrame(), 1);
    EXPECT_EQ(playsOf("sound_changeScene").size(), 4u) << "three slides and the end of the recipe, once";
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[2], 1);
    // Two more seconds on the finished recipe, to show that its end is not announced again.
    player_->tickSeconds(2);
    EXPECT_EQ(playsOf("sound_changeScene").size(), 4u);
}

}  // namespace
}  // namespace pudding_test

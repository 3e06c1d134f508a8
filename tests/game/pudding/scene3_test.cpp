// The pudding's third scene: the pot carried over the moulds (hovering
// previews the pour), the fridge's three door clicks, the kitchen timer that
// watches its own frames, and the set moulds taken out one at a time.
#include <string>
#include <vector>

#include "game/data/CookingActionPudding.h"
#include "tests/game/pudding/PuddingHarness.h"

namespace pudding_test {
namespace {

using mirel::PuddingScene3;

// Follows scene 3 from the pot in hand to the last mould taken out, which sets the recipe's step
// to 4. The fixture has no SetUp of its own: a test calls makeCurrent when it wants the scene in
// front, because the clock must also be tried while scene 1 is current. Progress is read from
// counters that move at different moments: addMixtureNum for pours, openNum for the door,
// pickMoldNum for moulds taken out and iconMoves for the strip. The clock's alarm links the two
// halves, as the door stays shut until it has rung.
class PuddingScene3Test : public PuddingTest {
protected:
    // Fills s3_, which is null until then; a test that does not call this has to fetch the scene
    // itself.
    void makeCurrent() {
        playToScene(3);
        s3_ = scene<PuddingScene3>(3);
    }
    // A spot clear of both moulds, given in the scene's coordinates and turned into the stage's,
    // which the player's moves use.
    [[nodiscard]] rt::Point awayFromMolds() const { return s3_->scene()->localToGlobal({120, 150}); }

    std::shared_ptr<PuddingScene3> s3_;
};

TEST_F(PuddingScene3Test, HoveringOverTheArmedMouldPreviewsThePourAsOftenAsThePlayerLikes) {
    makeCurrent();
    clickOn(s3_->boiler()->item());
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_pickItem"}));
    EXPECT_EQ(iconMoves(), 1);
    auto mold = s3_->mold(1);
    // Each round has to put back the mould's frame, the pot and the arrow, or the next one would
    // start from another state. Reading soundsPlayed also empties it, so a round hears one sound
    // on the way in and none on the way out.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        player_->moveTo(pointOf(mold->item()));
        player_->tick();
        EXPECT_EQ(mold->item()->currentLabel(), "startDumpMixture");
        EXPECT_FALSE(s3_->boiler()->item()->visible());
        EXPECT_FALSE(child(*s3_, "step3")->visible());
        EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_addGrain"}));
        player_->moveTo(awayFromMolds());
        player_->tick();
        EXPECT_EQ(mold->item()->currentFrame(), 1);
        EXPECT_TRUE(s3_->boiler()->item()->visible());
        EXPECT_TRUE(child(*s3_, "step3")->visible());
        EXPECT_TRUE(soundsPlayed().empty());
    }
    EXPECT_EQ(iconMoves(), 1) << "hovering never moves the strip";
    // Mould 2 is not the target yet: hovering over it changes nothing.
    player_->moveTo(s3_->mold(2)->item()->localToGlobal({0, -20}));
    player_->tick();
    EXPECT_EQ(s3_->mold(2)->item()->currentFrame(), 1);
    EXPECT_TRUE(s3_->boiler()->item()->visible());
}

TEST_F(PuddingScene3Test, LeavingTheMouldDuringItsPourChangesNothing) {
    makeCurrent();
    clickOn(s3_->boiler()->item());
    player_->moveTo(pointOf(s3_->mold(1)->item()));
    player_->tick();
    clickOn(s3_->mold(1)->item());
    // The pick-up gives the first sound and the hover preview the second; the last two follow the
    // click that starts the pour.
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{"sound_pickItem", "sound_addGrain", "sound_addSlurry", "sound_addGrain"}));
    player_->moveTo(awayFromMolds());
    // Half a second after the click the pour is still running, and by a full second it has ended.
    // Leaving in between must not bring the pot back as leaving a mere preview does.
    player_->tickSeconds(0.5);
    EXPECT_FALSE(s3_->boiler()->item()->visible()) << "the pot stays hidden while the cream pours";
    EXPECT_FALSE(child(*s3_, "step3")->visible());
    player_->tickSeconds(0.5);
    EXPECT_EQ(s3_->addMixtureNum(), 1);
    EXPECT_TRUE(s3_->boiler()->item()->visible()) << "picked up again for mould 2";
    EXPECT_TRUE(child(*s3_, "step4")->visible());
    EXPECT_EQ(iconMoves(), 1);
}

TEST_F(PuddingScene3Test, TheMouldsGoIntoTheFridgeInOrderAndComeOutOneAtATime) {
    makeCurrent();
    clickOn(s3_->boiler()->item());
    // The pot is picked up once for both moulds, since it returns to the hand after the first
    // pour. The full second lets each pour end before the next move.
    for (int n : {1, 2}) {
        player_->moveTo(pointOf(s3_->mold(n)->item()));
        player_->tick();
        clickOn(s3_->mold(n)->item());
        player_->tickSeconds(1.0);
    }
    EXPECT_EQ(s3_->boiler()->item()->currentFrame(), 1) << "the pot is home";
    clickOn(s3_->fridge()->item());
    EXPECT_EQ(s3_->fridge()->item()->currentLabel(), "open");
    // In this test clickAtPlace is used for clicks that must have no effect, and the state is
    // checked after each of them.
    clickAtPlace(s3_->mold(2)->item());
    EXPECT_TRUE(s3_->mold(2)->item()->visible()) << "mould 1 goes in first";
    clickAtPlace(s3_->fridge()->item());
    // The door's count starts at 1 and goes up with each click it accepts: 2 when first opened, 3
    // when shut on the moulds, 4 when opened after the ring. Refused clicks leave it as it was.
    EXPECT_EQ(s3_->fridge()->openNum(), 2) << "the door waits while the moulds go in";
    clickOn(s3_->mold(1)->item());
    EXPECT_TRUE(s3_->fridge()->innerMold(1)->visible());
    EXPECT_FALSE(s3_->fridge()->innerMold(2)->visible());
    clickOn(s3_->mold(2)->item());
    EXPECT_TRUE(s3_->fridge()->innerMold(2)->visible());
    clickOn(s3_->fridge()->item());
    EXPECT_EQ(s3_->fridge()->item()->currentLabel(), "close");
    clickAtPlace(s3_->fridge()->item());
    EXPECT_EQ(s3_->fridge()->openNum(), 3) << "the door stays shut during the countdown";

    // Waits for the ring itself, with 150 ticks as the limit; the assertion stops the test here,
    // as the door would not open without it.
    ASSERT_TRUE(player_->tickUntil([&] { return s3_->clock()->isRung(); }, 5 * 30));
    clickOn(s3_->fridge()->item());
    EXPECT_EQ(s3_->fridge()->innerMold(1)->currentFrame(), 2) << "set";
    EXPECT_FALSE(player_->reachable(pathOf(s3_->fridge()->innerMold(2)))) << "only the offered mould takes a click";
    clickAtPlace(s3_->fridge()->innerMold(2));
    EXPECT_EQ(s3_->pickMoldNum(), 0);
    clickOn(s3_->fridge()->innerMold(1));
    EXPECT_EQ(s3_->pickMoldNum(), 1);
    EXPECT_FALSE(s3_->fridge()->innerMold(1)->visible());
    EXPECT_EQ(s3_->mold(1)->item()->currentLabel(), "getMold");
    EXPECT_TRUE(s3_->mold(1)->item()->visible());
    clickOn(s3_->fridge()->innerMold(2));
    // Taking the second mould ends the scene at once, and the door shuts without a click of its
    // own.
    EXPECT_EQ(pudding_->currStep(), 4);
    EXPECT_EQ(s3_->fridge()->item()->currentLabel(), "close");
    EXPECT_FALSE(player_->reachable(pathOf(s3_->fridge()->innerMold(2))));
    clickAtPlace(s3_->fridge()->item());
    EXPECT_EQ(s3_->fridge()->openNum(), 4) << "the door is done";
}

TEST_F(PuddingScene3Test, TheClockWatchesItsOwnFramesFromTheBuildingOfTheRecipeOn) {
    // Scene 1 is still the current one: the clock watches all the same, but its
    // report reaches no scene.
    auto s3 = scene<PuddingScene3>(3);
    auto clock = s3->clock();
    EXPECT_EQ(clock->item()->currentFrame(), 1);
    player_->tickSeconds(10);
    EXPECT_EQ(clock->item()->currentFrame(), 1) << "it stands until it is started";
    EXPECT_TRUE(playsOf("sound_clockRing").empty());

    // The first action starts the countdown and the second stops it and returns the clip to frame
    // 1. They are called by hand here because the scene that would call them is not the current
    // one.
    clock->actionArr()[0]();
    ASSERT_TRUE(player_->tickUntil([&] { return clock->isRung(); }, 5 * 30));
    EXPECT_EQ(clock->item()->currentLabel(), "finishCountdown");
    player_->tickSeconds(2);
    EXPECT_EQ(playsOf("sound_clockRing").size(), 1u) << "once, however long it stands on the last frame";
    // Still at its starting value: the alarm rang, but the fridge was not armed or opened by it.
    EXPECT_EQ(s3->fridge()->openNum(), 1);

    clock->actionArr()[1]();
    clock->actionArr()[1]();
    EXPECT_EQ(clock->item()->currentFrame(), 1) << "stopping twice, or after the ring ended, is harmless";
    clock->actionArr()[0]();
    // Starting again must clear the rung state, or the wait below would end at once on the old
    // ring.
    EXPECT_FALSE(clock->isRung()) << "a new countdown";
    ASSERT_TRUE(player_->tickUntil([&] { return clock->isRung(); }, 5 * 30));
    // playsOf counts over the whole test, so two countdowns give two rings.
    EXPECT_EQ(playsOf("sound_clockRing").size(), 2u);
}

TEST_F(PuddingScene3Test, TheAlarmArmsTheFridgeOnceAndTheOpeningStopsTheRing) {
    makeCurrent();
    playScene3ToCountdown();
    EXPECT_EQ(iconMoves(), 4);
    // The strip's fifth move is the alarm's report arriving at the scene. The extra second
    // afterwards would show a second report as a sixth move.
    ASSERT_TRUE(player_->tickUntil([&] { return iconMoves() == 5; }, 5 * 30));
    EXPECT_TRUE(child(*s3_, "step2")->visible());
    player_->tickSeconds(1);
    EXPECT_EQ(iconMoves(), 5) << "one alarm per countdown";
    clickOn(s3_->fridge()->item());
    EXPECT_EQ(iconMoves(), 6);
    const auto log = rt::Mixer::instance().soundLog();
    ASSERT_FALSE(log.empty());
    bool stopped = false;
    // Opening the fridge leaves no other trace of the silenced ring, so the mixer's log is
    // searched for a stop record of that sound.
    for (const auto& record : log)
        if (record.sound == "sound_clockRing" && record.kind == rt::SoundLogRecord::Kind::Stop) stopped = true;
    EXPECT_TRUE(stopped) << "the ring is stopped when the fridge opens";
}

TEST_F(PuddingScene3Test, TheScreenCanBeLeftWhileTheClockCountsDown) {
    makeCurrent();
    playScene3ToCountdown();
    player_->tickSeconds(1);
    // A weak pointer, so that the test itself does not keep the clock alive while it checks that
    // the clock has gone.
    std::weak_ptr<mirel::puddingItems::scene3::ItemClock> clock = s3_->clock();
    // The fixture's own references to the scene, the screen and the recipe are dropped as well,
    // since any of them could hold the clock. Ticking on then gives a watch that had survived the
    // time to ring.
    s3_.reset();
    gameMc_->dispatchEvent(mirel::EventUI(mirel::EventUI::MAINMENU));
    screen_.reset();
    pudding_.reset();
    player_->tickSeconds(5);
    EXPECT_TRUE(playsOf("sound_clockRing").empty()) << "the watch ended with the screen";
    EXPECT_TRUE(clock.expired() || clock.lock()->isDestroyed());
}

}  // namespace
}  // namespace pudding_test

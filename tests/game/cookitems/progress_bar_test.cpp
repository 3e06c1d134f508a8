// The stirring bar: held moves fill it six frames at a time, ticks without the
// button drain it eight at a time, and each rise is told as "update".
#include <vector>

#include "game/events/EventProgressBar.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "tests/game/cookitems/CookHarness.h"

namespace cookitems_test {
namespace {

using mirel::ActionProgressBar;
using mirel::EventProgressBar;

// The test library's bar has 30 frames: from empty, 5 held moves fill it
// (1 + 6 * 5 = 31, one past the last frame).
class ProgressBarTest : public CookTest {
protected:
    void SetUp() override {
        CookTest::SetUp();
        clip = addClip(*gameMc_, "Fx_Progress", "progressMc");
        bar = rt::make<ActionProgressBar>(clip);
        // Keeps every reported value in order, from the first move on. The cast relies on the bar
        // sending its own event type under UPDATE. The callback holds the fixture's address, so
        // TearDown destroys the bar while the fixture still exists.
        bar->addEventListener(EventProgressBar::UPDATE, rt::ListenerToken("updates"), [this](rt::Event& e) {
            updates.push_back(static_cast<EventProgressBar&>(e).currProgress());
        });
    }
    void TearDown() override {
        bar->destroy();
        CookTest::TearDown();
    }
    // Leaves the button down afterwards; a test that wants the bar to drain has to release it
    // first.
    void heldMoves(int n) {
        bar->isMouseDown(true);
        for (int i = 0; i < n; ++i) bar->increaseProgress();
    }

    std::shared_ptr<rt::Clip> clip;
    std::shared_ptr<ActionProgressBar> bar;
    std::vector<double> updates;
};

TEST_F(ProgressBarTest, HeldMovesFillTheBarAndTheFillingMoveReportsTwice) {
    ASSERT_EQ(clip->totalFrames(), 30);
    heldMoves(4);
    EXPECT_EQ(clip->currentFrame(), 25);
    EXPECT_FALSE(bar->isFinishProgress());
    heldMoves(1);
    EXPECT_TRUE(bar->isFinishProgress());
    // The count may pass the clip's last frame: 1 + 6 * 5 = 31 while the clip stops at 30.
    // Draining goes by the count, not by the frame shown.
    EXPECT_EQ(bar->currPro(), 31);
    EXPECT_EQ(clip->currentFrame(), 30) << "a count past the last frame shows the last frame";
    // Each rise tells the count over the 30 frames, (1 + 6n) / 30, so the fifth move tells 31/30,
    // a little over 1, and then a plain 1.0 as well. Five moves thus give six updates, and a
    // listener must accept a value above 1.
    const std::vector<double> expected{7 / 30.0, 13 / 30.0, 19 / 30.0, 25 / 30.0, 31 / 30.0, 1.0};
    ASSERT_EQ(updates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(updates[i], expected[i]) << "update " << i;
}

TEST_F(ProgressBarTest, MovesWithoutTheButtonDoNotRaiseItAndAHeldStillButtonNeitherRaisesNorDrains) {
    for (int i = 0; i < 3; ++i) bar->increaseProgress();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(updates.empty());

    heldMoves(2);
    // Ten ticks with the button down and no moves: the bar stays at 1 + 6 * 2 = 13, since only a
    // released button lets it drain.
    for (int i = 0; i < 10; ++i) bar->updateGame();
    EXPECT_EQ(clip->currentFrame(), 13);
}

TEST_F(ProgressBarTest, ReleasedItLosesEightFramesATickDownToFrameOneAndTellsNothing) {
    heldMoves(4);
    bar->isMouseDown(false);
    // Forgets the four rises, so anything found at the end was sent by the draining.
    updates.clear();
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        bar->updateGame();
        frames.push_back(clip->currentFrame());
    }
    // From 25 it goes to 17, 9 and 1; the next step would be -7, so it is held at frame 1.
    EXPECT_EQ(frames, (std::vector<int>{17, 9, 1, 1}));
    EXPECT_TRUE(updates.empty());
}

TEST_F(ProgressBarTest, AFullBarStaysFinishedWhileItDrainsUntilReset) {
    heldMoves(5);
    bar->isMouseDown(false);
    updates.clear();
    // The button is up here, yet the move still tells 1: on a full bar the finished state is
    // looked at before the button. The count stays at 31 and does not grow.
    bar->increaseProgress();
    EXPECT_EQ(updates, (std::vector<double>{1.0})) << "a move on a full bar tells 1 again";
    EXPECT_EQ(bar->currPro(), 31);

    bar->updateGame();
    // 31 - 8 = 23, taken from the count; starting from the visible frame 30 would give 22.
    EXPECT_EQ(clip->currentFrame(), 23);
    EXPECT_TRUE(bar->isFinishProgress());

    // Pressed again on purpose, so the check below shows that reset releases the button as well as
    // emptying the bar.
    bar->isMouseDown(true);
    bar->reset();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(bar->isFinishProgress());
    EXPECT_FALSE(bar->isMouseDown());
}

TEST_F(ProgressBarTest, PausedItDoesNotDrainButStillFills) {
    heldMoves(3);
    bar->isMouseDown(false);
    bar->pauseGame();
    bar->updateGame();
    EXPECT_EQ(clip->currentFrame(), 19);
    heldMoves(1);
    EXPECT_EQ(clip->currentFrame(), 25);

    bar->reset();
    EXPECT_TRUE(bar->isPause()) << "reset keeps the pause";
    // Filling from frame 1 gives 13 during the pause; once the game goes on, a single tick takes
    // off 8 and leaves 5. Ticks missed while paused are not made up.
    heldMoves(2);
    bar->isMouseDown(false);
    bar->continueGame();
    bar->updateGame();
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(ProgressBarTest, ShowAndHideOnlyChangeVisibility) {
    heldMoves(2);
    bar->hide();
    EXPECT_FALSE(clip->visible());
    bar->show();
    EXPECT_TRUE(clip->visible());
    // Hiding and showing leave the progress at 1 + 6 * 2 = 13, so a scene may hide a half-filled
    // bar without losing it.
    EXPECT_EQ(clip->currentFrame(), 13);
}

}  // namespace
}  // namespace cookitems_test

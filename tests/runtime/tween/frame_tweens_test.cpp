/*
 * Checks tweens that move a clip through its frames towards a label or a frame number. The fake
 * clip records each frame it enters, so the tests compare the whole path and not just where it
 * ends. Each tick advances the clock and then steps the shared tween engine, with 30 ticks to a
 * second. Further tests let a completion or a frame's own action jump, cancel, destroy or start
 * tweens while that step is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/runtime/tween/TweenFakes.h"

using namespace tweenfakes;
using rt::Ease;

namespace {

// "1start" and "1end" lie 10 frames apart, so a linear run of one second moves a third of a frame
// per tick.
const std::map<std::string, int> kLabels{{"1start", 3}, {"1end", 13}, {"3start", 15}, {"3end", 18}};

// Going to the start frame is itself recorded as an entry, so the list is cleared to hold only
// what the tween does later.
std::shared_ptr<Clip> clipAt(int frame) {
    auto clip = rt::make<Clip>(20, kLabels);
    clip->stopAtFrameNumber(frame);
    clip->entered.clear();
    clip->playing = true;  // as if the art were playing by itself
    return clip;
}

TEST_F(TweenTest, AnItemStepRunsTheFramesLinearlyToTheEndLabelAtTheNearestWholeFrame) {
    auto clip = clipAt(3);
    // Frames count from 1, so 0 means that the completion hasn't run.
    int completedOnFrame = 0;
    tweens().to(clip, 1.0, {}, {.ease = Ease::Linear, .toFrame = "1end", .onComplete = [&] {
                                    completedOnFrame = clip->currentFrameNumber();
                                }});
    // Frame 3 + 10 * tick / 30, rounded.
    const std::vector<std::pair<int, int>> frameAtTick{{1, 3},  {2, 4},   {4, 4},   {5, 5},
                                                       {15, 8}, {28, 12}, {29, 13}, {30, 13}};
    // At tick 4 the position is 4.33, shown as 4; at tick 5 it is 4.67, shown as 5.
    int ticks = 0;
    for (auto [at, frame] : frameAtTick) {
        tick(at - ticks);
        ticks = at;
        EXPECT_EQ(clip->currentFrameNumber(), frame) << "tick " << at;
        EXPECT_FALSE(clip->playing) << "the clip is stopped from the first step on, tick " << at;
        // Frame 13 already shows at tick 29 (12.67 rounded), yet the completion waits until the
        // full time is up at tick 30.
        EXPECT_EQ(completedOnFrame, at == 30 ? 13 : 0) << "tick " << at;
    }
    // Several ticks round to the same frame, but each is entered once, because the clip ignores a
    // goto to the frame it shows.
    EXPECT_EQ(clip->entered, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

struct RunCase {
    const char* name;
    int from;
    // Takes a frame number or a label.
    rt::FrameGoal goal;
    double seconds;
    std::vector<int> entered;
};

class FrameRuns : public TweenTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FrameRuns, EnterFramesInOrderAndEndOnTheGoalBeforeTheCompletion) {
    const RunCase& c = GetParam();
    auto clip = clipAt(c.from);
    // A copy taken inside the completion; if it equals the final list, the goal was entered before
    // the completion ran and nothing came after it.
    std::vector<int> enteredAtCompletion;
    tweens().to(clip, c.seconds, {},
                {.ease = Ease::Linear, .toFrame = c.goal, .onComplete = [&] { enteredAtCompletion = clip->entered; }});
    tick(int(rt::msToTicks(c.seconds * 1000)));
    EXPECT_EQ(clip->entered, c.entered);
    EXPECT_EQ(enteredAtCompletion, c.entered);
    EXPECT_EQ(tweens().count(), 0u);
}

// 0.3 s is 9 ticks. From 1 to 20 each tick adds 19/9, so the positions 3.11, 5.22, 7.33, 9.44 and
// 11.56 show as 3, 5, 7, 9 and 12. Goal 99 becomes 20, the last frame, before the steps are worked
// out: 5 frames over 6 ticks.
INSTANTIATE_TEST_SUITE_P(
    Tween, FrameRuns,
    ::testing::Values(RunCase{"skippingFramesWhenFast", 1, 20, 0.3, {3, 5, 7, 9, 12, 14, 16, 18, 20}},
                      RunCase{"numberClampedToTheLastFrame", 15, 99, 0.2, {16, 17, 18, 19, 20}},
                      RunCase{"backwardsToALabel", 13, "1start", 0.3, {12, 11, 10, 9, 7, 6, 5, 4, 3}},
                      RunCase{"alreadyThere", 13, "1end", 0.5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ACompletionThatJumpsTheSameClipOnSticks) {
    auto clip = clipAt(3);
    std::vector<std::string> done;
    tweens().to(clip, 1.0, {}, {.ease = Ease::Linear, .toFrame = "1end", .onComplete = [&] {
                                    done.push_back("finish add egg");
                                    clip->stopAt("3start");
                                }});
    tick(30);
    EXPECT_EQ(done, std::vector<std::string>{"finish add egg"});
    EXPECT_EQ(clip->currentFrameNumber(), 15);
    // Runs on for another full duration, so a late write of the end frame would show.
    tick(30);
    EXPECT_EQ(clip->currentFrameNumber(), 15);
    EXPECT_EQ(clip->entered.back(), 15) << "the end frame is never written after the handler";

    // The next step's tween runs from where the handler left the clip.
    clip->entered.clear();
    // 0.1 s is 3 ticks for the 3 frames from 15 to 18.
    tweens().to(clip, 0.1, {}, {.ease = Ease::Linear, .toFrame = "3end"});
    tick(3);
    EXPECT_EQ(clip->entered, (std::vector<int>{16, 17, 18}));
}

TEST_F(TweenTest, ARestartedAnimationOfTheSameClipReportsOnlyOnce) {
    auto clip = clipAt(3);
    std::vector<std::string> reports;
    // The completion copies the name, because the parameter is gone by the time it runs. Each call
    // starts a new tween on the same clip, which replaces the one still running.
    auto cream = [&](const char* name) {
        clip->stopAt("1start");
        tweens().to(clip, 1.0, {}, {.ease = Ease::Linear, .toFrame = "1end", .onComplete = [&reports, name] {
                                        reports.push_back(name);
                                    }});
    };
    cream("first");
    tick(10);
    cream("again");
    // 39 ticks after the first start but only 29 after the second, one short of its end.
    tick(29);
    EXPECT_TRUE(reports.empty()) << "the first animation does not report when its 30 ticks are up";
    tick();
    EXPECT_EQ(reports, std::vector<std::string>{"again"});
    tick(30);
    EXPECT_EQ(reports, std::vector<std::string>{"again"});
}

// The frame's action runs inside the tween's own step; in 0.3 s frame 13 is
// entered only by the last step.
struct ActionCase {
    const char* name;
    int frame;
    double seconds;
    std::function<void(const std::shared_ptr<Clip>&)> action;
};

class FrameActionStopsTheTween : public TweenTest, public ::testing::WithParamInterface<ActionCase> {};

// The action is called from the clip's goto, so the tween loses its target or is cancelled while
// it is writing the frame. It must then neither complete nor write again.
TEST_P(FrameActionStopsTheTween, WithoutCompletionAndWithoutFurtherFrames) {
    auto clip = clipAt(3);
    bool completed = false;
    // Captures the clip by reference; a shared pointer stored in the clip's own map would keep it
    // alive for good.
    clip->actions[GetParam().frame] = [&] { GetParam().action(clip); };
    tweens().to(clip, GetParam().seconds, {},
                {.ease = Ease::Linear, .toFrame = "1end", .onComplete = [&] { completed = true; }});
    // Longer than the 30 ticks of the slowest case, so a completion that was merely late would be
    // caught.
    tick(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(clip->entered.back(), GetParam().frame);
    EXPECT_EQ(tweens().count(), 0u);
}

// Over 1 s frame 8 is entered at tick 14 (7.67 rounded), well before the end. Over 0.3 s tick 8
// still shows 12 (11.89), so frame 13 falls in the completing step, and the cancel must hold back
// even that completion.
INSTANTIATE_TEST_SUITE_P(Tween, FrameActionStopsTheTween,
                         ::testing::Values(ActionCase{"cancelAll", 8, 1.0, [](auto&) { rt::cancelAllTweens(); }},
                                           ActionCase{"cancelTheClip", 8, 1.0, [](auto& c) { rt::cancelTweens(c); }},
                                           ActionCase{"destroyTheClip", 8, 1.0, [](auto& c) { c->destroy(); }},
                                           ActionCase{"cancelAllOnTheEndFrame", 13, 0.3,
                                                      [](auto&) { rt::cancelAllTweens(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ATweenStartedByAFrameActionDuringTheStepWaitsForTheNextTick) {
    auto clip = clipAt(3);
    auto box = rt::make<Box>(0);
    // Called at tick 2. The box tween moves 1 per tick, so x is 1 after tick 3; a write in the
    // starting step would have left an entry at tick 2.
    clip->actions[4] = [&] { tweens().to(box, 1.0, {{"x", 30}}, {.ease = Ease::Linear}); };
    tweens().to(clip, 1.0, {}, {.ease = Ease::Linear, .toFrame = "1end"});
    tick(2);  // frame 4 entered
    EXPECT_TRUE(box->writes.empty());
    tick();
    EXPECT_DOUBLE_EQ(box->x(), 1);
}

}  // namespace

/*
 * Checks tweens of numeric properties, from the easing curves to the order of events within one
 * step. Most tests start tweens on fake boxes, run a counted number of ticks at 30 to the second,
 * and compare the values, the recorded writes and the completions that ran. The engine is one
 * shared instance, so its count of running tweens shows whether anything is left behind. Later
 * tests disturb it in mid-run, with overwritten properties, cancelling, lost targets, refused
 * calls and completions that throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Error.h"
#include "tests/runtime/tween/TweenFakes.h"

using namespace tweenfakes;
using rt::Ease;

namespace {

// p is the share of the duration that has passed, from 0 to 1; expected is the share of the way
// covered by then.
struct EaseCase {
    Ease ease;
    double p;
    double expected;
};

class Eases : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// Checks the curve twice, once as a plain function and once through a running tween, so an error
// in the engine's timing is told apart from one in the formula.
TEST_P(Eases, ShapeProgressAndDriveTheValue) {
    const EaseCase c = GetParam();
    EXPECT_DOUBLE_EQ(rt::easeValue(c.ease, c.p), c.expected);

    // 1.2 s is 36 ticks: p = 0.25 after 9 of them.
    auto box = rt::make<Box>(0);
    tweens().to(box, 1.2, {{"x", 100}}, {.ease = c.ease});
    // Each p used here gives a whole number of ticks (0, 9, 18 or 36), so the cast cuts nothing
    // off. At p = 0 no step runs and x keeps its start value.
    tick(static_cast<int>(c.p * 36));
    EXPECT_DOUBLE_EQ(box->x(), 100 * c.expected);
}

// At p = 0.25 QuadInOut gives 2 * 0.25 * 0.25 = 0.125, and QuadOut gives 1 - 0.75 * 0.75 = 0.4375.
INSTANTIATE_TEST_SUITE_P(Tween, Eases,
                         ::testing::Values(EaseCase{Ease::Linear, 0, 0}, EaseCase{Ease::Linear, 0.25, 0.25},
                                           EaseCase{Ease::Linear, 0.5, 0.5}, EaseCase{Ease::Linear, 1, 1},
                                           EaseCase{Ease::QuadInOut, 0, 0}, EaseCase{Ease::QuadInOut, 0.25, 0.125},
                                           EaseCase{Ease::QuadInOut, 0.5, 0.5}, EaseCase{Ease::QuadInOut, 1, 1},
                                           EaseCase{Ease::QuadOut, 0, 0}, EaseCase{Ease::QuadOut, 0.25, 0.4375},
                                           EaseCase{Ease::QuadOut, 0.5, 0.75}, EaseCase{Ease::QuadOut, 1, 1}));

// 9 of 36 ticks is p = 0.25; the quadratic-out share 0.4375 of 100 is 43.75, where linear would
// give 25.
TEST_F(TweenTest, ACallThatNamesNoEaseGetsQuadraticOut) {
    auto box = rt::make<Box>(0);
    tweens().to(box, 1.2, {{"x", 100}});
    tick(9);
    EXPECT_DOUBLE_EQ(box->x(), 43.75);
}

// Where a 0.8 s tween is started within the tick decides whether that tick's
// step already writes it, never when it completes: 24 ticks after the tick whose
// time it started at.
enum class StartedIn { InputBetweenTicks, DelayInStepOne, CompletionInStepFour };

struct TimingCase {
    const char* name;
    StartedIn where;
    // The clock's tick count at the moment the tween is started; the completion is due 24 ticks
    // after it.
    int startTick;
    // Whether the box has been written by the end of startTick.
    bool startTickWrites;
};

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, EightTenthsOfASecondCompleteTwentyFourTicksOn) {
    const TimingCase c = GetParam();
    auto box = rt::make<Box>(0);
    // -1 can't be a tick count, so it stands for "not completed yet".
    int completedAt = -1;
    auto start = [&] {
        tweens().to(box, 0.8, {{"x", 100}},
                    {.ease = Ease::Linear, .onComplete = [&] { completedAt = int(rt::Clock::instance().ticks()); }});
    };
    auto helper = rt::make<Box>(0);
    tick(2);
    // Each branch calls start from another point of the tick. Input calls it at once, at tick 2.
    // The delay fires in tick 3 while the clock advances, before the tweens are stepped. The
    // helper's zero-length tween completes in tick 3 during that stepping, so the new tween has to
    // wait for tick 4.
    switch (c.where) {
        case StartedIn::InputBetweenTicks: start(); break;
        case StartedIn::DelayInStepOne: rt::delay(nullptr, 0, start); break;
        case StartedIn::CompletionInStepFour: tweens().to(helper, 0, {{"x", 1}}, {.onComplete = start}); break;
    }
    while (rt::Clock::instance().ticks() < c.startTick) tick();
    // For input no extra tick has run, so nothing can be written yet; of the two tweens started in
    // tick 3 only the one from the delay is written in it.
    EXPECT_EQ(!box->writes.empty(), c.startTickWrites);

    // Whether or not the starting tick wrote, progress counts from the start time, so 23 ticks
    // later each case stands at 23/24.
    tick(23);
    EXPECT_EQ(completedAt, -1);
    EXPECT_DOUBLE_EQ(box->x(), 100.0 * 23 / 24);
    tick();
    EXPECT_EQ(completedAt, c.startTick + 24);
    EXPECT_DOUBLE_EQ(box->x(), 100);
    EXPECT_EQ(tweens().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenTiming,
                         ::testing::Values(TimingCase{"input", StartedIn::InputBetweenTicks, 2, false},
                                           TimingCase{"delay", StartedIn::DelayInStepOne, 3, true},
                                           TimingCase{"completion", StartedIn::CompletionInStepFour, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One call with five targets: the relative goal is added to each scene's own start, but the
// completion belongs to the call and runs once, not five times.
TEST_F(TweenTest, TheSceneSlideMovesEveryScene660PixelsLeftAndCompletesOnce) {
    std::vector<std::shared_ptr<Box>> scenes;
    for (int i = 0; i < 5; ++i) scenes.push_back(rt::make<Box>(660.0 * i));
    int completions = 0;
    std::vector<double> seenAtCompletion;
    tweens().to(scenes, 1.0, {{"x", -660}}, {.relative = true, .onComplete = [&] {
                                                 ++completions;
                                                 for (auto& s : scenes) seenAtCompletion.push_back(s->x());
                                             }});
    tick(15);
    // Half the time with the default ease covers 0.75 of the way, so each scene has moved 495.
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(scenes[i]->x(), 660.0 * i - 660 * 0.75) << "scene " << i;
    tick(15);
    EXPECT_EQ(completions, 1);
    for (int i = 0; i < 5; ++i) {
        // Compared exactly, not approximately: the last step must land on the goal itself, with no
        // rounding left over from the easing.
        EXPECT_EQ(scenes[i]->x(), 660.0 * (i - 1)) << "scene " << i;
        // The values seen inside the completion are already final for every scene, so all targets
        // are written before it runs.
        EXPECT_EQ(seenAtCompletion[i], 660.0 * (i - 1)) << "scene " << i;
    }
    tick(30);
    EXPECT_EQ(completions, 1);
}

// Starting a tween on a property that another one is driving takes the property away from the
// older tween at once. Losing its only property ends that tween without a completion.
TEST_F(TweenTest, ANewScrollOfTheStripTakesOverXAndTheOldOneNeverWritesAgain) {
    auto strip = rt::make<Box>(0);
    int oldCompletions = 0;
    const rt::TweenId old = tweens().to(
        strip, 0.5, {{"x", -77}}, {.ease = Ease::QuadInOut, .relative = true, .onComplete = [&] { ++oldCompletions; }});
    tick(5);
    // The strip jumps to where the running scroll would end, and scrolls on from there.
    strip->setNumberProperty("x", -77);
    // Relative to the -77 just written, so the goal is -154.
    tweens().to(strip, 0.5, {{"x", -77}}, {.ease = Ease::QuadInOut, .relative = true});
    EXPECT_FALSE(tweens().isRunning(old));
    // Forgets the writes of the first 5 ticks and the jump, so the count below covers the new
    // tween alone.
    strip->writes.clear();
    tick(15);
    EXPECT_EQ(strip->x(), -154);
    EXPECT_EQ(oldCompletions, 0);
    // 0.5 s is 15 ticks. If the old tween still wrote, there would be more entries.
    EXPECT_EQ(strip->writes.size(), 15u) << "one writer per step";
}

TEST_F(TweenTest, AnOverwrittenPropertyLeavesTheOtherPropertiesRunningToTheirCompletion) {
    auto box = rt::make<Box>(0);
    std::vector<std::string> completed;
    tweens().to(box, 1.0, {{"x", 100}, {"y", 50}},
                {.ease = Ease::Linear, .onComplete = [&] { completed.push_back("xy"); }});
    tick(10);
    // Takes over x only, at 33.3 after 10 ticks. The first tween keeps y and its completion, due
    // at tick 30.
    tweens().to(box, 2.0, {{"x", -100}}, {.ease = Ease::Linear, .onComplete = [&] { completed.push_back("x"); }});
    tick(20);
    EXPECT_EQ(box->y(), 50);
    EXPECT_EQ(completed, std::vector<std::string>{"xy"});
    // The older tween would have brought x to 100 by now; the newer one has been moving it down
    // from 33.3.
    EXPECT_LT(box->x(), 100.0 / 3) << "x follows the newer tween only";
    // 20 + 40 = 60 ticks since the second start, its full 2 s.
    tick(40);
    EXPECT_EQ(box->x(), -100);
    EXPECT_EQ(completed, (std::vector<std::string>{"xy", "x"}));
}

// A's completion runs first in the step that completes A, B and C together.
struct CancelCase {
    const char* name;
    std::function<void(Box& b)> inCompletionOfA;
    // The completions expected, in the order in which they run.
    std::vector<std::string> completed;
};

class CancelInsideCompletion : public TweenTest, public ::testing::WithParamInterface<CancelCase> {};

// A, B and C have equal durations and were started in that order, so they are due in the same
// step. What A's completion cancels must not be written or completed later in that step, and what
// it leaves alone must go on as usual.
TEST_P(CancelInsideCompletion, StopsTweensStillWaitingInTheSameStep) {
    const CancelCase& c = GetParam();
    auto a = rt::make<Box>(0);
    auto b = rt::make<Box>(0);
    auto cc = rt::make<Box>(0);
    std::vector<std::string> completed;
    bool delayFired = false;
    // 30 ticks long, so it is still pending when the cancelling happens at tick 15.
    rt::delay(nullptr, 1000, [&] { delayFired = true; });
    tweens().to(a, 0.5, {{"x", 1}}, {.onComplete = [&] {
                    completed.push_back("A");
                    tweens().cancelTweens(a.get());  // the tween whose completion runs
                    c.inCompletionOfA(*b);
                }});
    tweens().to(b, 0.5, {{"x", 1}}, {.onComplete = [&] { completed.push_back("B"); }});
    tweens().to(cc, 0.5, {{"x", 1}}, {.onComplete = [&] { completed.push_back("C"); }});
    b->writes.clear();
    tick(15);
    EXPECT_EQ(completed, c.completed);
    if (std::find(c.completed.begin(), c.completed.end(), "B") == c.completed.end()) {
        // 0.5 s is 15 steps. B was written in the first 14 and cancelled by A before its turn in
        // the 15th.
        EXPECT_EQ(b->writes.size(), 14u) << "B is not written in the step it was cancelled in";
    }
    // Brings the total to 45 ticks, past the delay and long enough to reveal a completion that was
    // only put off.
    tick(30);
    EXPECT_EQ(completed, c.completed);
    EXPECT_TRUE(delayFired) << "cancelling tweens leaves delays alone";
    EXPECT_EQ(tweens().count(), 0u);
    tweens().cancelAllTweens();  // nothing left: harmless
    tweens().cancelTweens(a.get());
}

INSTANTIATE_TEST_SUITE_P(
    Tween, CancelInsideCompletion,
    ::testing::Values(
        CancelCase{"all", [](Box&) { tweens().cancelAllTweens(); }, {"A"}},
        CancelCase{
            "allAfterStartingAnother",
            [](Box&) {
                // Started inside the running step and cancelled right after it, so its completion
                // must never run; if it does, it fails the test.
                tweens().to(rt::make<Box>(0), 0, {{"x", 1}}, {.onComplete = [] { ADD_FAILURE() << "cancelled"; }});
                tweens().cancelAllTweens();
            },
            {"A"}},
        CancelCase{"oneTarget", [](Box& b) { tweens().cancelTweens(&b); }, {"A", "C"}},
        CancelCase{"nothing", [](Box&) {}, {"A", "B", "C"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Freed means that the last shared pointer is gone; Destroyed means that destroy() was called
// while someone still holds the object.
enum class Loss { Freed, Destroyed };

class TargetLost : public TweenTest, public ::testing::WithParamInterface<Loss> {};

TEST_P(TargetLost, ASoleTargetLostMidTweenDropsItWithoutCompletion) {
    auto box = rt::make<Box>(0);
    // Observes the box without owning it, to show whether the running tween keeps it alive.
    std::weak_ptr<Box> watch = box;
    auto holder = box;  // stands for a parent still holding a destroyed object
    bool completed = false;
    tweens().to(box, 1.0, {{"x", 100}}, {.onComplete = [&] { completed = true; }});
    tick(5);
    if (GetParam() == Loss::Freed) {
        // Both pointers must go, since either one alone would keep the box alive.
        box.reset();
        holder.reset();
        EXPECT_TRUE(watch.expired()) << "the engine holds targets weakly";
    } else {
        box->destroy();
        EXPECT_FALSE(tweens().hasTweens(box.get())) << "destroy ends the object's tweens at once";
        // Drops the writes of the first 5 ticks, so that any entry found at the end was made after
        // the destroy.
        box->writes.clear();
    }
    tick(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().count(), 0u);
    // Null in the freed case, where no object is left to look at.
    if (box) {
        EXPECT_TRUE(box->writes.empty());
    }
}

// Losing one of several targets doesn't end the tween: the others reach their goals and the shared
// completion still runs once.
TEST_P(TargetLost, OtherTargetsGoOnAndShareTheirCompletion) {
    std::vector<std::shared_ptr<Box>> scenes{rt::make<Box>(0), rt::make<Box>(660), rt::make<Box>(1320)};
    int completions = 0;
    tweens().to(scenes, 1.0, {{"x", -660}}, {.relative = true, .onComplete = [&] { ++completions; }});
    tick(5);
    if (GetParam() == Loss::Freed) scenes[1].reset();
    else scenes[1]->destroy();
    // 5 + 25 ticks make up the full second.
    tick(25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes[0]->x(), -660);
    EXPECT_EQ(scenes[2]->x(), 660);
}

INSTANTIATE_TEST_SUITE_P(Tween, TargetLost, ::testing::Values(Loss::Freed, Loss::Destroyed),
                         [](const auto& info) { return info.param == Loss::Freed ? "freed" : "destroyed"; });

TEST_F(TweenTest, ADestroyedTargetGetsNoNewTween) {
    auto box = rt::make<Box>(0);
    box->destroy();
    bool completed = false;
    // The returned id is 0, meaning that no tween was made. With zero length it would have
    // completed in the very next tick, so one tick is enough to check.
    EXPECT_EQ(tweens().to(box, 0, {{"x", 1}}, {.onComplete = [&] { completed = true; }}), 0u);
    tick();
    EXPECT_FALSE(completed);
    EXPECT_EQ(box->x(), 0);
}

struct BadCall {
    const char* name;
    std::function<void(const std::shared_ptr<Box>&)> call;
    std::string message;
};

class RefusedCalls : public TweenTest, public ::testing::WithParamInterface<BadCall> {};

// A refused call must change nothing. The calls that use the box also name x, which the running
// tween is driving, so a check made only after taking x over would leave that tween stopped.
TEST_P(RefusedCalls, ThrowAndLeaveRunningTweensAlone) {
    auto box = rt::make<Box>(0);
    const rt::TweenId running = tweens().to(box, 1.0, {{"x", 100}});
    try {
        GetParam().call(box);
        // Reached only if the call returned normally.
        ADD_FAILURE() << "no error";
    } catch (const rt::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_TRUE(tweens().isRunning(running));
    EXPECT_EQ(tweens().count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, RefusedCalls,
    ::testing::Values(BadCall{"unknownProperty",
                              [](auto& b) {
                                  // The valid x comes first, so all names have to be checked
                                  // before any takes effect.
                                  tweens().to(b, 1, {{"x", 5}, {"depth", 1}});
                              },
                              "a tween target has no property \"depth\""},
                      BadCall{"nullTarget",
                              [](auto& b) {
                                  // The list holds the base type, so a good target and a null one
                                  // can stand in the same call.
                                  tweens().to(std::vector<std::shared_ptr<rt::Object>>{b, nullptr}, 1, {{"x", 5}});
                              },
                              "a tween target is null"},
                      BadCall{"framesOfABox",
                              [](auto& b) {
                                  tweens().to(b, 1, {{"x", 5}}, {.toFrame = "1end"});
                              },
                              "a frame tween target has no frames"},
                      BadCall{"missingLabel",
                              [](auto&) {
                                  tweens().to(rt::make<Clip>(10, std::map<std::string, int>{}), 1, {},
                                              {.toFrame = "1end"});
                              },
                              "a frame tween target has no frame label \"1end\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ACompletionThatThrowsEndsAtTheBoundaryAndTheStepGoesOn) {
    std::vector<std::string> caught;
    // The boundary wraps the handlers run by the engine. This one records the error and returns,
    // so the step can go on to the next tween.
    rt::setBoundary([&](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            caught.push_back(e.what());
        }
    });
    auto a = rt::make<Box>(0);
    auto b = rt::make<Box>(0);
    bool bCompleted = false;
    // Started before b's tween with the same length, so it throws while b's completion is still
    // due in the same step.
    tweens().to(a, 0.1, {{"x", 1}}, {.onComplete = [] { throw std::runtime_error("bad handler"); }});
    tweens().to(b, 0.1, {{"x", 1}}, {.onComplete = [&] { bCompleted = true; }});
    tick(3);
    EXPECT_EQ(caught, std::vector<std::string>{"bad handler"});
    EXPECT_TRUE(bCompleted);

    // Without a host's boundary the error leaves step(), and the engine still works.
    rt::setBoundary(nullptr);
    tweens().to(a, 0, {{"x", 2}}, {.onComplete = [] { throw std::runtime_error("again"); }});
    EXPECT_THROW(tick(), std::runtime_error);
    // A new tween after the escaped error shows that the engine isn't stuck halfway through the
    // broken step.
    tweens().to(b, 0, {{"x", 2}});
    tick();
    EXPECT_EQ(b->x(), 2);
}

}  // namespace

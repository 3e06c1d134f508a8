// The virtual clock, timers and one-shot delays. Every test starts from a
// reset clock and leaves no boundary installed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"

namespace {

using Journal = std::vector<std::string>;

// The clock is a process-wide singleton, so time, timers and delays left by one test would be seen
// by the next. The fixture resets it on both sides of each test.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { clock().reset(); }
    // The boundary goes first because a test may install one that captures its own locals by
    // reference, and those are gone once the body has returned.
    void TearDown() override {
        rt::setBoundary(nullptr);
        clock().reset();
    }
    static rt::Clock& clock() { return rt::Clock::instance(); }
    // Steps one tick at a time, so a due time is met in its own tick. An error that leaves a tick
    // ends the loop early; zero or a negative count does nothing.
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) clock().tick();
    }
    // The tick (counted from the reset) in which each firing happened.
    static void onTimer(rt::Timer& timer, std::vector<std::int64_t>& at) {
        // The vector is captured by reference, so it must outlive each tick in which the timer can
        // fire. The fixed token "at" means a second call for the same timer would count as the
        // same listener and record nothing more.
        timer.addEventListener(rt::events::TIMER, rt::ListenerToken("at"),
                               [&at](rt::Event&) { at.push_back(rt::Clock::instance().ticks()); });
    }
};

// Gives delays an owner that can be destroyed or freed, and serves elsewhere as a plain dispatcher
// for a nested event.
class Owner : public rt::EventDispatcher {};

struct Duration {
    double ms;
    // A millisecond is 3 units and a tick is 100, and a part of a tick counts as a whole one. 800
    // ms is 2400 units, exactly 24 ticks; 50 ms is 150 units, one and a half ticks, so 2.
    std::int64_t ticks;
};
// Durations the game counts on, and how many ticks they cover.
const Duration kDurations[] = {
    {3000, 90},    // UIGame's end delay
    {800, 24},     // a 0.8 s tween
    {15000, 450},  // QuilloSetting's time-out
    {1000, 30},    // TC's beat
    {1500, 45},    // UICooking's "cooking complete"
    {50, 2},       // 150 units: covered by the second tick
    {100, 3},      // cupcake 2's short delay
    {6, 1},        // a fade step
};

}  // namespace

TEST_F(ClockTest, DurationsConvertToWholeTicksWithoutDrift) {
    for (const auto& d : kDurations) {
        SCOPED_TRACE(std::to_string(d.ms) + " ms");
        EXPECT_EQ(rt::msToTicks(d.ms), d.ticks);
    }
    // A thirtieth of a second has no exact binary value, so the conversion has to round to land on
    // a whole tick. Truncating could give one unit less, and such an error would add up over a
    // long run.
    EXPECT_EQ(rt::msToUnits(1000.0 / 30.0), rt::kUnitsPerTick);
    EXPECT_EQ(rt::msToUnits(0.5), 2) << "1.5 units round to the nearest";
    // 0.3 units round down to 0, so a very short duration is the same as none.
    EXPECT_EQ(rt::msToUnits(0.1), 0);
}

// Values that do not fit an integer count of units must be handled before the conversion, since
// casting such a double is undefined in C++. Too large means "never due"; negative and NaN mean
// "due at once".
TEST_F(ClockTest, DurationsBeyondAnyRunNeverFireAndNonsenseCountsAsZero) {
    struct Case {
        const char* story;
        double ms;
        bool firesInTheFirstTick;
    };
    const Case cases[] = {
        {"a huge delay", 1e300, false},
        {"an endless delay", std::numeric_limits<double>::infinity(), false},
        {"a negative delay", -1e300, true},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        clock().reset();
        bool delayRan = false;
        // The callback captures a local of this loop pass. An endless delay is still pending when
        // the pass ends, so the reset at the top of the next pass has to drop it before the clock
        // ticks again.
        rt::delay(nullptr, c.ms, [&] { delayRan = true; });
        auto timer = rt::make<rt::Timer>(c.ms);
        timer->start();
        ticks(2);
        EXPECT_EQ(delayRan, c.firesInTheFirstTick);
        // The count is checked just for the durations that never come due. For the other two the
        // test fixes when the delay runs, but leaves open how many times an endless timer of no
        // length fires.
        if (!c.firesInTheFirstTick) {
            EXPECT_EQ(timer->currentCount(), 0);
        }
    }
}

TEST_F(ClockTest, DelaysAndTimersFireInExactlyTheTickTheirDurationCovers) {
    for (const auto& d : kDurations) {
        SCOPED_TRACE(std::to_string(d.ms) + " ms");
        clock().reset();
        std::vector<std::int64_t> delayAt;
        std::vector<std::int64_t> timerAt;
        rt::delay(nullptr, d.ms, [&] { delayAt.push_back(clock().ticks()); });
        auto timer = rt::make<rt::Timer>(d.ms, 1);
        onTimer(*timer, timerAt);
        timer->start();
        // Five ticks more than needed, so a late firing or an unwanted second one would show up in
        // the vectors. The 6 ms entry, for example, runs for 6 ticks and must still hold the
        // single value 1.
        ticks(static_cast<int>(d.ticks) + 5);
        EXPECT_EQ(delayAt, std::vector<std::int64_t>{d.ticks});
        EXPECT_EQ(timerAt, std::vector<std::int64_t>{d.ticks});
    }
    clock().reset();
    ticks(90);
    // Exact equality is intended: time is kept in whole units, and 90 ticks are 9000 units, which
    // divide by 3 to 3000 with no remainder. Adding up 33.33 ms steps as doubles would not
    // guarantee this.
    EXPECT_EQ(clock().nowMs(), 3000.0);
    EXPECT_EQ(clock().ticks(), 90);
}

TEST_F(ClockTest, ASixMillisecondTimerFiresFiveOrSixTimesATick) {
    // 6 ms is 18 units, so 100 units hold between five and six steps. The first tick fires at 18,
    // 36, 54, 72 and 90; the second takes the six from 108 to 198. The remainder is carried over,
    // not dropped at the end of a tick.
    auto fade = rt::make<rt::Timer>(6.0);
    std::vector<std::int64_t> at;
    onTimer(*fade, at);
    fade->start();
    std::size_t before = 0;
    for (int tick = 1; tick <= 90; ++tick) {
        clock().tick();
        // The listener appends once per firing, so the growth of the vector since the last tick is
        // the number of firings in this one.
        const std::size_t inThisTick = at.size() - before;
        before = at.size();
        EXPECT_TRUE(inThisTick == 5 || inThisTick == 6) << "tick " << tick << ": " << inThisTick;
    }
    // 3000 ms (90 ticks) hold exactly 500 steps of 6 ms; 100 ticks hold 555.
    EXPECT_EQ(fade->currentCount(), 500);
    ticks(10);
    EXPECT_EQ(fade->currentCount(), 555);
}

TEST_F(ClockTest, ATimerFiresOneDelayAfterStartThenOnItsOwnBeatUntilItsCountIsDone) {
    auto timer = rt::make<rt::Timer>(50.0, 4);  // 150 units: not a whole number of ticks
    Journal events;
    // The handler reads the count and the running flag from inside the firing. The count already
    // includes the current firing, and the timer still reports running in its fourth and last one;
    // it has stopped by the time TIMER_COMPLETE is heard.
    timer->addEventListener(rt::events::TIMER, rt::ListenerToken("t"), [&](rt::Event&) {
        events.push_back("timer " + std::to_string(timer->currentCount()) + " at tick " +
                         std::to_string(clock().ticks()) + (timer->running() ? "" : " (not running)"));
    });
    timer->addEventListener(rt::events::TIMER_COMPLETE, rt::ListenerToken("c"), [&](rt::Event&) {
        events.push_back("complete at tick " + std::to_string(clock().ticks()) + " count " +
                         std::to_string(timer->currentCount()) + (timer->running() ? " (running)" : ""));
    });
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 0);

    timer->start();
    EXPECT_TRUE(timer->running());
    ticks(20);

    // Due at 150, 300, 450, 600 units: each from the previous due time, not from when it fired.
    EXPECT_EQ(events, (Journal{"timer 1 at tick 2", "timer 2 at tick 3", "timer 3 at tick 5", "timer 4 at tick 6",
                               "complete at tick 6 count 4"}));
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 4);

    // A reset is needed before the timer can be used for a fresh series: it puts the count back to
    // 0. The clock itself goes on from tick 20, so the first firing is due at 2000 + 150 units, in
    // tick 22.
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);
    events.clear();
    timer->start();
    ticks(2);
    EXPECT_EQ(events, Journal{"timer 1 at tick 22"});
}

TEST_F(ClockTest, StopKeepsTheCountAndStartWaitsAFullDelayAgain) {
    auto timer = rt::make<rt::Timer>(1000.0);
    std::vector<std::int64_t> at;
    onTimer(*timer, at);
    timer->start();
    ticks(45);
    // Stopped halfway through the second delay. The 15 ticks already waited are lost: the restart
    // at tick 75 waits 30 full ticks and fires at 105, not at 90.
    timer->stop();
    EXPECT_FALSE(timer->running());
    ticks(30);
    EXPECT_EQ(timer->currentCount(), 1);
    timer->start();
    ticks(60);
    EXPECT_EQ(at, (std::vector<std::int64_t>{30, 105, 135}));

    // Unlike stop(), reset() also clears the count. The 60 ticks that follow would hold two more
    // firings if it left the timer running.
    timer->reset();
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 0);
    ticks(60);
    EXPECT_EQ(at.size(), 3U);
}

TEST_F(ClockTest, ATimerStoppedFromItsOwnHandlerNeverFiresAgainUntilStarted) {
    struct Case {
        const char* story;
        bool throughANestedDispatch;
    };
    for (const Case c :
         {Case{"stopped in its handler", false}, Case{"stopped by a listener its handler dispatches to", true}}) {
        SCOPED_TRACE(c.story);
        clock().reset();
        auto timer = rt::make<rt::Timer>(6.0);
        auto uploadTool = rt::make<Owner>();
        // The nested path stops the timer from a listener on another object, two dispatches deep,
        // while the clock is still working through that timer's due firings.
        uploadTool->addEventListener("close", rt::ListenerToken("stop"), [&](rt::Event&) { timer->stop(); });
        timer->addEventListener(rt::events::TIMER, rt::ListenerToken("count"), [&](rt::Event&) {
            // The third firing is due at 54 units. Those at 72 and 90 belong to the same tick and
            // must be given up once the timer is stopped.
            if (timer->currentCount() != 3) return;
            if (c.throughANestedDispatch) uploadTool->dispatchEvent(rt::Event("close"));
            else timer->stop();
        });
        timer->start();
        ticks(10);
        EXPECT_EQ(timer->currentCount(), 3) << "the other due firings of that tick did not run";
        EXPECT_FALSE(timer->running());

        timer->start();
        ticks(1);
        // The stop kept the count at 3, and one tick holds five new firings at 18 to 90 units
        // after the restart, which makes 8. The handler does not stop it again because the count
        // has passed 3.
        EXPECT_EQ(timer->currentCount(), 8);
    }
}

TEST_F(ClockTest, AThrowingHandlerEndsOnlyItselfWhenTheHostCatches) {
    Journal caught;
    // The boundary is given the work as a function and decides what happens to its errors. As each
    // callback is wrapped on its own, catching here lets the next piece of due work run in the
    // same tick.
    rt::setBoundary([&](const std::function<void()>& work) {
        try {
            work();
        } catch (const rt::Error& e) {
            caught.push_back(e.what());
        }
    });
    auto endless = rt::make<rt::Timer>(6.0);
    endless->addEventListener(rt::events::TIMER, rt::ListenerToken("throws"),
                              [](rt::Event&) { throw rt::Error("fade failed"); });
    // A counted timer whose handler throws at every firing, the last included.
    auto counted = rt::make<rt::Timer>(1000.0, 2);
    counted->addEventListener(rt::events::TIMER, rt::ListenerToken("throws"),
                              [](rt::Event&) { throw rt::Error("tick failed"); });
    bool delayRan = false;
    rt::delay(nullptr, 0, [] { throw rt::Error("delay failed"); });
    rt::delay(nullptr, 0, [&] { delayRan = true; });
    endless->start();
    counted->start();

    ticks(2);
    // Two ticks are 200 units, which hold eleven steps of 18. With the one failing delay that
    // makes the 12 caught errors below; the counted timer is not due before tick 30.
    EXPECT_EQ(endless->currentCount(), 11);
    EXPECT_TRUE(endless->running());
    EXPECT_TRUE(delayRan);
    ASSERT_EQ(caught.size(), 12U);
    EXPECT_EQ(caught[0], "delay failed");  // due at 0, before the first fade step at 18 units
    EXPECT_EQ(caught[1], "fade failed");

    ticks(58);
    EXPECT_EQ(counted->currentCount(), 2);
    EXPECT_FALSE(counted->running()) << "the last firing ends the timer even when its handler throws";
    // The counted timer fired in ticks 30 and 60 and used up its count of 2. Resetting shows that
    // the errors left no state behind that would block a new start.
    counted->reset();
    counted->start();
    EXPECT_TRUE(counted->running());
    ticks(30);
    EXPECT_EQ(counted->currentCount(), 1);
}

TEST_F(ClockTest, WithoutABoundaryTheErrorLeavesTheTickAndTheClockGoesOn) {
    Journal journal;
    rt::delay(nullptr, 0, [] { throw rt::ArgumentError("bad frame"); });
    rt::delay(nullptr, 0, [&] { journal.push_back("second delay"); });
    // With no boundary the first error ends the tick at once, so the second delay, due at the same
    // time, has not run yet. It must stay booked and not be lost with the failed one.
    EXPECT_THROW(clock().tick(), rt::ArgumentError);
    EXPECT_TRUE(journal.empty());

    // What was left due runs in the next tick, and new work is scheduled as usual.
    rt::delay(nullptr, 0, [&] { journal.push_back("new delay"); });
    clock().tick();
    EXPECT_EQ(journal, (Journal{"second delay", "new delay"}));
}

// Creation order is the order of make and delay calls, not of start calls. The timer at 120 is
// started after the delay at 120 was booked, yet fires before it because it was created earlier.
TEST_F(ClockTest, DueWorkFiresByDueTimeThenCreationOrder) {
    Journal journal;
    auto note = [&](const std::string& what) { return [&journal, what] { journal.push_back(what); }; };
    auto onTimerNote = [&](rt::Timer& t, const std::string& what) {
        t.addEventListener(rt::events::TIMER, rt::ListenerToken("n"),
                           [&journal, what](rt::Event&) { journal.push_back(what); });
    };
    // All of it falls due within the second tick (units 101..200).
    auto timerLateCreatedFirst = rt::make<rt::Timer>(60.0, 1);  // 180 units
    rt::delay(nullptr, 60, note("delay at 180 created second"));
    auto timerEarly = rt::make<rt::Timer>(40.0, 1);  // 120 units
    rt::delay(nullptr, 40, note("delay at 120 created fourth"));
    rt::delay(nullptr, 50, note("delay at 150 created fifth"));
    auto createdAfterItsDelay = rt::make<rt::Timer>(50.0, 1);  // 150 units
    onTimerNote(*timerLateCreatedFirst, "timer at 180 created first");
    onTimerNote(*timerEarly, "timer at 120 created third");
    onTimerNote(*createdAfterItsDelay, "timer at 150 created sixth");
    // The start order is deliberately different from the creation order, and no time passes
    // between the calls, so the due times are still 120, 180 and 150 units.
    timerEarly->start();
    timerLateCreatedFirst->start();
    createdAfterItsDelay->start();

    clock().tick();
    EXPECT_TRUE(journal.empty());
    clock().tick();
    EXPECT_EQ(journal,
              (Journal{"timer at 120 created third", "delay at 120 created fourth", "delay at 150 created fifth",
                       "timer at 150 created sixth", "timer at 180 created first", "delay at 180 created second"}));
}

TEST_F(ClockTest, WorkStartedWhileTimersFireWaitsForALaterTickEvenAtZero) {
    struct Case {
        const char* story;
        bool startedWhileFiring;
    };
    for (const Case c : {Case{"started by a firing delay", true}, Case{"started between ticks", false}}) {
        SCOPED_TRACE(c.story);
        clock().reset();
        std::vector<std::int64_t> delayAt;
        std::vector<std::int64_t> timerAt;
        auto timer = rt::make<rt::Timer>(0.0, 1);
        onTimer(*timer, timerAt);
        // Captures by reference, so a copy of this function held by the clock still fills the
        // vectors of this pass. They are declared outside the branch below and live until the
        // ticks are over.
        auto startBoth = [&] {
            rt::delay(nullptr, 0, [&] { delayAt.push_back(clock().ticks()); });
            timer->start();
        };
        clock().tick();                                              // tick 1
        if (c.startedWhileFiring) rt::delay(nullptr, 0, startBoth);  // fires in tick 2
        else startBoth();                                            // between tick 1 and tick 2
        ticks(3);
        // Both cases wait for the next tick to begin: started while tick 2 is firing gives 3,
        // started after tick 1 has ended gives 2. Without this rule, zero-length work that
        // restarts itself could keep a tick from ever ending.
        const std::int64_t expected = c.startedWhileFiring ? 3 : 2;
        EXPECT_EQ(delayAt, std::vector<std::int64_t>{expected});
        EXPECT_EQ(timerAt, std::vector<std::int64_t>{expected});
    }
}

TEST_F(ClockTest, ATimerRestartedInItsOwnHandlerWaitsForALaterTick) {
    auto timer = rt::make<rt::Timer>(6.0);
    // Stop and start book a new first firing, which falls under the same rule as other work
    // started during a tick. A timer left alone would reach 16 in three ticks, as 300 units hold
    // sixteen steps of 18.
    timer->addEventListener(rt::events::TIMER, rt::ListenerToken("restart"), [&](rt::Event&) {
        timer->stop();
        timer->start();
    });
    timer->start();
    ticks(3);
    EXPECT_EQ(timer->currentCount(), 3) << "one firing a tick: each restart books a fresh first firing";
}

TEST_F(ClockTest, ADelayDoesNothingOnceItsOwnerIsDestroyedOrFreed) {
    struct Case {
        const char* story;
        std::function<void(std::shared_ptr<Owner>&)> end;
    };
    // In the last case 1499 ms is 4497 units and 1500 ms is 4500, so both fall in tick 45 and the
    // owner dies just before its delay is looked at. The raw pointer stays valid because the test
    // still holds the owner.
    const Case cases[] = {
        {"owner destroyed", [](std::shared_ptr<Owner>& o) { o->destroy(); }},
        {"owner freed", [](std::shared_ptr<Owner>& o) { o.reset(); }},
        {"owner's delays cancelled", [](std::shared_ptr<Owner>& o) { rt::cancelDelays(o.get()); }},
        {"owner destroyed by a delay falling due just before, in the same tick",
         [](std::shared_ptr<Owner>& o) { rt::delay(nullptr, 1499, [raw = o.get()] { raw->destroy(); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        clock().reset();
        auto uiCooking = rt::make<Owner>();
        auto other = rt::make<Owner>();
        Journal journal;
        // The owner is passed once as a raw pointer and once as a shared one. Both forms must tie
        // the delay to the owner's life without extending it, or the "owner freed" case would
        // still run them.
        rt::delay(uiCooking.get(), 1500, [&journal] { journal.push_back("cooking complete"); });
        rt::delay(uiCooking, 2000, [&journal] { journal.push_back("second"); });
        rt::delay(other.get(), 1500, [&journal] { journal.push_back("other owner"); });
        c.end(uiCooking);
        ticks(90);
        EXPECT_EQ(journal, Journal{"other owner"});
    }
}

TEST_F(ClockTest, ADelayCallbackHoldingItsOwnerWeaklyDoesNotKeepItAlive) {
    auto uiCooking = rt::make<Owner>();
    std::weak_ptr<Owner> watch = uiCooking;
    bool ran = false;
    // A strong capture would form a hidden owner inside the clock and keep the object until the
    // delay ran. The flag alone would not prove the callback was skipped, since an expired pointer
    // leaves it false too.
    rt::delay(uiCooking.get(), 1500, [weak = watch, &ran] {
        if (auto o = weak.lock()) ran = true;
    });
    uiCooking.reset();
    EXPECT_TRUE(watch.expired()) << "neither the clock nor the callback keeps the owner";
    ticks(60);
    EXPECT_FALSE(ran);
}

TEST_F(ClockTest, CancellingFiredUnknownOrCancelledDelaysIsHarmless) {
    Journal journal;
    const auto fired = rt::delay(nullptr, 0, [&] { journal.push_back("fired"); });
    rt::delay(nullptr, 100, [&] { journal.push_back("kept"); });
    const auto cancelled = rt::delay(nullptr, 100, [&] { journal.push_back("cancelled"); });
    clock().tick();
    rt::cancelDelay(fired);
    rt::cancelDelay(cancelled);
    rt::cancelDelay(cancelled);
    rt::cancelDelay(0);
    rt::cancelDelay(987654321);
    // Null as an owner matches nothing, not "delays without an owner". The "kept" delay was booked
    // with a null owner and must still run.
    rt::cancelDelays(nullptr);
    ticks(5);
    EXPECT_EQ(journal, (Journal{"fired", "kept"}));
    EXPECT_EQ(clock().pendingDelays(), 0U);
}

TEST_F(ClockTest, TheClockDoesNotKeepATimerAlive) {
    auto timer = rt::make<rt::Timer>(6.0);
    int fired = 0;
    timer->addEventListener(rt::events::TIMER, rt::ListenerToken("t"), [&](rt::Event&) { ++fired; });
    timer->start();
    std::weak_ptr<rt::Timer> watch = timer;
    // This drops the last reference while a firing is booked. The clock has to notice that the
    // timer is gone and skip it.
    timer.reset();
    EXPECT_TRUE(watch.expired());
    ticks(3);
    EXPECT_EQ(fired, 0);
}

TEST_F(ClockTest, ATimerFreedOrDestroyedInItsOwnHandlerUnwindsSafely) {
    for (bool destroyFirst : {false, true}) {
        SCOPED_TRACE(destroyFirst ? "destroyed, then let go" : "let go");
        clock().reset();
        auto timer = rt::make<rt::Timer>(6.0);
        std::weak_ptr<rt::Timer> watch = timer;
        int fired = 0;
        // The handler gives up the last reference held by the test, and with it the timer that
        // owns this very lambda. Something in the firing has to hold the timer until the handler
        // returns; the event's target is used for the check because the local pointer is null by
        // then.
        timer->addEventListener(rt::events::TIMER, rt::ListenerToken("t"), [&](rt::Event& e) {
            ++fired;
            if (destroyFirst) timer->destroy();
            timer.reset();
            EXPECT_EQ(e.targetAs<rt::Timer>()->currentCount(), 1) << "still readable until the handler returns";
        });
        timer->start();
        ticks(3);
        EXPECT_EQ(fired, 1);
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(ClockTest, ADestroyedTimerStopsAndCannotStartAgain) {
    auto timer = rt::make<rt::Timer>(6.0);
    timer->start();
    clock().tick();
    // The first tick has already fired the timer, so the later comparison tells "did not go on"
    // apart from "never ran". Starting after destroy() is a silent no-op here and not an error.
    const int count = timer->currentCount();
    timer->destroy();
    EXPECT_FALSE(timer->running());
    timer->start();
    ticks(3);
    EXPECT_EQ(timer->currentCount(), count);
}

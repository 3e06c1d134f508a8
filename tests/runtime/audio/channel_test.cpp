// Plays, loops, stops, positions and completions of sound channels, all on the
// virtual clock, through the silent mixer of a headless run.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Clock.h"
#include "tests/support/RuntimeReset.h"

namespace {

// Plays steady tones through sound channels, steps the virtual clock by hand, and checks
// positions, completions and the mixer's log. A tick is 100 clock units and a millisecond is 3
// units, so 30 ticks make a second. Nothing advances except through `ticks`, which lets a test
// name the exact tick of a completion. The clock and the mixer are singletons, and the literal
// ticks and "#1" in the expected log lines need both to be fresh when a test starts; tests that
// loop over cases reset the runtime for each case.
class SoundChannels : public ::testing::Test {
protected:
    // A steady tone of `ms` milliseconds.
    static std::shared_ptr<rt::Sound> sound(double ms, const std::string& name = "sound_test") {
        // Every call builds data of its own, so a test that plays one sound several times keeps
        // the returned pointer. The length and the sample count come from the same `ms` and must
        // agree.
        auto data = std::make_shared<rt::SoundData>();
        data->name = name;
        data->lengthMs = ms;
        data->samples.assign(rt::SoundData::samplesFor(ms), 0.25F);
        return rt::make<rt::Sound>(std::move(data));
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) rt::Clock::instance().tick();
    }
    static std::int64_t tick() { return rt::Clock::instance().ticks(); }

    // Counts the channel's completions and notes the tick of the last.
    struct Completions {
        int count = 0;
        // Stays -1, which is no real tick, until a completion arrives.
        std::int64_t atTick = -1;
    };
    static std::shared_ptr<Completions> watch(const std::shared_ptr<rt::SoundChannel>& channel) {
        // The listener shares ownership of the counter and does not capture the channel, which
        // would make the channel hold a reference to itself. The channel is dereferenced here, so
        // it must not be null, as it is when `play` is refused.
        auto seen = std::make_shared<Completions>();
        channel->addEventListener(rt::events::SOUND_COMPLETE, rt::ListenerToken("watch"), [seen](rt::Event&) {
            ++seen->count;
            seen->atTick = rt::Clock::instance().ticks();
        });
        return seen;
    }
    static std::vector<std::string> newLog() {
        std::vector<std::string> lines;
        // Takes just the records added since the last call, so calling this and dropping the
        // result hides everything logged so far from the next check.
        for (const auto& record : rt::Mixer::instance().takeNewSoundLog()) lines.push_back(record.toString());
        return lines;
    }
};

// `loops` is the argument given to `play`, `plays` how often the sound should then run: 0 and -2
// both still give one play.
struct LoopCase {
    int loops;
    int plays;
};

class SoundLoops : public SoundChannels, public ::testing::WithParamInterface<LoopCase> {};

// 510 ms is 1530 clock units: a play ends between ticks, so the completion
// comes in the first tick after the end, and n plays end n lengths after the start.
TEST_P(SoundLoops, CompletesOnceAfterAllItsPlays) {
    const auto [loops, plays] = GetParam();
    auto channel = sound(510)->play(0, loops);
    ASSERT_NE(channel, nullptr);
    auto seen = watch(channel);
    // Rounds up to a whole tick: one play gives (1530 + 99) / 100 = 16, three give (4590 + 99) /
    // 100 = 46. Rounding each play up separately would give 48, so the three-play case also
    // catches drift between loops.
    const std::int64_t endTick = (plays * 1530 + 99) / 100;

    ticks(static_cast<int>(endTick) - 1);
    EXPECT_EQ(seen->count, 0);
    EXPECT_TRUE(channel->playing());

    ticks(1);
    EXPECT_EQ(seen->count, 1);
    EXPECT_EQ(seen->atTick, endTick);
    EXPECT_FALSE(channel->playing());
    // After the last play the position rests at the sound's length; it does not wrap to the start
    // as it does between loops.
    EXPECT_DOUBLE_EQ(channel->position(), 510);
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), 0);

    // Long enough for three more plays (46 ticks), so a second completion would show.
    ticks(200);
    EXPECT_EQ(seen->count, 1);
}

INSTANTIATE_TEST_SUITE_P(LoopCounts, SoundLoops,
                         ::testing::Values(LoopCase{0, 1}, LoopCase{1, 1}, LoopCase{3, 3}, LoopCase{-2, 1}));

TEST_F(SoundChannels, TheLargestLoopCountKeepsPlayingUntilStopped) {
    // INT_MAX plays of 3000 units come to about 6.4e12 units, which needs 64-bit arithmetic; a
    // wrapped end time could finish the channel early.
    auto channel = sound(1000)->play(0, INT_MAX);
    ASSERT_NE(channel, nullptr);
    auto seen = watch(channel);

    ticks(30 * 60 * 5);  // five minutes: 300 plays
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(seen->count, 0);
    EXPECT_DOUBLE_EQ(channel->position(), 0);  // a play has just begun

    ticks(15);
    EXPECT_DOUBLE_EQ(channel->position(), 500);

    channel->stop();
    ticks(300);
    EXPECT_EQ(seen->count, 0);
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), 0);
}

TEST_F(SoundChannels, TheThirtyThirdChannelIsRefusedAndNotLogged) {
    // No tick passes in this test, so every channel stays busy until it is stopped.
    auto click = sound(2000, "sound_menuPress");
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    for (int i = 0; i < rt::Mixer::kChannels; ++i) {
        channels.push_back(click->play());
        ASSERT_NE(channels.back(), nullptr) << "channel " << i;
    }
    (void)newLog();

    // The limit counts channels across the mixer, not per sound, so a different sound is refused
    // as well.
    EXPECT_EQ(click->play(), nullptr);
    EXPECT_EQ(sound(100, "sound_other")->play(), nullptr);
    EXPECT_TRUE(newLog().empty());

    // A stop frees the channel at once, without waiting for a tick.
    channels.front()->stop();
    EXPECT_NE(click->play(), nullptr);
}

// SoundsManager restarts its music from the music's completion handler, with
// every other channel busy: the finished channel is free by then.
TEST_F(SoundChannels, ACompletionHandlerCanPlayOnTheChannelItFreed) {
    auto music = sound(300, "music_menu");
    auto first = music->play();
    // Starts at 1 because the music already holds a channel. The returned pointers are dropped,
    // yet the channels stay busy, and a minute is far longer than the test runs.
    for (int i = 1; i < rt::Mixer::kChannels; ++i) ASSERT_NE(sound(60000)->play(), nullptr);
    std::shared_ptr<rt::SoundChannel> again;
    first->addEventListener(rt::events::SOUND_COMPLETE, rt::ListenerToken("restart"),
                            [&](rt::Event&) { again = music->play(); });

    // 300 ms is 900 units, so the music ends at tick 9. Were its channel still counted as busy
    // inside the handler, `play` would return null there.
    ticks(9);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->playing());
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), rt::Mixer::kChannels);
}

// Each way of silencing a channel before its end sends no completion.
TEST_F(SoundChannels, ASilencedChannelSendsNoCompletion) {
    const std::vector<std::pair<std::string, std::function<void(std::shared_ptr<rt::SoundChannel>&)>>> ways = {
        {"stop", [](auto& channel) { channel->stop(); }},
        {"stop twice",
         [](auto& channel) {
             channel->stop();
             channel->stop();
         }},
        {"destroy", [](auto& channel) { channel->destroy(); }},
        {"mixer reset", [](auto&) { rt::Mixer::instance().reset(); }},
    };
    for (const auto& [how, silence] : ways) {
        SCOPED_TRACE(how);
        // The cases share one clock and one mixer, so each needs a fresh start.
        test_support::resetRuntime();
        // Two plays of 500 ms would complete at tick 30; the silencing at tick 10 and the 60 ticks
        // after it go well past that.
        auto channel = sound(500)->play(0, 2);
        auto seen = watch(channel);
        ticks(10);
        silence(channel);
        EXPECT_FALSE(channel->playing());
        EXPECT_EQ(rt::Mixer::instance().busyChannels(), 0);
        ticks(60);
        EXPECT_EQ(seen->count, 0);
    }
}

TEST_F(SoundChannels, AStopKeepsThePositionAndIsLogged) {
    auto channel = sound(1000, "sound_fry")->play(0, 1);
    ticks(6);
    (void)newLog();
    channel->stop();
    ticks(30);
    // Six ticks are 600 units, or 200 ms; the 30 ticks after the stop add nothing.
    EXPECT_DOUBLE_EQ(channel->position(), 200);
    EXPECT_EQ(newLog(), std::vector<std::string>{"tick 6 stop sound_fry #1 at 200"});
}

struct PositionCase {
    double startMs;
    int ticks;
    double positionMs;
};

class SoundPositions : public SoundChannels, public ::testing::WithParamInterface<PositionCase> {};

// A 100 ms sound played 3 times: 3 ticks a play, each play from the start position.
TEST_P(SoundPositions, PositionAdvancesWithTicksAndWrapsAtEachLoop) {
    const auto [startMs, n, positionMs] = GetParam();
    auto channel = sound(100)->play(startMs, 3);
    ticks(n);
    EXPECT_NEAR(channel->position(), positionMs, 1e-9);
}

// At an exact loop boundary the new play counts: tick 3 gives 0, not 100. Tick 8 is two ticks into
// the third play, and from tick 9 on the position stays at the end.
INSTANTIATE_TEST_SUITE_P(
    FromStartAndFromWithin, SoundPositions,
    ::testing::Values(PositionCase{0, 0, 0}, PositionCase{0, 1, 100.0 / 3}, PositionCase{0, 2, 200.0 / 3},
                      PositionCase{0, 3, 0}, PositionCase{0, 4, 100.0 / 3}, PositionCase{0, 8, 200.0 / 3},
                      PositionCase{0, 9, 100}, PositionCase{0, 20, 100},
                      // from 40 ms a play lasts 60 ms (180 units): 100 units in, then 200 - 180 into the second
                      PositionCase{40, 0, 40}, PositionCase{40, 1, 40 + 100.0 / 3}, PositionCase{40, 2, 40 + 20.0 / 3},
                      // a start past the end is an empty play
                      PositionCase{5000, 0, 100}));

TEST_F(SoundChannels, AStartPastTheEndCompletesAtTheNextTick) {
    auto channel = sound(100)->play(5000, 3);
    // The play is empty, but its completion waits for the next tick instead of firing inside
    // `play`, so a listener added now still hears it.
    auto seen = watch(channel);
    ticks(1);
    EXPECT_EQ(seen->count, 1);
    EXPECT_EQ(seen->atTick, 1);
}

TEST_F(SoundChannels, PlaysAndVolumeChangesAreLoggedWithTheirTick) {
    auto channel = sound(1000, "music_game")->play(250, 1, 0.8);
    ticks(2);
    channel->setVolume(0.5);
    channel->setVolume(0.5);  // no change
    ticks(1);
    channel->setVolume(0.25);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
    EXPECT_EQ(newLog(),
              (std::vector<std::string>{"tick 0 play music_game #1 from 250 loops 1 volume 0.8",
                                        "tick 2 volume music_game #1 0.5", "tick 3 volume music_game #1 0.25"}));
    EXPECT_TRUE(newLog().empty());

    channel->stop();
    channel->setVolume(1);  // a silent channel changes nothing that sounds
    EXPECT_DOUBLE_EQ(channel->volume(), 1);
    // Three ticks are 100 ms, counted from the start position of 250.
    EXPECT_EQ(newLog(), std::vector<std::string>{"tick 3 stop music_game #1 at 350"});
    // `newLog` does not shorten the full log, which still holds the play, two volume changes and
    // the stop.
    EXPECT_EQ(rt::Mixer::instance().soundLog().size(), 4U);
}

TEST_F(SoundChannels, AnyNumberOfOneSoundPlayAtOnce) {
    auto slurry = sound(400, "sound_addSlurry");
    auto a = slurry->play();
    auto b = slurry->play();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    auto seenA = watch(a), seenB = watch(b);
    ticks(12);
    EXPECT_EQ(seenA->count, 1);
    EXPECT_EQ(seenB->count, 1);
}

TEST_F(SoundChannels, ADroppedChannelPlaysOnToItsEnd) {
    auto seen = std::make_shared<int>(0);
    {
        // This is the test's only pointer to the channel and it goes at the end of the block; the
        // counter lives on through the listener's own copy.
        auto channel = sound(200)->play();
        channel->addEventListener(rt::events::SOUND_COMPLETE, rt::ListenerToken("dropped"),
                                  [seen](rt::Event&) { ++*seen; });
    }
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), 1);
    ticks(6);
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), 0);
}

// Completions are delays on the clock: with a timer due at the same time, the
// one created first goes first.
TEST_F(SoundChannels, ACompletionAndATimerDueTogetherFireInCreationOrder) {
    for (const bool timerFirst : {true, false}) {
        SCOPED_TRACE(timerFirst ? "timer made first" : "sound played first");
        test_support::resetRuntime();
        std::vector<std::string> order;
        std::shared_ptr<rt::Timer> timer;
        const auto makeTimer = [&] {
            timer = rt::make<rt::Timer>(1000, 1);
            timer->addEventListener(rt::events::TIMER, rt::ListenerToken("t"),
                                    [&](rt::Event&) { order.push_back("timer"); });
            timer->start();
        };
        if (timerFirst) makeTimer();
        auto channel = sound(1000)->play();
        channel->addEventListener(rt::events::SOUND_COMPLETE, rt::ListenerToken("s"),
                                  [&](rt::Event&) { order.push_back("sound"); });
        if (!timerFirst) makeTimer();

        // Both are due at 3000 units, tick 30, so neither may have fired yet.
        ticks(29);
        EXPECT_TRUE(order.empty());
        ticks(1);
        EXPECT_EQ(order, timerFirst ? (std::vector<std::string>{"timer", "sound"})
                                    : (std::vector<std::string>{"sound", "timer"}));
    }
}

TEST_F(SoundChannels, ACompletionHandlerThatThrowsHasAlreadyFreedItsChannel) {
    auto channel = sound(100)->play();
    channel->addEventListener(rt::events::SOUND_COMPLETE, rt::ListenerToken("bad"),
                              [](rt::Event&) { throw rt::Error("faulty handler"); });
    // The error passes out of the clock's tick to the caller, so any cleanup left until after the
    // handlers would be skipped.
    EXPECT_THROW(ticks(3), rt::Error);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), 0);
}

}  // namespace

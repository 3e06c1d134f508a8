// Music and effects as the game plays them: one music channel that keeps its
// place, effects listed until they end, switches, fades, and missing names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/devutils/Attach.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "tests/support/AssetFolder.h"

namespace mirel {
namespace {

using Kind = rt::SoundLogRecord::Kind;

// Time moves only through ticks(), at 30 ticks to the second. With the lengths set below, sound_a
// lasts 30 ticks, sound_b 15, music_short 90 and music_long 600, and the tick counts in the tests
// follow from these.
class SoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Being static, the folder stays on disk until the program ends, beyond this function's
        // return, while one loaded library serves the whole suite.
        static test_support::AssetFolder folder;
        folder.write("sounds().json", R"({"sounds": {
          "sound_a": {"voices": [{"freq": 440, "duration": 50}], "length": 1000},
          "sound_b": {"voices": [{"freq": 660, "duration": 50}], "length": 500},
          "music_long": {"loop": true, "length": 20000, "voices": [{"freq": 220, "duration": 20000}]},
          "music_short": {"loop": true, "length": 3000, "voices": [{"freq": 330, "duration": 3000}]}
        }})");
        library = folder.load();
    }
    void SetUp() override {
        rt::setLogEcho(false);
        // Switches, volumes and the current music live in these singletons, so both are dropped
        // before and after each test, or a music switched off in one would stay off in the next.
        SoundsManager::resetInstance();
        PlaySounds::resetInstance();
        Attach::currentDomain = library;
    }
    void TearDown() override {
        SoundsManager::resetInstance();
        PlaySounds::resetInstance();
        Attach::currentDomain = nullptr;
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) rt::Clock::instance().tick();
    }
    // Copies the matching records in the order they were logged. A result taken earlier does not
    // grow with later ticks, so tests call this again after moving the clock.
    static std::vector<rt::SoundLogRecord> records(Kind kind, const std::string& sound) {
        std::vector<rt::SoundLogRecord> out;
        for (const auto& r : rt::Mixer::instance().soundLog())
            if (r.kind == kind && r.sound == sound) out.push_back(r);
        return out;
    }
    static std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& e : SoundsManager::instance()->playingSounds()) out.push_back(e.label);
        return out;
    }

    static inline std::shared_ptr<rt::AssetLibrary> library;
    // Fresh for each test: taken after SetUp() has dropped the last test's.
    PlaySounds& sounds() { return *PlaySounds::instance(); }
    SoundsManager& manager() { return *SoundsManager::instance(); }
};

// --- Music ---

TEST_F(SoundsTest, TheSameMusicAskedAgainKeepsSoundingAtItsPosition) {
    sounds().playMusic("music_long");
    ticks(60);  // 2 s in: from the main menu to the character select
    auto channel = manager().musicChannel();
    sounds().playMusic("music_long");
    EXPECT_EQ(manager().musicChannel(), channel);
    // 60 ticks at 30 a second are 2000 ms. The unchanged channel and the single play record show
    // that the second request started nothing.
    EXPECT_DOUBLE_EQ(channel->position(), 2000);
    EXPECT_EQ(records(Kind::Play, "music_long").size(), 1u);

    sounds().playMusic("music_short");  // another music replaces it from 0
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(manager().currentMusic_sc(), "music_short");
    sounds().playMusic("music_long");
    ASSERT_EQ(records(Kind::Play, "music_long").size(), 2u);
    // Coming back to a replaced music begins at 0, not at the 2000 ms it had reached. A position
    // is kept only across switching music off and on.
    EXPECT_EQ(records(Kind::Play, "music_long")[1].ms, 0);
}

TEST_F(SoundsTest, AMusicRepeatsFromTheStartUntilAnotherReplacesIt) {
    sounds().playMusic("music_short");
    // 270 ticks are 9 s, exactly three plays. The repeat that begins on the last of these ticks is
    // logged too, hence four records.
    ticks(90 * 3);  // three plays of 3 s
    const auto plays = records(Kind::Play, "music_short");
    ASSERT_EQ(plays.size(), 4u);
    for (const auto& p : plays) EXPECT_EQ(p.ms, 0);
    EXPECT_EQ(manager().currentMusic_sc(), "music_short");
}

TEST_F(SoundsTest, AMusicGivenACountOfPlaysEndsAfterTheLast) {
    // The last argument is the number of plays. At tick 90 the second one takes over, and at tick
    // 180 nothing follows it.
    manager().playMusic("music_short", 1, 2);
    ticks(90);
    EXPECT_EQ(manager().currentMusic_sc(), "music_short");
    ticks(90);
    EXPECT_EQ(records(Kind::Play, "music_short").size(), 2u);
    EXPECT_EQ(manager().currentMusic_sc(), std::nullopt);
    EXPECT_EQ(manager().currentMusicName(), "music_short");  // still current, so it can be asked again
}

TEST_F(SoundsTest, SwitchingMusicOffAndOnResumesWhereItStopped) {
    sounds().playMusic("music_long");
    ticks(360);  // 12 s
    manager().MusicEnable(false);
    EXPECT_EQ(manager().currentMusic_sc(), std::nullopt);
    EXPECT_EQ(manager().currentMusicName(), "music_long");
    // The second spent switched off must not count: the music resumes at 12000 ms, not 13000.
    ticks(30);
    manager().MusicEnable(true);
    const auto plays = records(Kind::Play, "music_long");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_DOUBLE_EQ(plays[1].ms, 12000);
    // From 12 s to the end at 20 s are 8 s, or 240 ticks, so the next repeat is logged on the last
    // of them.
    ticks(240);  // the resumed play ends at 20 s; the repeats go on from 0
    ASSERT_EQ(records(Kind::Play, "music_long").size(), 3u);
    EXPECT_EQ(records(Kind::Play, "music_long")[2].ms, 0);
}

TEST_F(SoundsTest, MusicAskedForWhileOffStartsFromZeroWhenSwitchedOn) {
    manager().MusicEnable(false);  // held off until the first mouse move
    sounds().playMusic("music_long");
    EXPECT_TRUE(records(Kind::Play, "music_long").empty());
    EXPECT_EQ(manager().currentMusicName(), "music_long");
    sounds().pauseMusic();  // nothing sounds: nothing to stop, the name stays
    EXPECT_EQ(manager().currentMusicName(), "music_long");
    manager().MusicEnable(true);
    const auto plays = records(Kind::Play, "music_long");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].ms, 0);
}

TEST_F(SoundsTest, PauseMusicOfTheFacadeStopsAndForgetsTheMusic) {
    sounds().playMusic("music_long");
    sounds().pauseMusic();
    // Unlike pausing while music is switched off, stopping a sounding music clears its name as
    // well, so the off and on below has nothing to bring back.
    EXPECT_EQ(manager().currentMusicName(), std::nullopt);
    EXPECT_EQ(records(Kind::Stop, "music_long").size(), 1u);
    manager().MusicEnable(false);
    manager().MusicEnable(true);  // no current music: nothing comes back
    EXPECT_EQ(records(Kind::Play, "music_long").size(), 1u);
}

// --- Effects ---

TEST_F(SoundsTest, LoopCountsZeroAndOnePlayOnceAndThreePlaysThreeTimes) {
    struct Case {
        int loops;
        int plays;
    };
    // A count of 0 means one play, as 1 does, and does not mean silence or endless repetition.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE("loops " + std::to_string(c.loops));
        sounds().playSound("sound_a", c.loops);
        // One tick before the end the effect must still be listed, and the next tick must remove
        // it. For three plays that is 89 ticks and then one more.
        ticks(30 * c.plays - 1);
        EXPECT_EQ(labels(), std::vector<std::string>{"sound_a"});
        ticks(1);
        EXPECT_TRUE(labels().empty());
        const auto plays = records(Kind::Play, "sound_a");
        // The log keeps the records of the earlier cases, so only the last one belongs to this
        // case.
        EXPECT_EQ(plays.back().loops, c.loops);
        EXPECT_EQ(plays.back().volume, 1);
    }
}

TEST_F(SoundsTest, PauseSoundStopsTheOlderOfTwoEffectsOfOneName) {
    sounds().playSound("sound_a");
    ticks(5);
    sounds().playSound("sound_a");
    sounds().playSound("sound_b");
    // The list is in starting order: the older sound_a at 0, the younger at 1, sound_b at 2. The
    // channel is taken before the pause because removing the older entry moves the younger to
    // index 0.
    auto younger = manager().playingSounds()[1].soundChannel;
    sounds().pauseSound("sound_a");
    const auto stops = records(Kind::Stop, "sound_a");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].play, 1u);
    EXPECT_EQ(labels(), (std::vector<std::string>{"sound_a", "sound_b"}));
    EXPECT_EQ(manager().playingSounds()[0].soundChannel, younger);
    EXPECT_TRUE(younger->playing());
    // The younger sound_a has had no ticks yet, so it needs its full 30; sound_b is over after 15.
    ticks(30);
    EXPECT_TRUE(labels().empty());
}

TEST_F(SoundsTest, SwitchingEffectsOffStopsEveryOneAndKeepsNewOnesSilentUntilOn) {
    sounds().playSound("sound_a");
    sounds().playSound("sound_b", SoundsManager::FOREVER);  // the boost
    manager().Enabled(false);
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(records(Kind::Stop, "sound_b").size(), 1u);
    sounds().playSound("sound_a");
    manager().overNewSound("sound_a", 1);
    manager().overOldSound("sound_a", 1);
    // The one record is from before the switch. All three ways of starting an effect are dropped
    // while effects are off, and switching on again does not make up for them, whereas music does
    // come back.
    EXPECT_EQ(records(Kind::Play, "sound_a").size(), 1u);
    manager().Enabled(true);
    EXPECT_TRUE(labels().empty());
    sounds().playSound("sound_a");
    EXPECT_EQ(labels(), std::vector<std::string>{"sound_a"});
}

TEST_F(SoundsTest, OverNewSoundDoesNotStartASecondCopyAndOverOldSoundRestarts) {
    manager().overNewSound("sound_a", 1);
    manager().overNewSound("sound_a", 1);
    EXPECT_EQ(records(Kind::Play, "sound_a").size(), 1u);
    // The old copy is stopped before the new one starts, so there are two plays in the log but
    // still one entry in the list.
    manager().overOldSound("sound_a", 1);
    EXPECT_EQ(records(Kind::Stop, "sound_a").size(), 1u);
    EXPECT_EQ(records(Kind::Play, "sound_a").size(), 2u);
    EXPECT_EQ(labels(), std::vector<std::string>{"sound_a"});
}

TEST_F(SoundsTest, StopAllSoundEmptiesTheListAndEffectVolumeReachesEveryOne) {
    sounds().playSound("sound_a");
    sounds().playSound("sound_b");
    manager().ValueSound(0.5);
    // The new volume must reach channels that are already sounding, not only effects started
    // later.
    for (const auto& e : manager().playingSounds()) EXPECT_EQ(e.soundChannel->volume(), 0.5);
    sounds().stopAllSound();
    EXPECT_TRUE(labels().empty());
    // An empty list alone would not prove silence, so the mixer is asked as well whether a channel
    // is still in use.
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), 0);
}

// --- Fades ---

TEST_F(SoundsTest, AFadeOutStepsDownOnTheVirtualClockThenForgetsTheMusic) {
    sounds().playMusic("music_long");
    manager().fadeOutMusic();
    // 100 ms divided by 6 ms is 16.7, and only whole steps count, so the volume has dropped
    // sixteen times.
    ticks(3);  // 100 ms: sixteen steps of a 6 ms timer
    ASSERT_NE(manager().musicChannel(), nullptr);
    EXPECT_NEAR(manager().musicChannel()->volume(), 1 - 16 * SoundsManager::VALUE_FADE, 1e-9);
    // Eight ticks in all are about 267 ms and ten are about 333 ms, which puts the end of the fade
    // between the two.
    ticks(5);
    EXPECT_NE(manager().musicChannel(), nullptr);
    ticks(2);  // about 300 ms in all
    EXPECT_EQ(manager().musicChannel(), nullptr);
    EXPECT_EQ(manager().currentMusicName(), std::nullopt);
    EXPECT_FALSE(manager().fading());
}

TEST_F(SoundsTest, AFadeInAfterASoundingMusicFadesItOutFirstThenRisesFromSilence) {
    sounds().playMusic("music_long");
    manager().fadeInMusic("music_short");
    // Ten ticks are about 333 ms, enough for the old music to fade out completely. Only then is
    // the new one started, at volume 0.
    ticks(10);
    EXPECT_EQ(records(Kind::Stop, "music_long").size(), 1u);
    const auto plays = records(Kind::Play, "music_short");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].volume, 0);
    ticks(20);
    EXPECT_EQ(manager().musicChannel()->volume(), 1);
    EXPECT_FALSE(manager().fading());
    EXPECT_EQ(manager().currentMusic_sc(), "music_short");
}

TEST_F(SoundsTest, AFadeInOverSilenceStartsAtThreeTenthsAndStopsAtTheMusicVolume) {
    manager().ValueMusic(0.5);
    manager().fadeInMusic("music_short");
    // With no music to fade out first, the new one starts at once and already at 0.3, so the
    // record exists before any tick.
    EXPECT_EQ(records(Kind::Play, "music_short")[0].volume, 0.3);
    ticks(2);
    EXPECT_GT(manager().musicChannel()->volume(), 0.3);
    ticks(3);
    // The rise ends exactly at the set music volume of 0.5; it neither overshoots nor goes on to
    // 1.
    EXPECT_EQ(manager().musicChannel()->volume(), 0.5);
    EXPECT_FALSE(manager().fading());
}

TEST_F(SoundsTest, AFadeAtVolumeZeroEndsAtOnce) {
    sounds().playMusic("music_long");
    manager().ValueMusic(0);
    // No tick is run in this test: at volume 0 there is nothing to step through, so each fade has
    // to finish inside the call itself.
    manager().fadeOutMusic();
    EXPECT_FALSE(manager().fading());
    EXPECT_EQ(manager().musicChannel(), nullptr);
    EXPECT_EQ(manager().currentMusicName(), std::nullopt);

    manager().fadeInMusic("music_short");
    EXPECT_FALSE(manager().fading());
    ASSERT_NE(manager().musicChannel(), nullptr);
    // A fade in at volume 0 still leaves the music playing, only silently, so raising the volume
    // later has a channel to act on.
    EXPECT_EQ(manager().musicChannel()->volume(), 0);

    manager().fadeInMusic("music_long");  // out and in again, both at once
    EXPECT_FALSE(manager().fading());
    EXPECT_EQ(manager().currentMusic_sc(), "music_long");
}

// --- Names the library lacks ---

TEST_F(SoundsTest, AMissingSoundNameIsLoggedAsAnErrorAndPlaysNothing) {
    EXPECT_NO_THROW(sounds().playSound("sound_nothing"));
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(rt::takeNewLog(), std::vector<std::string>{"|error|no sound in the library named sound_nothing"});

    EXPECT_NO_THROW(sounds().playMusic("music_nothing"));
    EXPECT_EQ(manager().currentMusic_sc(), std::nullopt);
    // The name stays current although nothing sounds, just as for music that is switched off.
    EXPECT_EQ(manager().currentMusicName(), "music_nothing");
    // Only the second message is expected, because takeNewLog() hands out each line once and the
    // first was taken above.
    EXPECT_EQ(rt::takeNewLog(), std::vector<std::string>{"|error|no sound in the library named music_nothing"});
    EXPECT_TRUE(rt::Mixer::instance().soundLog().empty());
}

}  // namespace
}  // namespace mirel

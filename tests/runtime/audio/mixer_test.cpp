// What the window host's audio callback pulls from the mixer, also while a
// sound's PCM is still being rendered.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/audio/LazyPcm.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/Synth.h"
#include "runtime/core/Clock.h"

namespace {

class MixerOutput : public ::testing::Test {
protected:
    void SetUp() override { rt::Mixer::instance().setSilent(false); }

    static std::shared_ptr<rt::Sound> steady(float level, double ms = 1000) {
        auto data = std::make_shared<rt::SoundData>();
        data->name = "steady";
        data->lengthMs = ms;
        data->samples.assign(rt::SoundData::samplesFor(ms), level);
        return rt::make<rt::Sound>(std::move(data));
    }
    // A 300 ms rising saw, different at every sample, its PCM not rendered yet.
    static std::shared_ptr<rt::SoundData> pending(const char* name) {
        auto data = std::make_shared<rt::SoundData>();
        const auto recipe = rt::Synth::read(nlohmann::json::parse(
            R"({"voices": [{"wave": "saw", "freq": 200, "freqEnd": 900, "duration": 300, "attack": 0, "release": 0}]})"));
        data->name = name;
        data->lengthMs = recipe.lengthMs();
        data->lazy = std::make_shared<rt::LazyPcm>(recipe);
        return data;
    }
    static std::vector<float> left(std::size_t n) {
        const auto out = frames(n);
        std::vector<float> side;
        for (std::size_t i = 0; i < n; ++i) side.push_back(out[2 * i]);
        return side;
    }
    // One mix of n frames, into a buffer holding garbage, so every value must be written.
    static std::vector<float> frames(std::size_t n) {
        std::vector<float> out(n * rt::Mixer::kOutputChannels, 7.0F);
        rt::Mixer::instance().mix(out.data(), n);
        return out;
    }
};

TEST_F(MixerOutput, ChannelsAreSummedAtTheirVolumesIntoBothSides) {
    auto a = steady(0.25F)->play();
    auto b = steady(0.5F)->play(0, 0, 0.5);
    const auto out = frames(64);
    for (float sample : out) EXPECT_FLOAT_EQ(sample, 0.5F);
}

TEST_F(MixerOutput, TheSumIsClippedToFullScale) {
    std::vector<std::shared_ptr<rt::SoundChannel>> loud, quiet;
    for (int i = 0; i < 3; ++i) loud.push_back(steady(0.6F)->play());
    auto out = frames(16);
    for (float sample : out) EXPECT_FLOAT_EQ(sample, 1.0F);

    for (auto& channel : loud) channel->stop();
    for (int i = 0; i < 3; ++i) quiet.push_back(steady(-0.6F)->play());
    out = frames(16);
    for (float sample : out) EXPECT_FLOAT_EQ(sample, -1.0F);
}

TEST_F(MixerOutput, AVolumeChangeIsHeardAfterARampOverOneBuffer) {
    auto channel = steady(0.5F)->play();
    channel->setVolume(0);
    const auto ramp = frames(100);
    EXPECT_GT(ramp[0], 0.0F);
    EXPECT_NEAR(ramp[2 * 99], 0.0F, 1e-6);
    for (float sample : frames(16)) EXPECT_FLOAT_EQ(sample, 0.0F);
}

TEST_F(MixerOutput, SilenceInSilentModeAndAfterAStop) {
    auto channel = steady(0.5F)->play();
    rt::Mixer::instance().setSilent(true);
    for (float sample : frames(32)) EXPECT_EQ(sample, 0.0F);

    rt::Mixer::instance().setSilent(false);
    channel->stop();
    for (float sample : frames(32)) EXPECT_EQ(sample, 0.0F);
}

// 10 ms is 441 samples: a second of output takes a hundred loops of it, each
// from the start position; a play once stops after its samples.
TEST_F(MixerOutput, LoopsRepeatThePcmFromTheStartPositionOnly) {
    auto data = std::make_shared<rt::SoundData>();
    data->lengthMs = 10;
    data->samples.assign(441, 0.25F);
    for (std::size_t i = 0; i < 221; ++i) data->samples[i] = 0.75F;  // the first 5 ms are louder
    auto sound = rt::make<rt::Sound>(data);

    auto looped = sound->play(5, INT_MAX);
    auto out = frames(44100);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], 0.25F) << "frame " << i / 2;
    looped->stop();

    auto once = sound->play();
    out = frames(1000);
    EXPECT_FLOAT_EQ(out[0], 0.75F);
    EXPECT_FLOAT_EQ(out[2 * 440], 0.25F);
    EXPECT_FLOAT_EQ(out[2 * 441], 0.0F);
    EXPECT_FLOAT_EQ(out[2 * 999], 0.0F);
}

TEST_F(MixerOutput, APlayAskedForBeforeItsPcmWaitsThenStartsFromItsStartAndHoldsBackLaterOnes) {
    const auto data = pending("sound_rise");
    auto rise = rt::make<rt::Sound>(data)->play(100);  // from 100 ms in
    ASSERT_TRUE(rise);
    auto after = steady(0.25F)->play();  // asked for later, its PCM at hand
    ASSERT_TRUE(after);

    // Nothing is heard while the first one's PCM is missing, not even the second.
    for (int buffer = 0; buffer < 3; ++buffer)
        for (float sample : left(256)) EXPECT_EQ(sample, 0.0F);
    for (int tick = 0; tick < 3; ++tick) rt::Clock::instance().tick();  // the clock goes on as usual
    EXPECT_NEAR(rise->position(), 200, 0.01);

    data->lazy->render();
    ASSERT_TRUE(data->pcm());
    const std::vector<float>& pcm = *data->pcm();
    const std::size_t first = rt::SoundData::samplesFor(100);
    const auto out = left(512);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_FLOAT_EQ(out[i], std::clamp(pcm[first + i] + 0.25F, -1.0F, 1.0F)) << "sample " << i;
}

TEST_F(MixerOutput, AStopWhileWaitingSilencesIt) {
    const auto data = pending("sound_rise");
    auto rise = rt::make<rt::Sound>(data)->play();
    rise->stop();
    data->lazy->render();
    for (float sample : left(256)) EXPECT_EQ(sample, 0.0F);
    EXPECT_EQ(rt::Mixer::instance().busyChannels(), 0);
}

TEST_F(MixerOutput, APlayOfPcmNobodyQueuedHasTheWorkerRenderItAndIsHeardFromItsStart) {
    const auto data = pending("sound_rise");  // as the music is: not queued at load
    auto rise = rt::make<rt::Sound>(data)->play();
    ASSERT_TRUE(rise);
    rt::SoundRenderer::instance().finish();
    ASSERT_TRUE(data->pcm());
    const std::vector<float>& pcm = *data->pcm();
    const auto out = left(512);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], pcm[i]) << "sample " << i;
}

TEST_F(MixerOutput, ThePcmRenderedLaterIsTheOneRenderedAtOnce) {
    const auto recipe = nlohmann::json::parse(R"({"loop": true, "tempo": 240, "sequences": [
        {"instrument": {"wave": "triangle", "release": 300}, "notes": [["C5", 1], ["G4", 1]]}]})");
    auto lazy = std::make_shared<rt::LazyPcm>(rt::Synth::read(recipe));
    rt::SoundRenderer::instance().add(lazy);
    rt::SoundRenderer::instance().finish();  // the worker renders what was queued
    ASSERT_TRUE(lazy->pcm());
    EXPECT_EQ(*lazy->pcm(), rt::Synth::render(recipe).samples);
    EXPECT_EQ(lazy->pcm()->size(), lazy->sampleCount());
}

}  // namespace

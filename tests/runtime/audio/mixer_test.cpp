// What the window host's audio callback pulls from the mixer.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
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

}  // namespace

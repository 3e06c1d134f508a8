// The window host plays its sounds through SDL's audio device: here SDL's disk
// driver, which writes what it is given to a file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/Synth.h"
#include "tests/runtime/window/WindowFixture.h"

namespace {

class DiskAudio : public windowtest::WindowTest {
protected:
    void SetUp() override {
        audioDriver_ = "disk";
        WindowTest::SetUp();
        setenv("SDL_DISKAUDIOFILE", (dir_ / "audio.raw").c_str(), 1);
    }
    void TearDown() override {
        WindowTest::TearDown();
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // The written stream: interleaved stereo float at 44100 Hz.
    [[nodiscard]] std::vector<float> written() const {
        std::ifstream in(dir_ / "audio.raw", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
};

TEST_F(DiskAudio, ASoundRecipePlayedThroughTheWindowHostReachesTheDeviceAtItsFullLength) {
    // Half a second of a square wave, cut at its nominal length.
    const auto recipe = nlohmann::json::parse(R"({"length": 500,
        "voices": [{"wave": "square", "freq": 440, "duration": 600, "attack": 1, "volume": 0.5}]})");
    auto data = std::make_shared<rt::SoundData>(rt::Synth::render(recipe));
    data->name = "test_square";

    // 24 ticks: 0.8 s of wall time, the sound and some silence after it.
    open(660, 480, 24);
    ASSERT_TRUE(host().audioOpen()) << "the disk audio driver did not open";
    EXPECT_FALSE(rt::Mixer::instance().silent());
    std::shared_ptr<rt::SoundChannel> channel;
    bool completed = false;
    host().start([&](rt::Stage&) {
        channel = rt::make<rt::Sound>(data)->play();
        channel->addEventListener(rt::events::SOUND_COMPLETE, rt::ListenerToken("complete"),
                                  [&](rt::Event&) { completed = true; });
    });
    host().run();  // ends with the device closed
    EXPECT_TRUE(completed);
    EXPECT_TRUE(rt::Mixer::instance().silent());

    const std::vector<float> samples = written();
    ASSERT_GT(samples.size(), 2u * 44100 / 2) << "less than half a second was written";
    std::size_t first = samples.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) > 1e-3f) {
            first = std::min(first, i / 2);
            last = i / 2;
        }
    ASSERT_LT(first, samples.size()) << "only silence was written";
    const double heardMs = static_cast<double>(last - first + 1) * 1000.0 / 44100.0;
    EXPECT_NEAR(heardMs, 500, 6) << "frames " << first << " to " << last;
    // Both channels carry it, at the recipe's level.
    float loudest = 0;
    for (std::size_t i = 2 * first; i <= 2 * last + 1; ++i) loudest = std::max(loudest, std::fabs(samples[i]));
    EXPECT_NEAR(loudest, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(samples[2 * (first + 1000)], samples[2 * (first + 1000) + 1]);
}

}  // namespace

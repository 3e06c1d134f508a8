#pragma once
// A rendered sound: mono 32-bit float PCM at 44100 Hz, samples in [-1, 1], and
// its nominal length. A play lasts the nominal length on the virtual clock; the
// PCM holds exactly that many samples (rounded to the nearest sample).
#include <cstddef>
#include <string>
#include <vector>

namespace rt {

struct SoundData {
    static constexpr int kSampleRate = 44100;

    std::string name;            // the sound's class name, shown in the sound log
    std::vector<float> samples;  // mono, kSampleRate a second
    double lengthMs = 0;         // nominal length
    bool loop = false;           // authored as a seamless loop (music)

    // Samples in `ms` of sound, rounded to the nearest sample.
    [[nodiscard]] static std::size_t samplesFor(double ms);
};

}  // namespace rt

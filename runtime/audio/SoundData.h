#pragma once
// A sound's PCM: mono 32-bit float at 44100 Hz, samples in [-1, 1], and its
// nominal length. A play lasts the nominal length on the virtual clock; the
// PCM holds exactly that many samples (rounded to the nearest sample).
//
// The PCM is either there from the start (`samples`) or, for the asset
// library's sounds, rendered on first need from the checked recipe (`lazy`):
// a silent run never renders it, and the window host renders it off the main
// thread, so the game starts without waiting for its music.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class LazyPcm;

struct SoundData {
    static constexpr int kSampleRate = 44100;

    std::string name;               // the sound's class name, shown in the sound log
    std::vector<float> samples;     // mono, kSampleRate a second; empty while `lazy` is set
    double lengthMs = 0;            // nominal length
    bool loop = false;              // authored as a seamless loop (music)
    std::shared_ptr<LazyPcm> lazy;  // set for PCM rendered on first need

    // The PCM, or null while it is still to be rendered. Any thread.
    [[nodiscard]] const std::vector<float>* pcm() const;
    // Samples the PCM holds, or will hold once rendered.
    [[nodiscard]] std::size_t sampleCount() const;

    // Samples in `ms` of sound, rounded to the nearest sample.
    [[nodiscard]] static std::size_t samplesFor(double ms);
};

}  // namespace rt

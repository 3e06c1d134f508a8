#pragma once
// The mixer: 32 channels, one mixer per run.
//
// The main thread starts, stops and changes channels; the window host's audio
// callback pulls mixed PCM with mix(), possibly on the audio thread. Only the
// voices (PCM, cursor, plays left, volume) are shared between the two, behind
// one mutex held briefly on either side; the audio thread never frees PCM.
//
// A play whose PCM is still being rendered waits for it and then starts from
// its start position; it holds back the plays asked for after it, so sounds
// are heard in the order they were asked for. Its time on the virtual clock
// runs as usual.
//
// Silent mode (the default, for headless runs) renders nothing, keeps the same
// timing on the virtual clock and keeps a log of plays, stops and volume
// changes with their tick. The window host turns it off once its audio device
// is open.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/audio/SoundData.h"

namespace rt {

class SoundChannel;

// One line of the sound log.
struct SoundLogRecord {
    enum class Kind { Play, Stop, Volume };
    std::int64_t tick = 0;  // ticks since the start
    Kind kind = Kind::Play;
    std::string sound;       // the sound's class name
    std::uint64_t play = 0;  // the play's number, counting from 1, to match stops and volumes to plays
    double ms = 0;           // play: the start position; stop, volume: the position then
    int loops = 0;           // play: the loop count as asked
    double volume = 0;       // the channel's volume (for a volume record, the new one)

    // "tick 3 play sound_menuPress #1 from 0 loops 1 volume 1",
    // "tick 9 volume sound_menuPress #1 0.5", "tick 12 stop sound_menuPress #1 at 300".
    [[nodiscard]] std::string toString() const;
};

class Mixer {
public:
    static constexpr int kChannels = 32;
    static constexpr int kSampleRate = SoundData::kSampleRate;
    static constexpr int kOutputChannels = 2;  // mix() writes interleaved stereo

    static Mixer& instance();

    // Writes `frames` frames of interleaved stereo float (2 * frames values) at
    // 44100 Hz: the playing channels summed at their volumes, clipped to [-1, 1].
    // Silence in silent mode. Safe to call from the audio thread.
    void mix(float* out, std::size_t frames);

    // Leaving silent mode puts the sounds playing, still to render, at the
    // front of the renderer's queue (SoundRenderer, which the window host starts).
    void setSilent(bool silent);
    [[nodiscard]] bool silent() const { return silent_.load(); }

    // Mixer channels in use.
    [[nodiscard]] int busyChannels() const;

    // The sound log (silent mode only; main thread): every record since the
    // start or the last reset(), and those since the last takeNewSoundLog().
    [[nodiscard]] const std::vector<SoundLogRecord>& soundLog() const { return log_; }
    [[nodiscard]] std::vector<SoundLogRecord> takeNewSoundLog();
    // Lets go of the records takeNewSoundLog() has returned: soundLog() then
    // holds only those not taken yet.
    void forgetTakenSoundLog();

    // Silences every channel without completions, forgets the log and the play
    // numbers, and goes back to silent mode (tests, a new run).
    void reset();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

private:
    friend class SoundChannel;
    Mixer() = default;

    // Main-thread side, for SoundChannel.
    int claim(const std::shared_ptr<SoundChannel>& channel, std::size_t firstSample, std::uint32_t plays, float volume);
    // Frees a mixer channel. With `letTailPlay` (a play that ended on the clock)
    // the device still plays the rest of the current play, which it is usually
    // a buffer behind on; a new claim takes such a slot only when no other is free.
    void release(int slot, bool letTailPlay = false);
    void setVoiceVolume(int slot, float volume);
    // Adds a record in silent mode; `ms` is the start position for a play, else the position.
    void record(SoundLogRecord::Kind kind, const SoundChannel& channel, double ms);
    std::uint64_t nextPlay() { return ++plays_; }

    // Shared with the audio thread, guarded by mutex_.
    struct Voice {
        std::shared_ptr<const SoundData> data;    // null when the channel is free
        const std::vector<float>* pcm = nullptr;  // null until the PCM is rendered
        std::uint64_t order = 0;                  // the claim's number: plays start in this order
        bool started = false;                     // heard from the first mix that had its PCM
        std::size_t first = 0;                    // sample each play starts from
        std::size_t cursor = 0;                   // next sample to play
        std::uint32_t playsLeft = 0;              // this one included; 0 once the PCM is over
        float volume = 1;
        float heard = 1;  // volume at the end of the last mix, ramped towards `volume`
    };
    mutable std::mutex mutex_;
    std::array<Voice, kChannels> voices_;
    std::atomic<bool> silent_{true};
    std::uint64_t claims_ = 0;  // guarded by mutex_

    // Main thread only.
    std::array<std::shared_ptr<SoundChannel>, kChannels> channels_;  // the playing channels, kept alive
    std::vector<SoundLogRecord> log_;
    std::size_t logTaken_ = 0;
    std::uint64_t plays_ = 0;
};

}  // namespace rt

#pragma once
// Sounds and their playing channels.
//
// A Sound is a light object over shared, already rendered PCM: the asset library
// makes a new one per request, and any number of them (of one name or not) play
// at once, each on its own channel.
//
// Timing lives on the virtual clock, not in the audio device: a play of n loops
// ends n lengths after it started, its completion is a one-shot delay owned by
// the channel (so it fires in step (1) of the first tick at or after the end,
// ordered with timers by due time, then creation order), and position() is
// computed from the clock. The mixer plays the PCM alongside.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/audio/SoundData.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

class SoundChannel;

class Sound : public Object {
public:
    // Throws ArgumentError when data is null.
    explicit Sound(std::shared_ptr<const SoundData> data);

    // Starts a play `startMs` into the sound. loops 0 and 1 play once, n plays n
    // times back to back, each from startMs, with one completion after the last.
    // Returns none, and sounds and logs nothing, when all the mixer's channels
    // are busy. Never throws: a negative or non-finite startMs or volume counts
    // as 0, a start at or past the end makes an empty play that completes at the
    // next tick.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1);
    // Says the sound will be played soon: PCM still to render is queued on the
    // window's sound worker, so the play finds it ready. Does nothing in a
    // silent run, where the worker never starts.
    void prepare() const;

    [[nodiscard]] double length() const { return data_->lengthMs; }
    [[nodiscard]] const std::string& name() const { return data_->name; }
    [[nodiscard]] const std::shared_ptr<const SoundData>& data() const { return data_; }

private:
    std::shared_ptr<const SoundData> data_;
};

// One play of a sound. Dispatches events::SOUND_COMPLETE ("sound-complete")
// after its last loop; the mixer holds it until then, so dropping the pointer
// does not silence it.
class SoundChannel : public EventDispatcher {
public:
    // Made by Sound::play; a channel made otherwise never plays.
    SoundChannel(std::shared_ptr<const SoundData> data, double startMs, int loops, double volume);

    // Silences the channel and frees its mixer channel; no completion follows.
    // Harmless once stopped or complete.
    void stop();
    // Ms from the sound's beginning within the current play (a play from 12000
    // reads 12000 at its start); wraps back to the start position at each loop,
    // frozen at a stop, the end position once the last play is over.
    [[nodiscard]] double position() const;
    [[nodiscard]] double volume() const { return volume_; }
    // Takes effect at once, also while playing (a non-finite or negative value counts as 0).
    void setVolume(double volume);
    // True from play to the completion or stop.
    [[nodiscard]] bool playing() const { return slot_ >= 0; }
    [[nodiscard]] const std::string& soundName() const { return data_->name; }
    // Stops the channel, then tears it down.
    void destroy() override;

private:
    friend class Sound;
    friend class Mixer;
    // Claims a mixer channel and books the completion; false when all are busy.
    bool start();
    // The last play has ended: frees the mixer channel, then dispatches the completion.
    void complete();
    // Forgets the mixer channel and the booked completion (no event, no log).
    void detach(Units elapsedNow);
    [[nodiscard]] Units elapsed() const;

    std::shared_ptr<const SoundData> data_;
    Units startUnits_;  // where each play begins, from the sound's beginning
    Units playUnits_;   // one play, from startUnits_ to the end; 0 for a start at or past the end
    int loops_;         // as asked, for the log
    std::uint32_t plays_;
    Units totalUnits_;  // all plays; saturated far in the future, so the count never overflows
    double volume_;
    Units startedAt_ = 0;           // clock time of the first play's start
    Units frozenElapsed_ = 0;       // time played when stopped or complete (read while not playing)
    int slot_ = -1;                 // the mixer channel while playing, else -1
    std::uint64_t serial_ = 0;      // the play's number in the sound log
    std::uint64_t completion_ = 0;  // the booked delay
};

}  // namespace rt

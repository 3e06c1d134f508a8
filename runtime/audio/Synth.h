#pragma once
// The synthesiser: reads a sound recipe (JSON) and renders it to PCM.
//
// ---------------------------------------------------------------------------
// SOUND RECIPES
//
// A recipe is one JSON object. Times are in ms, pitches in Hz or note names,
// levels are plain gains (1 = full). Every field but those marked required has
// the default shown. Unknown fields are refused, so a typo never goes unheard.
//
//   {
//     "voices":    [VOICE, ...],     single sounds placed in time
//     "sequences": [SEQUENCE, ...],  note lists, for music
//                                    (at least one voice or sequence in all)
//     "length": <ms>,    the nominal length; default: see LENGTH
//     "loop": false,     true for music: authored as a seamless loop
//     "tempo": 120,      beats a minute, the default of every sequence
//     "volume": 1        master gain, 0..16
//   }
//
// VOICE — one sound:
//   "wave": "sine"      "sine", "square", "triangle", "saw" or "noise"
//   "freq": <Hz>        pitch, 1..20000, or instead
//   "note": "A4"        a note name (C D E F G A B, then # or b, then the
//                       octave: "C4" is middle C, "A4" 440 Hz, "Bb2", "F#5") or a
//                       MIDI number 0..127 (60 = "C4").
//                       Required, except for noise: plain noise is white; noise
//                       with a pitch is redrawn that many times a second (low
//                       pitches rumble, high ones hiss).
//   "freqEnd" / "noteEnd"  glide: the pitch moves evenly (in semitones) to this
//                       one over "duration" and stays there for the release
//   "start": 0          when the voice begins, from the sound's beginning
//                       (this and every other time: 0..600000)
//   "duration"          required, > 0: how long it is held; the release follows
//   "attack": 2, "decay": 0, "sustain": 1, "release": 10
//                       the envelope: rises linearly to 1 over "attack", falls
//                       to the "sustain" level (0..1) over "decay", holds, and
//                       falls to silence over "release" after "duration"; decay
//                       and release fall fast at first, like a struck thing
//   "volume": 1         gain, 0..16
//   "duty": 0.5         square only: the pulse width, 0.05..0.95 (0.1 is nasal)
//   "partials": [[1, 1]]  the wave sounded at several multiples of the pitch,
//                       [[ratio, gain], ...] (up to 32; ratio 0..64, gain 0..16):
//                       bells, glockenspiels, organs. Not for noise.
//   "lowpass" / "highpass": <Hz>  a 12 dB/octave filter at that cutoff, 10..20000;
//   "lowpassEnd" / "highpassEnd": <Hz>  the cutoff sweeps there over "duration"
//   "q": 0.707          filter resonance, 0.1..20 (both filters)
//   "vibrato": {"rate": <Hz>, "depth": <cents>}    pitch wobble (rate 0.1..100,
//                       depth 0..2400)
//   "tremolo": {"rate": <Hz>, "depth": 0..1, "wave": "sine"}   volume wobble;
//                       "wave": "random" jumps to a random level "rate" times a
//                       second: crackle, rattle, bubbling (rate 0.1..1000)
//   "repeat": {"count": <n>, "every": <ms>}  the voice n times (1..10000), each
//                       "every" ms after the last: rattles, ringing, ticking
//
// SEQUENCE — notes one after another, for music:
//   "notes"             required: [[PITCH, beats], [PITCH, beats, velocity], ...]
//                       PITCH is a note name, a MIDI number, "rest" (or "r"), or a
//                       list of notes for a chord; beats > 0 (up to 1000);
//                       velocity 0..1 (default 1), a gain on the instrument's volume
//   "instrument": {}    a VOICE without "freq", "note", "freqEnd", "noteEnd",
//                       "start", "duration" and "repeat": the sound of each note
//   "tempo"             beats a minute, 1..1000 (default: the recipe's)
//   "start": 0          when the first note begins
//   "gate": 0.9         part of each note's beats it is held, 0 < gate <= 2
//                       (under 0.5 is staccato, pizzicato; over 1 overlaps)
//   "transpose": 0      semitones, -48..48
//   "repeat": 1         times the notes play back to back, 1..1000
//
// LENGTH — what a play lasts on the virtual clock, and the PCM's length:
//   "length" when given (> 0, at most 600000 = 10 min); otherwise the end of the
//   last release, or for a loop the end of the last note's beats or voice's
//   duration. A loop's sound past its length (release tails) is folded back
//   over its start, so the seam is seamless and the music may restart at once;
//   any other sound past a given length is cut with a 5 ms fade. Every voice
//   and sequence must end within 10 minutes, and all of them together may not
//   sound longer than an hour.
//
// EXAMPLES
//   click:   {"voices": [{"wave": "noise", "duration": 4, "release": 6, "highpass": 2000, "volume": 0.4},
//                        {"freq": 900, "freqEnd": 500, "duration": 10, "release": 15, "volume": 0.5}]}
//   bell:    {"voices": [{"note": "A5", "duration": 5, "release": 1800, "volume": 0.4,
//                         "partials": [[1, 1], [2.76, 0.5], [5.4, 0.25], [8.93, 0.12]]}]}
//   sizzle:  {"voices": [{"wave": "noise", "duration": 850, "attack": 40, "release": 120, "highpass": 3000,
//                         "volume": 0.35, "tremolo": {"rate": 60, "depth": 0.8, "wave": "random"}}]}
//   whoosh:  {"voices": [{"wave": "noise", "duration": 350, "attack": 200, "release": 250,
//                         "lowpass": 300, "lowpassEnd": 4000, "q": 2, "volume": 0.6}]}
//   a tune:  {"loop": true, "tempo": 132, "sequences": [
//              {"instrument": {"wave": "triangle", "decay": 200, "sustain": 0.3, "volume": 0.3},
//               "notes": [["C5", 1], ["E5", 1], ["G5", 1], [["C5", "E5"], 1]], "repeat": 4},
//              {"instrument": {"wave": "sine", "volume": 0.3}, "gate": 0.5, "repeat": 4,
//               "notes": [["C3", 2], ["G2", 2]]}]}
//
// A malformed recipe is refused with rt::Error naming the field and the fault,
// as in: voices[2].wave: unknown waveform "sinus" (sine, square, triangle, saw
// or noise).
// ---------------------------------------------------------------------------
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "runtime/audio/SoundData.h"

namespace rt {

struct SynthPlan;

// A recipe read and checked, not rendered yet: what it lasts and what it
// plays. Cheap to copy (the notes are shared).
class SoundRecipe {
public:
    [[nodiscard]] double lengthMs() const { return lengthMs_; }
    [[nodiscard]] bool loop() const { return loop_; }
    // Samples the rendered PCM holds (at least one).
    [[nodiscard]] std::size_t sampleCount() const;

private:
    friend class Synth;
    std::shared_ptr<const SynthPlan> plan_;
    double lengthMs_ = 0;
    double volume_ = 1;
    bool loop_ = false;
};

class Synth {
public:
    // Reads and checks a recipe without rendering it; throws rt::Error as render does.
    [[nodiscard]] static SoundRecipe read(const nlohmann::json& recipe);
    // Renders a read recipe to its PCM (sampleCount() samples). Any thread.
    [[nodiscard]] static std::vector<float> render(const SoundRecipe& recipe);
    // Reads and renders a recipe to mono PCM at SoundData::kSampleRate; the name is left empty.
    [[nodiscard]] static SoundData render(const nlohmann::json& recipe);

    // Recipes rendered since the start of the process.
    [[nodiscard]] static std::uint64_t renderCount() { return renders_.load(); }

private:
    static std::atomic<std::uint64_t> renders_;
};

}  // namespace rt

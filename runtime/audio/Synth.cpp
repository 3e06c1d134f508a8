/*
 * Turns a JSON sound recipe into mono PCM in two stages. Reading checks the fields and flattens
 * voices and sequences into a SynthPlan, a list of tones and a list of notes that point to them by
 * index, while running totals cap length and work. Rendering adds the notes one by one into a
 * float buffer, folds or fades what runs past the length, then applies the volume and clips. Bad
 * input throws an Error with the path of the field during reading, so the rendering code relies on
 * those ranges without checking them again.
 */
#include "runtime/audio/Synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Error.h"

namespace rt {

namespace {

using nlohmann::json;

constexpr double kRate = SoundData::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kMaxLengthMs = 600000;     // 10 minutes
// Rendering time grows with the summed length of the notes, not with the length of the sound, so
// this caps the work that many overlapping notes can ask for.
constexpr double kMaxSoundingMs = 3600000;  // all notes together: an hour
constexpr std::size_t kMaxNotes = 100000;
constexpr double kMaxGain = 16;
constexpr double kDeclickMs = 5;

// ---- what a recipe describes ----

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// The rate is in Hz. The depth is in cents for vibrato and a fraction of the level, 0 to 1, for
// tremolo.
struct Lfo {
    double rate = 0;
    double depth = 0;
    bool random = false;  // jumps to a random level `rate` times a second
};

// How a voice sounds: everything but its pitch and place in time.
struct Tone {
    Wave wave = Wave::Sine;
    // Attack, decay and release are in ms; sustain is the level, 0 to 1, held after the decay.
    double attack = 2, decay = 0, sustain = 1, release = 10;
    double volume = 1;
    double duty = 0.5;
    double q = std::numbers::sqrt2 / 2;
    // A ratio multiplies the note's pitch: {2, 0.5} adds the octave above at half gain. The
    // default is the plain pitch alone.
    std::vector<std::pair<double, double>> partials{{1.0, 1.0}};  // ratio, gain
    // Cutoffs in Hz. An end value is accepted only with its starting value, and the sweep takes
    // the note's held part.
    std::optional<double> lowpass, lowpassEnd, highpass, highpassEnd;
    std::optional<Lfo> vibrato, tremolo;
};

// One note to render.
struct Note {
    // An index into the plan's tones, which stays valid while that vector grows during reading.
    std::size_t tone = 0;
    std::optional<double> freq, freqEnd;  // Hz; none: plain noise
    // Start and duration are in ms. The duration is the held part only; the tone's release comes
    // after it.
    double start = 0, duration = 0, gain = 1;
};

}  // namespace

struct SynthPlan {
    std::vector<Tone> tones;
    std::vector<Note> notes;
    // The default length of a looping sound, whose release tails wrap round; contentEnd is the
    // default for the others.
    double gatesEnd = 0;    // the last end of a held part
    double contentEnd = 0;  // the last end of a release
    double sounding = 0;    // every note's held part and release, summed
};

namespace {

using Plan = SynthPlan;

// ---- reading, with errors that name the field ----

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw Error(path.empty() ? what : path + ": " + what);
}

// Paths grow as the readers descend, giving for example "voices[2].repeat.count".
std::string at(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

std::string shown(const json& value) {
    std::string text = value.dump();
    // 37 characters and the dots make 40, so a large wrong value cannot flood the message.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::string plain(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const json* find(const json& object, const char* key) {
    // A field that is present but null is still found, and then fails its type check instead of
    // taking the default.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void requireObject(const json& value, const std::string& path) {
    if (!value.is_object()) fail(path, "must be an object, not " + shown(value));
}

const json& requireArray(const json& value, const std::string& path) {
    if (!value.is_array()) fail(path, "must be a list, not " + shown(value));
    return value;
}

void checkKeys(const json& object, const std::string& path, std::initializer_list<const char*> known) {
    // Refusing unknown names turns a misspelt field into an error instead of a silently used
    // default.
    for (const auto& item : object.items())
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return item.key() == k; }))
            fail(path, "unknown field \"" + item.key() + "\"");
}

// A number in [lo, hi], or (lo, hi] when aboveLo.
double number(const json& value, const std::string& path, double lo, double hi, bool aboveLo = false) {
    // The type test comes first because get<double>() throws the library's own error, without the
    // field's path, on a string or a list.
    const bool ok = value.is_number() && std::isfinite(value.get<double>()) &&
                    (aboveLo ? value.get<double>() > lo : value.get<double>() >= lo) && value.get<double>() <= hi;
    if (!ok)
        fail(path, std::string("must be a number ") + (aboveLo ? "above " : "from ") + plain(lo) +
                       (aboveLo ? " up to " : " to ") + plain(hi) + ", not " + shown(value));
    return value.get<double>();
}

double numberOr(const json& object, const char* key, const std::string& path, double fallback, double lo, double hi,
                bool aboveLo = false) {
    const json* value = find(object, key);
    // The fallback is returned unchecked, so callers must pass one that lies in range.
    return value ? number(*value, at(path, key), lo, hi, aboveLo) : fallback;
}

std::optional<double> optionalNumber(const json& object, const char* key, const std::string& path, double lo,
                                     double hi) {
    const json* value = find(object, key);
    if (!value) return std::nullopt;
    return number(*value, at(path, key), lo, hi);
}

const json& required(const json& object, const char* key, const std::string& path) {
    const json* value = find(object, key);
    if (!value) fail(path, std::string("needs \"") + key + "\"");
    return *value;
}

long whole(const json& value, const std::string& path, long lo, long hi) {
    // Goes by value, not by JSON type, so 3.0 passes as 3 and 3.5 is refused.
    const bool ok = value.is_number() && std::isfinite(value.get<double>()) &&
                    value.get<double>() == std::floor(value.get<double>()) &&
                    value.get<double>() >= static_cast<double>(lo) && value.get<double>() <= static_cast<double>(hi);
    if (!ok)
        fail(path, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " +
                       shown(value));
    return static_cast<long>(value.get<double>());
}

bool boolean(const json& value, const std::string& path) {
    if (!value.is_boolean()) fail(path, "must be true or false, not " + shown(value));
    return value.get<bool>();
}

Wave readWave(const json& value, const std::string& path) {
    static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    if (value.is_string())
        for (const auto& [name, wave] : names)
            if (value.get<std::string>() == name) return wave;
    fail(path, "unknown waveform " + shown(value) + " (sine, square, triangle, saw or noise)");
}

// "C4" = 60; letters A..G, then # or b, then the octave (may be negative).
std::optional<int> parseNoteName(const std::string& name) {
    // Semitones above C, since octave numbers change at C and not at A.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty()) return std::nullopt;
    const char letter = static_cast<char>(name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]);
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int pitch = steps[letter - 'A'];
    std::size_t i = 1;
    // Only the second character can be a flat sign, so "bb2" is B flat: 11 - 1 = 10, and (2 + 1) *
    // 12 + 10 = 46.
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) pitch += name[i++] == '#' ? 1 : -1;
    const std::string octave = name.substr(i);
    // At most three characters, sign included, keeps std::stoi below within int.
    if (octave.empty() || octave.size() > 3) return std::nullopt;
    std::size_t digits = octave[0] == '-' ? 1 : 0;
    if (digits == octave.size()) return std::nullopt;
    for (std::size_t k = digits; k < octave.size(); ++k)
        if (octave[k] < '0' || octave[k] > '9') return std::nullopt;
    // "F#3" gives (3 + 1) * 12 + 6 = 54. The result may lie outside 0..127, as "C-2" does with
    // -12; midiOf() refuses it.
    return (std::stoi(octave) + 1) * 12 + pitch;
}

int midiOf(const json& value, const std::string& path) {
    std::optional<int> midi;
    if (value.is_string()) midi = parseNoteName(value.get<std::string>());
    else if (value.is_number() && std::isfinite(value.get<double>()) &&
             value.get<double>() == std::floor(value.get<double>()) && std::fabs(value.get<double>()) < 1000)
        midi = static_cast<int>(value.get<double>());
    if (!midi || *midi < 0 || *midi > 127)
        fail(path, "bad note " + shown(value) + " (a name such as \"C4\", \"F#3\", \"Bb2\" or a MIDI number 0..127)");
    return *midi;
}

// Equal temperament around A4: 69 gives 440 Hz and 81, an octave higher, 880 Hz.
double hertz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

std::optional<double> readPitch(const json& object, const std::string& path, const char* freqKey, const char* noteKey) {
    const json* freq = find(object, freqKey);
    const json* note = find(object, noteKey);
    if (freq && note) fail(path, std::string("has both \"") + freqKey + "\" and \"" + noteKey + "\"; give one");
    if (freq) return number(*freq, at(path, freqKey), 1, 20000);
    if (note) return hertz(midiOf(*note, at(path, noteKey)));
    // Having no pitch is not an error here; readVoice() decides, because noise may do without one.
    return std::nullopt;
}

Lfo readLfo(const json& value, const std::string& path, bool tremolo) {
    requireObject(value, path);
    // Only tremolo accepts "wave", so the lookup further down finds nothing for a vibrato and
    // random stays false.
    if (tremolo) checkKeys(value, path, {"rate", "depth", "wave"});
    else checkKeys(value, path, {"rate", "depth"});
    Lfo lfo;
    lfo.rate = number(required(value, "rate", path), at(path, "rate"), 0.1, tremolo ? 1000 : 100);
    // 2400 cents bends the pitch by up to two octaves either way.
    lfo.depth = number(required(value, "depth", path), at(path, "depth"), 0, tremolo ? 1 : 2400);
    if (const json* wave = find(value, "wave")) {
        const bool random = wave->is_string() && wave->get<std::string>() == "random";
        if (!random && !(wave->is_string() && wave->get<std::string>() == "sine"))
            fail(at(path, "wave"), "must be \"sine\" or \"random\", not " + shown(*wave));
        lfo.random = random;
    }
    return lfo;
}

// Shared by voices and instruments. readTone() does not look for unknown fields, so its callers
// check against this list; a new tone field has to be added both here and there.
constexpr std::initializer_list<const char*> kToneKeys = {
    "wave",    "attack",     "decay",    "sustain",     "release", "volume",  "duty",   "partials",
    "lowpass", "lowpassEnd", "highpass", "highpassEnd", "q",       "vibrato", "tremolo"};

Tone readTone(const json& object, const std::string& path) {
    Tone tone;
    // The waveform is read first because the checks on duty and partials depend on it.
    if (const json* wave = find(object, "wave")) tone.wave = readWave(*wave, at(path, "wave"));
    tone.attack = numberOr(object, "attack", path, tone.attack, 0, kMaxLengthMs);
    tone.decay = numberOr(object, "decay", path, tone.decay, 0, kMaxLengthMs);
    tone.sustain = numberOr(object, "sustain", path, tone.sustain, 0, 1);
    tone.release = numberOr(object, "release", path, tone.release, 0, kMaxLengthMs);
    tone.volume = numberOr(object, "volume", path, tone.volume, 0, kMaxGain);
    if (const json* duty = find(object, "duty")) {
        if (tone.wave != Wave::Square) fail(at(path, "duty"), "is only for square waves");
        tone.duty = number(*duty, at(path, "duty"), 0.05, 0.95);
    }
    if (const json* partials = find(object, "partials")) {
        const std::string where = at(path, "partials");
        if (tone.wave == Wave::Noise) fail(where, "cannot be used with noise");
        requireArray(*partials, where);
        if (partials->empty() || partials->size() > 32) fail(where, "must hold 1 to 32 [ratio, gain] pairs");
        // The given list replaces the default, so the plain pitch sounds only if the recipe lists
        // ratio 1.
        tone.partials.clear();
        for (std::size_t i = 0; i < partials->size(); ++i) {
            const json& pair = (*partials)[i];
            if (!pair.is_array() || pair.size() != 2) fail(at(where, i), "must be [ratio, gain], not " + shown(pair));
            // A ratio must be above 0, while a gain of 0 is allowed and mutes that partial.
            tone.partials.emplace_back(number(pair[0], at(at(where, i), 0), 0, 64, true),
                                       number(pair[1], at(at(where, i), 1), 0, kMaxGain));
        }
    }
    tone.lowpass = optionalNumber(object, "lowpass", path, 10, 20000);
    tone.lowpassEnd = optionalNumber(object, "lowpassEnd", path, 10, 20000);
    tone.highpass = optionalNumber(object, "highpass", path, 10, 20000);
    tone.highpassEnd = optionalNumber(object, "highpassEnd", path, 10, 20000);
    if (tone.lowpassEnd && !tone.lowpass) fail(at(path, "lowpassEnd"), "needs \"lowpass\" to sweep from");
    if (tone.highpassEnd && !tone.highpass) fail(at(path, "highpassEnd"), "needs \"highpass\" to sweep from");
    tone.q = numberOr(object, "q", path, tone.q, 0.1, 20);
    if (const json* vibrato = find(object, "vibrato")) tone.vibrato = readLfo(*vibrato, at(path, "vibrato"), false);
    if (const json* tremolo = find(object, "tremolo")) tone.tremolo = readLfo(*tremolo, at(path, "tremolo"), true);
    return tone;
}

// The tone must already be in the plan, since its release counts towards the end. A note at 100 ms
// held for 200 with a release of 10 moves gatesEnd to at least 300 and contentEnd to at least 310,
// and adds 210 to sounding. The caps are tested before the note is stored, and a failure abandons
// the whole plan.
void addNote(Plan& plan, const Note& note, const std::string& path) {
    const Tone& tone = plan.tones[note.tone];
    const double end = note.start + note.duration + tone.release;
    if (end > kMaxLengthMs) fail(path, "ends after 10 minutes (at " + plain(end) + " ms)");
    if (plan.notes.size() >= kMaxNotes) fail("", "the recipe has more than " + std::to_string(kMaxNotes) + " notes");
    plan.sounding += note.duration + tone.release;
    if (plan.sounding > kMaxSoundingMs) fail("", "the recipe's notes sound longer than an hour in all");
    plan.gatesEnd = std::max(plan.gatesEnd, note.start + note.duration);
    plan.contentEnd = std::max(plan.contentEnd, end);
    plan.notes.push_back(note);
}

void readVoice(const json& voice, const std::string& path, Plan& plan) {
    requireObject(voice, path);
    // Voices mix tone fields with pitch and placement fields, so the check covers both sets at
    // once.
    for (const auto& item : voice.items()) {
        const std::string& key = item.key();
        const bool known = std::any_of(kToneKeys.begin(), kToneKeys.end(), [&](const char* k) { return key == k; }) ||
                           key == "freq" || key == "note" || key == "freqEnd" || key == "noteEnd" || key == "start" ||
                           key == "duration" || key == "repeat";
        if (!known) fail(path, "unknown field \"" + key + "\"");
    }
    Tone tone = readTone(voice, path);
    Note note;
    note.freq = readPitch(voice, path, "freq", "note");
    note.freqEnd = readPitch(voice, path, "freqEnd", "noteEnd");
    if (!note.freq && tone.wave != Wave::Noise) fail(path, "needs a pitch: \"freq\" or \"note\"");
    // A glide multiplies the starting frequency step by step, so it cannot begin without one.
    if (note.freqEnd && !note.freq) fail(path, "glides from no pitch: give \"freq\" or \"note\" too");
    note.start = numberOr(voice, "start", path, 0, 0, kMaxLengthMs);
    note.duration = number(required(voice, "duration", path), at(path, "duration"), 0, kMaxLengthMs, true);
    long count = 1;
    double every = 0;
    if (const json* repeat = find(voice, "repeat")) {
        const std::string where = at(path, "repeat");
        requireObject(*repeat, where);
        checkKeys(*repeat, where, {"count", "every"});
        count = whole(required(*repeat, "count", where), at(where, "count"), 1, 10000);
        every = number(required(*repeat, "every", where), at(where, "every"), 0, kMaxLengthMs, true);
    }
    // Stored once and shared by all the repeats. It has to be in place before addNote(), which
    // looks it up by index.
    plan.tones.push_back(std::move(tone));
    note.tone = plan.tones.size() - 1;
    const double first = note.start;
    for (long k = 0; k < count; ++k) {
        // Counted from the first start instead of added up, so rounding does not build up. Start
        // 100 with every 250 gives 100, 350, 600.
        note.start = first + static_cast<double>(k) * every;
        addNote(plan, note, path);
    }
}

struct Step {
    std::vector<int> pitches;  // empty: a rest
    double beats = 1;
    double velocity = 1;
};

// Works in two passes: first the entries are checked and turned into steps measured in beats, then
// the steps are laid out in ms once per repeat. A chord becomes several notes with the same start.
void readSequence(const json& sequence, const std::string& path, double tempo, Plan& plan) {
    requireObject(sequence, path);
    checkKeys(sequence, path, {"notes", "instrument", "tempo", "start", "gate", "transpose", "repeat"});
    Tone tone;
    if (const json* instrument = find(sequence, "instrument")) {
        const std::string where = at(path, "instrument");
        requireObject(*instrument, where);
        // checkKeys() would refuse these too, but only as unknown; this loop runs first to say why
        // they do not belong.
        for (const char* placed : {"freq", "note", "freqEnd", "noteEnd", "start", "duration", "repeat"})
            if (find(*instrument, placed))
                fail(where, std::string("\"") + placed +
                                "\" does not belong in an instrument (the notes give pitch and time)");
        checkKeys(*instrument, where, kToneKeys);
        tone = readTone(*instrument, where);
    }
    tempo = numberOr(sequence, "tempo", path, tempo, 1, 1000);
    const double start = numberOr(sequence, "start", path, 0, 0, kMaxLengthMs);
    // The share of a step during which the note is held. Above 1 it overlaps the next step.
    const double gate = numberOr(sequence, "gate", path, 0.9, 0, 2, true);
    // Indexing a const object by a missing key is undefined in this library, hence the find()
    // first.
    const long transpose =
        find(sequence, "transpose") ? whole(sequence["transpose"], at(path, "transpose"), -48, 48) : 0;
    const long repeat = find(sequence, "repeat") ? whole(sequence["repeat"], at(path, "repeat"), 1, 1000) : 1;

    const std::string notesPath = at(path, "notes");
    const json& notes = requireArray(required(sequence, "notes", path), notesPath);
    if (notes.empty()) fail(notesPath, "must hold at least one note");
    std::vector<Step> steps;
    double beatsInAll = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string where = at(notesPath, i);
        const json& entry = notes[i];
        if (!entry.is_array() || entry.size() < 2 || entry.size() > 3)
            fail(where, "must be [pitch, beats] or [pitch, beats, velocity], not " + shown(entry));
        Step step;
        const json& pitch = entry[0];
        const auto transposed = [&](int midi) {
            // An octave up is 12: C4 moves from 60 to 72. Moving out of range is an error, not a
            // clamp.
            const long moved = midi + transpose;
            if (moved < 0 || moved > 127) fail(where, "transposed out of the MIDI range (0..127)");
            return static_cast<int>(moved);
        };
        if (pitch.is_string() && (pitch.get<std::string>() == "rest" || pitch.get<std::string>() == "r")) {
            // a rest
        } else if (pitch.is_array()) {
            if (pitch.empty()) fail(at(where, 0), "a chord needs at least one note");
            for (std::size_t k = 0; k < pitch.size(); ++k)
                step.pitches.push_back(transposed(midiOf(pitch[k], at(at(where, 0), k))));
        } else {
            step.pitches.push_back(transposed(midiOf(pitch, at(where, 0))));
        }
        // Read for rests as well, whose beats move the following notes along.
        step.beats = number(entry[1], at(where, 1), 0, 1000, true);
        if (entry.size() == 3) step.velocity = number(entry[2], at(where, 2), 0, 1);
        beatsInAll += step.beats;
        steps.push_back(std::move(step));
    }

    plan.tones.push_back(std::move(tone));
    const std::size_t toneIndex = plan.tones.size() - 1;
    const double beatMs = 60000.0 / tempo;
    // Checked up front for the whole sequence, because rests add no notes and addNote() would miss
    // a sequence made only of them. At tempo 120 a beat is 500 ms, so 4 beats repeated 10 times
    // take 20000 ms.
    if (start + static_cast<double>(repeat) * beatsInAll * beatMs > kMaxLengthMs) fail(path, "ends after 10 minutes");
    for (long r = 0; r < repeat; ++r) {
        // Each repeat starts from a multiple of the total, whatever rounding the additions below
        // have gathered.
        double beat = static_cast<double>(r) * beatsInAll;
        for (const Step& step : steps) {
            for (int midi : step.pitches) {
                Note note;
                note.tone = toneIndex;
                note.freq = hertz(midi);
                note.start = start + beat * beatMs;
                // One beat at tempo 120 with gate 0.9 is held for 450 ms, and the next step starts
                // at 500. The release may run into it.
                note.duration = step.beats * beatMs * gate;
                note.gain = step.velocity;
                addNote(plan, note, path);
            }
            beat += step.beats;
        }
        // A rest at the end still counts in the length.
        plan.gatesEnd = std::max(plan.gatesEnd, start + beat * beatMs);
        // With a long final rest the last release ends before the sequence does, so the content is
        // stretched to match.
        plan.contentEnd = std::max(plan.contentEnd, plan.gatesEnd);
    }
}

// ---- rendering ----

class Random {
public:
    // The shifts and xors turn a zero state into zero again, so a zero seed is swapped for a fixed
    // one.
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9U) {}
    double bipolar() { return unit() * 2 - 1; }
    double unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1.
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_;
};

// A 12 dB/octave filter (transposed direct form II).
class Biquad {
public:
    void lowpass(double cutoff, double q) { set(cutoff, q, false); }
    void highpass(double cutoff, double q) { set(cutoff, q, true); }
    double process(double x) {
        const double y = b0_ * x + z1_;
        // This line needs the old z2_, so it must come before the update of z2_.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    // Changes only the coefficients. The state in z1_ and z2_ is kept, so a sweep can call this in
    // the middle of a note without restarting the filter.
    void set(double cutoff, double q, bool high) {
        // The upper bound is 19845 Hz, below half the sample rate; a recipe's 20000 is accepted
        // and runs at that bound.
        const double w = kTwoPi * std::clamp(cutoff, 10.0, 0.45 * kRate) / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        const double edge = high ? (1 + c) / 2 : (1 - c) / 2;
        b0_ = edge / a0;
        b1_ = (high ? -(1 + c) : 1 - c) / a0;
        b2_ = edge / a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// Smooths the steps of a naive square or saw where the wave jumps, so high
// notes do not alias into a harsh fizz.
double blep(double t, double dt) {
    // The phase t runs from 0 to 1 and dt is its step per sample. Only the sample just after the
    // wrap and the one just before it are corrected: at t = 0 the result is -1, which pulls a
    // rising square from 1 to 0, the middle of its jump. dt must stay below 0.5 or the two zones
    // overlap; renderNote() skips such partials.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double oscillate(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: {
            double v = phase < duty ? 1 : -1;
            v += blep(phase, dt);
            // The falling jump lies at the duty point, so the phase is shifted to make it wrap
            // there.
            v -= blep(std::fmod(phase + 1 - duty, 1.0), dt);
            // With duty 0.25 the mean is -0.5, so the levels become 1.5 and -0.5, which average to
            // zero.
            return v - (2 * duty - 1);  // no DC offset for narrow pulses
        }
        // Runs from 1 at phase 0 to -1 at 0.5 and back. It has no jumps, so it needs no blep().
        case Wave::Triangle: return 4 * std::fabs(phase - 0.5) - 1;
        case Wave::Saw: return 2 * phase - 1 - blep(phase, dt);
        case Wave::Noise: break;
    }
    return 0;
}

double toSamples(double ms) { return ms * kRate / 1000.0; }

std::size_t firstSample(const Note& note) { return SoundData::samplesFor(note.start); }
std::size_t sampleCount(const Note& note, const Tone& tone) {
    // Rounded up so that a fraction of a sample at the end of the release is still rendered.
    return static_cast<std::size_t>(std::ceil(toSamples(note.duration + tone.release)));
}

// A sweep from `from` to `to` evenly in pitch over `span` samples, then held.
double sweep(double from, double to, double i, double span) {
    if (from == to || span <= 0) return from;
    // Even in pitch means equal ratios: from 200 to 800 the halfway point is 400. Both ends must
    // be above 0, which the reader's limit of 10 Hz ensures.
    return from * std::pow(to / from, std::min(i, span) / span);
}

// Adds one note to `out`. A sample goes from the oscillators or noise through the highpass, the
// lowpass and the tremolo, and is then scaled by envelope and gain. Filters, phases and random
// state are local, so notes do not affect one another, and the same seed gives the same noise.
void renderNote(const Note& note, const Tone& tone, std::uint32_t seed, std::vector<float>& out) {
    const std::size_t first = firstSample(note);
    const std::size_t count = sampleCount(note, tone);
    const double gate = toSamples(note.duration);
    const double attack = toSamples(tone.attack), decay = toSamples(tone.decay), release = toSamples(tone.release);
    const auto held = [&](double i) {
        // With no attack or no decay the matching test is false from the start, so neither
        // division can be by zero. Halfway through a decay to sustain 0.5, u is 0.5 and the level
        // 0.5 + 0.5 * 0.25 = 0.625.
        if (i < attack) return i / attack;
        i -= attack;
        if (i < decay) {
            const double u = 1 - i / decay;
            return tone.sustain + (1 - tone.sustain) * u * u;
        }
        return tone.sustain;
    };
    // The release falls from the level reached here, not from the sustain. A note held for half
    // its attack releases from 0.5, without a jump.
    const double gateLevel = held(gate);

    const double f0 = note.freq.value_or(0);
    const double f1 = note.freqEnd.value_or(f0);
    // The factor per sample: applied over the whole held part it takes f0 to f1. Noise without a
    // pitch has f0 = 0 and must not reach the division.
    const double glide = note.freq && f1 != f0 && gate > 0 ? std::pow(f1 / f0, 1.0 / gate) : 1.0;
    double freq = f0;

    Biquad lowpass, highpass;
    const bool sweepLow = tone.lowpass && tone.lowpassEnd && *tone.lowpassEnd != *tone.lowpass;
    const bool sweepHigh = tone.highpass && tone.highpassEnd && *tone.highpassEnd != *tone.highpass;
    if (tone.lowpass) lowpass.lowpass(*tone.lowpass, tone.q);
    if (tone.highpass) highpass.highpass(*tone.highpass, tone.q);

    Random random(seed);
    std::vector<double> phases(tone.partials.size(), 0.0);
    // Noise and random tremolo draw from the same generator, so adding a draw or changing the
    // order alters how existing recipes sound.
    double noise = random.bipolar(), noisePhase = 0;
    double shake = random.unit(), shakePhase = 0;
    const double gain = tone.volume * note.gain;

    for (std::size_t n = 0; n < count && first + n < out.size(); ++n) {
        const double i = static_cast<double>(n);
        const double seconds = i / kRate;
        double level;
        if (i < gate) {
            level = held(i);
        } else {
            // Falls as a square from 1 towards 0. With a release of 0 the loop ends with the held
            // part, so this division is not reached.
            const double u = 1 - (i - gate) / release;
            level = gateLevel * u * u;
        }

        // Vibrato bends this copy only; `freq` keeps the unbent pitch, so the wobble does not pile
        // up in the glide.
        double pitch = freq;
        if (tone.vibrato)
            pitch *= std::exp2(tone.vibrato->depth / 1200 * std::sin(kTwoPi * tone.vibrato->rate * seconds));
        // After the held part the glide stops and the release keeps the final pitch.
        if (i < gate) freq *= glide;

        double sample = 0;
        if (tone.wave == Wave::Noise) {
            if (!note.freq) {
                noise = random.bipolar();
            } else {
                // Pitched noise holds a level until the phase passes 1: at 441 Hz a new level is
                // drawn every 100 samples.
                noisePhase += pitch / kRate;
                if (noisePhase >= 1) {
                    noisePhase -= std::floor(noisePhase);
                    noise = random.bipolar();
                }
            }
            sample = noise;
        } else {
            for (std::size_t k = 0; k < phases.size(); ++k) {
                const double dt = pitch * tone.partials[k].first / kRate;
                // At 5000 Hz a partial of ratio 5 would be 25000 Hz, above the 22050 limit, and is
                // left out until a glide or vibrato brings it lower.
                if (dt >= 0.5) continue;  // above what the sample rate can carry
                sample += tone.partials[k].second * oscillate(tone.wave, phases[k], dt, tone.duty);
                // The phase is accumulated, not computed from the time, so the wave stays
                // continuous while the pitch moves.
                phases[k] += dt;
                phases[k] -= std::floor(phases[k]);
            }
        }

        // New coefficients cost a power, a sine and a cosine, so a sweep moves in steps of 32
        // samples, about 0.7 ms.
        if (n % 32 == 0) {
            if (sweepLow) lowpass.lowpass(sweep(*tone.lowpass, *tone.lowpassEnd, i, gate), tone.q);
            if (sweepHigh) highpass.highpass(sweep(*tone.highpass, *tone.highpassEnd, i, gate), tone.q);
        }
        if (tone.highpass) sample = highpass.process(sample);
        if (tone.lowpass) sample = lowpass.process(sample);

        if (tone.tremolo) {
            double dip;
            if (tone.tremolo->random) {
                shakePhase += tone.tremolo->rate / kRate;
                if (shakePhase >= 1) {
                    shakePhase -= std::floor(shakePhase);
                    shake = random.unit();
                }
                dip = shake;
            } else {
                // Starts at 0 and peaks at 1 in the middle of the cycle, so a depth of 0.5 swings
                // the level between full and half.
                dip = 0.5 * (1 - std::cos(kTwoPi * tone.tremolo->rate * seconds));
            }
            sample *= 1 - tone.tremolo->depth * dip;
        }

        // Added, not assigned, so overlapping notes mix. The sum may pass 1 here; render() clips
        // at the end.
        out[first + n] += static_cast<float>(sample * level * gain);
    }
}

Plan readRecipe(const json& recipe, double& lengthMs, bool& loop, double& volume) {
    if (!recipe.is_object()) fail("", "a sound recipe must be a JSON object, not " + shown(recipe));
    checkKeys(recipe, "", {"voices", "sequences", "length", "loop", "tempo", "volume"});
    Plan plan;
    loop = find(recipe, "loop") ? boolean(recipe["loop"], "loop") : false;
    volume = numberOr(recipe, "volume", "", 1, 0, kMaxGain);
    const double tempo = numberOr(recipe, "tempo", "", 120, 1, 1000);
    if (const json* voices = find(recipe, "voices")) {
        requireArray(*voices, "voices");
        for (std::size_t i = 0; i < voices->size(); ++i) readVoice((*voices)[i], at("voices", i), plan);
    }
    if (const json* sequences = find(recipe, "sequences")) {
        requireArray(*sequences, "sequences");
        for (std::size_t i = 0; i < sequences->size(); ++i)
            readSequence((*sequences)[i], at("sequences", i), tempo, plan);
    }
    // A sequence made only of rests has no notes but does have a length, so it passes and renders
    // as silence.
    if (plan.notes.empty() && plan.gatesEnd == 0) fail("", "a sound recipe needs at least one voice or sequence");
    // A given length wins. Otherwise a loop ends with its last held part or rest, so that release
    // tails fold over its start, and other sounds run until the last release is over.
    lengthMs = find(recipe, "length") ? number(recipe["length"], "length", 0, kMaxLengthMs, true)
               : loop                 ? plan.gatesEnd
                                      : plan.contentEnd;
    return plan;
}

}  // namespace

std::atomic<std::uint64_t> Synth::renders_{0};

SoundRecipe Synth::read(const nlohmann::json& recipe) {
    SoundRecipe read;
    auto plan = std::make_shared<Plan>(readRecipe(recipe, read.lengthMs_, read.loop_, read.volume_));
    read.plan_ = std::move(plan);
    return read;
}

// At least one sample even for a length that rounds to none, which also keeps render() from taking
// a remainder by zero.
std::size_t SoundRecipe::sampleCount() const { return std::max<std::size_t>(1, SoundData::samplesFor(lengthMs_)); }

std::vector<float> Synth::render(const SoundRecipe& recipe) {
    if (!recipe.plan_) throw Error("an empty sound recipe cannot be rendered");
    // Relaxed order is enough for a bare count, as no other data depends on it.
    renders_.fetch_add(1, std::memory_order_relaxed);
    const Plan& plan = *recipe.plan_;
    const std::size_t length = recipe.sampleCount();
    std::size_t content = 0;
    for (const Note& note : plan.notes)
        content = std::max(content, firstSample(note) + sampleCount(note, plan.tones[note.tone]));
    // Large enough for the tails past the length, which are folded in or cut off below.
    std::vector<float> pcm(std::max(length, content), 0.0F);
    for (std::size_t i = 0; i < plan.notes.size(); ++i) {
        const Note& note = plan.notes[i];
        // The multiplier is odd, so the low 32 bits differ from note to note and are not zero for
        // the number of notes allowed. Seeds depend on the position in the plan alone, so a recipe
        // renders the same way again.
        renderNote(note, plan.tones[note.tone], static_cast<std::uint32_t>((i + 1) * 2654435761U), pcm);
    }

    // A tail longer than the loop wraps several times: with length 1000, sample 2100 lands on 100.
    if (recipe.loop_) {
        // The tails past the end sound again over the start, as they will when the loop repeats.
        for (std::size_t i = length; i < pcm.size(); ++i) pcm[i % length] += pcm[i];
    } else if (content > length) {
        // Only sound that is cut short needs this. 5 ms is 221 samples; the last one is multiplied
        // by 0 and the factor rises going backwards, so the cut makes no click.
        const std::size_t fade = std::min(length, SoundData::samplesFor(kDeclickMs));
        for (std::size_t k = 0; k < fade; ++k) pcm[length - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
    }
    pcm.resize(length);
    const auto volume = static_cast<float>(recipe.volume_);
    // Volume comes before the clip, so a quiet master volume can bring a loud mix back into range
    // undistorted.
    for (float& sample : pcm) sample = std::clamp(sample * volume, -1.0F, 1.0F);
    return pcm;
}

// Reads and renders in one go. The name is left empty for the caller to fill in.
SoundData Synth::render(const nlohmann::json& recipe) {
    const SoundRecipe read = Synth::read(recipe);
    SoundData data;
    data.samples = render(read);
    data.lengthMs = read.lengthMs();
    data.loop = read.loop();
    return data;
}

}  // namespace rt

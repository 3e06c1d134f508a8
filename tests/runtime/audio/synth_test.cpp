// Sound recipes rendered to PCM.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/audio/Synth.h"
#include "runtime/core/Error.h"

namespace {

using nlohmann::json;

// Renders JSON sound recipes and checks the PCM by its length, loudness and peak rather than
// against stored samples. Valid recipes go through `rt::Synth::render`, and `rms` and `peak` then
// measure the whole result or a time window converted by `samples`. Faulty or too costly recipes
// must throw `rt::Error` with a message that names the place and the fault. Exact sample
// comparison is kept for cases where two renders must be identical.
double rms(const std::vector<float>& pcm, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, pcm.size());
    double sum = 0;
    // The window is half open, and its end is clamped to the buffer, so the default covers
    // everything. An empty window, or one starting past the end, gives 0 instead of dividing by
    // zero.
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

float peak(const std::vector<float>& pcm) {
    float top = 0;
    // Takes the absolute value so that a negative swing counts as much as a positive one; an empty
    // buffer gives 0.
    for (float s : pcm) top = std::max(top, std::fabs(s));
    return top;
}

// Converts with the same function the runtime uses, so expected sizes round the way rendered ones
// do. For example, 10 ms is 441 samples.
std::size_t samples(double ms) { return rt::SoundData::samplesFor(ms); }

class Waveforms : public ::testing::TestWithParam<const char*> {};

// The release comes after the duration: 200 + 50 = 250 ms. Loudness is measured over the first 200
// ms alone, so the fading release does not pull it down.
TEST_P(Waveforms, RenderSoundOfTheRecipesLength) {
    const auto data = rt::Synth::render(
        json{{"voices", {{{"wave", GetParam()}, {"freq", 440}, {"duration", 200}, {"release", 50}}}}});
    EXPECT_DOUBLE_EQ(data.lengthMs, 250);
    EXPECT_EQ(data.samples.size(), samples(250));
    EXPECT_GT(rms(data.samples, 0, samples(200)), 0.2);
    EXPECT_LE(peak(data.samples), 1.0F);
    EXPECT_FALSE(data.loop);
}

INSTANTIATE_TEST_SUITE_P(EveryWave, Waveforms, ::testing::Values("sine", "square", "triangle", "saw", "noise"));

// A4 is MIDI note 69 at 440 Hz. The samples are compared exactly, so all three spellings must
// reach the very same frequency, not just a close one.
TEST(Synth, ANoteNameAMidiNumberAndItsFrequencySoundAlike) {
    const auto byName = rt::Synth::render(json::parse(R"({"voices": [{"note": "A4", "duration": 50}]})"));
    const auto byMidi = rt::Synth::render(json::parse(R"({"voices": [{"note": 69, "duration": 50}]})"));
    const auto byFreq = rt::Synth::render(json::parse(R"({"voices": [{"freq": 440, "duration": 50}]})"));
    EXPECT_EQ(byName.samples, byFreq.samples);
    EXPECT_EQ(byMidi.samples, byFreq.samples);
}

// A tune at 120 beats a minute with 8 beats lasts 4 s; a loop of it ends with
// the last beat (its tails sound again over its start), a tune played once with
// the last release.
TEST(Synth, AMusicLoopLastsItsBeatsAndFoldsItsTailOverTheStart) {
    json tune = json::parse(R"({
        "tempo": 120,
        "sequences": [{"instrument": {"wave": "triangle", "release": 300},
                       "notes": [["rest", 1], ["C5", 1], ["E5", 1], [72, 1], [["C5", "G5"], 2], ["rest", 1], ["G4", 1]]}]
    })");
    // Rendered before `loop` is set on the same object; swapping these steps would make both
    // renders loops.
    const auto once = rt::Synth::render(tune);
    tune["loop"] = true;
    const auto loop = rt::Synth::render(tune);

    EXPECT_TRUE(loop.loop);
    EXPECT_DOUBLE_EQ(loop.lengthMs, 4000);
    EXPECT_EQ(loop.samples.size(), samples(4000));
    // A beat is 500 ms and G4 starts after seven of them, at 3500. It is held for 450 ms, nine
    // tenths of its beat, and then released for 300, which ends the sound at 4250.
    EXPECT_DOUBLE_EQ(once.lengthMs, 3500 + 450 + 300);  // the last note's start, held part and release

    // The first beat is a rest: silent once, the last note's release in the loop.
    EXPECT_EQ(rms(once.samples, 0, samples(400)), 0);
    // The loop is cut at 4000, so the last 250 ms of G4's release land on 0 to 250 ms. The window
    // from 300 to 500 lies between that tail and C5 at 500, and must be exactly silent.
    EXPECT_GT(rms(loop.samples, 0, samples(100)), 0.01);
    EXPECT_EQ(rms(loop.samples, samples(300), samples(500)), 0);
}

TEST(Synth, AGivenLengthCutsTheSoundWithAShortFade) {
    const auto data = rt::Synth::render(json::parse(R"({"length": 100, "voices": [{"freq": 300, "duration": 400}]})"));
    EXPECT_DOUBLE_EQ(data.lengthMs, 100);
    EXPECT_EQ(data.samples.size(), samples(100));
    // A note cut in mid-swing would end on a large sample and click; the fade brings the last
    // sample near zero.
    EXPECT_LT(std::fabs(data.samples.back()), 0.01F);
    // Stops short of the end so that the fade does not weigh on the loudness.
    EXPECT_GT(rms(data.samples, 0, samples(90)), 0.5);
}

// Noise and random tremolo both draw on random values, so equal samples mean that one render
// leaves nothing behind that changes the next.
TEST(Synth, RenderingIsRepeatable) {
    const json recipe = json::parse(R"({"voices": [{"wave": "noise", "duration": 100,
        "tremolo": {"rate": 40, "depth": 0.7, "wave": "random"}}]})");
    EXPECT_EQ(rt::Synth::render(recipe).samples, rt::Synth::render(recipe).samples);
}

// The kinds of sound the kitchen needs, written as recipes.
struct Kind {
    const char* name;
    const char* recipe;
};

class KitchenSounds : public ::testing::TestWithParam<Kind> {};

TEST_P(KitchenSounds, RenderAudibleAndUnclipped) {
    const auto data = rt::Synth::render(json::parse(GetParam().recipe));
    EXPECT_GT(data.lengthMs, 0);
    // The expected size follows from the length the render reports, so a recipe can be retimed
    // without editing the test.
    EXPECT_EQ(data.samples.size(), samples(data.lengthMs));
    // The average runs over the whole sound, including long releases, so the floor is much lower
    // than for the plain waveforms.
    EXPECT_GT(rms(data.samples), 0.02);
    // Strictly below full scale, since a sample sitting at 1.0 may already have been clipped.
    EXPECT_LT(peak(data.samples), 1.0F);
}

// The last start decides a length: the oven timer's twelfth beep begins at 11 * 110 = 1210 ms and
// ends 100 ms later. In the tune, each sequence fills 16 beats (8 * 2, 4 * 4 and 1 * 16), so the
// parts reach the loop point together; a change to one part's notes or repeat has to keep that
// sum.
INSTANTIATE_TEST_SUITE_P(
    Recipes, KitchenSounds,
    ::testing::Values(Kind{"click", R"({"voices": [
            {"wave": "noise", "duration": 4, "release": 6, "highpass": 2000, "volume": 0.4},
            {"freq": 900, "freqEnd": 500, "duration": 10, "release": 15, "volume": 0.5}]})"},
                      Kind{"pour", R"({"voices": [
            {"wave": "noise", "duration": 650, "attack": 60, "release": 150, "volume": 0.5,
             "lowpass": 900, "lowpassEnd": 1800, "tremolo": {"rate": 25, "depth": 0.6, "wave": "random"}},
            {"freq": 380, "freqEnd": 520, "duration": 650, "attack": 40, "release": 120, "volume": 0.15,
             "vibrato": {"rate": 14, "depth": 300}, "tremolo": {"rate": 18, "depth": 0.9, "wave": "random"}}]})"},
                      Kind{"sizzle", R"({"voices": [
            {"wave": "noise", "duration": 850, "attack": 40, "release": 120, "highpass": 3000, "volume": 0.35,
             "tremolo": {"rate": 60, "depth": 0.8, "wave": "random"}},
            {"wave": "noise", "duration": 850, "attack": 40, "release": 120, "highpass": 5000, "volume": 0.3,
             "tremolo": {"rate": 200, "depth": 1, "wave": "random"}}]})"},
                      Kind{"bell", R"({"voices": [{"note": "A5", "duration": 5, "release": 1800, "volume": 0.4,
            "partials": [[1, 1], [2.76, 0.5], [5.4, 0.25], [8.93, 0.12]]}]})"},
                      Kind{"whoosh", R"({"voices": [{"wave": "noise", "duration": 350, "attack": 200, "release": 250,
            "lowpass": 300, "lowpassEnd": 4000, "q": 2, "volume": 0.6}]})"},
                      Kind{"ding", R"({"voices": [
            {"note": "E6", "duration": 5, "release": 900, "volume": 0.35, "partials": [[1, 1], [2, 0.3], [3, 0.1]]},
            {"note": "B6", "start": 90, "duration": 5, "release": 1100, "volume": 0.3,
             "partials": [[1, 1], [2, 0.3], [3, 0.1]]}]})"},
                      Kind{"buzzer", R"({"voices": [
            {"wave": "square", "freq": 110, "duration": 600, "release": 40, "volume": 0.25, "lowpass": 2500,
             "tremolo": {"rate": 30, "depth": 0.3}},
            {"wave": "saw", "freq": 116.5, "duration": 600, "release": 40, "volume": 0.2, "lowpass": 2500}]})"},
                      Kind{"oven timer", R"({"voices": [{"note": "C7", "duration": 40, "release": 60, "volume": 0.3,
            "repeat": {"count": 12, "every": 110}}]})"},
                      Kind{"cheerful tune", R"({"loop": true, "tempo": 140, "sequences": [
            {"instrument": {"wave": "square", "duty": 0.25, "decay": 120, "sustain": 0.4, "release": 60,
                            "volume": 0.18},
             "gate": 0.6, "repeat": 2,
             "notes": [["C5", 0.5], ["E5", 0.5], ["G5", 0.5], ["E5", 0.5], ["F5", 0.5], ["A5", 0.5], ["G5", 1],
                       ["E5", 0.5], ["G5", 0.5], ["C6", 0.5], ["B5", 0.5], ["A5", 0.5], ["F5", 0.5], ["G5", 1]]},
            {"instrument": {"wave": "triangle", "decay": 200, "sustain": 0.5, "volume": 0.3},
             "gate": 0.5, "repeat": 4,
             "notes": [["C3", 1], ["G3", 1], ["F3", 1], ["G3", 1]]},
            {"instrument": {"wave": "noise", "release": 40, "highpass": 6000, "volume": 0.1},
             "gate": 0.1, "repeat": 16, "notes": [["rest", 0.5], ["C4", 0.5]]}]})"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite: "oven timer" becomes "oven_timer".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct Malformed {
    const char* recipe;
    // The start of the expected error text; the real message may go on after it.
    const char* message;
};

class MalformedRecipes : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedRecipes, AreRefusedNamingTheFault) {
    // Only `rt::Error` is caught. A recipe that is not valid JSON text makes `json::parse` throw a
    // different type, which fails the test, so every recipe here must parse and be wrong only in
    // its content.
    try {
        (void)rt::Synth::render(json::parse(GetParam().recipe));
        FAIL() << "accepted " << GetParam().recipe;
    } catch (const rt::Error& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith(GetParam().message));
    }
}

// Paths in the messages count from 0: `notes[1][0][1]` is the second note, its pitch part, the
// second pitch of that chord. Several rows have values that are valid alone but fail together: G9
// is MIDI 127, and transposing by 12 gives 139; 10000 repeats are allowed, but at 100 ms apart the
// last starts at 999900 ms, past the 600000 limit; at tempo 1 a beat is a minute, so 1000 repeats
// last 1000 minutes.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedRecipes,
    ::testing::Values(
        Malformed{R"([1, 2])", "a sound recipe must be a JSON object"},
        Malformed{R"({})", "a sound recipe needs at least one voice or sequence"},
        Malformed{R"({"voice": []})", "unknown field \"voice\""},
        Malformed{R"({"voices": [{"wave": "sinus", "freq": 440, "duration": 10}]})",
                  "voices[0].wave: unknown waveform \"sinus\" (sine, square, triangle, saw or noise)"},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10}, {"freq": 440}]})", "voices[1]: needs \"duration\""},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "atack": 5}]})", "voices[0]: unknown field \"atack\""},
        Malformed{R"({"voices": [{"duration": 10}]})", "voices[0]: needs a pitch: \"freq\" or \"note\""},
        Malformed{R"({"voices": [{"freq": 440, "note": "A4", "duration": 10}]})",
                  "voices[0]: has both \"freq\" and \"note\""},
        Malformed{R"({"voices": [{"note": "H4", "duration": 10}]})", "voices[0].note: bad note \"H4\""},
        Malformed{R"({"voices": [{"note": 128, "duration": 10}]})", "voices[0].note: bad note 128"},
        Malformed{R"({"voices": [{"freq": 440, "duration": -5}]})",
                  "voices[0].duration: must be a number above 0 up to 600000, not -5"},
        Malformed{R"({"voices": [{"freq": 440, "duration": "long"}]})", "voices[0].duration: must be a number"},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "sustain": 2}]})",
                  "voices[0].sustain: must be a number from 0 to 1, not 2"},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "duty": 0.3}]})",
                  "voices[0].duty: is only for square waves"},
        Malformed{R"({"voices": [{"wave": "noise", "duration": 10, "partials": [[1, 1]]}]})",
                  "voices[0].partials: cannot be used with noise"},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "partials": [[1, 1], [0, 1]]}]})",
                  "voices[0].partials[1][0]: must be a number above 0"},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "lowpassEnd": 300}]})",
                  "voices[0].lowpassEnd: needs \"lowpass\" to sweep from"},
        Malformed{
            R"({"voices": [{"freq": 440, "duration": 10, "tremolo": {"rate": 5, "depth": 0.5, "wave": "square"}}]})",
            "voices[0].tremolo.wave: must be \"sine\" or \"random\""},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "vibrato": {"rate": 5}}]})",
                  "voices[0].vibrato: needs \"depth\""},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "repeat": {"count": 2.5, "every": 100}}]})",
                  "voices[0].repeat.count: must be a whole number from 1 to 10000, not 2.5"},
        Malformed{R"({"voices": [{"freq": 440, "duration": 10, "repeat": {"count": 10000, "every": 100}}]})",
                  "voices[0]: ends after 10 minutes"},
        Malformed{R"({"length": 1e9, "voices": [{"freq": 440, "duration": 10}]})",
                  "length: must be a number above 0 up to 600000"},
        Malformed{R"({"loop": "yes", "voices": [{"freq": 440, "duration": 10}]})", "loop: must be true or false"},
        Malformed{R"({"sequences": [{"notes": [["C4"]]}]})",
                  "sequences[0].notes[0]: must be [pitch, beats] or [pitch, beats, velocity]"},
        Malformed{R"({"sequences": [{"notes": []}]})", "sequences[0].notes: must hold at least one note"},
        Malformed{R"({"sequences": [{"tempo": 90}]})", "sequences[0]: needs \"notes\""},
        Malformed{R"({"sequences": [{"notes": [["C4", 1], [["E4", "X9"], 1]]}]})",
                  "sequences[0].notes[1][0][1]: bad note \"X9\""},
        Malformed{R"({"sequences": [{"notes": [["C4", 0]]}]})", "sequences[0].notes[0][1]: must be a number above 0"},
        Malformed{R"({"sequences": [{"transpose": 12, "notes": [["G9", 1]]}]})",
                  "sequences[0].notes[0]: transposed out of the MIDI range (0..127)"},
        Malformed{R"({"sequences": [{"instrument": {"note": "C4"}, "notes": [["C4", 1]]}]})",
                  "sequences[0].instrument: \"note\" does not belong in an instrument"},
        Malformed{R"({"sequences": [{"tempo": 1, "repeat": 1000, "notes": [["C4", 1]]}]})",
                  "sequences[0]: ends after 10 minutes"}));

// Recipes within 10 minutes that would still take too long to render.
TEST(Synth, TooHeavyRecipesAreRefused) {
    // Pitches run upwards from MIDI 40, so 60 notes end at 99, inside the range; no pitch error
    // can come before the one under test.
    const auto chord = [](int notes) {
        json pitches = json::array();
        for (int midi = 40; midi < 40 + notes; ++midi) pitches.push_back(midi);
        return pitches;
    };
    // 60 pitches in 2 chords, 1000 times over, make 120000 notes. At tempo 1000 a pass of one beat
    // takes 60 ms, so the whole lasts only about a minute, and the small gate holds each note for
    // 3 ms, keeping the summed sounding time low.
    const json manyNotes = {
        {"sequences",
         {{{"tempo", 1000},
           {"repeat", 1000},
           {"gate", 0.1},
           {"notes", json::array({json::array({chord(60), 0.5}), json::array({chord(60), 0.5})})}}}}};
    // Just 40 * 100 = 4000 notes over 500 seconds, so both the note count and the ten-minute limit
    // are met. Each note spans 5 seconds, though, and together they come to more than five hours.
    const json longNotes = {
        {"sequences", {{{"tempo", 60}, {"repeat", 100}, {"notes", json::array({json::array({chord(40), 5})})}}}}};
    for (const auto& [recipe, message] :
         {std::pair{manyNotes, "the recipe has more than 100000 notes"},
          std::pair{longNotes, "the recipe's notes sound longer than an hour in all"}}) {
        // `ADD_FAILURE` records the failure and carries on, so the second recipe is still tried if
        // the first is accepted.
        try {
            (void)rt::Synth::render(recipe);
            ADD_FAILURE() << "accepted " << message;
        } catch (const rt::Error& error) {
            // Compares the full text, unlike the prefix check for malformed recipes, so a changed
            // limit in the message has to be changed here too.
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace

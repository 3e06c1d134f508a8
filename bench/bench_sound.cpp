// How long each of the game's music loops takes to synthesise. The window's
// sound worker renders a loop when it is first played, so this is how late a
// loop starts the first time (the effects are rendered ahead, when the audio
// device opens, and none is ever late).
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/audio/Synth.h"

namespace {

const nlohmann::json& musicRecipes() {
    static const nlohmann::json recipes = [] {
        std::ifstream in(MARVESTA_SOUNDS_DIR "/music.json");
        return nlohmann::json::parse(in, nullptr, true, true).at("sounds");
    }();
    return recipes;
}

void BM_SynthesiseMusic(benchmark::State& state, const std::string& name) {
    const rt::SoundRecipe recipe = rt::Synth::read(musicRecipes().at(name));
    for (auto _ : state) benchmark::DoNotOptimize(rt::Synth::render(recipe));
    state.counters["seconds_of_sound"] = recipe.lengthMs() / 1000;
}

}  // namespace

BENCHMARK_CAPTURE(BM_SynthesiseMusic, menu, std::string("music_menu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseMusic, game, std::string("music_game"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseMusic, startQuiz, std::string("music_startQuiz"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseMusic, maketrouble, std::string("music_maketrouble"))->Unit(benchmark::kMillisecond);

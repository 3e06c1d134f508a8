// The ticks in which the real game builds a screen or a window: the program's
// own art, started headless as the window starts it, then clicked between
// screens over and over as a player goes back and forth: the main menu and the
// character select, the main menu and the cook book, the character select and
// the level map, and the level map's food window into the donut's kitchen and
// from its pause window back to the map. After each click the game runs a few
// ticks, each drawn as the window draws it; the click and the slowest of those
// ticks (the one that builds the screen) are timed together in the main
// thread's CPU time, the frames' drawing left out.
//
// Reported: the median build tick per screen, in ms (counters named after the
// screen built), the first build of each (first_..., what a player meets the
// first time, before the program has met that art), and "worst_ms", the
// slowest build tick of the run.
// MARVESTA_BENCH_ROUNDS sets the rounds (default 25).
//
// One game a process (the game's globals are the program's): run the program
// several times for medians.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/StartGame.h"
#include "bench/ClickOn.h"
#include "runtime/core/Error.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Renderer.h"

namespace {

namespace fs = std::filesystem;

// What the game does for the player's click and each tick after it, apart
// from the frames' drawing (a function of its own, for profilers to pick out).
[[gnu::noinline]] void played(rt::HeadlessHost& host, const std::optional<rt::Point>& click) {
    if (click) host.click(*click);
    else host.tick();
}

using bench::cpuMs;

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class Game {
public:
    Game() {
        renderer_ = std::make_unique<rt::Renderer>();
        app::startGame(*host_);
        frame();
        for (int i = 0; i < 200 && !host_->startIsOver(); ++i) frame();
        if (!host_->startIsOver()) throw rt::Error("the game never reached its main menu");
        frames(30);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Clicks the button and runs `ticks` frames; the click and the slowest
    // tick after it are noted under `screen`.
    void go(std::string_view button, const std::string& screen, int ticks = 12) {
        const auto at = bench::clickable(*host_, button);
        double slowest = 0;
        double began = cpuMs();
        played(*host_, at);
        for (int i = 0; i < ticks; ++i) {
            played(*host_, std::nullopt);
            const double took = cpuMs() - began;
            slowest = std::max(slowest, took);
            renderer_->render(*host_->stage());
            began = cpuMs();
        }
        builds_[screen].push_back(slowest);
    }

    [[nodiscard]] const std::map<std::string, std::vector<double>>& builds() const { return builds_; }

private:
    void frame() {
        host_->tick();
        renderer_->render(*host_->stage());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    bench::TempHost host_{"marvesta-bench-screens"};
    std::unique_ptr<rt::Renderer> renderer_;
    std::map<std::string, std::vector<double>> builds_;
};

void BM_BuildScreens(benchmark::State& state) {
    const char* asked = std::getenv("MARVESTA_BENCH_ROUNDS");
    const int rounds = asked ? std::max(1, std::atoi(asked)) : 25;
    for (auto _ : state) {
        Game game;
        for (int round = 0; round < rounds; ++round) {
            game.go("startBtn", "select");
            game.go("mainBtn", "menu");
            game.go("cookingBookBtn", "book");
            game.go("mainBtn", "menu");
            game.go("startBtn", "select");
            game.go("angelBtn", "map");
            game.go("btn_1", "food_win");
            game.go("cookBtn", "kitchen", 20);
            game.go("pauseBtn", "pause_win");
            game.go("levelMapBtn", "map", 20);
            game.go("backBtn", "select");
            game.go("mainBtn", "menu");
        }
        double worst = 0;
        for (const auto& [screen, times] : game.builds()) {
            state.counters[screen + "_ms"] = median(times);
            state.counters["first_" + screen + "_ms"] = times.front();
            worst = std::max(worst, *std::max_element(times.begin(), times.end()));
        }
        state.counters["worst_ms"] = worst;
    }
}
BENCHMARK(BM_BuildScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

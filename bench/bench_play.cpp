// The real game played as a person plays it, a frame drawn after every tick as
// the window draws it: the program's own art, from the start through the main
// menu, the character select and the level map's food window into the donut's
// kitchen, its first scene cooked with the mouse, the slide into the second
// scene and a second of it. Each frame is timed from the input that preceded
// its tick to the end of its drawing (what the window does between two
// presents), in the main thread's CPU time. Ticks come at the stage's frame
// rate, as in the window, so the renderer's picture worker has the time it has
// there. Full 660 x 480 cairo paints are timed in the same run, after each
// wait for the next tick, as the yardstick: a stage-sized picture over the
// frame (paint_ms) and a flat colour (flat_paint_ms).
//
// Reported: frames, the median, 99.9th percentile and slowest frame, the
// median tick and median drawing of a frame, the paints (all in ms), the
// median over the picture paint, and the frames over 3 ms. The start's first
// frame (the art's loading) is the start-up's and left out.
// Aims: median ≤ 3 paints, 99.9th percentile ≤ 3 ms, slowest ≤ 5 ms.
// MARVESTA_BENCH_SLOWEST=1 lists the slowest frames by number, and
// MARVESTA_BENCH_FRAMES=5,146,203 those frames;
// MARVESTA_BENCH_UNPACED=1 runs the ticks back to back (the worker then has
// far less time between them than in the window).
//
// One play a process (the game's globals are the program's): run the program
// several times for medians.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/StartGame.h"
#include "bench/ClickOn.h"
#include "game/Main.h"
#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/manager/UIManager.h"
#include "game/ui/UICooking.h"
#include "runtime/core/Error.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Renderer.h"

namespace {

namespace fs = std::filesystem;
using bench::cpuMs;

// Full-stage paints: a stage-sized picture with soft edges painted over the
// frame (what a screen's background costs once its picture is made), and a
// flat colour (the cheapest frame there is).
class Yardstick {
public:
    Yardstick()
        : frame_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 660, 480)),
          picture_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 660, 480)),
          cr_(cairo_create(frame_)) {
        cairo_t* cr = cairo_create(picture_);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 660, 480);
        cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.9, 0.8, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0.6, 0.3, 0.5, 0.5);
        cairo_set_source(cr, fade);
        cairo_paint(cr);
        cairo_pattern_destroy(fade);
        cairo_destroy(cr);
    }
    ~Yardstick() {
        cairo_destroy(cr_);
        cairo_surface_destroy(picture_);
        cairo_surface_destroy(frame_);
    }
    Yardstick(const Yardstick&) = delete;
    Yardstick& operator=(const Yardstick&) = delete;

    void paint() {
        double began = cpuMs();
        cairo_set_source_surface(cr_, picture_, 0, 0);
        cairo_paint(cr_);
        cairo_surface_flush(frame_);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame_));
        pictures_.push_back(cpuMs() - began);
        began = cpuMs();
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
        cairo_surface_flush(frame_);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame_));
        flats_.push_back(cpuMs() - began);
    }
    [[nodiscard]] const std::vector<double>& pictures() const { return pictures_; }
    [[nodiscard]] const std::vector<double>& flats() const { return flats_; }

private:
    cairo_surface_t* frame_;
    cairo_surface_t* picture_;
    cairo_t* cr_;
    std::vector<double> pictures_;
    std::vector<double> flats_;
};

class Play {
public:
    Play() { renderer_ = std::make_unique<rt::Renderer>(); }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    // The whole play; throws rt::Error when the game does not go where a player goes.
    void run() {
        inputStarted_ = cpuMs();
        app::startGame(*host_);
        frame();
        for (int i = 0; i < 200 && !host_->startIsOver(); ++i) frame();
        if (!host_->startIsOver()) throw rt::Error("the game never reached its main menu");
        frames(60);  // the main menu, the pointer still

        click("startBtn");
        frames(30);
        click("angelBtn");
        frames(30);
        click("btn_1");
        frames(20);
        click("cookBtn");
        frames(30);
        if (!cooking()) throw rt::Error("the cook button did not open the kitchen");

        for (const char* item : {"sugarMc", "buttercupMc", "saltMc"}) {
            click(item);
            frames(27);
        }
        click("eggbeaterMc");
        frames(5);
        // Stirring with the button held, one move a tick, until the scene is done.
        host_->move(330, 280);
        host_->down();
        for (int i = 0; i < 400 && cooking()->currStep() == 1; ++i) {
            host_->move(330 + ((i % 2) ? 30.0 : -30.0), 280 + ((i % 3) - 1) * 12.0);
            frame();
        }
        host_->up();
        if (cooking()->currStep() != 2) throw rt::Error("stirring did not end the first scene");
        frames(48 + 30);  // the slide into the second scene, and a second of it
    }

    [[nodiscard]] const std::vector<double>& frameTimes() const { return frames_; }
    // Each frame's two halves: its tick (with the input before it) and its drawing.
    [[nodiscard]] const std::vector<double>& tickTimes() const { return ticks_; }
    [[nodiscard]] const std::vector<double>& drawTimes() const { return draws_; }
    [[nodiscard]] const Yardstick& yardstick() const { return yardstick_; }

private:
    // One tick and its frame, timed from the input before it; then the wait
    // for the next tick, and a paint after it, in the same state of the
    // machine the next frame meets.
    void frame() {
        host_->tick();
        const double ticked = cpuMs();
        renderer_->render(*host_->stage());
        const double drawn = cpuMs();
        frames_.push_back(drawn - inputStarted_);
        ticks_.push_back(ticked - inputStarted_);
        draws_.push_back(drawn - ticked);
        // The window's pace: the next tick comes at its time, so the game's
        // workers have the time between two frames they have in the window.
        // Ticks missed behind a slow frame are dropped, as the window drops them.
        next_ = std::max(next_ + std::chrono::nanoseconds(static_cast<long long>(1e9 / host_->stage()->frameRate())),
                         std::chrono::steady_clock::now());
        // As the window does with time to spare: the renderer's idle work,
        // while more than the window's 12 ms are left before the next tick
        // (once a frame when unpaced).
        const auto room = std::chrono::milliseconds(12);
        while (renderer_->prepareWhileIdle() && paced_ && next_ - std::chrono::steady_clock::now() > room) {}
        if (paced_) std::this_thread::sleep_until(next_);
        yardstick_.paint();
        inputStarted_ = cpuMs();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Clicks the first object of that name a click can reach.
    void click(std::string_view name) {
        const double looked = cpuMs();
        const rt::Point at = bench::clickable(*host_, name);
        inputStarted_ += cpuMs() - looked;  // the search is the player's, not the game's
        host_->click(at);
    }

    [[nodiscard]] static std::shared_ptr<mirel::AbstractCooking> cooking() {
        const auto main = mirel::Main::instance();
        const auto screen = main ? std::dynamic_pointer_cast<mirel::UICooking>(main->uiManager()->screen()) : nullptr;
        return screen ? screen->cookingManager()->cooking() : nullptr;
    }

    bench::TempHost host_{"marvesta-bench-play"};
    std::unique_ptr<rt::Renderer> renderer_;
    std::vector<double> frames_;
    std::vector<double> ticks_;
    std::vector<double> draws_;
    Yardstick yardstick_;
    double inputStarted_ = 0;
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
    bool paced_ = std::getenv("MARVESTA_BENCH_UNPACED") == nullptr;
};

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void BM_PlayToTheDonutsSecondScene(benchmark::State& state) {
    for (auto _ : state) {
        Play play;
        play.run();
        // The start's own frames (the art loading in the first) are the start-up's, not play.
        std::vector<double> frames = play.frameTimes();
        frames.erase(frames.begin());
        std::vector<double> ticks = play.tickTimes(), draws = play.drawTimes();
        ticks.erase(ticks.begin());
        draws.erase(draws.begin());
        const double paint = quantile(play.yardstick().pictures(), 0.5);
        const double median = quantile(frames, 0.5);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = median;
        state.counters["median_tick_ms"] = quantile(ticks, 0.5);
        state.counters["median_draw_ms"] = quantile(draws, 0.5);
        state.counters["p999_ms"] = quantile(frames, 0.999);
        state.counters["slowest_ms"] = *std::max_element(frames.begin(), frames.end());
        state.counters["over_3ms"] =
            static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 3; }));
        state.counters["paint_ms"] = paint;
        state.counters["flat_paint_ms"] = quantile(play.yardstick().flats(), 0.5);
        const auto show = [&](std::size_t i) {
            std::fprintf(stderr, "frame %zu: %.3f ms (tick %.3f, drawing %.3f)\n", i + 1, frames[i], ticks[i],
                         draws[i]);
        };
        if (std::getenv("MARVESTA_BENCH_SLOWEST")) {  // where to look: the slowest frames by number
            std::vector<std::size_t> order(frames.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::sort(order.begin(), order.end(), [&](auto a, auto b) { return frames[a] > frames[b]; });
            for (std::size_t i = 0; i < 12 && i < order.size(); ++i) show(order[i]);
        }
        if (const char* wanted = std::getenv("MARVESTA_BENCH_FRAMES")) {  // those frames, by number
            for (const char* p = wanted; *p;) {
                char* end = nullptr;
                const unsigned long number = std::strtoul(p, &end, 10);
                if (end == p) {
                    ++p;
                    continue;
                }
                p = end;
                if (number >= 1 && number <= frames.size()) show(number - 1);
            }
        }
        state.counters["median_paints"] = paint > 0 ? median / paint : 0;
    }
}
BENCHMARK(BM_PlayToTheDonutsSecondScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

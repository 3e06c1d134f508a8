// Writing a frame as PNG, as the control mode's `shot` does: the real game's
// main menu, started headless from the real art (its data in a fresh temporary
// folder), encoded to memory and written to a file (drawing included).
// cairo's own writer, at zlib's default level, is measured alongside as the
// reference.
//
// Aim: a whole shot under 7 ms.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/StartGame.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Encode.h"
#include "runtime/render/Renderer.h"

namespace {

namespace fs = std::filesystem;

struct Menu {
    fs::path folder;
    std::unique_ptr<rt::HeadlessHost> host;
    rt::Renderer renderer;

    Menu() {
        std::string pattern = (fs::temp_directory_path() / "marvesta-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{.dataDir = folder / "data"});
        app::startGame(*host);
        host->tick(5);
        renderer.render(*host->stage());
    }
    ~Menu() {
        host.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Menu& menu() {
    static Menu m;
    return m;
}

void BM_EncodePng(benchmark::State& state) {
    Menu& m = menu();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto png = rt::encodePng(m.renderer.surface());
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<std::uint8_t>*>(closure)->insert(static_cast<std::vector<std::uint8_t>*>(closure)->end(),
                                                             data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void BM_CairoPngReference(benchmark::State& state) {
    Menu& m = menu();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> png;
        cairo_surface_write_to_png_stream(m.renderer.surface(), append, &png);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_CairoPngReference)->Unit(benchmark::kMillisecond);

// The whole shot: the frame drawn, encoded and written.
void BM_Shot(benchmark::State& state) {
    Menu& m = menu();
    const fs::path file = m.folder / "shot.png";
    for (auto _ : state) m.host->writeFrame(file);
}
BENCHMARK(BM_Shot)->Unit(benchmark::kMillisecond);

}  // namespace

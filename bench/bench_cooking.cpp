// One tick plus one rendered frame of the cooking screen while the scenes
// slide: "Art_cooking" with its HUD, the icon strip on its plates, and a
// recipe of five scene arts of 40 drawn objects each (a background, a counter,
// 37 pieces of decoration and props, and one item clip), all five sliding
// 660 px to the left.
//
// Aim: under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "game/MyGamesettings.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/ui/UICooking.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Renderer.h"
#include "runtime/tween/Tweens.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScenes = 5;
constexpr int kDecorations = 37;

// The game's cooking screens beside five generated scene arts and their strips.
std::shared_ptr<rt::AssetLibrary> benchLibrary(const fs::path& folder) {
    // Without the variable, the source folder is the parent of the asset folder, and
    // "assets/cooking" is appended again below; the asset folder must therefore itself be called
    // "assets".
    const char* root = std::getenv("MARVESTA_SOURCE_DIR");
    const fs::path source = root ? fs::path(root) : fs::path(MARVESTA_ASSET_DIR).parent_path();
    fs::copy(source / "assets/cooking", folder / "cooking", fs::copy_options::recursive);
    std::string json =
        R"({"sounds": {"sound_changeScene": {"voices": [{"freq": 660, "duration": 150}]}}, "symbols": {)";
    json +=
        R"("Bench_Item": {"frames": 2, "actions": {"all": "stop"}, "svg": "<circle r='40' fill='#ffd66b' stroke='#a0522d' stroke-width='4'/>"},)";
    for (int n = 1; n <= kScenes; ++n) {
        json += "\"Art_BenchScene_" + std::to_string(n) + "\": {\"kind\": \"container\", \"children\": [";
        json += R"({"name": "background", "svg": "<rect width='660' height='480' fill='#000' fill-opacity='0'/>"},)";
        json +=
            R"({"svg": "<rect x='0' y='300' width='660' height='100' rx='12' fill='#e9b77c' stroke='#a0522d' stroke-width='4'/>"},)";
        for (int i = 0; i < kDecorations; ++i) {
            // Fixed arithmetic instead of random numbers, so each run draws the same picture. x
            // stays within 30 to 629 and y within 80 to 379; piece 7 lands at x = 30 + 679 % 600 =
            // 109 and y = 80 + 371 % 300 = 151.
            const int x = 30 + (i * 97) % 600;
            const int y = 80 + (i * 53) % 300;
            json += "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + ", \"svg\": \"" +
                    (i % 2 ? "<circle r='18' fill='#ff8fb8' stroke='#c2185b' stroke-width='3'/>"
                           : "<rect x='-20' y='-14' width='40' height='28' rx='6' fill='#9ad0a5' stroke='#4f8a2b' "
                             "stroke-width='3'/>") +
                    "\"},";
        }
        // Each decoration ends with a comma, so this item has to stay the last child for the JSON
        // to remain valid. The closing comma leads on to the icon strip of the same number.
        json += R"({"name": "itemMc", "symbol": "Bench_Item", "x": 330, "y": 240}]},)";
        json += "\"Art_DonutIcons_" + std::to_string(n) + "\": {\"kind\": \"container\", \"children\": [";
        for (int i = 0; i < 4; ++i)
            json += std::string(i ? "," : "") + "{\"x\": " + std::to_string(77 * i) +
                    R"(, "svg": "<circle r='26' fill='#fff3d6' stroke='#e0a96d' stroke-width='3'/>"})";
        json += "]}";
        // No comma after the fifth strip, the last entry of "symbols".
        json += n < kScenes ? "," : "";
    }
    json += "}}";
    fs::create_directories(folder / "bench");
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // before the library is loaded from the folder.
    std::ofstream(folder / "bench/bench.json") << json;
    return rt::AssetLibrary::load(folder);
}

// A scene that shows the generated art of its number and lets the benchmark end it from outside:
// end() opens up the inherited changeScene().
class BenchScene : public mirel::AbstractCookingScene {
public:
    BenchScene(std::shared_ptr<rt::Container> root, std::shared_ptr<mirel::IconManager> icons, int number)
        : AbstractCookingScene(std::move(root), std::move(icons)), number_(number) {}
    void end() { changeScene(); }

protected:
    void initScene() override {
        _scene = mirel::Attach::getSprite("Art_BenchScene_" + std::to_string(number_));
        _root->addChild(_scene);
    }

private:
    int number_;
};

class BenchCooking : public mirel::AbstractCooking {
public:
    using AbstractCooking::AbstractCooking;

protected:
    // Scenes are numbered from 1, matching the names written by benchLibrary().
    void initAllScene() override {
        AbstractCooking::initAllScene();
        for (int n = 1; n <= kScenes; ++n) _sceneArr.push_back(rt::make<BenchScene>(_root, _iconManager, n));
    }
};

// Owns the temporary folder, the host and the current screen. It also sets program-wide state (the
// current domain, the game mode, the cooking type and the driver builder), so two of these must
// not be alive at once.
struct Kitchen {
    fs::path folder;
    rt::HeadlessHost host;
    std::shared_ptr<rt::Sprite> gameMc;
    std::shared_ptr<mirel::UICooking> screen;
    rt::Renderer renderer;

    Kitchen() {
        // The process id keeps benchmarks running side by side out of each other's folder;
        // whatever an earlier process with the same id left there is cleared first.
        folder = fs::temp_directory_path() / ("marvesta-bench-cooking-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        mirel::Attach::currentDomain = benchLibrary(folder);
        mirel::MyGamesettings::GameMode = mirel::GlobalData::ANGEL_MODE;
        mirel::MyGamesettings::CookingType = 1;
        // Registered under 1, the same number CookingType is set to, so that the screen is driven
        // by BenchCooking and its scenes.
        mirel::CookingManager::setDriverBuilder(1, [](const auto& root, const auto& icons, const auto&, const auto&) {
            return rt::make<BenchCooking>(root, icons);
        });
        // Puts just an empty holder on the stage; the screen itself is made in startSlide(), which
        // can then replace it without restarting the host.
        host.start([this](rt::Stage& stage) {
            gameMc = rt::make<rt::Sprite>();
            gameMc->setName("GameMc");
            stage.addChild(gameMc);
        });
    }
    ~Kitchen() {
        // The screen goes first, while the host, the library and the builders it was made with are
        // still there. It is null if startSlide() never ran.
        if (screen) screen->destroy();
        mirel::CookingManager::resetDriverBuilders();
        mirel::Attach::currentDomain.reset();
        fs::remove_all(folder);
    }

    // The reference belongs to the current screen: fetch it again after each startSlide().
    [[nodiscard]] mirel::AbstractCooking& driver() const { return *screen->cookingManager()->cooking(); }

    // A fresh screen, its first scene ended and the slide a few ticks in.
    void startSlide() {
        if (screen) screen->destroy();
        screen = rt::make<mirel::UICooking>(gameMc);
        // The cast is unchecked, so the first scene in the list must be a BenchScene.
        std::static_pointer_cast<BenchScene>(driver().sceneArr()[0])->end();
        host.tick(15 + 3);
    }
};

void BM_CookingSlideTickAndFrame(benchmark::State& state) {
    Kitchen kitchen;
    kitchen.startSlide();
    // Rendering without ticking leaves the slide where it is, while the costs of the first frames
    // fall outside the measurement.
    for (int warm = 0; warm < 3; ++warm) kitchen.renderer.render(*kitchen.host.stage());
    for (auto _ : state) {
        // A finished slide would leave a still screen to measure, so a new one is set up with the
        // timing paused.
        if (kitchen.driver().isChangeComplete()) {
            state.PauseTiming();
            kitchen.startSlide();
            state.ResumeTiming();
        }
        // Ticking comes before rendering, so each measured frame draws the positions that tick has
        // just produced.
        kitchen.host.tick(1);
        kitchen.renderer.render(*kitchen.host.stage());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CookingSlideTickAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace

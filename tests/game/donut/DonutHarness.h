#pragma once
// The frame the donut tests play in: a headless host with "GameMc" on the
// stage, one library of the game's own cooking screens, the donut's art and
// the cooking sounds (with a short stand-in for the game music, which takes
// seconds to render), the profile in a fresh store, the screen manager, and a
// scripted player that plays the recipe by mouse only.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/Donut.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "runtime/assets/AssetLibrary.h"
#include "tests/support/GameHarness.h"

namespace donut_test {

namespace fs = std::filesystem;
using game_test::playsOf;

// Loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> donutLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        const fs::path folder = game_test::copyGameAssets({"cooking", "donut"});
        fs::create_directories(folder / "sounds");
        for (const char* file : {"buttons.json", "cooking.json", "screens.json"})
            fs::copy(game_test::sourceDir() / "assets/sounds" / file, folder / "sounds" / file);
        std::ofstream(folder / "sounds" / "music.json")
            << game_test::toneSoundsJson({{.name = "music_game", .freq = 440, .duration = 300}});
        return rt::AssetLibrary::load(folder);
    }();
    return library;
}

// Where the play-through's screenshots go: the folder named by
// MARVESTA_SHOTS_DIR, or else `fallback` (the test's own temporary folder).
inline fs::path shotsDir(const fs::path& fallback) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    fs::path path = dir ? fs::path(dir) : fallback;
    fs::create_directories(path);
    return path;
}

class DonutTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = donutLibrary();
        openCookingProfile(1);
        startGameMc();
        usePlaceholderScreens({{mirel::EventUI::MAINMENU, "UIMain"}, {mirel::EventUI::GAME, "UIGame"}});
        startManager();
    }

    // The level map's cook button: the cooking screen with the donut.
    void openCooking() { openScreen(mirel::EventUI::COOKING); }

    [[nodiscard]] std::shared_ptr<mirel::UICooking> cooking() const {
        return cookingScreen();
    }
    [[nodiscard]] std::shared_ptr<mirel::UICookingComplete> complete() const {
        return std::dynamic_pointer_cast<mirel::UICookingComplete>(manager_->screen());
    }
    [[nodiscard]] std::shared_ptr<mirel::Donut> driver() const {
        return std::dynamic_pointer_cast<mirel::Donut>(cooking()->cookingManager()->cooking());
    }
    // Scene n, from 1.
    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int n) const {
        return std::dynamic_pointer_cast<Scene>(driver()->sceneArr().at(static_cast<std::size_t>(n - 1)));
    }
    [[nodiscard]] std::shared_ptr<rt::Container> sceneArt(int n) const {
        return driver()->sceneArr().at(static_cast<std::size_t>(n - 1))->scene();
    }
    // The display path of a child (or deeper: "doughMc/donut_1") of scene n's art.
    [[nodiscard]] std::string pathIn(int n, const std::string& child) const {
        return rt::displayPath(*sceneArt(n)) + "/" + child;
    }
    template <class T = rt::Clip>
    [[nodiscard]] std::shared_ptr<T> find(int n, const std::string& child) const {
        return player_->findAs<T>(pathIn(n, child));
    }
    void clickOn(int n, const std::string& child) { player_->clickOn(pathIn(n, child)); }
    [[nodiscard]] bool reachable(int n, const std::string& child) const { return player_->reachable(pathIn(n, child)); }

    // A stroke of `length` px from the hint icon's pressable point, in a
    // direction (dx, dy) of length 1, in ten moves, with an offset `across`.
    void strokeFrom(int n, const std::string& icon, double dx, double dy, double length, double across = 0) {
        // A hidden or covered object: the middle of where it is drawn.
        const auto object = player_->find(pathIn(n, icon));
        const rt::Rect box = object->getBounds(host_->stage().get());
        const rt::Point start = reachable(n, icon) ? player_->pointOf(pathIn(n, icon))
                                                   : rt::Point{box.x + box.width / 2, box.y + box.height / 2};
        std::vector<rt::Point> points{start};
        for (int i = 1; i <= 10; ++i) {
            const double t = length * i / 10.0;
            const double side = across * i / 10.0;
            points.push_back({start.x + dx * t + dy * side, start.y + dy * t + dx * side});
        }
        player_->stroke(points);
    }

    // Stirs with the button held, one move a tick, until `done` or many moves.
    void stirUntil(const std::function<bool()>& done, rt::Point at = {330, 280}) {
        player_->moveTo(at);
        player_->press();
        for (int i = 0; i < 400 && !done(); ++i) {
            player_->moveTo({at.x + ((i % 2) ? 30.0 : -30.0), at.y + ((i % 3) - 1) * 12.0});
            player_->tick();
        }
        player_->release();
    }

    // Lets the slide into the next scene finish.
    void waitSceneChange() { player_->tickSeconds(1.6); }

    // Plays scene n from its first state to its end and waits for the slide.
    void playScene(int n) {
        switch (n) {
            case 1:
                for (const char* item : {"sugarMc", "buttercupMc", "saltMc"}) {
                    clickOn(1, item);
                    player_->tickSeconds(0.9);
                }
                clickOn(1, "eggbeaterMc");
                stirUntil([this] { return driver()->currStep() > 1; });
                break;
            case 2:
                addToBigBowl();
                for (const auto& [icon, dx] : {std::pair{"rotationIcon_2", 1}, {"rotationIcon_1", -1}, {"rotationIcon_2", 1}}) {
                    strokeFrom(2, icon, dx, 0, 80);
                    player_->tickSeconds(0.6);
                }
                break;
            case 3:
                rollDough();
                cutDough();
                for (const char* piece : {"doughMc/donut_1", "doughMc/donut_2", "doughMc/donut_3"}) clickOn(3, piece);
                break;
            case 4:
                heatOil();
                for (const char* ring : {"boxMc/donut_1", "boxMc/donut_2", "boxMc/donut_3"}) clickOn(4, ring);
                player_->tickSeconds(6.1);
                break;
            default:
                break;
        }
        waitSceneChange();
    }
    // Plays every scene before scene n.
    void playUpTo(int n) {
        for (int k = 1; k < n; ++k) playScene(k);
    }

    // Scene 2 up to the first stroke.
    void addToBigBowl() {
        clickOn(2, "flourMc");
        player_->tickSeconds(0.9);
        for (int egg = 0; egg < 2; ++egg) {
            clickOn(2, "eggMc");
            player_->tickSeconds(1.1);
        }
        clickOn(2, "bowlMc");
        player_->tickSeconds(1.1);
    }
    // Scene 3: the pin and its four rolls.
    void rollDough() {
        clickOn(3, "rollingPinMc");
        for (int roll = 0; roll < 4; ++roll) {
            if (roll % 2 == 0) strokeFrom(3, "rotationIcon_2", 0, 1, 80);
            else strokeFrom(3, "rotationIcon_1", 1, 0, 80);
            player_->tickSeconds(2.1);
        }
    }
    // Scene 3: the cutter taken and pressed three times.
    void cutDough() {
        clickOn(3, "modelMc");
        for (int cut = 0; cut < 3; ++cut) {
            clickOn(3, "doughMc/modelMc");
            player_->tickSeconds(0.6);
        }
    }
    // Scene 4 up to the offer of the first raw ring.
    void heatOil() {
        clickOn(4, "panMc");
        clickOn(4, "gascookerMc/switchMc");
        clickOn(4, "oliveOilMc");
        player_->tickSeconds(4.1);
    }
};

}  // namespace donut_test

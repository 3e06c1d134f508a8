#pragma once
// The frame the cookie tests play in: a headless host with "GameMc" on the
// stage, one library of the game's cooking screens, its pop-up windows, the
// cookie's art and the game's sounds (with a short stand-in for the game
// music, which takes seconds to render), the profile in a fresh store, the
// screen manager opening the cooking screen for food 4, and a scripted player
// that plays the recipe by mouse only: clicks where hit testing reaches the
// armed item, strokes that start on the shown hint icon, waits on the
// virtual clock.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameClasses.h"
#include "game/logic/cooking/Cookie.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/components/AbstractPopWin.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/ClassRegistry.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedPlayer.h"

namespace cookie_test {

namespace fs = std::filesystem;
using game_test::playsOf;

// Loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> cookieLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        mirel::registerGameClasses();  // the classes the windows' art places
        const fs::path folder = game_test::copyGameAssets({"cooking", "cookie", "menu"});
        fs::create_directories(folder / "sounds");
        for (const char* file : {"buttons.json", "cooking.json", "screens.json"})
            fs::copy(game_test::sourceDir() / "assets/sounds" / file, folder / "sounds" / file);
        std::ofstream(folder / "sounds" / "music.json") << game_test::toneSoundsJson(
            {{.name = "music_game", .freq = 440, .duration = 300}, {.name = "music_menu", .freq = 330, .duration = 300}});
        return rt::AssetLibrary::load(folder);
    }();
    return library;
}

// Where screenshots go: the folder named by MARVESTA_SHOTS_DIR, or else
// `fallback` (the test's own temporary folder).
inline fs::path shotsDir(const fs::path& fallback) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    fs::path path = (dir && *dir) ? fs::path(dir) : fallback;
    fs::create_directories(path);
    return path;
}

// The effects started since the last call, in order (the music left out).
inline std::vector<std::string> soundsPlayed() {
    std::vector<std::string> names;
    for (const auto& record : rt::Mixer::instance().takeNewSoundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play && record.sound.rfind("sound_", 0) == 0)
            names.push_back(record.sound);
    return names;
}

// Playing the cookie as a person plays it, on any frame that has a scripted
// player and the cookie's driver: the cookie tests' own frame below, or the
// whole program started as it starts.
class CookiePlay {
public:
    virtual ~CookiePlay() = default;

protected:
    [[nodiscard]] virtual player::ScriptedPlayer& mouse() const = 0;
    [[nodiscard]] virtual std::shared_ptr<mirel::Cookie> driver() const = 0;

    // Scene n, from 1.
    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int n) const {
        return std::dynamic_pointer_cast<Scene>(driver()->sceneArr().at(static_cast<std::size_t>(n - 1)));
    }
    [[nodiscard]] std::shared_ptr<rt::Container> sceneArt(int n) const {
        return driver()->sceneArr().at(static_cast<std::size_t>(n - 1))->scene();
    }
    // The display path of a child (or deeper: "bowlMc/stirrerMc") of scene n's art.
    [[nodiscard]] std::string pathIn(int n, const std::string& child) const {
        return rt::displayPath(*sceneArt(n)) + "/" + child;
    }
    template <class T = rt::Clip>
    [[nodiscard]] std::shared_ptr<T> find(int n, const std::string& child) const {
        return mouse().findAs<T>(pathIn(n, child));
    }
    void clickOn(int n, const std::string& child) const { mouse().clickOn(pathIn(n, child)); }
    [[nodiscard]] bool reachable(int n, const std::string& child) const { return mouse().reachable(pathIn(n, child)); }
    // A click where the child is drawn, whether or not it takes the mouse there.
    void clickAtPlace(int n, const std::string& child) const {
        const rt::Rect box = mouse().find(pathIn(n, child))->getBounds(nullptr);
        mouse().clickAt({box.x + box.width / 2, box.y + box.height / 2});
    }

    // A stroke of `length` px from the hint icon's pressable point (or the
    // middle of where it is drawn), in a direction (dx, dy) of length 1, in
    // ten moves, drifting `across` px sideways on the way.
    void strokeFrom(int n, const std::string& icon, double dx, double dy, double length, double across = 0) const {
        const rt::Rect box = mouse().find(pathIn(n, icon))->getBounds(nullptr);
        const rt::Point start = reachable(n, icon) ? mouse().pointOf(pathIn(n, icon))
                                                   : rt::Point{box.x + box.width / 2, box.y + box.height / 2};
        std::vector<rt::Point> points{start};
        for (int i = 1; i <= 10; ++i) {
            const double t = length * i / 10.0;
            const double side = across * i / 10.0;
            points.push_back({start.x + dx * t + dy * side, start.y + dy * t + dx * side});
        }
        mouse().stroke(points);
    }

    // Stirs with the button held, one move a tick, until `done` or 400 moves.
    void stirUntil(const std::function<bool()>& done, rt::Point at = {330, 260}) const {
        mouse().moveTo(at);
        mouse().press();
        for (int i = 0; i < 400 && !done(); ++i) {
            mouse().moveTo({at.x + ((i % 2) ? 40.0 : -40.0), at.y + ((i % 3) - 1) * 15.0});
            mouse().tick();
        }
        mouse().release();
    }

    // Lets the 500 ms wait and the 1 s slide into the next scene run out.
    void waitSceneChange() const { mouse().tickSeconds(1.6); }

    // Scene 1 up to the whisk taken.
    void pourScene1() const {
        for (const char* item : {"sugarMc", "buttercupMc"}) {
            clickOn(1, item);
            mouse().tickSeconds(0.9);
        }
        for (int egg = 0; egg < 2; ++egg) {
            clickOn(1, "eggMc");
            mouse().tickSeconds(0.6);
        }
        clickOn(1, "eggbeaterMc");
    }
    // Scene 2 up to the first stroke asked.
    void pourScene2() const {
        clickOn(2, "flourMc");
        mouse().tickSeconds(1.1);
        clickOn(2, "smallBowlMc");
        mouse().tickSeconds(1.1);
    }
    // Scene 2's three strokes, each followed by its 1 s mixing.
    void strokeScene2() const {
        for (const auto& [icon, dx] : {std::pair{"rotationIcon_1", 1}, {"rotationIcon_2", -1}, {"rotationIcon_1", 1}}) {
            strokeFrom(2, icon, dx, 0, 80);
            mouse().tickSeconds(1.1);
        }
    }
    // Scene 3: the pin and its four rolls (down, right, down, right).
    void rollScene3() const {
        clickOn(3, "rollingPinMc");
        for (int roll = 0; roll < 4; ++roll) {
            if (roll % 2 == 0) strokeFrom(3, "rotationIcon_2", 0, 1, 80);
            else strokeFrom(3, "rotationIcon_1", 1, 0, 80);
            mouse().tickSeconds(1.1);
        }
    }
    // Scene 3: the cutter taken and pressed four times, then the cookies lifted.
    void cutScene3() const {
        clickOn(3, "modelMc");
        for (int cut = 0; cut < 4; ++cut) {
            clickOn(3, "doughMc/modelMc");
            mouse().tickSeconds(0.4);
        }
        for (int k = 1; k <= 4; ++k) clickOn(3, "doughMc/cookie_" + std::to_string(k));
    }
    // Scene 4 up to the tray out of the oven (its first cookie offered).
    void bakeScene4() const {
        clickOn(4, "ovenMc");
        clickOn(4, "cookieBoxMc");
        mouse().tickSeconds(1.1);
        clickOn(4, "ovenMc");
        clickOn(4, "ovenMc/onBtn");
        mouse().tickSeconds(4.1);
        clickOn(4, "ovenMc");
        mouse().tickSeconds(1.1);
    }
    // Scene 4: cookie k carried from the tray to the dish.
    void plateCookie(int k) const {
        clickOn(4, "cookieBoxMc/cookie_" + std::to_string(k));
        const rt::Point dish = mouse().pointOf(pathIn(4, "cookieDishMc"));
        mouse().moveTo(dish);
        mouse().tick();
        mouse().clickAt(dish);
    }

    // Plays scene n from its first state to its end (the change not waited for).
    void playScene(int n) const {
        switch (n) {
            case 1:
                pourScene1();
                stirUntil([this] { return driver()->currStep() > 1; });
                break;
            case 2:
                pourScene2();
                strokeScene2();
                break;
            case 3:
                rollScene3();
                cutScene3();
                break;
            case 4:
                bakeScene4();
                for (int k = 1; k <= 4; ++k) plateCookie(k);
                break;
            default:
                break;
        }
    }
    // Plays every scene before scene n and waits for the slide into it.
    void playUpTo(int n) const {
        for (int k = 1; k < n; ++k) {
            playScene(k);
            waitSceneChange();
        }
        (void)soundsPlayed();
    }
};

class CookieTest : public game_test::GameMcTest, public CookiePlay {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = cookieLibrary();
        openCookingProfile(4);
        startGameMc();
        usePlaceholderScreens({{mirel::EventUI::MAINMENU, "UIMain"},
                               {mirel::EventUI::LEVEL_MAP, "UILevelMap"},
                               {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}});
        startManager();
    }

    [[nodiscard]] player::ScriptedPlayer& mouse() const override { return *player_; }
    [[nodiscard]] std::shared_ptr<mirel::Cookie> driver() const override {
        auto screen = cooking();
        return screen ? std::dynamic_pointer_cast<mirel::Cookie>(screen->cookingManager()->cooking()) : nullptr;
    }

    // The level map's cook button: the cooking screen with the cookie.
    void openCooking() {
        openScreen(mirel::EventUI::COOKING);
        (void)soundsPlayed();
    }

    [[nodiscard]] std::shared_ptr<mirel::UICooking> cooking() const { return cookingScreen(); }
    [[nodiscard]] std::string screenName() const {
        auto placeholder = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen());
        return placeholder ? placeholder->screenName() : "";
    }
    [[nodiscard]] std::shared_ptr<mirel::IconManager> icons() const { return cooking()->iconManager(); }
    // The strip's advances in the current scene.
    [[nodiscard]] int iconMoves() const { return icons()->moveNum(); }

    // Saves the stage as it shows now, as `name` (".png" added) in shotsDir().
    void shot(const std::string& name) { player_->shot(shotsDir(temp_.path() / "shots") / (name + ".png")); }

    // Opens the pause window and leaves for the level map through it.
    void leaveThroughPause() {
        player_->clickOn(rt::displayPath(*cooking()->uiMc()) + "/pauseBtn");
        auto window = cooking()->popWin();
        ASSERT_TRUE(window) << "the pause window";
        player_->clickOn(rt::displayPath(*window->art()) + "/levelMapBtn");
        ASSERT_EQ(screenName(), "UILevelMap");
    }
};

}  // namespace cookie_test

#pragma once
// The frame the macaron tests play in: a headless host with "GameMc" on the
// stage, one library of the game's cooking screens, its pop-up windows, the
// macaron's art and the game's sounds (a short stand-in for the music), the
// profile in a fresh store, the screen manager opening the cooking screen for
// food 5, and a scripted player that plays the recipe by mouse only.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameClasses.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/Macaron.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICooking.h"
#include "game/ui/components/AbstractPopWin.h"
#include "runtime/assets/AssetLibrary.h"
#include "tests/game/cookie/CookieHarness.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedPlayer.h"

namespace macaron_test {

namespace fs = std::filesystem;
using cookie_test::shotsDir;
using cookie_test::soundsPlayed;

// Loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> macaronLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        mirel::registerGameClasses();
        const fs::path folder = game_test::copyGameAssets({"cooking", "macaron", "menu"});
        fs::create_directories(folder / "sounds");
        for (const char* file : {"buttons.json", "cooking.json", "screens.json"})
            fs::copy(game_test::sourceDir() / "assets/sounds" / file, folder / "sounds" / file);
        std::ofstream(folder / "sounds" / "music.json") << game_test::toneSoundsJson(
            {{.name = "music_game", .freq = 440, .duration = 300}, {.name = "music_menu", .freq = 330, .duration = 300}});
        return rt::AssetLibrary::load(folder);
    }();
    return library;
}

// Playing the macaron as a person plays it, on any frame with a scripted
// player and the macaron's driver.
class MacaronPlay {
public:
    virtual ~MacaronPlay() = default;

protected:
    [[nodiscard]] virtual player::ScriptedPlayer& mouse() const = 0;
    [[nodiscard]] virtual std::shared_ptr<mirel::Macaron> driver() const = 0;

    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int n) const {
        return std::dynamic_pointer_cast<Scene>(driver()->sceneArr().at(static_cast<std::size_t>(n - 1)));
    }
    [[nodiscard]] std::shared_ptr<rt::Container> sceneArt(int n) const {
        return driver()->sceneArr().at(static_cast<std::size_t>(n - 1))->scene();
    }
    [[nodiscard]] std::string pathIn(int n, const std::string& child) const {
        return rt::displayPath(*sceneArt(n)) + "/" + child;
    }
    template <class T = rt::Clip>
    [[nodiscard]] std::shared_ptr<T> find(int n, const std::string& child) const {
        return mouse().findAs<T>(pathIn(n, child));
    }
    void clickOn(int n, const std::string& child) const { mouse().clickOn(pathIn(n, child)); }
    [[nodiscard]] bool reachable(int n, const std::string& child) const { return mouse().reachable(pathIn(n, child)); }
    // The middle of where the child is drawn, whether or not it takes the mouse there.
    [[nodiscard]] rt::Point placeOf(int n, const std::string& child) const {
        const rt::Rect box = mouse().find(pathIn(n, child))->getBounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void clickAtPlace(int n, const std::string& child) const { mouse().clickAt(placeOf(n, child)); }
    // Moves the pointer there over a few ticks (a carried thing follows), then clicks.
    void carryAndClick(rt::Point to) const {
        mouse().moveTo(to);
        mouse().tick();
        mouse().clickAt(to);
    }

    // Stirs with the button held, one move a tick, until `done` or 400 moves.
    void stirUntil(const std::function<bool()>& done, rt::Point at = {330, 230}) const {
        mouse().moveTo(at);
        mouse().press();
        for (int i = 0; i < 400 && !done(); ++i) {
            mouse().moveTo({at.x + ((i % 2) ? 40.0 : -40.0), at.y + ((i % 3) - 1) * 15.0});
            mouse().tick();
        }
        mouse().release();
    }
    void waitSceneChange() const { mouse().tickSeconds(1.6); }

    // Scene 1 up to the whisk taken.
    void pourScene1() const {
        for (const char* item : {"sugarMc", "vanillaMc", "proteinMc"}) {
            clickOn(1, item);
            mouse().tickSeconds(0.9);
        }
        clickOn(1, "eggbeaterMc");
    }
    // Scene 2 up to the filled bag taken up (the first mark shown).
    void fillScene2() const {
        clickOn(2, "bowlMc");
        carryAndClick(mouse().pointOf(pathIn(2, "bagMc/openBoxMc")));
        mouse().tickSeconds(1.1);
        clickOn(2, "bagMc/boxMc");
    }
    // Scene 2: shell k (from 1) piped at its mark.
    void pipeShell(int k) const {
        carryAndClick(placeOf(2, "bagMc/m" + std::to_string(k)));
        mouse().tickSeconds(1.1);
    }

    // Scene 3 up to the tray out of the oven (its first shell offered).
    void bakeScene3() const {
        clickOn(3, "ovenMc");
        clickOn(3, "macaronBoxMc");
        mouse().tickSeconds(1.1);
        clickOn(3, "ovenMc");
        clickOn(3, "ovenMc/onBtn");
        mouse().tickSeconds(4.1);
        clickOn(3, "ovenMc");
        mouse().tickSeconds(1.1);
    }
    // Scene 3: shell k carried from the tray to the dish.
    void plateShell(int k) const {
        clickOn(3, "macaronBoxMc/mc_" + std::to_string(k));
        carryAndClick(mouse().pointOf(pathIn(3, "macaronDishMc")));
    }
    // Scene 4: the cream bag taken, and cream on both bottom shells.
    void creamScene4() const {
        clickOn(4, "bagMc");
        for (int k = 1; k <= 2; ++k) {
            carryAndClick(mouse().pointOf(pathIn(4, "dishMc/macaronMc_" + std::to_string(k))));
            mouse().tickSeconds(1.1);
        }
    }
    // Scene 4: top shell k carried onto its bottom shell.
    void closeMacaron(int k) const {
        clickOn(4, "dishMc/macaronUpMc_" + std::to_string(k));
        carryAndClick(placeOf(4, "dishMc/macaronMc_" + std::to_string(k)));
    }

    // Plays scene n from its first state to its end (the change not waited for).
    virtual void playScene(int n) const {
        switch (n) {
            case 1:
                pourScene1();
                stirUntil([this] { return driver()->currStep() > 1; });
                break;
            case 2:
                fillScene2();
                for (int k = 1; k <= 4; ++k) pipeShell(k);
                break;
            case 3:
                bakeScene3();
                for (int k = 1; k <= 4; ++k) plateShell(k);
                break;
            case 4:
                creamScene4();
                for (int k = 1; k <= 2; ++k) closeMacaron(k);
                break;
            default:
                break;
        }
    }
    void playUpTo(int n) const {
        for (int k = 1; k < n; ++k) {
            playScene(k);
            waitSceneChange();
        }
        (void)soundsPlayed();
    }
};

class MacaronTest : public game_test::GameMcTest, public MacaronPlay {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = macaronLibrary();
        openCookingProfile(5);
        startGameMc();
        usePlaceholderScreens({{mirel::EventUI::MAINMENU, "UIMain"},
                               {mirel::EventUI::LEVEL_MAP, "UILevelMap"},
                               {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}});
        startManager();
    }

    [[nodiscard]] player::ScriptedPlayer& mouse() const override { return *player_; }
    [[nodiscard]] std::shared_ptr<mirel::Macaron> driver() const override {
        auto screen = cookingScreen();
        return screen ? std::dynamic_pointer_cast<mirel::Macaron>(screen->cookingManager()->cooking()) : nullptr;
    }
    void openCooking() {
        openScreen(mirel::EventUI::COOKING);
        (void)soundsPlayed();
    }
    [[nodiscard]] std::string screenName() const {
        auto placeholder = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen());
        return placeholder ? placeholder->screenName() : "";
    }
    [[nodiscard]] std::shared_ptr<mirel::IconManager> icons() const { return cookingScreen()->iconManager(); }
    [[nodiscard]] int iconMoves() const { return icons()->moveNum(); }
    void shot(const std::string& name) { player_->shot(shotsDir(temp_.path() / "shots") / (name + ".png")); }
    void leaveThroughPause() {
        player_->clickOn(rt::displayPath(*cookingScreen()->uiMc()) + "/pauseBtn");
        auto window = cookingScreen()->popWin();
        ASSERT_TRUE(window) << "the pause window";
        player_->clickOn(rt::displayPath(*window->art()) + "/levelMapBtn");
        ASSERT_EQ(screenName(), "UILevelMap");
    }
};

}  // namespace macaron_test

#pragma once
// The frame the cooking engine tests play in: a headless host with "GameMc"
// on the stage, one library made of the game's cooking screens
// (assets/cooking) and the tests' own scenes, strips, window stand-ins and
// sounds (assets/ beside this file), the profile in a fresh store, a scripted
// player, and every global the engine touches reset around each test.
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventUI.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/manager/UIManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/display/Sprite.h"
#include "tests/game/cooking/PanAndSpoonRecipe.h"
#include "tests/support/GameHarness.h"

namespace cooking_test {

namespace fs = std::filesystem;
using game_test::logLinesContaining;
using game_test::playingSounds;
using game_test::playsOf;
using game_test::sourceDir;

// The game's cooking screens and the tests' fixtures, copied side by side into
// one folder and loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> testLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        const fs::path folder = game_test::copyGameAssets({"cooking"});
        fs::copy(sourceDir() / "tests/game/cooking/assets", folder / "fixture", fs::copy_options::recursive);
        return rt::AssetLibrary::load(folder);
    }();
    return library;
}

// Counts the screen switches asked for on "GameMc".
class SwitchLog : public rt::Object {
public:
    void listenTo(rt::EventDispatcher& gameMc) {
        for (const auto& type : mirel::EventUI::allTypes()) gameMc.addEventListener(type, this, &SwitchLog::onSwitch);
    }
    [[nodiscard]] std::size_t count(const std::string& type) const {
        std::size_t n = 0;
        for (const auto& t : types)
            if (t == type) ++n;
        return n;
    }
    std::vector<std::string> types;

private:
    void onSwitch(mirel::EventUI& event) { types.push_back(event.type()); }
};

class CookingTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = testLibrary();
        openCookingProfile(1);
        startGameMc();
        useTestRecipe(1, 3);
    }

    void TearDown() override {
        destroyEngine();
        GameMcTest::TearDown();
    }

    // Food `food` plays the test recipe of `scenes` scenes.
    static void useTestRecipe(int food, int scenes) {
        mirel::CookingManager::setDriverBuilder(
            food, [scenes](const auto& root, const auto& icons, const auto& bar, const auto& circular) {
                return rt::make<TestCooking>(root, icons, bar, circular, scenes);
            });
    }

    // The screen manager on "GameMc", opening on a stand-in main menu; the
    // screens outside cooking are the manager's placeholders.
    void startManager() {
        usePlaceholderScreens({{mirel::EventUI::MAINMENU, "UIMain"},
                               {mirel::EventUI::LEVEL_MAP, "UILevelMap"},
                               {mirel::EventUI::GAME, "UIGame"}});
        GameMcTest::startManager();
        switches_ = rt::make<SwitchLog>();
        switches_->listenTo(*gameMc_);
    }
    // Asks the manager for the cooking screen, as the level map does.
    void openCooking() { openScreen(mirel::EventUI::COOKING); }

    [[nodiscard]] std::string screenName() const {
        if (!manager_ || !manager_->screen()) return "";
        if (auto placeholder = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen()))
            return placeholder->screenName();
        const auto& screen = *manager_->screen();
        return typeid(screen).name();
    }

    // The engine without the cooking screen: a scene container, the icon strip
    // on four plates and the cooking manager with the driver of the current
    // food, on "GameMc" in the layout of the cooking screen.
    void buildEngine() {
        sceneContainer_ = rt::make<rt::Sprite>();
        sceneContainer_->setName("sceneContainer");
        gameMc_->addChild(sceneContainer_);
        auto iconContainer = rt::make<rt::Sprite>();
        iconContainer->setName("iconContainer");
        iconContainer->setPosition(215, 443);
        std::vector<std::shared_ptr<rt::Clip>> plates;
        for (int i = 0; i < 4; ++i) {
            auto plate = testLibrary()->createClip("Cooking_Plate");
            plate->setName("plate_" + std::to_string(i + 1));
            plate->setPosition(215 + 77 * i, 443);
            gameMc_->addChild(plate);
            plates.push_back(plate);
        }
        gameMc_->addChild(iconContainer);
        progressMc_ = testLibrary()->createClip("Cooking_ProgressBar");
        circularMc_ = testLibrary()->createClip("Cooking_StirHint");
        gameMc_->addChild(progressMc_);
        gameMc_->addChild(circularMc_);
        icons_ = rt::make<mirel::IconManager>(iconContainer, plates);
        cooking_ = rt::make<mirel::CookingManager>(sceneContainer_, icons_, progressMc_, circularMc_);
    }
    // Tears the engine down in the cooking screen's order.
    void destroyEngine() {
        if (icons_) icons_->destroy();
        if (cooking_) cooking_->destroy();
        icons_.reset();
        cooking_.reset();
    }
    [[nodiscard]] std::shared_ptr<TestCooking> driver() const {
        return cooking_ ? std::dynamic_pointer_cast<TestCooking>(cooking_->cooking()) : nullptr;
    }
    // The path of an item of test scene n, for the scripted player.
    [[nodiscard]] static std::string itemPath(int scene, const std::string& item) {
        return "GameMc/sceneContainer/Sprite#" + std::to_string(scene - 1) + "/" + item;
    }
    // Plays test scene n (on the stage) from its armed pan to its end.
    void playScene(int scene) {
        player_->clickOn(itemPath(scene, "panMc"));
        player_->tickSeconds(TestPan::FILL_SECONDS);
        player_->clickOn(itemPath(scene, "spoonMc"));
    }

    std::shared_ptr<rt::Sprite> sceneContainer_;
    std::shared_ptr<rt::Clip> progressMc_;
    std::shared_ptr<rt::Clip> circularMc_;
    std::shared_ptr<mirel::IconManager> icons_;
    std::shared_ptr<mirel::CookingManager> cooking_;
    std::shared_ptr<SwitchLog> switches_;
};

}  // namespace cooking_test

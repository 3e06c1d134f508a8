#pragma once
// The frame the cooking engine tests play in: a headless host with "GameMc"
// on the stage, one library made of the game's cooking screens
// (assets/cooking) and the tests' own scenes, strips, window stand-ins and
// sounds (assets/ beside this file), the profile in a fresh store, a scripted
// player, and every global the engine touches reset around each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/data/UserProfile.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/manager/UIManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SharedObjectUtil.h"
#include "game/utils/SoundsManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/store/Store.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/cooking/TestRecipe.h"
#include "tests/support/ScriptedPlayer.h"

namespace cooking_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "marvesta-cooking-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline fs::path sourceDir() {
    const char* root = std::getenv("MARVESTA_SOURCE_DIR");
    return root ? fs::path(root) : fs::current_path();
}

// The game's cooking screens and the tests' fixtures, copied side by side into
// one folder and loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> testLibrary() {
    static TempDir folder;
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        fs::copy(sourceDir() / "assets/cooking", folder.path() / "cooking", fs::copy_options::recursive);
        fs::copy(sourceDir() / "tests/game/cooking/assets", folder.path() / "fixture", fs::copy_options::recursive);
        return rt::AssetLibrary::load(folder.path());
    }();
    return library;
}

inline std::vector<std::string> playingSounds() {
    std::vector<std::string> names;
    for (const auto& entry : mirel::SoundsManager::instance()->playingSounds()) names.push_back(entry.label);
    return names;
}

// The ticks at which a sound started, from the silent mixer's log.
inline std::vector<std::int64_t> playsOf(const std::string& sound) {
    std::vector<std::int64_t> ticks;
    for (const auto& record : rt::Mixer::instance().soundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play && record.sound == sound) ticks.push_back(record.tick);
    return ticks;
}

inline std::size_t logLinesContaining(const std::string& text) {
    std::size_t n = 0;
    for (const auto& line : rt::logLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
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

class CookingTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        mirel::Attach::currentDomain = testLibrary();
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(temp_.path() / "store");
        mirel::SharedObjectUtil::useStore(store_.get());
        mirel::SharedObjectUtil::init("marvesta", "MARVESTA");
        mirel::Data::init();
        mirel::MyGamesettings::GameMode = mirel::GlobalData::ANGEL_MODE;
        mirel::MyGamesettings::CookingType = 1;
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{temp_.path() / "data"});
        host_->start([this](rt::Stage& stage) {
            gameMc_ = rt::make<rt::Sprite>();
            gameMc_->setName("GameMc");
            stage.addChild(gameMc_);
        });
        player_ = std::make_unique<player::ScriptedPlayer>(*host_);
        useTestRecipe(1, 3);
    }

    void TearDown() override {
        destroyEngine();
        if (manager_) manager_->destroy();
        manager_.reset();
        if (gameMc_) gameMc_->destroy();
        player_.reset();
        host_.reset();
        gameMc_.reset();
        resetGlobals();
        mirel::SharedObjectUtil::useStore(nullptr);
        store_.reset();
        rt::Store::unregisterAlias(mirel::UserProfile::ALIAS);
    }

    static void resetGlobals() {
        rt::Tweens::instance().cancelAllTweens();
        rt::Mixer::instance().reset();
        rt::Clock::instance().reset();
        rt::clearLog();
        rt::setLogEcho(false);
        mirel::MyGamesettings::reset();
        mirel::CookingManager::resetDriverBuilders();
        mirel::UIManager::resetScreenBuilders();
        mirel::PlaySounds::resetInstance();
        mirel::SoundsManager::resetInstance();
        mirel::Data::reset();
        mirel::SharedObjectUtil::reset();
        mirel::Attach::currentDomain.reset();
        rt::ClassRegistry::instance().removeConstant("Root", "__isCheat__");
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
        mirel::UIManager::setScreenBuilder(mirel::EventUI::MAINMENU, [](auto& r, bool) {
            return rt::make<mirel::PlaceholderScreen>(r, "UIMain");
        });
        manager_ = rt::make<mirel::UIManager>(gameMc_);
        switches_ = rt::make<SwitchLog>();
        switches_->listenTo(*gameMc_);
    }
    // Asks the manager for the cooking screen, as the level map does.
    void openCooking() { gameMc_->dispatchEvent(mirel::EventUI(mirel::EventUI::COOKING)); }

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

    TempDir temp_;
    std::unique_ptr<rt::Store> store_;
    std::shared_ptr<rt::Sprite> sceneContainer_;
    std::shared_ptr<rt::Clip> progressMc_;
    std::shared_ptr<rt::Clip> circularMc_;
    std::shared_ptr<mirel::IconManager> icons_;
    std::shared_ptr<mirel::CookingManager> cooking_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> gameMc_;
    std::shared_ptr<mirel::UIManager> manager_;
    std::shared_ptr<SwitchLog> switches_;
};

}  // namespace cooking_test

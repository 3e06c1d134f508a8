#pragma once
// The frame the donut tests play in: a headless host with "GameMc" on the
// stage, one library of the game's own cooking screens, the donut's art and
// the cooking sounds (with a short stand-in for the game music, which takes
// seconds to render), the profile in a fresh store, the screen manager, and a
// scripted player that plays the recipe by mouse only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/data/UserProfile.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/Donut.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/manager/UIManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SharedObjectUtil.h"
#include "game/utils/SoundsManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/store/Store.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/ScriptedPlayer.h"

namespace donut_test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "marvesta-donut-XXXXXX").string();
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

// Loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> donutLibrary() {
    static TempDir folder;
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        const fs::path src = sourceDir() / "assets";
        fs::copy(src / "cooking", folder.path() / "cooking", fs::copy_options::recursive);
        fs::copy(src / "donut", folder.path() / "donut", fs::copy_options::recursive);
        fs::create_directories(folder.path() / "sounds");
        for (const char* file : {"buttons.json", "cooking.json", "screens.json"})
            fs::copy(src / "sounds" / file, folder.path() / "sounds" / file);
        std::ofstream(folder.path() / "sounds" / "music.json")
            << R"({"sounds": {"music_game": {"voices": [{"freq": 440, "duration": 300}]}}})";
        return rt::AssetLibrary::load(folder.path());
    }();
    return library;
}

// The ticks at which a sound started, from the silent mixer's log.
inline std::vector<std::int64_t> playsOf(const std::string& sound) {
    std::vector<std::int64_t> ticks;
    for (const auto& record : rt::Mixer::instance().soundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play && record.sound == sound) ticks.push_back(record.tick);
    return ticks;
}

// Where the play-through's screenshots go: the folder named by
// MARVESTA_SHOTS_DIR, or else `fallback` (the test's own temporary folder).
inline fs::path shotsDir(const fs::path& fallback) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    fs::path path = dir ? fs::path(dir) : fallback;
    fs::create_directories(path);
    return path;
}

class DonutTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        mirel::Attach::currentDomain = donutLibrary();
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
        mirel::UIManager::setScreenBuilder(mirel::EventUI::MAINMENU, [](auto& r, bool) {
            return rt::make<mirel::PlaceholderScreen>(r, "UIMain");
        });
        manager_ = rt::make<mirel::UIManager>(gameMc_);
    }

    void TearDown() override {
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

    // The level map's cook button: the cooking screen with the donut.
    void openCooking() { gameMc_->dispatchEvent(mirel::EventUI(mirel::EventUI::COOKING)); }

    [[nodiscard]] std::shared_ptr<mirel::UICooking> cooking() const {
        return std::dynamic_pointer_cast<mirel::UICooking>(manager_->screen());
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

    TempDir temp_;
    std::unique_ptr<rt::Store> store_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> gameMc_;
    std::shared_ptr<mirel::UIManager> manager_;
};

}  // namespace donut_test

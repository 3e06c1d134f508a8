#pragma once
// The frame the cupcake tests play in: a headless host with "GameMc" on the
// stage, a library made of the game's own cooking screens, sounds and cupcake
// art, the profile in a fresh store, the screen manager opening the cooking
// screen for food 2, and every global the recipe touches reset around each
// test.
#include <gtest/gtest.h>

#include <cstdint>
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
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/CupCake.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/manager/UIManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICooking.h"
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

namespace cupcake_test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "marvesta-cupcake-XXXXXX").string();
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

// The game's cooking screens, sounds and cupcake art, loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> gameLibrary() {
    static TempDir folder;
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        for (const char* part : {"cooking", "sounds", "cupcake"})
            fs::copy(sourceDir() / "assets" / part, folder.path() / part, fs::copy_options::recursive);
        return rt::AssetLibrary::load(folder.path(), {.requireRegisteredClasses = false});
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

inline std::string pathOf(const std::shared_ptr<rt::DisplayObject>& object) { return rt::displayPath(*object); }

class CupCakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        mirel::Attach::currentDomain = gameLibrary();
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(temp_.path() / "store");
        mirel::SharedObjectUtil::useStore(store_.get());
        mirel::SharedObjectUtil::init("marvesta", "MARVESTA");
        mirel::Data::init();
        mirel::MyGamesettings::GameMode = mirel::GlobalData::ANGEL_MODE;
        mirel::MyGamesettings::CookingType = 2;
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{temp_.path() / "data"});
        host_->start([this](rt::Stage& stage) {
            gameMc_ = rt::make<rt::Sprite>();
            gameMc_->setName("GameMc");
            stage.addChild(gameMc_);
        });
        player_ = std::make_unique<player::ScriptedPlayer>(*host_);
        for (const auto& [type, name] : std::vector<std::pair<std::string, std::string>>{
                 {mirel::EventUI::MAINMENU, "UIMain"}, {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}})
            mirel::UIManager::setScreenBuilder(type, [name](const std::shared_ptr<rt::Container>& root, bool) {
                return rt::make<mirel::PlaceholderScreen>(root, name);
            });
        manager_ = rt::make<mirel::UIManager>(gameMc_);
        gameMc_->dispatchEvent(mirel::EventUI(mirel::EventUI::COOKING));
        screen_ = std::dynamic_pointer_cast<mirel::UICooking>(manager_->screen());
        ASSERT_NE(screen_, nullptr);
        recipe_ = std::dynamic_pointer_cast<mirel::CupCake>(screen_->cookingManager()->cooking());
        ASSERT_NE(recipe_, nullptr);
    }

    void TearDown() override {
        screen_.reset();
        recipe_.reset();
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
    }

    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int n) const {
        return std::dynamic_pointer_cast<Scene>(recipe_->sceneArr().at(static_cast<std::size_t>(n - 1)));
    }
    // A named child of scene n's art.
    template <class T = rt::Clip>
    [[nodiscard]] std::shared_ptr<T> art(int n, const std::string& name) const {
        return recipe_->sceneArr().at(static_cast<std::size_t>(n - 1))->scene()->childByNameAs<T>(name);
    }
    [[nodiscard]] std::string path(int n, const std::string& name) const { return pathOf(art<rt::DisplayObject>(n, name)); }
    void click(int n, const std::string& name) { player_->clickOn(path(n, name)); }

    [[nodiscard]] const std::shared_ptr<mirel::IconManager>& icons() const { return screen_->iconManager(); }
    [[nodiscard]] const std::shared_ptr<mirel::ActionProgressBar>& bar() const {
        return screen_->cookingManager()->progressBar();
    }
    // Held stirring moves over the point, alternating left and right; the
    // button goes down at the first and up at the last point.
    void stir(rt::Point at, int moves) {
        std::vector<rt::Point> points{at};
        for (int i = 1; i <= moves; ++i) points.push_back({at.x + (i % 2 ? 30 : -30), at.y + (i % 3) * 8});
        player_->stroke(points);
    }
    // Waits out a scene change: 500 ms, then the 1 s slide.
    void changeEnds() {
        player_->tickSeconds(1.6);
        ASSERT_TRUE(recipe_->isChangeComplete());
    }

    TempDir temp_;
    std::unique_ptr<rt::Store> store_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> gameMc_;
    std::shared_ptr<mirel::UIManager> manager_;
    std::shared_ptr<mirel::UICooking> screen_;
    std::shared_ptr<mirel::CupCake> recipe_;
};

}  // namespace cupcake_test

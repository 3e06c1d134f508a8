#pragma once
// The frame the menu tests play in: a headless host whose stage holds the game
// container "GameMc", the menus' real art, short stand-in sounds for the names
// the menus play, a fresh saved profile, the screen manager when a test starts
// it, and a scripted player. Everything global the menus touch is reset around
// each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameClasses.h"
#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/devutils/Attach.h"
#include "game/manager/UIManager.h"
#include "game/ui/components/ButtonManager.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/support/ScriptedPlayer.h"

namespace menu_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "marvesta-menu-XXXXXX").string();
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
    if (!root) throw std::runtime_error("MARVESTA_SOURCE_DIR is not set");
    return root;
}

// The sounds the menus and their windows play.
inline const std::vector<std::string>& menuSounds() {
    static const std::vector<std::string> names{
        "music_menu",      "sound_popWin",      "sound_winPress",    "sound_winTouch",   "sound_menuPress",
        "sound_menuTouch", "sound_choosePress", "sound_chooseTouch", "sound_otherPress", "sound_otherTouch"};
    return names;
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        Data::userProfile = rt::make<mirel::UserProfile>();
        Data::currentUserName = Data::DEFAULT_PROFILE;
        useMenuLibrary();
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{temp_.path() / "data"});
        host_->start([this](rt::Stage& stage) {
            gameMc_ = rt::make<rt::Sprite>();
            gameMc_->setName("GameMc");
            stage.addChild(gameMc_);
        });
        player_ = std::make_unique<player::ScriptedPlayer>(*host_);
    }

    void TearDown() override {
        if (manager_) manager_->destroy();
        manager_.reset();
        player_.reset();
        host_.reset();
        gameMc_.reset();
        resetGlobals();
    }

    using Data = mirel::Data;

    void startManager() { manager_ = rt::make<mirel::UIManager>(gameMc_); }

    template <class T>
    [[nodiscard]] std::shared_ptr<T> screenAs() const {
        return std::dynamic_pointer_cast<T>(manager_->screen());
    }

    // The display path of a named child of an art clip, for the scripted player.
    [[nodiscard]] static std::string pathOf(const std::shared_ptr<rt::Container>& art, const std::string& child) {
        auto object = art->childByName(child);
        if (!object) throw std::runtime_error("the art holds no \"" + child + "\"");
        return rt::displayPath(*object);
    }
    [[nodiscard]] static std::shared_ptr<rt::Clip> clipOf(const std::shared_ptr<rt::Container>& art,
                                                          const std::string& child) {
        return art->childByNameAs<rt::Clip>(child);
    }
    void clickOn(const std::shared_ptr<rt::Container>& art, const std::string& child) {
        player_->clickOn(pathOf(art, child));
    }

    // The names of the effects playing now, oldest first.
    [[nodiscard]] static std::vector<std::string> playingSounds() {
        std::vector<std::string> names;
        for (const auto& entry : mirel::SoundsManager::instance()->playingSounds()) names.push_back(entry.label);
        return names;
    }
    [[nodiscard]] static std::size_t timesPlaying(const std::string& name) {
        std::size_t n = 0;
        for (const auto& playing : playingSounds()) n += playing == name ? 1 : 0;
        return n;
    }
    // Lets every effect end (the stand-ins are short), so a test can count anew.
    void letSoundsEnd() { player_->tickSeconds(0.5); }

    static void resetGlobals() {
        rt::Clock::instance().reset();
        rt::clearLog();
        rt::setLogEcho(false);
        mirel::MyGamesettings::reset();
        mirel::UIManager::resetScreenBuilders();
        mirel::PlaySounds::resetInstance();
        mirel::SoundsManager::resetInstance();
        mirel::Attach::currentDomain.reset();
        mirel::Data::reset();
        mirel::registerGameClasses();  // also puts Root's constants back to the build's values
    }

    TempDir temp_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> gameMc_;
    std::shared_ptr<mirel::UIManager> manager_;

private:
    // The menus' own art from the project, beside short tones under the sound
    // names (the game's synthesised music takes seconds to render).
    void useMenuLibrary() {
        const fs::path folder = temp_.path() / "library";
        fs::create_directories(folder);
        fs::copy(sourceDir() / "assets" / "menu", folder / "menu", fs::copy_options::recursive);
        std::string json = "{\"sounds\": {";
        const auto& names = menuSounds();
        for (std::size_t i = 0; i < names.size(); ++i)
            json += (i ? ", " : "") + ("\"" + names[i] + "\": {\"voices\": [{\"freq\": " + std::to_string(400 + 60 * i) +
                                       ", \"duration\": " + (names[i].rfind("music_", 0) == 0 ? "2000" : "150") + "}]}");
        json += "}}";
        std::ofstream(folder / "sounds.json") << json;
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder);
    }
};

}  // namespace menu_test

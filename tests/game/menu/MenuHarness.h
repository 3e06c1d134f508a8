#pragma once
// The frame the menu tests play in: a headless host whose stage holds the game
// container "GameMc", the menus' real art, short stand-in sounds for the names
// the menus play, a fresh saved profile, the screen manager when a test starts
// it, and a scripted player. Everything global the menus touch is reset around
// each test.
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameClasses.h"
#include "game/ui/components/ButtonManager.h"
#include "tests/support/GameHarness.h"

namespace menu_test {

namespace fs = std::filesystem;
using game_test::sourceDir;
using game_test::TempDir;

// The sounds the menus and their windows play.
inline const std::vector<std::string>& menuSounds() {
    static const std::vector<std::string> names{
        "music_menu",      "sound_popWin",      "sound_winPress",    "sound_winTouch",   "sound_menuPress",
        "sound_menuTouch", "sound_choosePress", "sound_chooseTouch", "sound_otherPress", "sound_otherTouch"};
    return names;
}

class MenuTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        Data::userProfile = rt::make<mirel::UserProfile>();
        Data::currentUserName = Data::DEFAULT_PROFILE;
        useMenuLibrary();
        startGameMc();
    }

    // Also puts Root's constants back to the build's values.
    void resetAreaGlobals() override { mirel::registerGameClasses(); }

    using Data = mirel::Data;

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

    [[nodiscard]] static std::vector<std::string> playingSounds() { return game_test::playingSounds(); }
    [[nodiscard]] static std::size_t timesPlaying(const std::string& name) {
        std::size_t n = 0;
        for (const auto& playing : playingSounds()) n += playing == name ? 1 : 0;
        return n;
    }
    // Lets every effect end (the stand-ins are short), so a test can count anew.
    void letSoundsEnd() { player_->tickSeconds(0.5); }

private:
    // The menus' own art from the project, beside short tones under the sound
    // names (the game's synthesised music takes seconds to render).
    void useMenuLibrary() {
        const fs::path folder = temp_.path() / "library";
        fs::create_directories(folder);
        fs::copy(sourceDir() / "assets" / "menu", folder / "menu", fs::copy_options::recursive);
        fs::copy(sourceDir() / "assets" / "levelmap", folder / "levelmap", fs::copy_options::recursive);
        fs::copy(sourceDir() / "assets" / "portal", folder / "portal", fs::copy_options::recursive);
        std::vector<game_test::Tone> tones;
        for (const auto& name : menuSounds())
            tones.push_back({.name = name,
                             .freq = 400 + 60 * static_cast<int>(tones.size()),
                             .duration = name.rfind("music_", 0) == 0 ? 2000 : 150});
        std::ofstream(folder / "sounds.json") << game_test::toneSoundsJson(tones);
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder);
    }
};

}  // namespace menu_test

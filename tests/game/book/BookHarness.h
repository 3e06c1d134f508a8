#pragma once
// The frame the cook-book and result-screen tests play in: a headless host
// whose stage holds "GameMc", the real art of the menus, the level map and the
// book, short stand-in tones under the sound names these screens play, a fresh
// profile, the screen manager and a scripted player. The naughty game does not
// exist yet, so its screen is a recorded stand-in.
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameClasses.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UICookBook.h"
#include "game/ui/UIGameComplete.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIMain.h"
#include "tests/support/GameHarness.h"

namespace book_test {

namespace fs = std::filesystem;
using game_test::sourceDir;
using mirel::Data;
using mirel::EventUI;
using mirel::GlobalData;
using mirel::MyGamesettings;

inline const std::vector<std::string>& bookSounds() {
    static const std::vector<std::string> names{
        "music_menu",       "music_game",        "sound_popWin",      "sound_winPress",
        "sound_winTouch",   "sound_menuPress",   "sound_menuTouch",   "sound_otherPress",
        "sound_otherTouch", "sound_choosePress", "sound_chooseTouch", "sound_book",
        "sound_lost",       "sound_jail",        "sound_win",         "sound_camera"};
    return names;
}

class BookTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        Data::userProfile = rt::make<mirel::UserProfile>();
        Data::currentUserName = Data::DEFAULT_PROFILE;
        useBookLibrary();
        startGameMc();
        usePlaceholderScreens({{EventUI::GAME, "UIGame"}});
        startManager();
    }
    void resetAreaGlobals() override { mirel::registerGameClasses(); }

    // Asks the manager for a screen as the game does and returns it.
    template <class T>
    std::shared_ptr<T> open(const std::string& type, bool isBeCatch = false) {
        gameMc_->dispatchEvent(EventUI(type, isBeCatch));
        return screenAs<T>();
    }
    std::shared_ptr<mirel::UICookBook> openCookBook() { return open<mirel::UICookBook>(EventUI::COOK_BOOK); }
    std::shared_ptr<mirel::UIGameOver> openGameOver(const std::string& side, bool caught) {
        MyGamesettings::GameMode = side;
        return open<mirel::UIGameOver>(EventUI::GAME_OVER, caught);
    }
    // A won game: the side, the food and its rating (3, 4 or 5).
    std::shared_ptr<mirel::UIGameComplete> openGameComplete(const std::string& side, int food, int rating) {
        MyGamesettings::GameMode = side;
        MyGamesettings::CookingType = food;
        MyGamesettings::Curr_Level = rating;
        return open<mirel::UIGameComplete>(EventUI::GAME_COMPLETE);
    }

    template <class T>
    [[nodiscard]] std::shared_ptr<T> screenAs() const {
        return std::dynamic_pointer_cast<T>(manager_->screen());
    }
    // The placeholder's name, or "" when a real screen stands.
    [[nodiscard]] std::string placeholderName() const {
        auto p = screenAs<mirel::PlaceholderScreen>();
        return p ? p->screenName() : "";
    }

    [[nodiscard]] static std::shared_ptr<rt::Clip> clipOf(const std::shared_ptr<rt::Container>& art,
                                                          const std::string& child) {
        auto clip = art->childByNameAs<rt::Clip>(child);
        if (!clip) throw std::runtime_error("the art holds no clip \"" + child + "\"");
        return clip;
    }
    void clickOn(const std::shared_ptr<rt::Container>& art, const std::string& child) {
        player_->clickOn(game_test::pathOf(clipOf(art, child)));
    }
    [[nodiscard]] bool reachable(const std::shared_ptr<rt::Container>& art, const std::string& child) const {
        return player_->reachable(game_test::pathOf(clipOf(art, child)));
    }

    [[nodiscard]] static std::vector<std::string> playingSounds() { return game_test::playingSounds(); }
    [[nodiscard]] static bool isPlaying(const std::string& name) {
        for (const auto& playing : playingSounds())
            if (playing == name) return true;
        return false;
    }
    void letSoundsEnd() { player_->tickSeconds(0.5); }

private:
    void useBookLibrary() {
        const fs::path folder = game_test::copyGameAssets({"menu", "levelmap", "book"});
        std::vector<game_test::Tone> tones;
        for (const auto& name : bookSounds())
            tones.push_back({.name = name,
                             .freq = 400 + 40 * static_cast<int>(tones.size()),
                             .duration = name.rfind("music_", 0) == 0 ? 2000 : 150});
        std::ofstream(folder / "sounds.json") << game_test::toneSoundsJson(tones);
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder);
    }
};

}  // namespace book_test

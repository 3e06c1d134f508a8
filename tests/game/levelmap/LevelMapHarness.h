#pragma once
// The frame the level-map tests play in: the shared game frame
// (tests/support/GameHarness.h) with the real art of the menus and the level
// map, short stand-in tones under the sound names they play and a fresh
// profile. The screens that the map leads to and that this library lacks (the
// cooking screen, the naughty game) are stand-ins; the cooking one records
// the run state it was asked with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameClasses.h"
#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/manager/UIManager.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UILevelMap.h"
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
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedPlayer.h"

namespace levelmap_test {

namespace fs = std::filesystem;
using mirel::EventUI;
using mirel::GlobalData;
using mirel::MyGamesettings;

using game_test::playingSounds;

inline const std::vector<std::string>& mapSounds() {
    static const std::vector<std::string> names{"music_menu",        "sound_popWin",      "sound_winPress",
                                                "sound_winTouch",    "sound_menuPress",   "sound_menuTouch",
                                                "sound_choosePress", "sound_chooseTouch", "sound_otherPress",
                                                "sound_otherTouch",  "sound_book"};
    return names;
}

inline const std::vector<std::string>& foodNames() {
    static const std::vector<std::string> names{"btn_1", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6"};
    return names;
}

class LevelMapTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        Data::userProfile = rt::make<mirel::UserProfile>();
        Data::currentUserName = Data::DEFAULT_PROFILE;
        mirel::Attach::currentDomain = mapLibrary();
        startGameMc();
        // The cooking screen's and the naughty game's art is not in this
        // library: stand-ins record the switch (the cooking one with the run
        // state it was asked with).
        mirel::UIManager::setScreenBuilder(EventUI::COOKING, [this](const std::shared_ptr<rt::Container>& root, bool) {
            cookingAskedWith_.push_back({MyGamesettings::GameMode.value_or(""), MyGamesettings::CookingType});
            return rt::make<mirel::PlaceholderScreen>(root, "UICooking");
        });
        usePlaceholderScreens({{EventUI::GAME, "UIGame"}});
    }

    void resetAreaGlobals() override { mirel::registerGameClasses(); }

    using Data = mirel::Data;

    // The screen manager, switched to the level map on the side given.
    void openMap(const std::string& side = GlobalData::ANGEL_MODE) {
        startManager();
        MyGamesettings::GameMode = side;
        openScreen(EventUI::LEVEL_MAP);
        ASSERT_TRUE(map()) << "the level map was not built";
    }

    [[nodiscard]] std::shared_ptr<mirel::UILevelMap> map() const {
        return std::dynamic_pointer_cast<mirel::UILevelMap>(manager_->screen());
    }
    [[nodiscard]] std::string screenName() const {
        const auto& screen = manager_->screen();
        if (auto placeholder = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(screen))
            return placeholder->screenName();
        return screen ? typeid(*screen).name() : "";
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> art() const { return map()->uiMc(); }
    // The food row of the side shown.
    [[nodiscard]] std::shared_ptr<rt::Container> row() const {
        auto angel = art()->childByNameAs<rt::Container>("angelIcons");
        return angel ? angel : art()->childByNameAs<rt::Container>("demonIcons");
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> rowClip(const std::string& name) const {
        return row()->childByNameAs<rt::Clip>(name);
    }

    [[nodiscard]] static std::string pathOf(const rt::DisplayObject& object) { return rt::displayPath(object); }
    void clickOn(const std::shared_ptr<rt::Container>& parent, const std::string& child) {
        auto object = parent->childByName(child);
        if (!object) throw std::runtime_error("no \"" + child + "\" to click");
        player_->clickOn(pathOf(*object));
    }
    // The middle of an object's stage bounds: where a player aims at it, whether
    // or not it takes the pointer.
    [[nodiscard]] rt::Point middleOf(const rt::DisplayObject& object) const {
        const rt::Rect r = object.getBounds(host_->stage().get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    [[nodiscard]] static std::size_t timesPlaying(const std::string& name) {
        std::size_t n = 0;
        for (const auto& playing : playingSounds()) n += playing == name ? 1 : 0;
        return n;
    }
    void letSoundsEnd() { player_->tickSeconds(0.5); }

    struct RunState {
        std::string side;
        int food;
        bool operator==(const RunState&) const = default;
    };

    std::vector<RunState> cookingAskedWith_;

private:
    // The menus' and the map's art with a short tone under each sound name
    // (the music's long enough to be heard playing), loaded once per program.
    static std::shared_ptr<rt::AssetLibrary> mapLibrary() {
        static const std::shared_ptr<rt::AssetLibrary> library = [] {
            const fs::path folder = game_test::copyGameAssets({"menu", "levelmap"});
            std::vector<game_test::Tone> tones;
            const auto& names = mapSounds();
            for (std::size_t i = 0; i < names.size(); ++i)
                tones.push_back({.name = names[i],
                                 .freq = 400 + 60 * static_cast<int>(i),
                                 .duration = names[i].rfind("music_", 0) == 0 ? 2000 : 150});
            std::ofstream(folder / "sounds.json") << game_test::toneSoundsJson(tones);
            return rt::AssetLibrary::load(folder);
        }();
        return library;
    }
};

}  // namespace levelmap_test

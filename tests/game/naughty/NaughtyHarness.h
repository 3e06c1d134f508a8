#pragma once
// The frame the naughty-game tests play in: a headless host whose stage holds
// "GameMc", the real art of the menus, the windows, the level map and the
// result screens, short stand-in tones under the sound names, a fresh profile
// in a fresh store, the screen manager and a scripted player.
//
// The kitchen "Art_Game" comes either from a small stand-in library written
// here (StandInArt: bars, cook and rascal with chosen lengths, so timings are
// exact and short) or from the game's own art in assets/game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/GameClasses.h"
#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/events/EventUI.h"
#include "game/logic/game/Cook.h"
#include "game/logic/game/CookAIAction.h"
#include "game/logic/game/CookController.h"
#include "game/logic/game/GameLogicManager.h"
#include "game/logic/game/Rascal.h"
#include "game/manager/AwardManager.h"
#include "game/manager/GoogleManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameComplete.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIMain.h"
#include "game/ui/components/EnergyShadow.h"
#include "game/ui/components/GameDataManager.h"
#include "game/ui/components/GameManager.h"
#include "game/ui/components/LoadBar.h"
#include "runtime/core/Random.h"
#include "tests/support/GameHarness.h"

namespace naughty_test {

namespace fs = std::filesystem;
using mirel::Data;
using mirel::EventUI;
using mirel::GlobalData;
using mirel::MyGamesettings;

// The lengths of the stand-in kitchen, in frames.
struct StandInArt {
    int fill[3] = {31, 41, 51};  // the inner bar per difficulty
    int energy = 11;             // the energy bar
    int cooking = 10;            // each cooking, thinking and distraction animation
    int trueBack = 40;           // the full turn-backs
    int halfBack = 35;           // the glances
    int fastCue = 6;             // "surprise" and "fast cue"
    int ending = 8;              // "cought", "gamefinish", "catched", "win"
    int rascal = 8;              // "normal", "add cream", "add sugar"
};

// The cook's start labels, in the art's order.
inline const std::vector<std::string>& cookLabels() {
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> all{"cue", "cue whistle", "add cream", "add cream whistle", "add sugar", "think"};
        for (int i = 1; i <= 6; ++i) all.push_back("makePhone_" + std::to_string(i));
        for (int i = 1; i <= 5; ++i) all.push_back("lookMagazines_" + std::to_string(i));
        for (int i = 1; i <= 4; ++i) all.push_back("drinkCoffee_" + std::to_string(i));
        for (const char* l :
             {"makePhoneBack", "lookMagazinesBack", "drinkCoffeeBack", "makePhoneBackHalf", "lookMagazinesBackHalf",
              "drinkCoffeeBackHalf", "surprise", "fast cue", "cought", "gamefinish"})
            all.emplace_back(l);
        return all;
    }();
    return labels;
}

inline const std::vector<std::string>& rascalLabels() {
    static const std::vector<std::string> labels{"normal", "add cream", "add sugar", "catched", "win"};
    return labels;
}

// One animated character: frame 1 resting, then each label's stretch of
// `lengthOf(label)` frames ending on its " end" frame, which stops.
template <class LengthOf>
std::string characterSymbol(const std::vector<std::string>& labels, LengthOf lengthOf, const std::string& colour,
                            bool withThinkBubble) {
    std::string labelJson = "\"rest\": 1";
    std::string actions = "\"1\": \"stop\"";
    int frame = 2;
    for (const auto& label : labels) {
        const int length = lengthOf(label);
        labelJson += ", \"" + label + "\": " + std::to_string(frame);
        labelJson += ", \"" + label + " end\": " + std::to_string(frame + length - 1);
        actions += ", \"" + std::to_string(frame + length - 1) + "\": \"stop\"";
        frame += length;
    }
    std::string children = "{\"svg\": \"<circle r='30' fill='" + colour + "'/>\"}";
    if (withThinkBubble)
        children +=
            ", {\"name\": \"thinkMc\", \"symbol\": \"Fx_think\", \"y\": -50, \"frames\": [\"think\", \"think end\"]}";
    return "{\"kind\": \"clip\", \"frames\": " + std::to_string(frame - 1) + ", \"labels\": {" + labelJson +
           "}, \"actions\": {" + actions + "}, \"children\": [" + children + "]}";
}

inline std::string standInArtJson(const StandInArt& art) {
    const auto cookLength = [&art](const std::string& label) {
        if (label == "makePhoneBack" || label == "lookMagazinesBack" || label == "drinkCoffeeBack") return art.trueBack;
        if (label.find("BackHalf") != std::string::npos) return art.halfBack;
        if (label == "surprise" || label == "fast cue") return art.fastCue;
        if (label == "cought" || label == "gamefinish") return art.ending;
        return art.cooking;
    };
    const auto rascalLength = [&art](const std::string& label) {
        return label == "catched" || label == "win" ? art.ending : art.rascal;
    };
    // The bar: six stretches of three frames, each looping inside itself while shaking.
    std::string barChildren;
    const char* stretches[] = {"LV1", "LV2", "LV3", "LV1 super", "LV2 super", "LV3 super"};
    std::string barLabels, barActions;
    for (int i = 0; i < 6; ++i) {
        const int first = 3 * i + 1;
        barLabels += std::string(i ? ", " : "") + "\"" + stretches[i] + "\": " + std::to_string(first);
        barActions += std::string(i ? ", " : "") + "\"" + std::to_string(first + 2) + "\": {\"playFrom\": \"" +
                      stretches[i] + "\"}";
        barChildren += "{\"name\": \"prossBar\", \"symbol\": \"Fx_fill" + std::to_string(i % 3 + 1) +
                       "\", \"frames\": \"" + stretches[i] + "\"}, ";
    }
    barChildren += "{\"name\": \"timeMc\", \"symbol\": \"Fx_time\", \"x\": 310}, ";
    barChildren += "{\"name\": \"hitMc\", \"symbol\": \"Fx_hit\"}";
    std::string fills;
    for (int d = 0; d < 3; ++d)
        fills += "\"Fx_fill" + std::to_string(d + 1) + "\": {\"frames\": " + std::to_string(art.fill[d]) +
                 ", \"actions\": {\"all\": \"stop\"}, \"svg\": \"<rect width='300' height='30' fill='#f6a'/>\"}, ";
    return "{\"symbols\": {" + fills +
           "\"Fx_hit\": {\"svg\": \"<rect width='300' height='30' fill='#000' fill-opacity='0'/>\"},"
           "\"Fx_timeTxt\": {\"children\": [{\"name\": \"timeTxt\", \"text\": \"9:99\", \"width\": 60, \"height\": "
           "24}]},"
           "\"Fx_time\": {\"children\": [{\"svg\": \"<circle cx='30' cy='15' r='20' fill='#fff'/>\"},"
           " {\"name\": \"timeTxtMc\", \"symbol\": \"Fx_timeTxt\"}]},"
           "\"Fx_bar\": {\"frames\": 18, \"labels\": {" +
           barLabels + "}, \"actions\": {" + barActions + "}, \"children\": [" + barChildren +
           "]},"
           "\"Fx_energy\": {\"frames\": " +
           std::to_string(art.energy) +
           ", \"actions\": {\"all\": \"stop\"}, \"svg\": \"<rect width='120' height='16' fill='#7cf'/>\"},"
           "\"Fx_think\": {\"frames\": 3, \"actions\": {\"all\": \"stop\"}, \"svg\": \"<circle r='12' fill='#eee'/>\"},"
           "\"Fx_cook\": " +
           characterSymbol(cookLabels(), cookLength, "#a52", true) + "," +
           "\"Fx_rascal\": " + characterSymbol(rascalLabels(), rascalLength, "#52a", false) + "," +
           "\"Fx_smoke\": {\"svg\": \"<circle r='40' fill='#999'/>\"},"
           "\"Fx_food\": {\"frames\": 6, \"actions\": {\"all\": \"stop\"}, \"svg\": \"<circle r='25' fill='#fc4'/>\"},"
           "\"Fx_button\": {\"frames\": 4, \"actions\": {\"all\": \"stop\"}, \"svg\": \"<rect width='40' height='40' "
           "fill='#3a3'/>\"},"
           "\"Art_Game\": {\"frames\": 2, \"actions\": {\"all\": \"stop\"}, \"children\": ["
           " {\"svg\": \"<rect width='660' height='480' fill='#fed'/>\"},"
           " {\"name\": \"foodMc\", \"symbol\": \"Fx_food\", \"x\": 330, \"y\": 250},"
           " {\"name\": \"cookMc\", \"symbol\": \"Fx_cook\", \"x\": 480, \"y\": 200},"
           " {\"name\": \"rascalMc\", \"symbol\": \"Fx_rascal\", \"x\": 200, \"y\": 260},"
           " {\"name\": \"smokeMc\", \"symbol\": \"Fx_smoke\", \"x\": 330, \"y\": 220},"
           " {\"name\": \"devilBarMc\", \"symbol\": \"Fx_bar\", \"x\": 40, \"y\": 420, \"frames\": 1},"
           " {\"name\": \"shadowAngelMc\", \"symbol\": \"Fx_energy\", \"x\": 40, \"y\": 395, \"frames\": 1},"
           " {\"name\": \"angelBarMc\", \"symbol\": \"Fx_bar\", \"x\": 40, \"y\": 420, \"frames\": 2},"
           " {\"name\": \"shadowDemonMc\", \"symbol\": \"Fx_energy\", \"x\": 40, \"y\": 395, \"frames\": 2},"
           " {\"name\": \"helpBtn\", \"symbol\": \"Fx_button\", \"x\": 560, \"y\": 10},"
           " {\"name\": \"pauseBtn\", \"symbol\": \"Fx_button\", \"x\": 610, \"y\": 10}]}"
           "}}";
}

inline std::vector<std::string> naughtySounds() {
    return {"music_menu",       "music_game",        "music_maketrouble", "music_startQuiz", "sound_popWin",
            "sound_winPress",   "sound_winTouch",    "sound_menuPress",   "sound_menuTouch", "sound_otherPress",
            "sound_otherTouch", "sound_choosePress", "sound_chooseTouch", "sound_book",      "sound_lost",
            "sound_jail",       "sound_win",         "sound_camera",      "sound_startQuiz", "sound_boost",
            "sound_finishQuiz", "sound_catch"};
}

// Whether the game's own naughty art is in the project yet.
inline bool haveGameArt() { return fs::exists(game_test::sourceDir() / "assets" / "game"); }

class NaughtyTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        openProfileStore();
        MyGamesettings::GameMode = GlobalData::ANGEL_MODE;
        MyGamesettings::CookingType = 1;
        // The help of a first game would stand over every test; the tests of it say so.
        Data::userProfile->isFirstQuiz = false;
    }
    void resetAreaGlobals() override {
        mirel::registerGameClasses();
        mirel::AwardManager::instance().clearSubmitted();
        mirel::GoogleManager::instance().clearSent();
        rt::seedRandom(18);
        // A test that switches the cheat keys or catching off leaves them as a release build has them.
        rt::ClassRegistry::instance().setConstant("Root", "__isCheat__", false);
        rt::ClassRegistry::instance().setConstant("Root", "__isNoCatch__", false);
    }

    // The library with the stand-in kitchen (or the game's own art), then the
    // host and the screen manager.
    void start(const StandInArt& art = {}) { startWith(standInArtJson(art)); }
    void startWithGameArt() { startWith(""); }

    // Asks for the naughty game as the buttons do, for a food and side.
    std::shared_ptr<mirel::UIGame> openGame(int food = 1, const std::string& side = GlobalData::ANGEL_MODE) {
        MyGamesettings::CookingType = food;
        MyGamesettings::GameMode = side;
        openScreen(EventUI::GAME);
        return game();
    }
    [[nodiscard]] std::shared_ptr<mirel::UIGame> game() const {
        return std::dynamic_pointer_cast<mirel::UIGame>(manager_->screen());
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> screenAs() const {
        return std::dynamic_pointer_cast<T>(manager_->screen());
    }

    // The pointer on the mischief bar's hit area, pressed / released.
    void pressBar() { player_->pressOn(game_test::pathOf(game()->hitMc())); }
    void release() { player_->release(); }
    void clickChild(const std::string& name) {
        auto child = game()->uiMc()->childByName(name);
        ASSERT_TRUE(child) << name;
        player_->clickOn(game_test::pathOf(child));
    }
    // A click on a named child of the open window's art.
    void clickWindow(const std::string& name) {
        auto win = gameMc_->childAt(gameMc_->numChildren() - 1);
        auto art = std::dynamic_pointer_cast<rt::Container>(win);
        ASSERT_TRUE(art);
        auto child = art->childByName(name);
        ASSERT_TRUE(child) << name;
        player_->clickOn(game_test::pathOf(child));
    }

    // Holds the bar only while the cook is busy with a distraction and lets
    // go when it turns back, until the game ends; the ticks played.
    int playBusyOnly(int maxTicks = 6000) {
        int ticks = 0;
        bool held = false;
        while (ticks < maxTicks && game() && !game()->isFinish()) {
            const bool busy = aiState() == mirel::CookAIAction::THINKING_ACTION;
            if (busy && !held) pressBar();
            if (!busy && held) release();
            held = busy;
            player_->tick();
            ++ticks;
        }
        if (held) release();
        return ticks;
    }
    [[nodiscard]] std::string cookAction() const { return game()->cook()->currAction(); }
    [[nodiscard]] std::string aiState() const { return game()->gameLogicManager()->cookAI()->currAction(); }
    // Ticks until the cook's behaviour is in `state` (checked before each tick).
    bool tickUntilState(const std::string& state, int maxTicks = 3000) {
        return player_->tickUntil([&] { return game() && aiState() == state; }, maxTicks);
    }
    [[nodiscard]] static bool isPlaying(const std::string& name) {
        for (const auto& playing : game_test::playingSounds())
            if (playing == name) return true;
        return false;
    }
    [[nodiscard]] static std::size_t countPlays(const std::string& sound) { return game_test::playsOf(sound).size(); }
    // The music sounding now, "" for none.
    [[nodiscard]] static std::string music() {
        return mirel::SoundsManager::instance()->currentMusic_sc().value_or("");
    }
    [[nodiscard]] static std::int64_t now() { return rt::Clock::instance().ticks(); }

private:
    void startWith(const std::string& standIn) {
        std::vector<std::string> parts{"menu", "levelmap", "book"};
        if (standIn.empty()) parts.emplace_back("game");
        const fs::path folder = game_test::copyGameAssets(parts);
        if (!standIn.empty()) std::ofstream(folder / "naughty_stand_in.json") << standIn;
        std::vector<game_test::Tone> tones;
        for (const auto& name : naughtySounds())
            tones.push_back({.name = name,
                             .freq = 300 + 30 * static_cast<int>(tones.size()),
                             .duration = name.rfind("music_", 0) == 0 ? 2000 : 150});
        std::ofstream(folder / "sounds.json") << game_test::toneSoundsJson(tones);
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder);
        startGameMc();
        startManager();
    }
};

}  // namespace naughty_test

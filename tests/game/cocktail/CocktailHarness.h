#pragma once
// The frame the cocktail tests play in: a headless host with "GameMc" on the
// stage, one library of the game's cooking screens, the cocktail's art and the
// cooking sounds (a short stand-in for the game music, which takes seconds to
// render), the pop-up windows, the profile in a fresh store, the screen manager opening the
// cooking screen for food 6, and a scripted player that only clicks, presses,
// moves and waits.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameClasses.h"
#include "game/logic/cooking/Cocktail.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene1.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene2.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/UICooking.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/display/Input.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecipeHarness.h"

namespace cocktail_test {

namespace fs = std::filesystem;
using game_test::pathOf;
using game_test::playsOf;
using game_test::shotsDir;
using game_test::soundsPlayed;

// Loaded once per process. The windows' art places the game's own
// components: the frame registers them first.
inline std::shared_ptr<rt::AssetLibrary> cocktailLibrary() {
    return game_test::recipeLibrary({"cooking", "cocktail", "menu"},
                                    {{.name = "music_game", .freq = 440, .duration = 300}});
}

class CocktailTest : public game_test::GameMcTest, public game_test::RecipeScenes<mirel::Cocktail> {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = cocktailLibrary();
        openCookingProfile(6);
        usePlaceholderScreens(
            {{mirel::EventUI::MAINMENU, "UIMain"}, {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}});
        startGameMc();
        startManager();
        openCooking();
    }

    void resetAreaGlobals() override { mirel::registerGameClasses(); }

    void TearDown() override {
        screen_.reset();
        cocktail_.reset();
        GameMcTest::TearDown();
    }

    // The level map's cook button: the cooking screen with the cocktail.
    void openCooking() {
        openScreen(mirel::EventUI::COOKING);
        screen_ = cookingScreen();
        ASSERT_NE(screen_, nullptr);
        cocktail_ = std::dynamic_pointer_cast<mirel::Cocktail>(screen_->cookingManager()->cooking());
        ASSERT_NE(cocktail_, nullptr);
        (void)soundsPlayed();
    }

    [[nodiscard]] player::ScriptedPlayer& mouse() const override { return *player_; }
    [[nodiscard]] std::shared_ptr<mirel::Cocktail> driver() const override { return cocktail_; }
    [[nodiscard]] std::shared_ptr<mirel::CocktailScene1> scene1() const { return scene<mirel::CocktailScene1>(1); }
    [[nodiscard]] std::shared_ptr<mirel::CocktailScene2> scene2() const { return scene<mirel::CocktailScene2>(2); }

    [[nodiscard]] std::shared_ptr<mirel::IconManager> icons() const { return screen_->iconManager(); }
    // The strip's advances so far in the current scene.
    [[nodiscard]] int iconMoves() const { return icons()->moveNum(); }

    // The cocktail's shake: a held stroke of `length` px along x (dx = 1 or -1)
    // from the middle of the icon's drawing in scene n, in eight moves; `dy`
    // drifts it across.
    void strokeFrom(int n, const std::string& icon, double dx, double length = 80, double dy = 0) {
        const rt::Rect box = player_->find(pathIn(n, icon))->getBounds(host_->stage().get());
        const rt::Point start{box.x + box.width / 2, box.y + box.height / 2};
        std::vector<rt::Point> points{start};
        for (int i = 1; i <= 8; ++i) points.push_back({start.x + dx * length * i / 8, start.y + dy * i / 8});
        player_->stroke(points);
    }

    // Waits out a scene change: 500 ms, then the 1 s slide.
    void changeEnds() {
        player_->tickSeconds(1.6);
        ASSERT_TRUE(cocktail_->isChangeComplete());
    }
    void shot(const std::string& name) {
        if (auto dir = shotsDir()) {
            fs::create_directories(*dir);
            player_->shot(*dir / name);
        }
    }

    // One step of an out-of-turn table: how it is reached from the step before,
    // what is clicked there out of turn, and what else is tried (none: nothing).
    struct OutOfTurnStep {
        const char* name;
        std::function<void()> reach;
        std::vector<std::string> outOfTurn;  // children of the scene's art, clicked where drawn
        std::function<void()> alsoTry = {};
    };
    // At each step, a click on each out-of-turn child and on each empty spot
    // leaves state() as it was (taken with no tick between, so running
    // animations cannot move anything) and no effect sounds.
    template <class State>
    void expectOutOfTurnChangesNothing(int n, const std::vector<OutOfTurnStep>& steps,
                                       const std::vector<rt::Point>& spots, const std::function<State()>& state) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            step.reach();
            (void)soundsPlayed();
            for (const auto& child : step.outOfTurn) {
                SCOPED_TRACE(child);
                const State before = state();
                clickAtPlace(n, child);
                EXPECT_EQ(state(), before);
            }
            for (const rt::Point& spot : spots) {
                const State before = state();
                player_->clickAt(spot);
                EXPECT_EQ(state(), before) << spot.x << "," << spot.y;
            }
            if (step.alsoTry) step.alsoTry();
            EXPECT_TRUE(soundsPlayed().empty());
        }
    }

    // --- Playing the scenes as a person would ---

    // Scene 1: gin, measuring cup, lemon juice, measuring cup, syrup.
    void playScene1() {
        for (const char* child : {"ginMc", "cupMc/cupMc", "LemonJuiceMc", "cupMc/cupMc", "pomegranateSyrupMc"}) {
            clickOn(1, child);
            player_->tickSeconds(1.1);
        }
    }
    // Scene 2 up to the first shake: the egg, the ice bucket, the cover and the bottle.
    void fillShaker() {
        for (const char* child : {"eggMc", "cupMc/iceBucketMc", "cupMc/coverMc"}) {
            clickOn(2, child);
            player_->tickSeconds(1.1);
        }
        clickOn(2, "cupMc/bottleMc");
        player_->tickSeconds(0.9);
    }
    // Scene 2 whole: filled, then three shakes.
    void playScene2() {
        fillShaker();
        for (const auto& [icon, dx] : std::vector<std::pair<std::string, double>>{
                 {"rotationIcon_2", 1}, {"rotationIcon_1", -1}, {"rotationIcon_2", 1}}) {
            strokeFrom(2, icon, dx);
            player_->tickSeconds(0.9);
        }
    }
    // Plays the scenes before scene n and waits for the slide into it.
    void playToScene(int n) {
        if (n > 1) playScene1(), changeEnds();
        if (n > 2) playScene2(), changeEnds();
        ASSERT_EQ(cocktail_->currStep(), n);
        (void)soundsPlayed();
    }

    std::shared_ptr<mirel::UICooking> screen_;
    std::shared_ptr<mirel::Cocktail> cocktail_;
};

}  // namespace cocktail_test

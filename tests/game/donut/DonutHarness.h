#pragma once
// The frame the donut tests play in: a headless host with "GameMc" on the
// stage, one library of the game's own cooking screens, the donut's art and
// the cooking sounds (with a short stand-in for the game music, which takes
// seconds to render), the profile in a fresh store, the screen manager, and a
// scripted player that plays the recipe by mouse only.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/Donut.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "runtime/assets/AssetLibrary.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecipeHarness.h"

namespace donut_test {

namespace fs = std::filesystem;
using game_test::playsOf;
using game_test::shotsDir;

// Loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> donutLibrary() {
    return game_test::recipeLibrary({"cooking", "donut"}, {{.name = "music_game", .freq = 440, .duration = 300}});
}

class DonutTest : public game_test::GameMcTest, public game_test::RecipeScenes<mirel::Donut> {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = donutLibrary();
        openCookingProfile(1);
        startGameMc();
        usePlaceholderScreens({{mirel::EventUI::MAINMENU, "UIMain"}, {mirel::EventUI::GAME, "UIGame"}});
        startManager();
    }

    // The level map's cook button: the cooking screen with the donut.
    void openCooking() { openScreen(mirel::EventUI::COOKING); }

    [[nodiscard]] std::shared_ptr<mirel::UICooking> cooking() const { return cookingScreen(); }
    [[nodiscard]] std::shared_ptr<mirel::UICookingComplete> complete() const {
        return std::dynamic_pointer_cast<mirel::UICookingComplete>(manager_->screen());
    }
    [[nodiscard]] player::ScriptedPlayer& mouse() const override { return *player_; }
    [[nodiscard]] std::shared_ptr<mirel::Donut> driver() const override {
        return std::dynamic_pointer_cast<mirel::Donut>(cooking()->cookingManager()->cooking());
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
                for (const auto& [icon, dx] :
                     {std::pair{"rotationIcon_2", 1}, {"rotationIcon_1", -1}, {"rotationIcon_2", 1}}) {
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
            default: break;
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
};

}  // namespace donut_test

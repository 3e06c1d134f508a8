#pragma once
// The frame the cupcake tests play in: a headless host with "GameMc" on the
// stage, a library made of the game's own cooking screens, sounds and cupcake
// art, the profile in a fresh store, the screen manager opening the cooking
// screen for food 2, and every global the recipe touches reset around each
// test.
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/CupCake.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/UICooking.h"
#include "runtime/assets/AssetLibrary.h"
#include "tests/support/GameHarness.h"

namespace cupcake_test {

namespace fs = std::filesystem;
using game_test::pathOf;
using game_test::playsOf;

// The game's cooking screens, sounds and cupcake art, loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> gameLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library = rt::AssetLibrary::load(
        game_test::copyGameAssets({"cooking", "sounds", "cupcake"}), {.requireRegisteredClasses = false});
    return library;
}

class CupCakeTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = gameLibrary();
        openCookingProfile(2);
        startGameMc();
        usePlaceholderScreens(
            {{mirel::EventUI::MAINMENU, "UIMain"}, {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}});
        startManager();
        openScreen(mirel::EventUI::COOKING);
        screen_ = cookingScreen();
        ASSERT_NE(screen_, nullptr);
        recipe_ = std::dynamic_pointer_cast<mirel::CupCake>(screen_->cookingManager()->cooking());
        ASSERT_NE(recipe_, nullptr);
    }

    void TearDown() override {
        screen_.reset();
        recipe_.reset();
        GameMcTest::TearDown();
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
    [[nodiscard]] std::string path(int n, const std::string& name) const {
        return pathOf(art<rt::DisplayObject>(n, name));
    }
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

    std::shared_ptr<mirel::UICooking> screen_;
    std::shared_ptr<mirel::CupCake> recipe_;
};

}  // namespace cupcake_test

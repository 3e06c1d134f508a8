#pragma once
// The frame the pudding plays in: a headless host with "GameMc" on the stage,
// the game's cooking screens, sounds and pudding art in one library, the
// profile in a fresh store, the screen manager opening the cooking screen for
// food 3, and a scripted player that only clicks, presses, moves and waits.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/Pudding.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene1.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene2.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene3.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene4.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/ui/UICooking.h"
#include "runtime/assets/AssetLibrary.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecipeHarness.h"

namespace pudding_test {

namespace fs = std::filesystem;
using game_test::pathOf;
using game_test::playsOf;

// The cooking screens, the sounds and the pudding's art, loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> puddingLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library =
        rt::AssetLibrary::load(game_test::copyGameAssets({"cooking", "sounds", "pudding"}));
    return library;
}

// Where screenshots go, when asked for (MARVESTA_SHOTS_DIR); none otherwise.
using game_test::shotsDir;

// Every sound started since the last call, in order (the music too).
inline std::vector<std::string> soundsPlayed() {
    std::vector<std::string> names;
    for (const auto& record : rt::Mixer::instance().takeNewSoundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play) names.push_back(record.sound);
    return names;
}

class PuddingTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        mirel::Attach::currentDomain = puddingLibrary();
        openCookingProfile(3);
        usePlaceholderScreens(
            {{mirel::EventUI::MAINMENU, "UIMain"}, {mirel::EventUI::COOKING_COMPLETE, "UICookingComplete"}});
        startGameMc();
        startManager();
        openScreen(mirel::EventUI::COOKING);
        screen_ = cookingScreen();
        ASSERT_NE(screen_, nullptr);
        pudding_ = std::dynamic_pointer_cast<mirel::Pudding>(screen_->cookingManager()->cooking());
        ASSERT_NE(pudding_, nullptr);
        (void)rt::Mixer::instance().takeNewSoundLog();
    }

    void TearDown() override {
        screen_.reset();
        pudding_.reset();
        GameMcTest::TearDown();
    }

    template <class Scene>
    [[nodiscard]] std::shared_ptr<Scene> scene(int n) const {
        return std::dynamic_pointer_cast<Scene>(pudding_->sceneArr().at(static_cast<std::size_t>(n - 1)));
    }
    // A named child of a scene's art.
    template <class T = rt::Clip>
    [[nodiscard]] static std::shared_ptr<T> child(const mirel::AbstractCookingScene& scene, const std::string& name) {
        return scene.scene()->childByNameAs<T>(name);
    }
    void clickOn(const std::shared_ptr<rt::DisplayObject>& object) { player_->clickOn(pathOf(object)); }
    // A click where the object is drawn, whether or not it takes the mouse.
    void clickAtPlace(const std::shared_ptr<rt::DisplayObject>& object) {
        const rt::Rect box = object->getBounds(nullptr);
        player_->clickAt({box.x + box.width / 2, box.y + box.height / 2});
    }
    [[nodiscard]] rt::Point pointOf(const std::shared_ptr<rt::DisplayObject>& object) const {
        return player_->pointOf(pathOf(object));
    }
    [[nodiscard]] std::shared_ptr<mirel::IconManager> icons() const { return screen_->iconManager(); }
    // The strip's advances so far in the current scene.
    [[nodiscard]] int iconMoves() const { return icons()->moveNum(); }
    // Waits out a scene change: 500 ms, then the 1 s slide.
    void changeEnds() {
        player_->tickSeconds(1.5);
        ASSERT_TRUE(pudding_->isChangeComplete());
    }
    void shot(const std::string& name) {
        if (auto dir = shotsDir()) {
            fs::create_directories(*dir);
            player_->shot(*dir / name);
        }
    }

    // --- Playing the scenes as a person would ---

    // A held stroke from the middle of a hint icon of scene 1, `dx` pixels along x.
    void strokeFrom(const std::string& icon, double dx) {
        const rt::Point start = pointOf(child(*scene<mirel::PuddingScene1>(1), icon));
        std::vector<rt::Point> points{start};
        for (int i = 1; i <= 4; ++i) points.push_back({start.x + dx * i / 4, start.y});
        player_->stroke(points);
    }
    // Scene 1 from the milk to its third stir.
    void playScene1() {
        auto s1 = scene<mirel::PuddingScene1>(1);
        clickOn(s1->milk()->item());
        player_->tickSeconds(1.5);
        clickOn(s1->boiler()->item());
        clickOn(s1->gascooker()->switchMc());
        clickOn(s1->spoon()->item());
        for (const auto& [icon, dx] : std::vector<std::pair<std::string, double>>{
                 {"rotationIcon_1", 60}, {"rotationIcon_2", -60}, {"rotationIcon_1", 60}}) {
            strokeFrom(icon, dx);
            player_->tickSeconds(1.0);
        }
    }
    // Scene 2's four ingredients, one after the other.
    void addIngredients() {
        auto s2 = scene<mirel::PuddingScene2>(2);
        using S = mirel::PuddingScene2;
        for (S::Item item : {S::BUTTERCUP, S::SUGAR, S::FLOUR, S::VANILLA}) {
            clickOn(s2->item(item)->item());
            player_->tickSeconds(0.8);
        }
    }
    // Held moves to and fro over scene 2's pot; `release` lets the button go at the end.
    void stir(int moves, bool press = true, bool release = true) {
        auto pot = scene<mirel::PuddingScene2>(2)->boiler()->item();
        const rt::Point centre = pot->localToGlobal({12, -20});
        if (press) {
            player_->moveTo(centre);
            player_->press();
        }
        for (int i = 1; i <= moves; ++i) {
            player_->tick();
            player_->moveTo({centre.x + (i % 2 ? 25 : -25), centre.y + (i % 3) * 4});
        }
        if (release) player_->release();
    }
    // Scene 2 from the butter to the full bar.
    void playScene2() {
        addIngredients();
        clickOn(scene<mirel::PuddingScene2>(2)->item(mirel::PuddingScene2::EGGBEATER)->item());
        stir(50);
    }
    // Scene 3 from the pot to the second set mould.
    void playScene3() {
        auto s3 = scene<mirel::PuddingScene3>(3);
        playScene3ToCountdown();
        ASSERT_TRUE(player_->tickUntil([&] { return s3->clock()->isRung(); }, 5 * 30));
        clickOn(s3->fridge()->item());
        clickOn(s3->fridge()->innerMold(1));
        clickOn(s3->fridge()->innerMold(2));
    }
    // Plays the scenes before scene n and waits for the slide into it.
    void playToScene(int n) {
        if (n > 1) playScene1(), changeEnds();
        if (n > 2) playScene2(), changeEnds();
        if (n > 3) playScene3(), changeEnds();
        ASSERT_EQ(pudding_->currStep(), n);
        (void)soundsPlayed();
    }
    // Scene 3 up to the closed fridge with both moulds inside (the timer runs).
    void playScene3ToCountdown() {
        auto s3 = scene<mirel::PuddingScene3>(3);
        clickOn(s3->boiler()->item());
        for (int n : {1, 2}) {
            player_->moveTo(pointOf(s3->mold(n)->item()));
            player_->tick();
            clickOn(s3->mold(n)->item());
            player_->tickSeconds(1.0);
        }
        clickOn(s3->fridge()->item());
        clickOn(s3->mold(1)->item());
        clickOn(s3->mold(2)->item());
        clickOn(s3->fridge()->item());
    }
    // Scene 4: mould n carried onto the middle of the dish and turned out.
    void turnOut(int n) {
        auto s4 = scene<mirel::PuddingScene4>(4);
        const rt::Point dish = pointOf(s4->dish()->item());
        clickOn(s4->mold(n)->item());
        player_->moveTo(dish);
        player_->tick();
        player_->clickAt(dish);
    }
    // Scene 4: the carried jug brought over pudding n, and a click there.
    void pourOn(int n) {
        auto s4 = scene<mirel::PuddingScene4>(4);
        const rt::Point at = pointOf(s4->pudding(n)->item());
        player_->moveTo(at);
        player_->tick();
        player_->clickAt(at);
    }

    std::shared_ptr<mirel::UICooking> screen_;
    std::shared_ptr<mirel::Pudding> pudding_;
};

}  // namespace pudding_test

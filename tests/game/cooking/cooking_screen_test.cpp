// The cooking screen and the cooking-complete screen, played through the
// screen manager and the scripted player on the test recipe.
#include "tests/game/cooking/CookingHarness.h"

#include "game/data/GlobalData.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/components/AbstractPopWin.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "runtime/host/DisplayPath.h"

namespace mirel {
// Declared by hand, so the definition must keep this name, signature and namespace, or the test no
// longer links.
void registerCookingClasses();
}

namespace cooking_test {
namespace {

using mirel::registerCookingClasses;

using mirel::EventUI;
using mirel::UICooking;
using mirel::UICookingComplete;

// These tests reach the engine through the screen the manager opens, not through buildEngine().
// The fixture's own icons_ and cooking_ therefore stay null: driver() would return null here,
// screenDriver() takes its place, and destroyEngine() has nothing to tear down.
class CookingScreenTest : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        // Has to follow the base SetUp: startManager() hangs the switch log on gameMc_, which
        // exists once startGameMc() has run.
        startManager();
    }

    // Null while another screen is up, so the tests also use it to ask which screen is showing.
    [[nodiscard]] std::shared_ptr<UICooking> cooking() const {
        return std::dynamic_pointer_cast<UICooking>(manager_->screen());
    }
    [[nodiscard]] std::shared_ptr<UICookingComplete> complete() const {
        return std::dynamic_pointer_cast<UICookingComplete>(manager_->screen());
    }
    // Needs the cooking screen to be open, since cooking() is dereferenced unchecked. The cast
    // gives null when the driver is not the test recipe.
    [[nodiscard]] std::shared_ptr<TestCooking> screenDriver() const {
        return std::dynamic_pointer_cast<TestCooking>(cooking()->cookingManager()->cooking());
    }
    // The path of a child of the current screen's art.
    [[nodiscard]] std::string artPath(const std::string& child) const {
        // Tries the cooking screen first, then the complete screen. One of the two has to be open:
        // on a placeholder screen both casts give null and the call would dereference it.
        const auto& art = cooking() ? cooking()->uiMc() : complete()->uiMc();
        return rt::displayPath(*art) + "/" + child;
    }
    // Asks the live scene for its path. itemPath() would not do here, as it expects the scene
    // container directly on "GameMc", while the screen holds it inside its own art.
    [[nodiscard]] std::string scenePath(int scene, const std::string& item) const {
        return rt::displayPath(*screenDriver()->scene(scene)->scene()) + "/" + item;
    }
    void playSceneOnScreen(int scene) {
        player_->clickOn(scenePath(scene, "panMc"));
        // The spoon is armed by the scene's step2(), which runs when the pan reports at the end of
        // its fill. Without this wait the click on the spoon would come before that.
        player_->tickSeconds(TestPan::FILL_SECONDS);
        player_->clickOn(scenePath(scene, "spoonMc"));
    }
    // Plays every scene of the recipe; returns at the last click, when the
    // recipe has just ended.
    void playRecipe(int scenes) {
        for (int n = 1; n <= scenes; ++n) {
            playSceneOnScreen(n);
            // The next scene's pan is clicked after a pause of 1.5 s. The last scene gets no
            // pause, so callers can count the delay to the complete screen from its very start.
            if (n < scenes) player_->tickSeconds(1.5);
        }
    }
};

TEST_F(CookingScreenTest, TheCookingScreenOpensOnTheSidesFrameWithTheRecipeAndTheGameMusic) {
    for (const auto& side : {mirel::GlobalData::ANGEL_MODE, mirel::GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        // Set before the screen opens, because the frame checked below follows the side: 1 for
        // angel, 2 for demon.
        mirel::MyGamesettings::GameMode = side;
        openCooking();
        ASSERT_TRUE(cooking());
        const auto& art = cooking()->uiMc();
        EXPECT_EQ(art->currentFrame(), side == mirel::GlobalData::ANGEL_MODE ? 1 : 2);
        EXPECT_EQ(art->parent(), gameMc_.get());
        auto scenes = art->childByNameAs<rt::Container>("sceneContainer");
        ASSERT_TRUE(scenes);
        // All three scenes of the recipe are there from the start, since the driver builds them
        // together in initAllScene().
        EXPECT_EQ(scenes->numChildren(), 3);
        EXPECT_EQ(art->childIndex(scenes), 1) << "the scenes lie below the whole HUD";
        EXPECT_EQ(art->childByNameAs<rt::Container>("iconContainer")->numChildren(), 1);
        // Both clips lie in the screen's art along with the scenes, so they must stay hidden and
        // take no mouse input until a step uses them.
        for (const char* deaf : {"progressMc", "circularMc"}) {
            auto clip = art->childByNameAs<rt::Clip>(deaf);
            EXPECT_FALSE(clip->visible()) << deaf;
            EXPECT_FALSE(clip->mouseEnabled()) << deaf;
            EXPECT_FALSE(clip->mouseChildren()) << deaf;
        }
        EXPECT_EQ(art->childByNameAs<rt::Clip>("plate_1")->currentFrame(), 2);
        EXPECT_EQ(mirel::SoundsManager::instance()->currentMusicName(), "music_game");
        EXPECT_EQ(host_->stage()->focus(), host_->stage());
        // The first scene's armed pan can be clicked through the HUD.
        EXPECT_TRUE(player_->reachable(scenePath(1, "panMc")));
        // Leaves the cooking screen, so that the next pass opens a new one for the other side.
        gameMc_->dispatchEvent(EventUI(EventUI::MAINMENU));
    }
}

TEST_F(CookingScreenTest, TheLastScenesEndLeadsToTheCookingCompleteScreenAfterOneAndAHalfSeconds) {
    openCooking();
    playRecipe(3);
    // The recipe has ended: the food's naughty mode is open and saved.
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[0], 1);
    // One sound per scene: the last scene sends its change too, though no scene follows it.
    EXPECT_EQ(playsOf("sound_changeScene").size(), 3u);

    // The delay of 1.5 s is 45 ticks at 30 ticks a second: after 44 the cooking screen still
    // stands, and one more brings the switch.
    player_->tick(44);
    EXPECT_TRUE(cooking());
    EXPECT_EQ(switches_->count(EventUI::COOKING_COMPLETE), 0u);
    player_->tick(1);
    EXPECT_EQ(switches_->count(EventUI::COOKING_COMPLETE), 1u);
    ASSERT_TRUE(complete());
    // The cooking screen must leave no tween running once it has gone.
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);

    // The finished donut on the angel side, a fanfare, the music goes on.
    EXPECT_EQ(complete()->uiMc()->currentFrame(), 1);
    auto card = complete()->uiMc()->childByNameAs<rt::Clip>("uiMc");
    EXPECT_EQ(card->childByNameAs<rt::Clip>("foodMc")->currentFrame(), 1);
    EXPECT_EQ(playsOf("sound_finishCooking").size(), 1u);
    EXPECT_EQ(mirel::SoundsManager::instance()->currentMusicName(), "music_game");

    player_->clickOn(artPath("uiMc/continueBtn"));
    EXPECT_EQ(switches_->types.back(), EventUI::GAME);
    EXPECT_EQ(screenName(), "UIGame");
}

TEST_F(CookingScreenTest, ASecondFinishCookingStartsNoSecondDelay) {
    openCooking();
    playRecipe(3);
    // Taken after the recipe's end, so the count already includes the delay that leads to the
    // complete screen.
    const auto pending = rt::Clock::instance().pendingDelays();
    player_->tick(20);
    screenDriver()->scene(3)->end();  // the last scene ends the recipe once more
    EXPECT_EQ(rt::Clock::instance().pendingDelays(), pending);
    // 20 and 25 ticks make the 45 of the first delay. Had the second end restarted it, the switch
    // would not have come yet.
    player_->tick(25);
    EXPECT_EQ(switches_->count(EventUI::COOKING_COMPLETE), 1u);
    // A second delay begun at tick 20 would run out at tick 65. These 2 s carry the test to tick
    // 105, well past it.
    player_->tickSeconds(2);
    EXPECT_EQ(switches_->count(EventUI::COOKING_COMPLETE), 1u);
}

TEST_F(CookingScreenTest, LeavingThroughThePauseWindowWithinTheDelayCancelsCookingComplete) {
    openCooking();
    playRecipe(3);
    // 10 of the 45 ticks have gone by, so the delay is still pending when the player leaves.
    player_->tick(10);
    player_->clickOn(artPath("pauseBtn"));
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::PauseWin>(cooking()->popWin()));
    // Held from before the click: afterwards cooking() is null, and the window could no longer be
    // reached through it.
    auto window = cooking()->popWin()->art();
    player_->clickOn(rt::displayPath(*window) + "/levelMapBtn");
    EXPECT_EQ(screenName(), "UILevelMap");
    EXPECT_FALSE(gameMc_->contains(window));
    // 35 ticks of the delay were left and 90 pass here, so a delay that outlived the screen would
    // have pushed the level map away.
    player_->tickSeconds(3);
    EXPECT_EQ(switches_->count(EventUI::COOKING_COMPLETE), 0u);
    EXPECT_EQ(screenName(), "UILevelMap");
}

TEST_F(CookingScreenTest, TheScreenKeepsOneWindowAndClosesItWhenItGoes) {
    openCooking();
    player_->clickOn(artPath("pauseBtn"));
    auto pause = cooking()->popWin();
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::PauseWin>(pause));
    player_->clickOn(artPath("helpBtn"));
    auto help = cooking()->popWin();
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::HowToPlayWin>(help));
    // The test's own pointer keeps the replaced window alive, so it can still be asked whether it
    // was destroyed.
    EXPECT_TRUE(pause->isDestroyed());
    player_->clickOn(artPath("helpBtn"));
    EXPECT_TRUE(help->isDestroyed());
    // Pressing help again gives a new window rather than closing the old one. As `help` is still
    // held, its address cannot be reused and the comparison is sound.
    EXPECT_NE(cooking()->popWin(), help);

    // Its OK button closes it; the resume button closes the pause window.
    player_->clickOn(rt::displayPath(*cooking()->popWin()->art()) + "/okBtn");
    EXPECT_EQ(cooking()->popWin(), nullptr);
    player_->clickOn(artPath("pauseBtn"));
    player_->clickOn(rt::displayPath(*cooking()->popWin()->art()) + "/resumeBtn");
    EXPECT_EQ(cooking()->popWin(), nullptr);

    // A window still open when the delay ends goes with the screen.
    playRecipe(3);
    player_->clickOn(artPath("helpBtn"));
    auto last = cooking()->popWin()->art();
    // An open window does not hold the delay back: the complete screen comes after the same 1.5 s.
    player_->tickSeconds(1.5);
    ASSERT_TRUE(complete());
    EXPECT_FALSE(gameMc_->contains(last));
}

TEST_F(CookingScreenTest, ThePauseWindowsQuitButtonLeadsToTheMainMenu) {
    openCooking();
    player_->clickOn(artPath("pauseBtn"));
    player_->clickOn(rt::displayPath(*cooking()->popWin()->art()) + "/quitBtn");
    EXPECT_EQ(switches_->types.back(), EventUI::MAINMENU);
    EXPECT_EQ(screenName(), "UIMain");
}

TEST_F(CookingScreenTest, TheProgressBarDrainsBehindAnOpenWindow) {
    openCooking();
    auto bar = cooking()->cookingManager()->progressBar();
    bar->show();
    bar->isMouseDown(true);
    for (int i = 0; i < 10; ++i) bar->increaseProgress();
    bar->isMouseDown(false);
    // Read back after the release instead of worked out, so the test depends on the drain alone
    // and not on how much each increase adds.
    const int filled = bar->currPro();
    player_->clickOn(artPath("pauseBtn"));
    player_->tick(2);
    // Two ticks take 16 off, 8 a tick, although the pause window is open.
    EXPECT_EQ(bar->currPro(), filled - 16);
}

TEST_F(CookingScreenTest, TheSoundToggleSwitchesEffectsAndSaves) {
    openCooking();
    player_->clickOn(artPath("soundBtn"));
    EXPECT_FALSE(mirel::SoundsManager::instance()->Enabled());
    // The setting lives in two places, the sound manager and the profile, and one click has to
    // change both.
    EXPECT_FALSE(mirel::Data::userProfile->soundEnable);
    EXPECT_EQ(cooking()->uiMc()->childByNameAs<rt::Clip>("soundBtn")->currentFrame(), 4);
}

TEST_F(CookingScreenTest, TheCompleteScreenShowsTheFoodOnTheSidesFrame) {
    mirel::MyGamesettings::GameMode = mirel::GlobalData::DEMON_MODE;
    mirel::MyGamesettings::CookingType = 3;
    // Opens the complete screen without playing a recipe: it needs just the side and the food
    // number set above.
    gameMc_->dispatchEvent(EventUI(EventUI::COOKING_COMPLETE));
    ASSERT_TRUE(complete());
    EXPECT_EQ(complete()->uiMc()->currentFrame(), 2);
    auto card = complete()->uiMc()->childByNameAs<rt::Clip>("uiMc");
    // The food's number is its frame: food 3 stands on frame 3, as food 1 does on frame 1 after a
    // played recipe.
    EXPECT_EQ(card->childByNameAs<rt::Clip>("foodMc")->currentFrame(), 3);

    player_->clickOn(artPath("mainBtn"));
    EXPECT_EQ(switches_->types.back(), EventUI::MAINMENU);
}

TEST_F(CookingScreenTest, TheCompleteScreenClosesAnOpenHelpWindowWhenItGoes) {
    gameMc_->dispatchEvent(EventUI(EventUI::COOKING_COMPLETE));
    player_->clickOn(artPath("helpBtn"));
    auto help = complete()->howToPlayWin();
    ASSERT_TRUE(help);
    auto window = help->art();
    player_->clickOn(artPath("helpBtn"));  // a new one in its place
    EXPECT_TRUE(help->isDestroyed());
    ASSERT_TRUE(complete()->howToPlayWin());
    // From here on `window` is the second window's art, the one still open when the screen goes.
    window = complete()->howToPlayWin()->art();

    player_->clickOn(artPath("uiMc/continueBtn"));
    EXPECT_EQ(screenName(), "UIGame");
    EXPECT_FALSE(gameMc_->contains(window));
}

TEST_F(CookingScreenTest, AFoodWithoutScenesStillOpensTheCookingScreen) {
    // Every food of the game has its recipe: a number the game does not know has none.
    mirel::MyGamesettings::CookingType = 7;
    openCooking();
    ASSERT_TRUE(cooking());
    // With no scenes there are no steps, so the icon strip is empty as well. The test recipe is
    // set for food 1 and does not apply here.
    EXPECT_EQ(cooking()->uiMc()->childByNameAs<rt::Container>("sceneContainer")->numChildren(), 0);
    EXPECT_EQ(cooking()->uiMc()->childByNameAs<rt::Container>("iconContainer")->numChildren(), 0);
    // Lets the screen run for 30 ticks with nothing to play, then checks that its buttons still
    // answer.
    player_->tickSeconds(1);
    player_->clickOn(artPath("helpBtn"));
    EXPECT_TRUE(cooking()->popWin());
}

TEST_F(CookingScreenTest, TheEngineClassesAreKnownByName) {
    // Called before the lookups, so that the names asked for below are in the registry.
    registerCookingClasses();
    openCooking();
    const auto& registry = rt::ClassRegistry::instance();
    EXPECT_TRUE(registry.isA(*cooking(), "mirel.ui.UICooking"));
    // The test classes are not registered under names of their own here. They have to be
    // recognised through the engine class they derive from.
    EXPECT_TRUE(registry.isA(*screenDriver(), "mirel.logic.cooking.AbstractCooking"));
    EXPECT_TRUE(registry.isA(*screenDriver()->scene(1), "mirel.logic.cooking.cookingStep.AbstractCookingScene"));
    EXPECT_TRUE(registry.isA(*screenDriver()->scene(1)->pan(), "mirel.logic.cooking.cookingItem.AbstractCookingItem"));
    // The counter-check: an item is no scene, so isA() must tell the two families apart.
    EXPECT_FALSE(
        registry.isA(*screenDriver()->scene(1)->pan(), "mirel.logic.cooking.cookingStep.AbstractCookingScene"));
}

// Pictures of both screens for the art review: in the folder named by
// MARVESTA_SHOTS_DIR, else in the test's temporary folder.
TEST_F(CookingScreenTest, Screenshots) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    const fs::path out = dir ? fs::path(dir) : temp_.path();
    fs::create_directories(out);
    mirel::MyGamesettings::GameMode = mirel::GlobalData::ANGEL_MODE;
    openCooking();
    player_->clickOn(scenePath(1, "panMc"));
    // Longer than the 0.3 s fill, so the pan has reported and the spoon is armed when the picture
    // is taken.
    player_->tickSeconds(0.4);
    player_->moveTo(scenePath(1, "spoonMc"));
    player_->shot(out / "cooking_angel.png");
    player_->clickOn(scenePath(1, "spoonMc"));
    player_->tickSeconds(1.0);  // half-way through the slide
    player_->shot(out / "cooking_angel_slide.png");

    // Drops the angel screen in the middle of its slide, so the demon picture comes from a newly
    // opened screen.
    gameMc_->dispatchEvent(EventUI(EventUI::MAINMENU));
    mirel::MyGamesettings::GameMode = mirel::GlobalData::DEMON_MODE;
    openCooking();
    player_->tick(2);
    player_->shot(out / "cooking_demon.png");

    // The bare kitchens, as a food without scenes shows them.
    for (const auto& [side, file] :
         std::vector<std::pair<std::string, std::string>>{{mirel::GlobalData::ANGEL_MODE, "kitchen_angel.png"},
                                                          {mirel::GlobalData::DEMON_MODE, "kitchen_demon.png"}}) {
        gameMc_->dispatchEvent(EventUI(EventUI::MAINMENU));
        mirel::MyGamesettings::GameMode = side;
        mirel::MyGamesettings::CookingType = 7;
        openCooking();
        player_->tick(1);
        player_->shot(out / file);
    }

    gameMc_->dispatchEvent(EventUI(EventUI::MAINMENU));
    for (const auto& [side, food, file] : std::vector<std::tuple<std::string, int, std::string>>{
             {mirel::GlobalData::ANGEL_MODE, 1, "complete_angel_donut.png"},
             {mirel::GlobalData::DEMON_MODE, 6, "complete_demon_cocktail.png"}}) {
        mirel::MyGamesettings::GameMode = side;
        mirel::MyGamesettings::CookingType = food;
        gameMc_->dispatchEvent(EventUI(EventUI::COOKING_COMPLETE));
        player_->tick(1);
        player_->shot(out / file);
    }
    // The pictures are meant for the eye and compared with nothing; the test itself asks just for
    // the last one.
    EXPECT_TRUE(fs::exists(out / "complete_demon_cocktail.png"));
}

}  // namespace
}  // namespace cooking_test

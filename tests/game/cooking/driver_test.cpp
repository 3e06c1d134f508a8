// The recipe driver and the cooking manager on the test recipe: which scene
// hears its items, the timed change of scene, the change guard, the end of a
// recipe and what it writes into the profile.
#include "tests/game/cooking/CookingHarness.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/Root.h"
#include "runtime/display/InputEvents.h"

namespace cooking_test {
namespace {

using mirel::Data;

// Listens for "finish cooking" on the cooking manager and notes what the
// world looked like at that moment.
class FinishLog : public rt::Object {
public:
    // Connects to the manager passed in and to no other, so an engine built later needs a log of
    // its own.
    void listenTo(rt::EventDispatcher& manager) {
        manager.addEventListener(EventCooking::FINISH_COOKING, this, &FinishLog::onFinish);
    }
    int count = 0;
    std::size_t changeSoundsThen = 0;
    // Starts at -1, which is neither closed (0) nor open (1), so a handler that never ran can't
    // pass for a closed entry.
    int naughtyEntryThen = -1;

private:
    // Runs inside the dispatch of "finish cooking", so it records only what was done before the
    // event went out. Whatever the driver does after the dispatch isn't in these values yet.
    void onFinish(EventCooking&) {
        ++count;
        changeSoundsThen = playsOf("sound_changeScene").size();
        naughtyEntryThen = Data::userProfile->unlockNaughtyArr[0];
    }
};

class DriverTest : public CookingTest {
protected:
    // Gives the positions in the order of sceneArr(), so entry 0 belongs to scene(1).
    [[nodiscard]] std::vector<double> sceneXs() const {
        std::vector<double> xs;
        for (const auto& scene : driver()->sceneArr()) xs.push_back(scene->x());
        return xs;
    }
    // Reads the file on disk and not the profile in memory, so a change shows up here only after a
    // save. Without a file it returns a null JSON value, which equals no number and makes a
    // comparison fail instead of throwing.
    [[nodiscard]] nlohmann::json storedProfile() const {
        const auto file = temp_.path() / "store" / rt::Store::fileNameFor("ZodideDozav_marvesta_UserData", "/");
        std::ifstream in(file);
        if (!in) return {};
        return nlohmann::json::parse(in)["data"]["default"]["fields"];
    }
    // Needs cooking_, so call it after buildEngine(), and once more for each rebuilt engine.
    std::shared_ptr<FinishLog> listenForFinish() {
        auto log = rt::make<FinishLog>();
        log->listenTo(*cooking_);
        return log;
    }
};

TEST_F(DriverTest, ScenesStandSideBySideAndOnlyTheFirstHearsItsItems) {
    buildEngine();
    // Scene n stands at (n - 1) * 660: 0, 660 and 1320.
    EXPECT_EQ(sceneXs(), (std::vector<double>{0, 660, 1320}));
    EXPECT_EQ(driver()->currStep(), 1);
    EXPECT_TRUE(driver()->isChangeComplete());
    EXPECT_EQ(icons_->currScene(), 1);
    ASSERT_TRUE(icons_->currIcons());
    // Every scene armed its first item at build.
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(driver()->scene(n)->pan()->isClick());
    // The stirring hint and the bar are hidden.
    EXPECT_FALSE(circularMc_->visible());
    EXPECT_FALSE(progressMc_->visible());
}

TEST_F(DriverTest, AReportReachesOnlyTheCurrentScene) {
    buildEngine();
    auto first = driver()->scene(1);
    auto second = driver()->scene(2);
    // Sent by hand, with a code the second scene does take once it is current, so a count of 0 can
    // only mean that it isn't listening yet.
    second->pan()->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, CookingActionDonut::ADD_ITEM));
    EXPECT_EQ(second->handled, 0);

    playScene(1);
    // One report came from the pan and one from the spoon.
    EXPECT_EQ(first->handled, 2);
    EXPECT_EQ(driver()->currStep(), 2);
    // From the start of the change on, the next scene hears and the finished one does not.
    first->spoon()->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, CookingActionDonut::FINISH_ADD_SUGAR));
    EXPECT_EQ(first->handled, 2);
    second->pan()->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, CookingActionDonut::ADD_ITEM));
    EXPECT_EQ(second->handled, 1);
}

TEST_F(DriverTest, AChangeWaitsHalfASecondThenSlidesEverySceneOverOneSecond) {
    buildEngine();
    playScene(1);
    // The first scene has just ended here, so this tick is the zero point of the change. At 30
    // ticks a second the wait takes ticks 1 to 15 and the slide ticks 16 to 45.
    const std::int64_t start = host_->ticks();
    EXPECT_FALSE(driver()->isChangeComplete());

    player_->tick(14);
    EXPECT_TRUE(playsOf("sound_changeScene").empty());
    EXPECT_EQ(sceneXs(), (std::vector<double>{0, 660, 1320}));
    EXPECT_EQ(icons_->currScene(), 1);

    player_->tick(1);  // 500 ms
    EXPECT_EQ(playsOf("sound_changeScene"), std::vector<std::int64_t>{start + 15});
    EXPECT_EQ(icons_->currScene(), 2) << "the strip moves on as the slide starts";
    EXPECT_EQ(icons_->moveNum(), 0);

    player_->tick(15);  // half-way
    const auto mid = sceneXs();
    // The middle of the slide is checked only by its bounds, so the easing may change. The gaps
    // must stay exactly 660, because all the scenes move together.
    EXPECT_LT(mid[0], 0);
    EXPECT_GT(mid[0], -660);
    EXPECT_DOUBLE_EQ(mid[1] - mid[0], 660);
    EXPECT_DOUBLE_EQ(mid[2] - mid[1], 660);
    EXPECT_FALSE(driver()->isChangeComplete());

    player_->tick(15);  // 1.5 s after the change began
    EXPECT_EQ(sceneXs(), (std::vector<double>{-660, 0, 660}));
    EXPECT_TRUE(driver()->isChangeComplete());
    // The second scene is on the stage and plays.
    playScene(2);
    EXPECT_EQ(driver()->currStep(), 3);
}

TEST_F(DriverTest, AChangeTellsTheStageThatTheNextSceneComesIntoViewAsItsWaitBegins) {
    buildEngine();
    (void)host_->stage()->takeComingIntoView();
    // The list was emptied just before, so what is taken next comes from this change and not from
    // the build.
    playScene(1);
    const auto announced = host_->stage()->takeComingIntoView();
    ASSERT_EQ(announced.size(), 1u);
    // The stage holds weak pointers, hence the lock().
    EXPECT_EQ(announced[0].lock(), driver()->scene(2)->scene());
    driver()->scene(2)->end();  // during the delay: ignored, and nothing announced
    EXPECT_TRUE(host_->stage()->takeComingIntoView().empty());
}

TEST_F(DriverTest, AChangeSceneDuringAChangeIntoAMiddleSceneIsIgnored) {
    buildEngine();
    playScene(1);
    auto second = driver()->scene(2);
    // Tick 5 lies in the wait. The next 20 lead to tick 25, ten ticks into the slide, and the last
    // 20 to tick 45, where it ends.
    player_->tick(5);
    second->end();  // during the 500 ms delay
    EXPECT_EQ(driver()->currStep(), 2);
    player_->tick(20);
    second->end();  // during the slide
    EXPECT_EQ(driver()->currStep(), 2);
    player_->tick(20);
    // One sound and one step of 660 show that the two ignored calls were neither queued nor
    // allowed to restart the change.
    EXPECT_EQ(playsOf("sound_changeScene").size(), 1u);
    EXPECT_EQ(sceneXs(), (std::vector<double>{-660, 0, 660}));

    // Once the slide is over, the same scene moves the recipe on.
    second->end();
    EXPECT_EQ(driver()->currStep(), 3);
}

TEST_F(DriverTest, AChangeSceneFromTheLastSceneEndsTheRecipeEvenDuringTheSlideIntoIt) {
    useTestRecipe(1, 2);
    buildEngine();
    auto finish = listenForFinish();
    playScene(1);
    EXPECT_EQ(driver()->currStep(), 2);
    // Tick 20 is five ticks into the slide, where a middle scene's call would be dropped.
    player_->tick(20);  // the slide into the last scene is running
    driver()->scene(2)->end();
    EXPECT_EQ(finish->count, 1);
    EXPECT_EQ(Data::userProfile->unlockNaughtyArr[0], 1);
}

TEST_F(DriverTest, TheEndOfTheRecipeSoundsThenFinishesThenOpensTheNaughtyModeAndSaves) {
    // Must be the number given to useTestRecipe(), or the manager finds no driver. Food n owns
    // entry n - 1 of the profile's array, so food 3 opens entry 2.
    mirel::MyGamesettings::CookingType = 3;
    useTestRecipe(3, 1);
    buildEngine();
    auto finish = listenForFinish();
    EXPECT_EQ(storedProfile()["unlockNaughtyArr"][2], 0);

    playScene(1);
    EXPECT_EQ(finish->count, 1);
    EXPECT_EQ(finish->changeSoundsThen, 1u) << "the sound comes before \"finish cooking\"";
    EXPECT_EQ(finish->naughtyEntryThen, 0) << "the profile changes after \"finish cooking\"";
    const std::array<int, 6> opened{0, 0, 1, 0, 0, 0};
    EXPECT_EQ(Data::userProfile->unlockNaughtyArr, opened);
    EXPECT_EQ(storedProfile()["unlockNaughtyArr"], nlohmann::json(opened));
    // No slide: the only scene stays where it is.
    player_->tickSeconds(2);
    EXPECT_EQ(sceneXs(), std::vector<double>{0});
}

TEST_F(DriverTest, AFoodWhoseNaughtyModeIsOpenStaysOpenAndIsSavedAgain) {
    useTestRecipe(1, 1);
    // Changes the profile in memory only. The file keeps its 0 until the recipe ends, and that
    // difference proves that the end saves even when the entry was already 1.
    Data::userProfile->unlockNaughtyArr[0] = 1;
    buildEngine();
    EXPECT_EQ(storedProfile()["unlockNaughtyArr"][0], 0) << "not saved yet";
    playScene(1);
    EXPECT_EQ(Data::userProfile->unlockNaughtyArr[0], 1);
    EXPECT_EQ(storedProfile()["unlockNaughtyArr"][0], 1);
}

TEST_F(DriverTest, AFoodNumberOutsideOneToSixOpensNothingInTheProfile) {
    // The array has six entries and food n maps to n - 1, so 0 and 7 would land on -1 and 6, just
    // outside either end.
    for (int food : {0, 7, -1}) {
        SCOPED_TRACE(food);
        mirel::MyGamesettings::CookingType = food;
        useTestRecipe(food, 1);
        buildEngine();
        auto finish = listenForFinish();
        // Taken after the build, so that anything the build itself stores doesn't count as a
        // difference.
        const auto before = storedProfile();
        playScene(1);
        EXPECT_EQ(finish->count, 1);
        EXPECT_EQ(Data::userProfile->unlockNaughtyArr, (std::array<int, 6>{}));
        EXPECT_EQ(storedProfile(), before) << "nothing else of the profile changed either";
        // SetUp() runs once for the whole loop, so each pass has to clear away its own engine, art
        // and builder before the next food is registered.
        destroyEngine();
        sceneContainer_->destroy();
        mirel::CookingManager::resetDriverBuilders();
    }
}

TEST_F(DriverTest, WithoutADriverTheManagerStillTicksAndGoes) {
    // No builder is registered for food 9, so the manager has no driver to create.
    mirel::MyGamesettings::CookingType = 9;
    buildEngine();
    EXPECT_EQ(cooking_->cooking(), nullptr);
    ASSERT_TRUE(cooking_->progressBar());
    EXPECT_FALSE(progressMc_->visible());
    cooking_->pauseGame();
    cooking_->continueGame();
    cooking_->updateGame();
    EXPECT_EQ(sceneContainer_->numChildren(), 0);
    destroyEngine();
}

TEST_F(DriverTest, DestroyingTheEngineDuringTheDelayStopsTheChange) {
    buildEngine();
    playScene(1);
    // Five ticks are well inside the 15-tick wait, so the delayed call is still pending when the
    // engine goes.
    player_->tick(5);
    destroyEngine();
    // Two seconds are 60 ticks, more than the 45 of a whole change, so a leftover delay or tween
    // would have shown itself.
    player_->tickSeconds(2);
    EXPECT_TRUE(playsOf("sound_changeScene").empty());
    EXPECT_EQ(rt::Clock::instance().pendingDelays(), 0u);
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
    EXPECT_EQ(sceneContainer_->numChildren(), 0) << "the scenes took their art away";
}

TEST_F(DriverTest, DestroyingTheEngineDuringTheSlideStopsIt) {
    buildEngine();
    playScene(1);
    player_->tick(25);
    // Held here because driver() can't be asked once the engine is destroyed.
    auto firstArt = driver()->scene(1)->scene();
    const double x = firstArt->x();
    destroyEngine();
    player_->tickSeconds(2);
    EXPECT_EQ(firstArt->x(), x);
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
}

TEST_F(DriverTest, SpaceChangesNothingUnlessTheCheatSwitchIsOn) {
    buildEngine();
    player_->key(32, ' ');
    EXPECT_EQ(driver()->currStep(), 1);

    // Set after the engine was built and still obeyed by the next key press, so the switch can't
    // be a value remembered from the build.
    rt::ClassRegistry::instance().setConstant(mirel::Root::CLASS_NAME, "__isCheat__", true);
    player_->key(32, ' ');
    EXPECT_EQ(driver()->currStep(), 2);
    player_->key(32, ' ');  // during the change: ignored like any other
    EXPECT_EQ(driver()->currStep(), 2);
}

}  // namespace
}  // namespace cooking_test

// The level map as a player meets it: the foods of the side with their locks
// and stars, the food window and its answers, the page turn to the other side,
// the help window, the way back, and the food number a button's name gives.
#include <optional>

#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "game/ui/components/AngleChooseFood.h"
#include "game/ui/components/DemonChooseFood.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PlayLevelWin.h"
#include "tests/game/levelmap/LevelMapHarness.h"

namespace levelmap_test {
namespace {

using mirel::AbstractChooseFood;

// The tests here act through clicks and ticks on player_ and read the outcome from the display
// tree, the sounds playing, and the global state in MyGamesettings and Data::userProfile. A test
// that needs certain food levels sets them before openMap, since a row takes its levels when it is
// built. Before a map is opened a second time the manager is destroyed, so each map starts without
// the screen and windows of the one before.
class LevelMapScreenTest : public LevelMapTest {
protected:
    // Turns the page and waits for the turn to end.
    void turnPage() {
        // The limit of 60 ticks makes a turn that never ends fail the test instead of hanging it.
        clickOn(art(), "changeBtn");
        ASSERT_TRUE(player_->tickUntil([this] { return !map()->bookEffect()->isPlay(); }, 60));
    }
    // Null both when no window is open and when the open one is of another kind, such as the help
    // window, so a true result proves the kind as well.
    [[nodiscard]] std::shared_ptr<mirel::PlayLevelWin> foodWindow() const {
        return std::dynamic_pointer_cast<mirel::PlayLevelWin>(map()->popWin());
    }
};

// The profile is left untouched here, so the expected frames below also pin its starting levels: 2
// for the first food and 1 for the other five, on both sides.
TEST_F(LevelMapScreenTest, AFreshProfileOpensOnlyTheDonutOnEitherSide) {
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        openMap(side);
        const bool angel = side == GlobalData::ANGEL_MODE;
        // The art keeps one page per side, frame 1 for the angels and frame 2 for the demons, and
        // each page carries only its own row of icons.
        EXPECT_EQ(art()->currentFrame(), angel ? 1 : 2);
        EXPECT_EQ(static_cast<bool>(art()->childByName("angelIcons")), angel);
        EXPECT_EQ(static_cast<bool>(art()->childByName("demonIcons")), !angel);
        EXPECT_EQ(map()->chooseFood()->iconType(), side);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<mirel::AngleChooseFood>(map()->chooseFood())), angel);
        EXPECT_FALSE(row()->mouseEnabled()) << "the row itself takes no click";

        // A button rests on frame 1 when its food is open and on frame 4 when it is locked, while
        // an icon's frame is the level itself. Level 2 thus gives button frame 1 and icon frame 2;
        // level 1 gives button frame 4 and icon frame 1.
        EXPECT_EQ(rowClip("btn_1")->currentFrame(), 1);
        EXPECT_EQ(rowClip("food_1")->currentFrame(), 2);
        EXPECT_TRUE(player_->reachable(pathOf(*rowClip("btn_1"))));
        for (int food = 2; food <= 6; ++food) {
            SCOPED_TRACE(food);
            EXPECT_EQ(rowClip("btn_" + std::to_string(food))->currentFrame(), 4);
            EXPECT_EQ(rowClip("food_" + std::to_string(food))->currentFrame(), 1);
            EXPECT_FALSE(player_->reachable(pathOf(*rowClip("btn_" + std::to_string(food)))));
        }
        // The manager is taken down inside the loop so that the demon round builds its own map and
        // does not find the angel one still on the stage.
        manager_->destroy();
        manager_.reset();
    }
}

// The two sides get different levels, so a row that read the wrong array would show wrong frames:
// food 1 is 5 for the angels and 3 for the demons.
TEST_F(LevelMapScreenTest, EachIconShowsItsFoodsLevelOnItsOwnSide) {
    Data::userProfile->angelFoodsArr = {5, 4, 3, 2, 1, 1};
    Data::userProfile->demonFoodsArr = {3, 1, 1, 1, 1, 1};
    openMap(GlobalData::ANGEL_MODE);
    for (int food = 1; food <= 6; ++food)
        EXPECT_EQ(rowClip("food_" + std::to_string(food))->currentFrame(), Data::userProfile->angelFoodsArr[food - 1]);
    // The levels are read when the row is built: a change while the map shows is not seen.
    Data::userProfile->angelFoodsArr[4] = 5;
    player_->tick(5);
    EXPECT_EQ(rowClip("food_5")->currentFrame(), 1);

    // The turn builds a new row, which reads the demon levels at that moment. Food 2 goes from
    // level 4 to level 1, so its button is now on the locked frame.
    turnPage();
    for (int food = 1; food <= 6; ++food)
        EXPECT_EQ(rowClip("food_" + std::to_string(food))->currentFrame(), Data::userProfile->demonFoodsArr[food - 1]);
    EXPECT_EQ(rowClip("btn_2")->currentFrame(), 4);
}

TEST_F(LevelMapScreenTest, ALockedFoodNeitherSoundsNorAnswers) {
    Data::userProfile->angelFoodsArr = {2, 2, 2, 1, 1, 1};
    openMap();
    // Sounds left over from opening the map would show up in playingSounds(), and the checks for
    // silence below compare the whole list.
    letSoundsEnd();
    for (int food = 4; food <= 6; ++food) {
        SCOPED_TRACE(food);
        const auto button = rowClip("btn_" + std::to_string(food));
        // The click goes to a point on the stage and not to the button's path, because a locked
        // button is not reachable by the pointer. Moving there first covers the touch sound as
        // well as the press.
        player_->moveTo(middleOf(*button));
        player_->clickAt(middleOf(*button));
        EXPECT_EQ(playingSounds(), std::vector<std::string>{});
        EXPECT_EQ(button->currentFrame(), 4);
        EXPECT_FALSE(map()->popWin());
        // CookingType stays 0 as long as no food has been chosen, so it shows that the press did
        // not get through even if no window appeared.
        EXPECT_EQ(MyGamesettings::CookingType, 0);
    }
    // An open one sounds on the way in and on the click, and opens its window.
    player_->moveTo(pathOf(*rowClip("btn_3")));
    EXPECT_EQ(playingSounds(), std::vector<std::string>{"sound_winTouch"});
    clickOn(row(), "btn_3");
    EXPECT_EQ(timesPlaying("sound_winPress"), 1u);
    EXPECT_EQ(timesPlaying("sound_popWin"), 1u);
    EXPECT_TRUE(foodWindow());
}

TEST_F(LevelMapScreenTest, TheFoodWindowShowsTheFoodsStarsAndBackClosesIt) {
    Data::userProfile->angelFoodsArr = {2, 4, 5, 1, 1, 1};
    Data::userProfile->demonFoodsArr = {3, 1, 1, 1, 1, 1};
    openMap();
    // The star frame is one less than the food's level, since an open food starts at level 2.
    // Levels 2, 4 and 5 give frames 1, 3 and 4, and the demon level 3 at the end gives frame 2.
    struct Case {
        int food;
        int starFrame;
    };
    for (const Case c : {Case{1, 1}, Case{2, 3}, Case{3, 4}}) {
        SCOPED_TRACE(c.food);
        clickOn(row(), "btn_" + std::to_string(c.food));
        ASSERT_TRUE(foodWindow());
        EXPECT_EQ(MyGamesettings::CookingType, c.food);
        const auto window = foodWindow()->art();
        EXPECT_EQ(window->childByNameAs<rt::Clip>("starMc")->currentFrame(), c.starFrame);
        // Children are drawn in order, so the last one in gameMc_ is the topmost.
        EXPECT_EQ(gameMc_->childAt(gameMc_->numChildren() - 1), window) << "the window lies on top";
        clickOn(window, "backBtn");
        EXPECT_FALSE(map()->popWin());
        EXPECT_FALSE(gameMc_->contains(window));
        // The one child left is the map's own art; a window that was closed but not removed would
        // make it two.
        EXPECT_EQ(gameMc_->numChildren(), 1);
        EXPECT_TRUE(map()) << "back stays on the map";
    }
    // The demon side's own level.
    turnPage();
    // Food 1 is at level 2 for the angels and 3 for the demons, so star frame 2 can only come from
    // the demon array.
    clickOn(row(), "btn_1");
    EXPECT_EQ(foodWindow()->art()->childByNameAs<rt::Clip>("starMc")->currentFrame(), 2);
}

TEST_F(LevelMapScreenTest, ThePressedFoodIsCookedOnTheSideShown) {
    Data::userProfile->angelFoodsArr = {2, 2, 2, 1, 1, 1};
    // Cooking replaces the map with another screen, so each food needs a map of its own.
    for (int food = 1; food <= 3; ++food) {
        SCOPED_TRACE(food);
        openMap();
        clickOn(row(), "btn_" + std::to_string(food));
        auto window = foodWindow()->art();
        clickOn(window, "cookBtn");
        EXPECT_EQ(screenName(), "UICooking");
        EXPECT_FALSE(gameMc_->contains(window));
        EXPECT_EQ(gameMc_->numChildren(), 1) << "the map and its window are gone";
        manager_->destroy();
        manager_.reset();
    }
    // The requests gather over all three rounds and are compared as one list, so a request sent
    // twice or with the food of an earlier round fails too.
    EXPECT_EQ(
        cookingAskedWith_,
        (std::vector<RunState>{{GlobalData::ANGEL_MODE, 1}, {GlobalData::ANGEL_MODE, 2}, {GlobalData::ANGEL_MODE, 3}}));
}

TEST_F(LevelMapScreenTest, TheNaughtyButtonOpensOnceTheFoodHasBeenCookedOnEitherSide) {
    // Food 2 is open on both sides, yet its naughty button starts locked: the food's level alone
    // does not open it.
    Data::userProfile->angelFoodsArr = {2, 2, 1, 1, 1, 1};
    Data::userProfile->demonFoodsArr = {2, 2, 1, 1, 1, 1};
    openMap();
    clickOn(row(), "btn_2");
    auto naughty = foodWindow()->art()->childByNameAs<rt::Clip>("naughtyBtn");
    EXPECT_EQ(naughty->currentFrame(), 4);
    EXPECT_FALSE(player_->reachable(pathOf(*naughty)));
    letSoundsEnd();
    player_->clickAt(middleOf(*naughty));
    EXPECT_EQ(playingSounds(), std::vector<std::string>{});
    EXPECT_TRUE(foodWindow()) << "a locked naughty button does not answer";

    // The recipe was cooked to its end: the cooking engine marks it so.
    Data::userProfile->unlockNaughtyArr[1] = 1;
    // One entry serves both sides, and food 2 is index 1 in it. The window is opened anew for each
    // side and the button looked up again, as the one held before belongs to a window that is
    // gone.
    for (const auto& side : {GlobalData::ANGEL_MODE, GlobalData::DEMON_MODE}) {
        SCOPED_TRACE(side);
        manager_->destroy();
        openMap(side);
        clickOn(row(), "btn_2");
        naughty = foodWindow()->art()->childByNameAs<rt::Clip>("naughtyBtn");
        EXPECT_EQ(naughty->currentFrame(), 1);
        player_->clickOn(pathOf(*naughty));
        EXPECT_EQ(screenName(), "UIGame");
        EXPECT_EQ(MyGamesettings::CookingType, 2);
        EXPECT_EQ(MyGamesettings::GameMode, side);
    }
}

TEST_F(LevelMapScreenTest, TheChangeButtonTurnsThePageAndThenTheSide) {
    openMap();
    const auto book = art()->childByNameAs<rt::Clip>("bookMc");
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->visible());
    const int frames = book->totalFrames();
    // With fewer than three frames the loop below would not run once, and the check of the side
    // during the turn would be empty.
    ASSERT_GE(frames, 3);
    letSoundsEnd();

    clickOn(art(), "changeBtn");
    EXPECT_EQ(timesPlaying("sound_book"), 1u);
    EXPECT_TRUE(book->visible());
    EXPECT_EQ(book->currentFrame(), 1);
    std::vector<int> shown{book->currentFrame()};
    // The press itself shows frame 1, so N - 2 ticks reach frame N - 1 and one more ends the turn.
    // For a book of 10 frames, 8 ticks show frames 2 to 9 and the ninth hides the book and changes
    // the side.
    for (int tick = 1; tick < frames - 1; ++tick) {
        player_->tick();
        shown.push_back(book->currentFrame());
        EXPECT_EQ(MyGamesettings::GameMode, GlobalData::ANGEL_MODE) << "the side changes at the end of the turn";
    }
    std::vector<int> expected;
    for (int f = 1; f < frames; ++f) expected.push_back(f);
    EXPECT_EQ(shown, expected) << "frames 1 to N - 1, one a tick";
    player_->tick();
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::DEMON_MODE);
    EXPECT_FALSE(book->visible());
    EXPECT_EQ(book->currentFrame(), 1);
    EXPECT_EQ(art()->currentFrame(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::DemonChooseFood>(map()->chooseFood()));
    EXPECT_TRUE(art()->childByName("demonIcons"));
    EXPECT_TRUE(player_->reachable(pathOf(*rowClip("btn_1"))));

    // The change button of the demon page is wrapped anew and turns back.
    letSoundsEnd();
    clickOn(art(), "changeBtn");
    EXPECT_EQ(timesPlaying("sound_book"), 1u);
    ASSERT_TRUE(player_->tickUntil([this] { return !map()->bookEffect()->isPlay(); }, 60));
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::ANGEL_MODE);
    EXPECT_EQ(art()->currentFrame(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::AngleChooseFood>(map()->chooseFood()));
}

// The second press comes at frame 6, after five ticks, and puts the book back on frame 1. From
// there the turn takes its full N - 1 ticks, with nothing credited for the part already played.
TEST_F(LevelMapScreenTest, ASecondPressDuringTheTurnStartsItAgainAndTheSideChangesOnce) {
    openMap();
    const auto book = art()->childByNameAs<rt::Clip>("bookMc");
    clickOn(art(), "changeBtn");
    player_->tick(5);
    EXPECT_EQ(book->currentFrame(), 6);
    clickOn(art(), "changeBtn");
    EXPECT_EQ(book->currentFrame(), 1);
    int ticks = 0;
    while (map()->bookEffect()->isPlay() && ticks < 60) {
        player_->tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, book->totalFrames() - 1);
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::DEMON_MODE);
    // If the first turn were still running or had left a second change behind, the side would flip
    // back to the angels within these extra ticks.
    player_->tick(30);
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::DEMON_MODE);
}

TEST_F(LevelMapScreenTest, AWindowOpenedBeforeTheTurnStaysAndCooksTheFoodOnTheNewSide) {
    openMap();
    clickOn(row(), "btn_1");
    const auto window = foodWindow();
    ASSERT_TRUE(window);
    // The window does not block the change button, so the page can be turned beneath it. The same
    // window object must still be there afterwards and lie on top of the new row.
    turnPage();
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::DEMON_MODE);
    EXPECT_EQ(map()->popWin(), window);
    EXPECT_EQ(gameMc_->childAt(gameMc_->numChildren() - 1), window->art());
    // The window was opened on the angel side, but the request carries the demon side: the side
    // counts as it is when cook is pressed, while the food stays the one chosen earlier.
    clickOn(window->art(), "cookBtn");
    EXPECT_EQ(cookingAskedWith_, (std::vector<RunState>{{GlobalData::DEMON_MODE, 1}}));
}

TEST_F(LevelMapScreenTest, HelpOpensOneWindowAndAFoodPressReplacesIt) {
    openMap();
    clickOn(art(), "helpBtn");
    const auto help = std::dynamic_pointer_cast<mirel::HowToPlayWin>(map()->popWin());
    ASSERT_TRUE(help);
    clickOn(help->art(), "okBtn");
    EXPECT_FALSE(map()->popWin());
    EXPECT_EQ(gameMc_->numChildren(), 1);

    clickOn(art(), "helpBtn");
    // The pointer keeps the old window object alive after it is replaced, so that isDestroyed()
    // can still be asked.
    const auto second = map()->popWin();
    clickOn(art(), "helpBtn");
    EXPECT_TRUE(second->isDestroyed()) << "one window at a time";
    const auto third = map()->popWin();
    clickOn(row(), "btn_1");
    EXPECT_TRUE(third->isDestroyed());
    EXPECT_TRUE(foodWindow());
    // Two children are the map's art and the food window; a help window left behind would be a
    // third.
    EXPECT_EQ(gameMc_->numChildren(), 2);
}

TEST_F(LevelMapScreenTest, BackLeadsToTheCharacterSelectAndHomeToTheMainMenu) {
    openMap();
    clickOn(art(), "backBtn");
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::UISelectCharacter>(manager_->screen()));
    manager_->destroy();
    openMap();
    // Home is pressed with the help window still open, to show that leaving the map also takes its
    // window down.
    clickOn(art(), "helpBtn");
    clickOn(art(), "mainBtn");
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::UIMain>(manager_->screen()));
    EXPECT_EQ(gameMc_->numChildren(), 1) << "the help window went with the map";
}

TEST_F(LevelMapScreenTest, TheLoginHintShowsWhileNotLoggedInOnBothSides) {
    openMap();
    EXPECT_TRUE(art()->childByName("loginMc")->visible());
    turnPage();
    EXPECT_TRUE(art()->childByName("loginMc")->visible());
}

// The hint asks a player who is not logged in to the portal to log in.
TEST_F(LevelMapScreenTest, TheLoginHintFollowsThePortalLoginState) {
    struct Case {
        const char* name;
        bool guest, offline, shown;
    };
    // The hint is expected when either flag is set, guest or offline, and hidden when neither is.
    const std::vector<Case> cases{
        {"the local player", false, false, false},
        {"a guest", true, false, true},
        {"offline", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the old services are dropped, the new settings put in place, and only
        // then is the portal started and the host run for 200 ms. The map is opened last, so it
        // meets the login state of this case.
        mirel::resetPortalServices();
        mirel::PortalSettings settings;
        settings.guest = c.guest;
        settings.offline = c.offline;
        mirel::LocalPortal::use(settings);
        mirel::QuilloSetting::instance().init(*gameMc_, "marvesta");
        host_->tick(rt::msToTicks(200));
        openMap();
        EXPECT_EQ(art()->childByName("loginMc")->visible(), c.shown);
        turnPage();
        EXPECT_EQ(art()->childByName("loginMc")->visible(), c.shown);
        manager_->destroy();
        manager_.reset();
    }
    // The portal is shared by the whole test program, so the settings of the last case must not
    // carry over into later tests.
    mirel::resetPortalServices();
}

TEST_F(LevelMapScreenTest, TheMenuMusicGoesOnFromTheCharacterSelect) {
    // The manager is made by hand here because openMap would skip the character select, where this
    // road has to begin.
    manager_ = rt::make<mirel::UIManager>(gameMc_);
    gameMc_->dispatchEvent(EventUI(EventUI::SELECT_CHARACTER));
    const auto channel = mirel::SoundsManager::instance()->musicChannel();
    ASSERT_TRUE(channel);
    clickOn(gameMc_->childAt(0)->self<rt::Container>(), "angelBtn");
    ASSERT_TRUE(map());
    // The same channel object means the music was neither stopped nor started again on the way to
    // the map.
    EXPECT_EQ(mirel::SoundsManager::instance()->musicChannel(), channel);
}

// A button whose name is not "btn_" and a food number 1 to 6 chooses nothing,
// even when it is clicked like a food button.
TEST_F(LevelMapScreenTest, OnlyAButtonNamedForFoodOneToSixChoosesAFood) {
    openMap();
    int y = 120;
    // The names lie just outside the range on both ends (0 and 7), lack a usable number, are
    // negative or too large for an int, or have a valid number behind the wrong prefix.
    for (const std::string name : {"btn_0", "btn_7", "btn_x", "btn_", "btn_-1", "btn_99999999999", "food_2"}) {
        SCOPED_TRACE(name);
        // The stray uses the art of a real food button and sits in the same row, so its name is
        // what sets it apart.
        auto stray = mirel::Attach::getMovieClip("LevelMap_AngelBtn_1");
        stray->setName(name);
        stray->setPosition(600, y);
        stray->setScaleX(0.3);
        stray->setScaleY(0.3);
        row()->addChild(stray);
        // Each stray stays on the stage, so the next goes 40 pixels lower to be clicked at a spot
        // of its own.
        y += 40;
        player_->clickOn(pathOf(*stray));
        EXPECT_FALSE(map()->popWin());
        EXPECT_EQ(MyGamesettings::CookingType, 0);
    }
    // The real button still answers with the strays around it, which shows that the silence above
    // came from their names.
    clickOn(row(), "btn_1");
    EXPECT_TRUE(foodWindow());
    EXPECT_EQ(MyGamesettings::CookingType, 1);
}

TEST(FoodNumberOfAName, ReadsOnlyANumberOneToSixAfterBtn) {
    struct Case {
        std::string name;
        std::optional<int> food;
    };
    // The number is the whole part between the first underscore and the next one or the end.
    // "btn_2_x" therefore gives 2 and "btn_03" gives 3, while "btn_1x" gives nothing because a
    // letter follows the digit. A number too long for an int also gives nothing, as does an empty
    // name.
    for (const Case& c : std::vector<Case>{{"btn_1", 1},
                                           {"btn_6", 6},
                                           {"btn_03", 3},
                                           {"btn_2_x", 2},
                                           {"btn_0", std::nullopt},
                                           {"btn_7", std::nullopt},
                                           {"btn_", std::nullopt},
                                           {"btn_x", std::nullopt},
                                           {"btn_1x", std::nullopt},
                                           {"btn_-1", std::nullopt},
                                           {"btn_99999999999", std::nullopt},
                                           {"btn", std::nullopt},
                                           {"food_1", std::nullopt},
                                           {"", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AbstractChooseFood::foodNumberOf(c.name), c.food);
    }
}

}  // namespace
}  // namespace levelmap_test

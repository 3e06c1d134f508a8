// The two screens after a naughty game. A lost game shows the side's picture of
// a catch or of a time-out with its own sound; a won game shows the spoiled
// dish, its stars and the other side's foods, for show only. Leaving either
// screen silences every effect still playing.
#include "game/ui/UICookBook.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIMain.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "game/utils/SoundsManager.h"
#include "tests/game/book/BookHarness.h"

namespace book_test {
namespace {

// Opens the loss or the win screen with a chosen side and outcome, then checks the frames its
// clips stop on, the sounds that play and the screen each button leads to. The outcome comes in
// through the open call, but the other side's foods on the win screen come from the profile, so a
// test that checks them fills the food arrays first. Tests hold screens and pop-up windows by
// shared pointer, which lets them look at a window after its screen has closed: an empty art()
// then means it was torn down. Sounds outlast a check, so tests let them end before they expect
// silence from something else.
class ResultScreensTest : public BookTest {
protected:
    // A long effect still sounding when the player leaves.
    static void startLongEffect() { mirel::SoundsManager::instance()->overNewSound("music_menu", 1, 3); }
};

// One row of the loss table: the side and the outcome go in, the frame and the two sounds are
// expected. `silent` names the other outcome's sound, so a screen that plays both fails.
struct LossCase {
    std::string side;
    bool caught;
    int frame;
    std::string sound;
    std::string silent;
};

TEST_F(ResultScreensTest, ALostGameShowsTheSidesPictureOfACatchOrATimeOut) {
    // The frames follow no side-by-outcome formula: the time-outs run angel 1, demon 2, but the
    // catches run demon 3, angel 4. The sound depends on the outcome alone.
    const LossCase cases[] = {
        {GlobalData::ANGEL_MODE, false, 1, "sound_lost", "sound_jail"},
        {GlobalData::DEMON_MODE, false, 2, "sound_lost", "sound_jail"},
        {GlobalData::DEMON_MODE, true, 3, "sound_jail", "sound_lost"},
        {GlobalData::ANGEL_MODE, true, 4, "sound_jail", "sound_lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side + (c.caught ? " caught" : " time over"));
        const auto screen = openGameOver(c.side, c.caught);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->isBeCatch(), c.caught);
        EXPECT_EQ(screen->uiMc()->currentFrame(), c.frame);
        EXPECT_TRUE(isPlaying(c.sound));
        EXPECT_FALSE(isPlaying(c.silent));
        for (const auto* name : {"tryAgainBtn", "levelMapBtn", "mainBtn", "helpBtn"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(reachable(screen->uiMc(), name));
        }
        open<mirel::UIMain>(EventUI::MAINMENU);
        // A "sound_lost" still running from the second case would break the third, which expects
        // it silent.
        letSoundsEnd();
    }
}

TEST_F(ResultScreensTest, TryAgainPlaysTheSameFoodOnTheSameSide) {
    // Set to a value of its own before the screen opens, so the check at the end shows that trying
    // again leaves the chosen food alone.
    MyGamesettings::CookingType = 3;
    const auto screen = openGameOver(GlobalData::DEMON_MODE, true);
    clickOn(screen->uiMc(), "tryAgainBtn");
    // The game screen is a placeholder in this test, so it is known by its name and not by its
    // type.
    EXPECT_EQ(placeholderName(), "UIGame");
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::DEMON_MODE);
    EXPECT_EQ(MyGamesettings::CookingType, 3);
}

TEST_F(ResultScreensTest, TheLossScreensWaysOutAndItsHelp) {
    auto screen = openGameOver(GlobalData::ANGEL_MODE, false);
    clickOn(screen->uiMc(), "helpBtn");
    ASSERT_TRUE(screen->howToPlayWin());
    const auto win = screen->howToPlayWin();
    // The window covers the way out; the screen goes all the same.
    openScreen(EventUI::LEVEL_MAP);
    EXPECT_TRUE(screenAs<mirel::UILevelMap>());
    EXPECT_FALSE(win->art()) << "the help window went with the screen";

    // Each way out closes the screen, so the next one needs a fresh screen.
    screen = openGameOver(GlobalData::ANGEL_MODE, false);
    clickOn(screen->uiMc(), "levelMapBtn");
    EXPECT_TRUE(screenAs<mirel::UILevelMap>());

    screen = openGameOver(GlobalData::ANGEL_MODE, false);
    clickOn(screen->uiMc(), "mainBtn");
    EXPECT_TRUE(screenAs<mirel::UIMain>());
}

TEST_F(ResultScreensTest, LeavingEitherScreenSilencesEveryEffect) {
    auto over = openGameOver(GlobalData::ANGEL_MODE, true);
    startLongEffect();
    // Without a sound known to be playing, the empty list after the click would prove nothing.
    ASSERT_TRUE(isPlaying("sound_jail"));
    clickOn(over->uiMc(), "levelMapBtn");
    EXPECT_TRUE(playingSounds().empty()) << "the press sound of the way out goes too";

    // A win starts two sounds of its own, and both must stop along with the long effect.
    auto won = openGameComplete(GlobalData::DEMON_MODE, 2, 4);
    startLongEffect();
    ASSERT_TRUE(isPlaying("sound_win"));
    ASSERT_TRUE(isPlaying("sound_camera"));
    clickOn(won->containerMc(), "continueBtn");
    EXPECT_TRUE(screenAs<mirel::UILevelMap>());
    EXPECT_TRUE(playingSounds().empty());
}

TEST_F(ResultScreensTest, AWinShowsTheDishOfTheSideAndItsStars) {
    struct WinCase {
        std::string side;
        int food, rating, frame, stars;
    };
    // The star clip's frame is the rating less 2, so ratings 3, 4 and 5 give 1, 2 and 3 stars. The
    // screen's frame is the side, 1 for angel and 2 for demon, and the dish's frame is the food
    // number.
    const WinCase cases[] = {
        {GlobalData::ANGEL_MODE, 1, 3, 1, 1},
        {GlobalData::DEMON_MODE, 4, 4, 2, 2},
        {GlobalData::ANGEL_MODE, 6, 5, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side + " food " + std::to_string(c.food));
        const auto screen = openGameComplete(c.side, c.food, c.rating);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->uiMc()->currentFrame(), c.frame);
        EXPECT_EQ(screen->foodMc()->currentFrame(), c.food);
        EXPECT_EQ(screen->starMc()->currentFrame(), c.stars);
        open<mirel::UIMain>(EventUI::MAINMENU);
    }
}

TEST_F(ResultScreensTest, AWinShowsTheOtherSidesFoodsWithTheFoodItJustOpened) {
    // The angel win on the donut rated it and opened the cupcake on both sides.
    Data::userProfile->angelFoodsArr = {4, 2, 1, 1, 1, 1};
    Data::userProfile->demonFoodsArr = {5, 2, 1, 1, 1, 1};
    auto screen = openGameComplete(GlobalData::ANGEL_MODE, 1, 4);
    const auto card = screen->containerMc();
    ASSERT_FALSE(card->childByName("angelIcons"));
    const auto row = card->childByNameAs<rt::Container>("demonIcons");
    ASSERT_TRUE(row);
    EXPECT_EQ(screen->chooseFood()->iconType(), GlobalData::DEMON_MODE);
    // An icon's frame is the profile entry itself: the demon entries 5 and 2 give frames 5 and 2.
    EXPECT_EQ(clipOf(row, "food_1")->currentFrame(), 5);
    EXPECT_EQ(clipOf(row, "food_2")->currentFrame(), 2);
    EXPECT_EQ(clipOf(row, "btn_2")->currentFrame(), 1);
    // The third food's entry is 1, still closed, so its button stands on the locked frame 4, while
    // the open second food's button rests on frame 1.
    EXPECT_EQ(clipOf(row, "btn_3")->currentFrame(), 4);

    // The win's own sounds must be over, or the silence expected below could not be put down to
    // the row.
    letSoundsEnd();
    // Where a player would aim at the donut of the row.
    const rt::Rect r = clipOf(row, "btn_1")->getBounds(host_->stage().get());
    const rt::Point middle{r.x + r.width / 2, r.y + r.height / 2};
    // The pointer is aimed by position because the row's buttons are not reachable. Moving there
    // before the click gives a hover sound its chance to show up too.
    player_->moveTo(middle);
    player_->clickAt(middle);
    EXPECT_TRUE(screenAs<mirel::UIGameComplete>()) << "the row answers nothing";
    EXPECT_TRUE(playingSounds().empty()) << "and its buttons sound nothing";
    EXPECT_FALSE(player_->reachable(game_test::pathOf(clipOf(row, "btn_1"))));

    screen = openGameComplete(GlobalData::DEMON_MODE, 1, 5);
    EXPECT_TRUE(screen->containerMc()->childByName("angelIcons"));
    EXPECT_FALSE(screen->containerMc()->childByName("demonIcons"));
    EXPECT_EQ(screen->chooseFood()->iconType(), GlobalData::ANGEL_MODE);
    // The angel entry for food 1 is 4, so the icon stands on frame 4; the 5 passed in is the demon
    // side's rating.
    EXPECT_EQ(clipOf(screen->containerMc()->childByNameAs<rt::Container>("angelIcons"), "food_1")->currentFrame(), 4);
}

TEST_F(ResultScreensTest, TheWinScreensCookBookButtonOpensTheBook) {
    // Entry 3 is the lowest that counts as a star, just enough for the book to show the dish on
    // page 1.
    Data::userProfile->angelFoodsArr = {3, 2, 1, 1, 1, 1};
    auto screen = openGameComplete(GlobalData::ANGEL_MODE, 1, 3);
    clickOn(screen->containerMc(), "cookBookBtn");
    const auto book = screenAs<mirel::UICookBook>();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->art()->childByNameAs<rt::Clip>("picLeft")->currentFrame(), 1) << "the new dish shows";
}

TEST_F(ResultScreensTest, ThePauseWindowPausesNothingAndPassesItsWaysOutOn) {
    auto screen = openGameComplete(GlobalData::ANGEL_MODE, 2, 3);
    clickOn(screen->uiMc(), "pauseBtn");
    // popWin holds whichever window is open, so the cast tells the pause window from the help
    // window.
    auto pause = std::dynamic_pointer_cast<mirel::PauseWin>(screen->popWin());
    ASSERT_TRUE(pause);
    EXPECT_TRUE(isPlaying("sound_win")) << "the effects go on under the pause window";
    clickOn(pause->art(), "resumeBtn");
    EXPECT_FALSE(screen->popWin());

    clickOn(screen->uiMc(), "helpBtn");
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::HowToPlayWin>(screen->popWin()));
    // Pressed while the help window is still open: the pause window must take its place in popWin,
    // not wait behind it.
    clickOn(screen->uiMc(), "pauseBtn");
    pause = std::dynamic_pointer_cast<mirel::PauseWin>(screen->popWin());
    ASSERT_TRUE(pause) << "one window at a time";
    clickOn(pause->art(), "quitBtn");
    EXPECT_TRUE(screenAs<mirel::UIMain>());
    // The local pointer outlives the screen, so this shows that quitting also tore the window
    // down.
    EXPECT_FALSE(pause->art());

    screen = openGameComplete(GlobalData::ANGEL_MODE, 2, 3);
    clickOn(screen->uiMc(), "pauseBtn");
    // This button belongs to the pause window; the screen has to act on the choice and open the
    // level map.
    clickOn(screen->popWin()->art(), "levelMapBtn");
    EXPECT_TRUE(screenAs<mirel::UILevelMap>());
}

}  // namespace
}  // namespace book_test

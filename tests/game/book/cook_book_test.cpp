// The cook book as a player meets it: a double page a food with the angel dish
// on the left and the demon dish on the right, shown once the food has a star
// on that side; the page arrows, locked on the first and last page; the avatar
// buttons, hidden while no avatar service is offered; and the ways out.
#include "game/quilloSystemTool/ZodideDozavServices.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIMain.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/utils/SoundsManager.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/TextField.h"
#include "tests/game/book/BookHarness.h"

namespace book_test {
namespace {

// Plays the cook book through clicks and ticks and compares its picture frames, locks and page
// numbers with the food entries in the profile. The helpers look the open screen up again at each
// call, so they follow a reopened book but need the book to be the current screen. A page turn is
// an animation, and the new page counts only once it has ended. Tests therefore go through turn(),
// which clicks, checks the start and waits, or call waitForTurn() themselves when they look at the
// middle of a turn.
class CookBookTest : public BookTest {
protected:
    std::shared_ptr<rt::Container> art() const { return screenAs<mirel::UICookBook>()->art(); }
    std::shared_ptr<mirel::UICookBook> book() const { return screenAs<mirel::UICookBook>(); }
    std::string pageText(const std::string& name) const { return art()->childByNameAs<rt::TextField>(name)->text(); }
    // Lets a running page turn end.
    void waitForTurn() {
        // The bound of 60 ticks keeps a turn that does not end from hanging the test. A failed
        // ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(player_->tickUntil([this] { return !book()->bookEffect()->isPlay(); }, 60));
    }
    void turn(const std::string& arrow) {
        clickOn(art(), arrow);
        // The start is checked before the wait, since waitForTurn is content at once when nothing
        // plays and a dead arrow would go unnoticed.
        ASSERT_TRUE(book()->bookEffect()->isPlay()) << arrow << " started no page turn";
        waitForTurn();
    }
    // A click on an arrow as it would arrive if nothing locked it.
    void clickPastTheLock(const std::string& arrow) {
        // Dispatching on the clip itself goes round the scripted pointer, which cannot reach a
        // locked arrow, so the book's own page limits are what is tried.
        rt::MouseEvent click(rt::events::CLICK, true);
        clipOf(art(), arrow)->dispatchEvent(click);
    }
};

TEST_F(CookBookTest, TheMainMenusCookBookButtonOpensTheBookWithItsMusic) {
    const auto menu = screenAs<mirel::UIMain>();
    ASSERT_TRUE(menu);
    clickOn(gameMc_->childAt(0)->self<rt::Container>(), "cookingBookBtn");
    ASSERT_TRUE(book());
    EXPECT_EQ(book()->currPage(), 1);
    EXPECT_EQ(mirel::SoundsManager::instance()->currentMusicName(), "music_game");
}

TEST_F(CookBookTest, AFreshProfileShowsLockedPicturesOnEveryPage) {
    openCookBook();
    ASSERT_TRUE(book());
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(book()->currPage(), page);
        // Frames 13 and 14 are the locked pictures of the left and the right page.
        EXPECT_EQ(clipOf(art(), "picLeft")->currentFrame(), 13);
        EXPECT_EQ(clipOf(art(), "picRight")->currentFrame(), 14);
        EXPECT_TRUE(book()->uploadLeftBtn()->isLock());
        EXPECT_TRUE(book()->uploadRightBtn()->isLock());
        // The right arrow is locked on page 6, so a turn from there would fail.
        if (page < 6) turn("rightBtn");
    }
}

TEST_F(CookBookTest, ADishShowsOnceItsFoodHasAStarOnThatSide) {
    // Level 2 is open but without a star: still the locked picture.
    Data::userProfile->angelFoodsArr = {3, 2, 5, 1, 4, 2};
    Data::userProfile->demonFoodsArr = {2, 4, 1, 5, 2, 3};
    // An entry of 3 or more means a star, and an angel dish's frame is then its page number: entry
    // 5 on page 3 gives frame 3, while entry 2 on page 2 gives 13.
    const int left[] = {1, 13, 3, 13, 5, 13};
    // Demon dishes lie six frames further on: entry 4 on page 2 gives 2 + 6 = 8, while entry 1 on
    // page 3 gives 14.
    const int right[] = {14, 8, 14, 10, 14, 12};
    openCookBook();
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(clipOf(art(), "picLeft")->currentFrame(), left[page - 1]);
        EXPECT_EQ(clipOf(art(), "picRight")->currentFrame(), right[page - 1]);
        // An avatar button is locked exactly when its page shows the locked picture, so the
        // expected lock is read off the frame table.
        EXPECT_EQ(book()->uploadLeftBtn()->isLock(), left[page - 1] == 13);
        EXPECT_EQ(book()->uploadRightBtn()->isLock(), right[page - 1] == 14);
        EXPECT_EQ(pageText("pageTxt_1"), std::to_string(2 * page - 1));
        EXPECT_EQ(pageText("pageTxt_2"), std::to_string(2 * page));
        if (page < 6) turn("rightBtn");
    }
}

TEST_F(CookBookTest, TheArrowsAreLockedOnTheFirstAndLastPageAndTheOldPageStaysDuringTheTurn) {
    Data::userProfile->angelFoodsArr = {5, 5, 5, 5, 5, 5};
    openCookBook();
    EXPECT_TRUE(book()->leftBtn()->isLock());
    EXPECT_EQ(clipOf(art(), "leftBtn")->currentFrame(), 4);
    EXPECT_FALSE(reachable(art(), "leftBtn")) << "a locked arrow takes no pointer";
    EXPECT_FALSE(book()->rightBtn()->isLock());

    clickOn(art(), "rightBtn");
    // Three ticks land inside the animation: bookMc is already visible, but the page number and
    // the pictures must not have changed yet.
    player_->tick(3);
    EXPECT_TRUE(clipOf(art(), "bookMc")->visible());
    EXPECT_EQ(book()->currPage(), 1);
    EXPECT_EQ(clipOf(art(), "picLeft")->currentFrame(), 1) << "the old page shows while the page turns";
    waitForTurn();
    EXPECT_EQ(book()->currPage(), 2);
    EXPECT_EQ(clipOf(art(), "picLeft")->currentFrame(), 2);
    EXPECT_FALSE(clipOf(art(), "bookMc")->visible());

    // Both arrows are open on the inner pages; four turns from page 2 end on page 6.
    for (int page = 2; page <= 5; ++page) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(book()->leftBtn()->isLock());
        EXPECT_FALSE(book()->rightBtn()->isLock());
        turn("rightBtn");
    }
    EXPECT_EQ(book()->currPage(), 6);
    EXPECT_EQ(pageText("pageTxt_1"), "11");
    EXPECT_EQ(pageText("pageTxt_2"), "12");
    EXPECT_FALSE(book()->leftBtn()->isLock());
    EXPECT_TRUE(book()->rightBtn()->isLock());
    EXPECT_FALSE(reachable(art(), "rightBtn"));

    turn("leftBtn");
    EXPECT_EQ(book()->currPage(), 5);
}

TEST_F(CookBookTest, TheArrowsSoundWithTheWindowPairAndTheOtherButtonsWithTheirOwn) {
    openCookBook();
    // The reference keeps the returned pointer alive to the end of the test, so the book is looked
    // up just once here.
    const auto& buttons = book();
    EXPECT_EQ(buttons->rightBtn()->buttonData()->pressSoundName(), "sound_winPress");
    EXPECT_EQ(buttons->rightBtn()->buttonData()->touchSoundName(), "sound_winTouch");
    EXPECT_EQ(buttons->uploadLeftBtn()->buttonData()->pressSoundName(), "sound_otherPress");
    clickOn(art(), "rightBtn");
    EXPECT_TRUE(isPlaying("sound_winPress"));
}

TEST_F(CookBookTest, LeftThenRightDuringOneTurnRestartsItAndTurnsOnOnce) {
    openCookBook();
    turn("rightBtn");
    turn("rightBtn");
    ASSERT_EQ(book()->currPage(), 3);
    // From page 3 the left press alone would end on 2. The right press replaces its direction and
    // starts the animation over, so only the step to 4 counts.
    clickOn(art(), "leftBtn");
    player_->tick(4);
    clickOn(art(), "rightBtn");
    EXPECT_EQ(clipOf(art(), "bookMc")->currentFrame(), 1) << "the second press starts the turn again";
    waitForTurn();
    EXPECT_EQ(book()->currPage(), 4);
    // The extra ticks would bring out a second page change arriving late, which would show as page
    // 5.
    player_->tick(30);
    EXPECT_EQ(book()->currPage(), 4) << "one page a completed turn";
}

TEST_F(CookBookTest, BackNeverTurnsOnAndOnNeverTurnsBack) {
    openCookBook();
    // "front" at the first page: the turn runs, the page stays.
    clickPastTheLock("leftBtn");
    // The recorded direction proves that the click was handled; without it, a page that stays at 1
    // would say nothing about the limit.
    ASSERT_EQ(book()->changeStyle(), mirel::UICookBook::FRONT);
    waitForTurn();
    EXPECT_EQ(book()->currPage(), 1);

    for (int page = 1; page < 6; ++page) turn("rightBtn");
    ASSERT_EQ(book()->currPage(), 6);
    clickPastTheLock("rightBtn");
    ASSERT_EQ(book()->changeStyle(), mirel::UICookBook::NEXT);
    waitForTurn();
    EXPECT_EQ(book()->currPage(), 6);
}

TEST_F(CookBookTest, TheAvatarButtonsStayHiddenWhileNoAvatarServiceIsOffered) {
    Data::userProfile->angelFoodsArr = {5, 5, 5, 5, 5, 5};
    Data::userProfile->demonFoodsArr = {5, 5, 5, 5, 5, 5};
    // "girl" with a portal that offers no avatar dialog; "china" whatever it offers.
    for (const std::string portal : {"girl", "china"}) {
        SCOPED_TRACE(portal);
        rt::ClassRegistry::instance().setConstant("Root", "PORTAL_TYPE", rt::Value(portal));
        // The dialog is on offer for "china" only, so there the buttons must stay hidden although
        // the settings would allow them.
        mirel::LocalPortal::use(mirel::PortalSettings{.connectDelayMs = 0, .showAvatarDialog = portal == "china"});
        openCookBook();
        for (int page = 1; page <= 6; ++page) {
            for (const auto* name : {"uploadLeftBtn", "uploadRightBtn"}) {
                SCOPED_TRACE(name);
                EXPECT_FALSE(clipOf(art(), name)->visible());
                EXPECT_FALSE(reachable(art(), name));
            }
            // With every entry at 5 each page has its dish, so the lock must be off even though
            // the button cannot be seen.
            EXPECT_FALSE(book()->uploadLeftBtn()->isLock()) << "hidden buttons still follow the dishes";
            if (page < 6) turn("rightBtn");
        }
        EXPECT_FALSE(clipOf(art(), "uploadMc")->visible());
        // Still on frame 1 after all six pages: the panel's intro was not set going by a page
        // turn.
        EXPECT_EQ(clipOf(art(), "uploadMc")->currentFrame(), 1);
        open<mirel::UIMain>(EventUI::MAINMENU);
    }
}

TEST_F(CookBookTest, TheWaysOutAndEveryVisitOpensOnPageOne) {
    openCookBook();
    turn("rightBtn");
    turn("rightBtn");
    // The book is left on page 3, so the reopened one shows page 1 only if the page is not carried
    // over.
    clickOn(art(), "backBtn");
    EXPECT_TRUE(screenAs<mirel::UILevelMap>());
    EXPECT_FALSE(gameMc_->childByName("picLeft"));

    openCookBook();
    EXPECT_EQ(book()->currPage(), 1);
    EXPECT_EQ(pageText("pageTxt_1"), "1");
    clickOn(art(), "mainBtn");
    EXPECT_TRUE(screenAs<mirel::UIMain>());
}

TEST_F(CookBookTest, HelpOpensOneWindowAndItsOkClosesIt) {
    openCookBook();
    clickOn(art(), "helpBtn");
    // Holding the pointer keeps the closed window's object alive, so its empty art() can be read
    // and its address cannot be reused by the second window.
    const auto first = book()->howToPlayWin();
    ASSERT_TRUE(first);
    clickOn(art(), "helpBtn");
    ASSERT_TRUE(book()->howToPlayWin());
    EXPECT_NE(book()->howToPlayWin(), first);
    EXPECT_FALSE(first->art()) << "the old window is gone";
    clickOn(book()->howToPlayWin()->art(), "okBtn");
    EXPECT_FALSE(book()->howToPlayWin());

    clickOn(art(), "helpBtn");
    // Kept for the same reason: the book is gone by the time the window is checked.
    const auto win = book()->howToPlayWin();
    clickOn(art(), "backBtn");
    EXPECT_FALSE(win->art()) << "no window outlives the book";
}

}  // namespace
}  // namespace book_test

// The upload tool's dialogs: chosen once by the player's state, the log-in
// dialogs of a guest, the dialogs a caller replaces, and uploads without a picture.
#include <gtest/gtest.h>

#include "game/uploadTool/CutMapTool.h"
#include "game/uploadTool/UploadManager.h"
#include "tests/game/upload/UploadHarness.h"

namespace upload_test {
namespace {

// startTool() sets portal_ and fills events_, so a test that calls the tool's init() itself finds
// portal_ empty and gathers no events.
class DialogsTest : public UploadTest {};

TEST_F(DialogsTest, AGuestSeesTheLogInDialogOfTheBrandingFlag) {
    struct Case {
        bool branding;
        std::string state, avatarDialog, pictureDialog, logLine;
    };
    for (const auto& c : std::vector<Case>{
             {false, "logInFirst", "UT_ava_login_girl", "UT_pic_login_girl", "状态：不带logo请登录"},
             {true, "visitSiteFirst", "UT_ava_loginLogo_girl", "UT_pic_loginLogo_girl", "状态：带logo请登录"}}) {
        SCOPED_TRACE(c.state);
        // The dialogs are chosen once per tool instance, so the second flag needs a fresh one. The
        // log is emptied too, so that the count of one state line belongs to this round alone.
        UploadTool::resetInstance();
        rt::clearLog();
        auto settings = quickPortal();
        settings.guest = true;
        settings.showAvatarBranding = c.branding;
        startTool(settings);
        EXPECT_EQ(tool().userState(), c.state);
        EXPECT_EQ(tool().avaReadyMc()->symbolName(), c.avatarDialog);
        EXPECT_EQ(tool().picReadyMc()->symbolName(), c.pictureDialog);
        EXPECT_EQ(game_test::logLinesContaining(c.logLine), 1u);
        // The log-in state changes only the two ready dialogs' art; the start makes all four
        // dialogs, hidden and on frame 1.
        for (const auto& dialog :
             {tool().picReadyMc(), tool().avaReadyMc(), tool().picUploadMc(), tool().avaUploadMc()}) {
            EXPECT_FALSE(dialog->visible());
            EXPECT_EQ(dialog->currentFrame(), 1);
        }

        tool().setAvatar(picture(150, 150));
        ASSERT_TRUE(onTop(tool().avaReadyMc()));
        if (c.branding) shot("upload_login_logo.png");
        else shot("upload_login.png");
        clickChild(tool().avaReadyMc(), "backBtn");
        EXPECT_FALSE(tool().avaReadyMc()->visible());
        // The back button has hidden the dialog, so it must be shown again before the close button
        // can be tried.
        tool().setAvatar(picture(150, 150));
        clickChild(tool().avaReadyMc(), "closeBtn");
        EXPECT_FALSE(tool().avaReadyMc()->visible());
    }
}

TEST_F(DialogsTest, AGuestsShareButtonLogsNotLogginAndShowsTheFailure) {
    auto settings = quickPortal();
    settings.guest = true;
    startTool(settings);
    // A caller's own avatar dialog with a share button, in place of the log-in one.
    tool().setAvaLoginMc(mirel::Attach::getMovieClip("UT_ava_ready_girl"));
    // avaReadyMc() now hands back the replaced dialog, so the share button is found although the
    // player is still a guest.
    tool().setAvatar(picture(150, 150));
    clickChild(tool().avaReadyMc(), "shareBtn");
    EXPECT_EQ(game_test::logLinesContaining("not loggin"), 1u);
    EXPECT_EQ(tool().avaUploadMc()->currentFrame(), 3);
    EXPECT_EQ(events_, std::vector<std::string>{UploadEvent::UPLOAD_FAIL});
}

TEST_F(DialogsTest, WithoutAConnectionTheDialogsAreStillMadeAndTheErrorLogged) {
    // The false leaves out the QuilloSetting connection. The state then falls back to
    // VISIT_SITE_FIRST, although this portal's player is not a guest.
    startTool(quickPortal(), false);
    EXPECT_EQ(game_test::logLinesContaining("the login state could not be read"), 1u);
    EXPECT_EQ(tool().userState(), mirel::SiteStatus::VISIT_SITE_FIRST);
    EXPECT_TRUE(tool().avaReadyMc());
    // The four dialogs are the only children of "GameMc" here, so a second set made by the
    // repeated init() would show in the count.
    EXPECT_EQ(gameMc_->numChildren(), 4);
    tool().init(gameMc_, false);
    EXPECT_EQ(gameMc_->numChildren(), 4) << "a second start does nothing";
}

TEST_F(DialogsTest, AnUploadWithoutAPictureFailsAndShowsNothing) {
    startTool();
    // The message must match in full. ADD_FAILURE notes a missing error without leaving the test,
    // and an exception of another type passes through to the test runner.
    const auto expectError = [](const std::function<void()>& upload, const std::string& text) {
        try {
            upload();
            ADD_FAILURE() << "no error: " << text;
        } catch (const rt::Error& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    };
    expectError([] { tool().uploadAvatar(); }, "no avatar bmpdata.");
    expectError([] { tool().uploadPic(); }, "no picture bmpdata.");
    for (const auto& dialog : {tool().picReadyMc(), tool().avaReadyMc(), tool().picUploadMc(), tool().avaUploadMc()})
        EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(portal_->calls(), 0);
    // Any runtime object compiles as the argument, so a wrong kind, here a timer, is refused only
    // at run time.
    EXPECT_THROW(tool().setAvatar(rt::make<rt::Timer>(10)), rt::ArgumentError);
    EXPECT_THROW(tool().sharePic(nullptr), rt::ArgumentError);
}

TEST_F(DialogsTest, AReplacedDialogTakesThePlaceOfTheOldOneOnTop) {
    startTool();
    // This pointer keeps the old dialog alive after the tool lets it go, so its lost parent can
    // still be checked.
    const auto old = tool().avaUploadMc();
    const auto mine = mirel::Attach::getMovieClip("UT_pic_upload_girl");
    tool().setUpLoadAvatarMc(mine);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(mine->parent(), gameMc_.get());
    // onTop() also asks for a visible dialog, so the place in the child list is checked by itself
    // while the new one is hidden.
    EXPECT_EQ(gameMc_->childAt(gameMc_->numChildren() - 1), mine);
    EXPECT_FALSE(mine->visible());
    tool().uploadAvatar(picture(150, 150));
    EXPECT_TRUE(onTop(mine));
    ASSERT_TRUE(player_->tickUntil([&] { return !events_.empty(); }, 30));
    EXPECT_EQ(mine->currentFrame(), 2);
}

TEST_F(DialogsTest, TheCheatMakesEveryAnswerASuccess) {
    mirel::Debugger::_CHEAT_ = true;
    // This portal refuses every upload, so the success below can only come from the flag.
    startTool(PortalSettings{.connectDelayMs = 0, .answer = PortalSettings::Answer::Failure});
    EXPECT_EQ(tool().userState(), mirel::SiteStatus::READY);
    tool().uploadAvatar(picture(150, 150));
    ASSERT_TRUE(player_->tickUntil([&] { return !events_.empty(); }, 30));
    EXPECT_EQ(events_, std::vector<std::string>{UploadEvent::UPLOAD_SUCC});
}

TEST_F(DialogsTest, TheDebugSwitchBuildsTheOverlayAboveTheGame) {
    // startTool() starts the tool with the debug switch off, so its first steps are repeated here
    // by hand, without the connection, the sounds or the listeners.
    mirel::resetPortalServices();
    portal_ = LocalPortal::use(quickPortal());
    tool().init(gameMc_, true);
    ASSERT_TRUE(tool().debugger());
    EXPECT_EQ(tool().debugger()->cheatBtn()->parent(), gameMc_->parent());
}

// The dialog buttons sound the tool's pair once per roll-over and press,
// however often the dialog was shown, and not while effects are off.
TEST_F(DialogsTest, TheButtonsSoundOncePerRollOverAndPress) {
    startTool();
    // Showing the dialog twice would double each sound if every showing added its own button
    // listeners.
    for (int shown = 0; shown < 2; ++shown) tool().setAvatar(picture(150, 150));
    const std::string share = game_test::pathOf(childOf(tool().avaReadyMc(), "shareBtn"));
    // The pointer first goes to a corner, so that the next move is a real roll-over onto the
    // button.
    player_->moveTo({5, 5});
    player_->moveTo(share);
    EXPECT_EQ(game_test::playsOf("sound_menuTouch").size(), 1u);
    player_->tickSeconds(0.5);
    player_->pressOn(share);
    EXPECT_EQ(game_test::playsOf("sound_menuPress").size(), 1u);
    player_->release();
    player_->tickSeconds(3);

    mirel::SoundsManager::instance()->Enabled(false);
    tool().setAvatar(picture(150, 150));
    player_->moveTo({5, 5});
    player_->moveTo(game_test::pathOf(childOf(tool().avaReadyMc(), "backBtn")));
    // The count covers the whole test, so the one play is still the earlier roll-over and the back
    // button added none.
    EXPECT_EQ(game_test::playsOf("sound_menuTouch").size(), 1u);
}

TEST_F(DialogsTest, TheDishPicturesAreFittedOnWhite) {
    // Numbers 1 to 6 are angel dishes and 7 to 12 demon dishes, counted from 1 again: 7 gives 7 -
    // 6 = 1, and 12 gives 6.
    EXPECT_EQ(mirel::UploadManager::bitmapName(6), "avatarAngel_6");
    EXPECT_EQ(mirel::UploadManager::bitmapName(7), "avatarDemon_1");
    EXPECT_EQ(mirel::UploadManager::bitmapName(12), "avatarDemon_6");
    struct Case {
        int w, h, left, top;  // where the picture starts on the 150 × 150 ground
    };
    // The longer side is brought to 150 and the rest centred: 300 × 200 becomes 150 × 100, which
    // leaves (150 - 100) / 2 = 25 above and below. The 100 × 100 picture is enlarged to fill the
    // ground, so it has no bands.
    for (const auto& c : std::vector<Case>{{300, 200, 0, 25}, {200, 300, 25, 0}, {100, 100, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto cut = mirel::CutMapTool::Instance().cutSmallPicByBmd(picture(c.w, c.h, 0xFF000000));
        ASSERT_EQ(cut->width(), 150);
        ASSERT_EQ(cut->height(), 150);
        // Both points lie two pixels inside opposite corners of the picture, clear of its edges.
        // For 300 × 200 they are (2, 27) and (147, 122), as the picture covers rows 25 to 124.
        EXPECT_EQ(cut->pixel(c.left + 2, c.top + 2), 0xFF000000u);
        EXPECT_EQ(cut->pixel(149 - c.left - 2, 149 - c.top - 2), 0xFF000000u);
        if (c.top > 0) {
            EXPECT_EQ(cut->pixel(75, c.top - 3), 0xFFFFFFFFu);
        }
        if (c.left > 0) {
            EXPECT_EQ(cut->pixel(c.left - 3, 75), 0xFFFFFFFFu);
        }
    }
}

}  // namespace
}  // namespace upload_test

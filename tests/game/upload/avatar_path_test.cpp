// A rated dish set as the player's avatar from the cook book, as a player
// meets it: the avatar share dialog over the book, the upload under way, its
// result, the self-closing, the retry, the time-out, and the avatar kept by the
// local portal.
#include <gtest/gtest.h>

#include "game/quilloSystemTool/GoogleEvent.h"
#include "game/uploadTool/UploadManager.h"
#include "runtime/render/Encode.h"
#include "tests/game/upload/UploadHarness.h"

namespace upload_test {
namespace {

// Width and height of a PNG file.
std::pair<int, int> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto be = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be(16), be(20)};
}

class AvatarPathTest : public UploadTest {
protected:
    // A profile with every dish rated, the tool started and the book open.
    void openRatedBook(PortalSettings settings = quickPortal()) {
        Data::userProfile->angelFoodsArr = {5, 5, 5, 5, 5, 5};
        Data::userProfile->demonFoodsArr = {4, 4, 4, 4, 4, 4};
        startTool(settings);
        mirel::GoogleEvent::instance().init("marvesta", *gameMc_, false);
        startBook();
        ASSERT_TRUE(book());
    }
    void clickAvatarButton(const std::string& name = "uploadLeftBtn") {
        player_->clickOn(game_test::pathOf(book()->art()->childByName(name)));
    }
    [[nodiscard]] std::shared_ptr<rt::Container> avatarBg() const {
        return childOf<rt::Container>(tool().avaReadyMc(), "bg");
    }
    [[nodiscard]] int smallBmps() const {
        int n = 0;
        for (int i = 0; i < avatarBg()->numChildren(); ++i) n += avatarBg()->childAt(i)->name() == "smallBmp";
        return n;
    }
    [[nodiscard]] int avatarSends() const {
        return static_cast<int>(game_test::logLinesContaining("getActiveAvatarID"));
    }
    // The analytics events "picture set as avatar" sent (the sender drops repeats).
    [[nodiscard]] static int analytics() {
        int n = 0;
        for (const auto& name : mirel::GoogleEvent::instance().sentList()) n += name == "picture set as avatar";
        return n;
    }
};

TEST_F(AvatarPathTest, ARatedDishBecomesTheAvatarAndTheResultClosesItself) {
    openRatedBook();
    ASSERT_TRUE(clipOrNull("uploadLeftBtn")->visible());
    // Shown twice (the second time after "Not now"): one 150 × 150 picture in the frame.
    for (int round = 0; round < 2; ++round) {
        clickAvatarButton();
        const auto dialog = tool().avaReadyMc();
        ASSERT_TRUE(onTop(dialog));
        EXPECT_EQ(dialog->symbolName(), "UT_ava_ready_girl");
        EXPECT_EQ(dialog->x(), 330);
        EXPECT_EQ(dialog->y(), 240);
        EXPECT_EQ(smallBmps(), 1);
        const auto bmp = avatarBg()->childByNameAs<rt::Bitmap>("smallBmp");
        EXPECT_EQ(bmp->bitmapData()->width(), 150);
        EXPECT_EQ(bmp->bitmapData()->height(), 150);
        if (round == 0) {
            shot("upload_avatar_share.png");
            clickChild(dialog, "backBtn");
            EXPECT_FALSE(dialog->visible());
        }
    }
    EXPECT_EQ(mirel::UploadManager::Instance().picIndex(), 1);

    clickChild(tool().avaReadyMc(), "shareBtn");
    const auto upload = tool().avaUploadMc();
    EXPECT_FALSE(tool().avaReadyMc()->visible());
    ASSERT_TRUE(onTop(upload));
    EXPECT_EQ(upload->currentFrame(), 1);
    shot("upload_avatar_uploading.png");
    EXPECT_EQ(portal_->calls(), 1) << "one upload per click";

    ASSERT_TRUE(player_->tickUntil([&] { return !events_.empty(); }, 30));
    EXPECT_EQ(events_, std::vector<std::string>{UploadEvent::UPLOAD_SUCC});
    EXPECT_EQ(upload->currentFrame(), 2);
    EXPECT_EQ(analytics(), 1);
    shot("upload_avatar_done.png");
    const auto saved = portalFolder() / "avatars" / "1.png";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(pngSize(saved), std::make_pair(150, 150));

    // No back button on the success frame: a click in the first second does
    // nothing, and the dialog closes itself at the timer's third tick.
    player_->clickAt({330, 240});
    EXPECT_TRUE(upload->visible());
    player_->tick(89);
    EXPECT_TRUE(upload->visible());
    player_->tick(1);
    EXPECT_FALSE(upload->visible());
    EXPECT_EQ(portal_->calls(), 1);
    EXPECT_EQ(events_.size(), 1u);
}

TEST_F(AvatarPathTest, AClickAfterTheFirstSecondClosesTheSuccessFrame) {
    openRatedBook();
    clickAvatarButton("uploadRightBtn");
    EXPECT_EQ(mirel::UploadManager::Instance().picIndex(), 7);
    clickChild(tool().avaReadyMc(), "shareBtn");
    ASSERT_TRUE(player_->tickUntil([&] { return !events_.empty(); }, 30));
    player_->tick(31);
    player_->clickAt({100, 100});
    EXPECT_FALSE(tool().avaUploadMc()->visible());
}

TEST_F(AvatarPathTest, AFailureWaitsForItsButtonsAndARetrySendsTheEventOnce) {
    openRatedBook(PortalSettings{.connectDelayMs = 0, .answer = PortalSettings::Answer::Failure});
    clickAvatarButton();
    clickChild(tool().avaReadyMc(), "shareBtn");
    ASSERT_TRUE(player_->tickUntil([&] { return !events_.empty(); }, 30));
    const auto upload = tool().avaUploadMc();
    EXPECT_EQ(events_, std::vector<std::string>{UploadEvent::UPLOAD_FAIL});
    EXPECT_EQ(upload->currentFrame(), 3);
    EXPECT_EQ(analytics(), 0);
    shot("upload_avatar_failed.png");
    // The failure frame has a back button: no self-closing.
    player_->tickSeconds(5);
    EXPECT_TRUE(upload->visible());
    EXPECT_FALSE(tool().timer()->running());

    // The portal takes it now; "Try again" sends the same avatar.
    auto settings = quickPortal();
    portal_ = LocalPortal::use(settings);
    clickChild(upload, "tryagainBtn");
    EXPECT_TRUE(upload->visible()) << "a click on the retry button never closes";
    EXPECT_EQ(upload->currentFrame(), 1);
    ASSERT_TRUE(player_->tickUntil([&] { return events_.size() == 2; }, 30));
    EXPECT_EQ(events_.back(), UploadEvent::UPLOAD_SUCC);
    EXPECT_EQ(upload->currentFrame(), 2);
    EXPECT_EQ(analytics(), 1);

    // A second success sends no second event.
    player_->tickSeconds(3);
    clickAvatarButton();
    clickChild(tool().avaReadyMc(), "shareBtn");
    ASSERT_TRUE(player_->tickUntil([&] { return events_.size() == 3; }, 30));
    EXPECT_EQ(analytics(), 1);
    // ... and the failure frame's back button closes the dialogs.
    portal_ = LocalPortal::use(PortalSettings{.connectDelayMs = 0, .answer = PortalSettings::Answer::Failure});
    player_->tickSeconds(3);
    clickAvatarButton();
    clickChild(tool().avaReadyMc(), "shareBtn");
    ASSERT_TRUE(player_->tickUntil([&] { return events_.size() == 4; }, 30));
    clickChild(upload, "backBtn");
    EXPECT_FALSE(upload->visible());
}

TEST_F(AvatarPathTest, NoAnswerFailsAfterThirtySecondsOnceAndALateAnswerIsDropped) {
    openRatedBook(PortalSettings{.connectDelayMs = 0, .answerDelayMs = 40000});
    clickAvatarButton();
    clickChild(tool().avaReadyMc(), "shareBtn");
    player_->tickSeconds(29.9);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(tool().avaUploadMc()->currentFrame(), 1);
    player_->tickSeconds(0.2);
    EXPECT_EQ(events_, std::vector<std::string>{UploadEvent::UPLOAD_FAIL});
    EXPECT_EQ(tool().avaUploadMc()->currentFrame(), 3);
    player_->tickSeconds(11);
    EXPECT_EQ(events_.size(), 1u) << "the answer after the time-out is dropped";
    EXPECT_EQ(tool().avaUploadMc()->currentFrame(), 3);
    EXPECT_GE(game_test::logLinesContaining("after the time-out"), 1u);
    EXPECT_EQ(analytics(), 0);
}

TEST_F(AvatarPathTest, AScreenChangeNeitherClosesNorRaisesTheDialog) {
    openRatedBook();
    clickAvatarButton();
    const auto dialog = tool().avaReadyMc();
    ASSERT_TRUE(onTop(dialog));
    gameMc_->dispatchEvent(EventUI(EventUI::MAINMENU));
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->parent(), gameMc_.get());
    EXPECT_FALSE(onTop(dialog)) << "the new screen lies above the dialog";
}

TEST_F(AvatarPathTest, WithoutAnAvatarServiceTheButtonsHideAndAnUnavailableServiceFailsAtOnce) {
    Data::userProfile->angelFoodsArr = {5, 5, 5, 5, 5, 5};
    auto settings = quickPortal();
    settings.showAvatarDialog = false;
    startTool(settings);
    startBook();
    EXPECT_FALSE(clipOrNull("uploadLeftBtn")->visible());

    // Offered, but the service is down: the share shows the failure at once.
    settings.showAvatarDialog = true;
    settings.avatarAvailable = false;
    portal_ = LocalPortal::use(settings);
    gameMc_->dispatchEvent(EventUI(EventUI::COOK_BOOK));
    ASSERT_TRUE(clipOrNull("uploadLeftBtn")->visible());
    clickAvatarButton();
    clickChild(tool().avaReadyMc(), "shareBtn");
    EXPECT_EQ(events_, std::vector<std::string>{UploadEvent::UPLOAD_FAIL});
    EXPECT_EQ(tool().avaUploadMc()->currentFrame(), 3);
    EXPECT_EQ(portal_->calls(), 0);
}

}  // namespace
}  // namespace upload_test

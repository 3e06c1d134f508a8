// The confirmation window over the cook book's upload clip (the game opens
// none; it is built and played here directly).
#include <gtest/gtest.h>

#include "game/events/EventPopWin.h"
#include "game/uploadTool/UploadWin.h"
#include "tests/game/upload/UploadHarness.h"

namespace upload_test {
namespace {

class UploadWinTest : public UploadTest {};

TEST_F(UploadWinTest, ItShowsThePictureAnswersItsButtonsAndLeavesTheClipHidden) {
    startTool();
    startBook();
    const auto clip = book()->art()->childByNameAs<rt::Clip>("uploadMc");
    ASSERT_FALSE(clip->visible());
    auto win = rt::make<mirel::UploadWin>(clip, 10);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(win->avatarMc()->currentFrame(), 10);
    player_->tick(20);  // the panel's intro stops by itself
    std::vector<std::string> answers;
    for (const auto& type : {mirel::EventPopWin::PRESS_OK, mirel::EventPopWin::PRESS_CANCEL})
        win->addEventListener(type, rt::ListenerToken("test"), [&](rt::Event& e) { answers.push_back(e.type()); });
    player_->clickOn(game_test::pathOf(clip->childByName("uploadBtn")));
    player_->clickOn(game_test::pathOf(clip->childByName("cancelBtn")));
    EXPECT_EQ(answers, (std::vector<std::string>{mirel::EventPopWin::PRESS_OK, mirel::EventPopWin::PRESS_CANCEL}));
    win->destroy();
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->parent(), book()->art().get()) << "the clip stays in the book";
}

}  // namespace
}  // namespace upload_test

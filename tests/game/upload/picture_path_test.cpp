// The picture-sharing dialog, called by a test (the game never shows it): the
// preview, the title field, printing one page and the upload to the album.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/uploadTool/PrintTool.h"
#include "runtime/system/Modal.h"
#include "runtime/system/PrintJob.h"
#include "tests/game/upload/UploadHarness.h"
#include "tests/support/PdfPages.h"

namespace upload_test {
namespace {

class PicturePathTest : public UploadTest {
protected:
    // A picture whose left half is red and right half blue.
    static std::shared_ptr<rt::BitmapData> halves(int w, int h) {
        auto bitmap = picture(w, h, 0xFF0000FF);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x) bitmap->setPixel(x, y, 0xFFFF0000);
        return bitmap;
    }
    [[nodiscard]] std::shared_ptr<rt::TextField> titleField() const {
        return childOf<rt::TextField>(tool().picReadyMc(), "titleTextField");
    }
};

TEST_F(PicturePathTest, TheBigPictureIsLimitedAndTheThumbnailFitted) {
    struct Case {
        int w, h, bigW, bigH;
    };
    for (const auto& c : std::vector<Case>{{1280, 960, 640, 480},
                                           {1000, 500, 640, 320},
                                           {500, 1000, 240, 480},
                                           {600, 400, 600, 400},
                                           {641, 100, 640, 99}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto source = picture(c.w, c.h);
        const auto big = UploadTool::limitBitmapSize(source);
        EXPECT_EQ(big->width(), c.bigW);
        EXPECT_EQ(big->height(), c.bigH);
        EXPECT_EQ(big == source, c.w <= 640 && c.h <= 480);
    }
    // A wide picture's thumbnail has white bands above and below.
    const auto thumb = UploadTool::makeSmallBmpData(picture(1280, 960, 0xFF000000), 150, 100);
    ASSERT_EQ(thumb->width(), 150);
    EXPECT_EQ(thumb->pixel(75, 50), 0xFF000000u);
    const auto wide = UploadTool::makeSmallBmpData(picture(300, 100, 0xFF000000));
    EXPECT_EQ(wide->pixel(75, 10), 0xFFFFFFFFu);
    EXPECT_EQ(wide->pixel(75, 75), 0xFF000000u);
    EXPECT_FALSE(UploadTool::makeSmallBmpData(picture(10, 10), 0, 150));
}

TEST_F(PicturePathTest, TheSharingDialogPrintsOnePageAndUploadsToTheAlbum) {
    startTool();
    tool().sharePic(halves(200, 100));
    const auto dialog = tool().picReadyMc();
    ASSERT_TRUE(onTop(dialog));
    EXPECT_EQ(dialog->x(), 330);
    const auto bg = childOf<rt::Container>(dialog, "bg");
    const auto preview = bg->childByNameAs<rt::Bitmap>("previewPicByUploadTool");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->bitmapData()->width(), 240);
    EXPECT_EQ(preview->bitmapData()->height(), 180);
    EXPECT_EQ(tool().smallPicBmpData()->width(), 150);

    // The title takes 13 letters, digits and spaces; the hint hides meanwhile.
    const auto hint = childOf(dialog, "typeHereMc");
    player_->clickOn(game_test::pathOf(titleField()));
    EXPECT_FALSE(hint->visible());
    player_->type("Tea, Party! 2026 xyz");
    EXPECT_EQ(titleField()->text(), "Tea Party 202");
    EXPECT_EQ(*tool().picTitle(), "Tea Party 202");
    shot("upload_share_dialog.png");

    // Cancelled, the print writes nothing; answered OK, one US Letter page
    // with the picture turned and fitted 360 × 720 in its middle.
    rt::clearPrintedPages();
    player_->answerModal(rt::ModalAnswer::Cancel);
    clickChild(dialog, "printBtn");
    EXPECT_TRUE(rt::printedPages().empty());
    player_->answerModal(rt::ModalAnswer::Ok);
    clickChild(dialog, "printBtn");
    ASSERT_EQ(rt::printedPages().size(), 1u);
    const auto info = test_support::pdfInfo(rt::printedPages()[0].file);
    EXPECT_EQ(info.pages, 1);
    EXPECT_DOUBLE_EQ(info.widthPt, 612);
    EXPECT_DOUBLE_EQ(info.heightPt, 792);
    EXPECT_TRUE(test_support::inkNear(test_support::inkBox(test_support::rasterisePdf(rt::printedPages()[0].file)),
                                      {126, 36, 360, 720}));
    EXPECT_TRUE(dialog->visible());

    clickChild(dialog, "shareBtn");
    EXPECT_FALSE(dialog->visible());
    const auto upload = tool().picUploadMc();
    ASSERT_TRUE(onTop(upload));
    EXPECT_EQ(upload->currentFrame(), 1);
    ASSERT_TRUE(player_->tickUntil([&] { return !events_.empty(); }, 30));
    EXPECT_EQ(events_, std::vector<std::string>{UploadEvent::UPLOAD_SUCC});
    EXPECT_EQ(upload->currentFrame(), 2);
    shot("upload_picture_done.png");
    const auto item = portalFolder() / "album" / "1";
    EXPECT_TRUE(fs::exists(item.string() + ".jpg"));
    std::ifstream about(item.string() + ".json");
    const auto json = nlohmann::json::parse(about);
    EXPECT_EQ(json["title"], "Tea Party 202");
    EXPECT_EQ(json["quality"], 100);

    // Shown again: the field and the title start empty, and sharing without
    // typing sends an empty title; the result shows frame 1 until its answer.
    player_->tickSeconds(3);
    tool().sharePic(halves(200, 100));
    EXPECT_EQ(titleField()->text(), "");
    EXPECT_EQ(bg->numChildren(), 2) << "one preview however often shown";
    clickChild(dialog, "shareBtn");
    EXPECT_EQ(upload->currentFrame(), 1);
    ASSERT_TRUE(player_->tickUntil([&] { return events_.size() == 2; }, 30));
    std::ifstream second((portalFolder() / "album" / "2.json").string());
    EXPECT_EQ(nlohmann::json::parse(second)["title"], "");
}

TEST_F(PicturePathTest, ACallersOwnPreviewIsLeftAlone) {
    startTool();
    tool().sharePic(picture(200, 100));
    const auto bg = childOf<rt::Container>(tool().picReadyMc(), "bg");
    ASSERT_TRUE(bg->childByName("previewPicByUploadTool"));
    tool().setSharePicMc(tool().picReadyMc(), true);
    tool().sharePic(picture(200, 100));
    EXPECT_FALSE(bg->childByName("previewPicByUploadTool")) << "the tool's earlier preview is taken away";
}

}  // namespace
}  // namespace upload_test

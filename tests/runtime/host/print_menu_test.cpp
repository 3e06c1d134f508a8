// The context menu's "Print...": the current frame printed on one page through
// the print job, the display tree left as it was; nothing without an answer.
#include <filesystem>

#include "HostFixture.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/Input.h"
#include "runtime/system/PrintJob.h"
#include "tests/support/PdfPages.h"

namespace hosttest {
namespace {

// The built-in entries follow the custom ones; the stage here has none.
int printEntry() {
    int i = 0;
    for (const rt::BuiltInMenuItem item : rt::kBuiltInMenuItems) {
        if (item == rt::BuiltInMenuItem::Print) return i;
        ++i;
    }
    return -1;
}

class PrintMenuTest : public HostTest {};

TEST_F(PrintMenuTest, PrintPrintsTheCurrentFrameFittedToThePageAndMovesNothing) {
    std::shared_ptr<rt::Sprite> frame;
    std::shared_ptr<rt::Sprite> corner;
    start([&](rt::Stage& s) {
        frame = s.addChild(boxSprite("frame", 0, 0, 660, 480));
        corner = s.addChild(boxSprite("corner", 600, 430, 60, 50));
    });
    host().tick();
    host().move(300, 200);

    // No answer given: nothing is printed.
    host().selectContextMenu(printEntry());
    EXPECT_TRUE(test_support::filesIn(rt::printFolder()).empty());
    EXPECT_EQ(rt::logLines().back(), "print: not printed");

    host().answerModal(rt::ModalAnswer::Ok);
    host().selectContextMenu(printEntry());
    ASSERT_EQ(rt::printedPages().size(), 1u);
    const auto file = rt::printedPages()[0].file;
    EXPECT_EQ(file.parent_path(), dataDir_ / "prints");
    EXPECT_EQ(rt::logLines().back(), "print: the frame went to " + file.string());

    // 660 × 480 scaled by 540 / 660 into the printable page, in its middle.
    const auto ink = test_support::inkBox(test_support::rasterisePdf(file));
    // 392.7 pt high from 199.6 pt down: edges between pixels, two either way.
    EXPECT_TRUE(test_support::inkNear(ink, {36, 200, 540, 393}, 2));

    EXPECT_EQ(stage().numChildren(), 2);
    EXPECT_EQ(stage().childIndex(corner), 1);
    EXPECT_EQ(corner->x(), 600);
    EXPECT_EQ(corner->y(), 430);
    EXPECT_EQ(frame->scaleX(), 1);
}

}  // namespace
}  // namespace hosttest

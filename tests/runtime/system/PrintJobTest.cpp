// The print job: the dialog decides, one page on US Letter lands where its
// area says, and a print never replaces a file. The PDF is read back with
// poppler (pdfinfo, pdftoppm at 72 dpi: one pixel a point).
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SystemFixture.h"
#include "runtime/core/Error.h"
#include "runtime/display/Sprite.h"
#include "runtime/store/Store.h"
#include "runtime/system/FileOut.h"
#include "runtime/system/Modal.h"
#include "runtime/system/PrintJob.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

namespace {

using rt::ModalAnswer;
using test_support::PixelBox;

// Points the shared store's data folder into a temporary one, because prints are written below it,
// and puts the default back afterwards so that later tests do not write into a folder of this one.
class PrintJobTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        rt::Store::instance().setDataDirectory(temp_.path() / "data");
    }
    void TearDown() override {
        rt::Store::instance().setDataDirectory(rt::Store::defaultDataDirectory());
        SystemTest::TearDown();
    }

    // A sprite with one red box drawn at (x, y) of its own space.
    static std::shared_ptr<rt::Sprite> redBox(double x, double y, double w, double h) {
        auto sprite = rt::make<rt::Sprite>();
        sprite->graphics().beginFill(0xFF0000);
        sprite->graphics().drawRect(x, y, w, h);
        sprite->graphics().endFill();
        return sprite;
    }

    test_support::TempDir temp_{"print-job"};
};

TEST_F(PrintJobTest, OnlyAnOkPrints_NoAnswerOnAHeadlessRunIsACancel) {
    struct Case {
        const char* name;
        std::optional<ModalAnswer> answer;
        bool prints;
    };
    for (const Case& c : {Case{"no answer", std::nullopt, false}, Case{"cancel", ModalAnswer::Cancel, false},
                          Case{"ok", ModalAnswer::Ok, true}}) {
        SCOPED_TRACE(c.name);
        // Empties the queue so that a row without an answer really has none.
        rt::clearModalAnswers();
        if (c.answer) rt::scriptModalAnswer(*c.answer);
        rt::PrintJob job;
        // With no answer scripted, start() returns false. A bare runModal would throw in the same
        // case, so the job has to deal with that itself.
        EXPECT_EQ(job.start(), c.prints);
        EXPECT_EQ(rt::scriptedModalAnswers(), 0u);
        EXPECT_FALSE(rt::modalOpen());
        if (!c.prints) {
            // A job that was not started takes no page, and the declined dialog has not created
            // the print folder either.
            EXPECT_THROW(job.addPage(*redBox(0, 0, 10, 10), {0, 0, 10, 10}), rt::Error);
            EXPECT_FALSE(std::filesystem::exists(rt::printFolder()));
        }
    }
}

TEST_F(PrintJobTest, TheAreaGoesToThePrintablePagesCornerOnUsLetterPaper) {
    struct Case {
        const char* name;
        rt::Rect area;
        PixelBox red;  // on the paper, in points
    };
    // The printable page starts 36 pt in from the paper's left and top edges.
    const std::vector<Case> cases{
        {"the area at the origin", {0, 0, 200, 100}, {36 + 10, 36 + 20, 100, 50}},
        {"an area starting left of and above the picture", {-100, -50, 400, 300}, {36 + 110, 36 + 70, 100, 50}},
        {"an area larger than the page is cut to it", {-480, -680, 2000, 2000}, {36 + 490, 36 + 700, 50, 20}},
    };
    // A box lands at its own position, minus the area's corner, plus the 36 pt margin. In the
    // second row 10 - (-100) + 36 gives 146 across and 20 - (-50) + 36 gives 106 down. In the
    // third the box starts at 490, 700 on a page of 540 by 720, so 50 by 20 of it is left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::clearPrintedPages();
        rt::scriptModalAnswer(ModalAnswer::Ok);
        rt::PrintJob job;
        ASSERT_TRUE(job.start());
        // The paper's 612 by 792 points less a margin of 36 on each side.
        EXPECT_EQ(job.pageWidth(), 540);
        EXPECT_EQ(job.pageHeight(), 720);
        EXPECT_EQ(job.paperWidth(), 612);
        job.addPage(*redBox(10, 20, 100, 50), c.area);
        const auto file = job.send();

        const auto info = test_support::pdfInfo(file);
        EXPECT_EQ(info.pages, 1);
        EXPECT_DOUBLE_EQ(info.widthPt, 612);
        EXPECT_DOUBLE_EQ(info.heightPt, 792);
        const auto raster = test_support::rasterisePdf(file);
        ASSERT_EQ(raster.width, 612);
        ASSERT_EQ(raster.height, 792);
        const auto ink = test_support::inkBox(raster);
        // This has to stop the test on failure, since the next line reads through ink, which holds
        // nothing if the page is blank.
        ASSERT_TRUE(test_support::inkNear(ink, c.red));
        // The colour is taken from the middle of the box, as pixels at its edges may be blended
        // with the paper.
        EXPECT_EQ(raster.at(ink->x + ink->width / 2, ink->y + ink->height / 2), 0xFF0000u);
        ASSERT_EQ(rt::printedPages().size(), 1u);
        EXPECT_EQ(rt::printedPages()[0].file, file);
    }
}

TEST_F(PrintJobTest, AJobTakesOnePageOfSomeArea) {
    rt::scriptModalAnswer(ModalAnswer::Ok);
    rt::PrintJob job;
    ASSERT_TRUE(job.start());
    // Sending without a page fails but does not end the job, which goes on to take one below.
    EXPECT_THROW((void)job.send(), rt::Error);
    const auto sprite = redBox(0, 0, 10, 10);
    // No width, a negative height and an endless width are all refused. These refusals do not use
    // up the job's single page, so the good area after them is still accepted.
    for (const rt::Rect& empty :
         {rt::Rect{0, 0, 0, 10}, rt::Rect{0, 0, 10, -1}, rt::Rect{0, 0, std::numeric_limits<double>::infinity(), 10}})
        EXPECT_THROW(job.addPage(*sprite, empty), rt::Error);
    job.addPage(*sprite, {0, 0, 10, 10});
    EXPECT_THROW(job.addPage(*sprite, {0, 0, 10, 10}), rt::Error);
    EXPECT_TRUE(std::filesystem::exists(job.send()));
}

TEST_F(PrintJobTest, PrintsNeverReplaceAFile_APrintThatCannotBeWrittenSaysSo) {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        rt::scriptModalAnswer(ModalAnswer::Ok);
        rt::PrintJob job;
        ASSERT_TRUE(job.start());
        job.addPage(*redBox(0, 0, 10, 10), {0, 0, 10, 10});
        // The job names the file itself: the first is print.pdf, and a name already taken gets the
        // next free number in brackets.
        names.push_back(job.send().filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"print.pdf", "print (1).pdf", "print (2).pdf"}));

    // A file where the data folder should be: the folder cannot be made.
    const auto blocked = temp_.path() / "blocked";
    // An ordinary file stands where the folder is needed, so creating the folder fails whatever
    // rights the user has.
    rt::writeFileAt(blocked, {'x'});
    rt::Store::instance().setDataDirectory(blocked);
    rt::scriptModalAnswer(ModalAnswer::Ok);
    rt::PrintJob job;
    ASSERT_TRUE(job.start());
    job.addPage(*redBox(0, 0, 10, 10), {0, 0, 10, 10});
    EXPECT_THROW((void)job.send(), rt::Error);
    // The three good prints are listed, and the failed one has not been added.
    EXPECT_EQ(rt::printedPages().size(), 3u);
}

TEST_F(PrintJobTest, NewFilesTakeOnlyPlainNames) {
    // Refused are the empty name, names that start with a dot, a path separator and control
    // characters, DEL included. Dots inside a name are fine, as "a..b" shows.
    for (const char* bad : {"", ".", "..", ".hidden", "a/b", "tab\there", "bell\x07", "del\x7f"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(rt::isPlainFileName(bad));
        // writeNewFile applies the rule itself, so a caller that skips the check still cannot
        // write outside the folder by way of the name.
        EXPECT_THROW((void)rt::writeNewFile(temp_.path(), bad, "", {}), rt::ArgumentError);
    }
    for (const char* good : {"dressup.jpg", "cake picture", "蛋糕.jpg", "a..b"}) EXPECT_TRUE(rt::isPlainFileName(good));
}

}  // namespace

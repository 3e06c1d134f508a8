// The print tool: a picture fitted and turned to the US Letter page, read back
// from the PDF; the container put back exactly as it was whatever happens;
// the options; saving as JPEG (sizes, names, the runtime's version).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/uploadTool/PrintTool.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/store/Store.h"
#include "runtime/system/FileOut.h"
#include "runtime/system/PrintJob.h"
#include "runtime/system/System.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PdfPages.h"

namespace {

using game_test::GameMcTest;
using mirel::PrintTool;
using rt::ModalAnswer;
using test_support::PixelBox;
namespace fs = std::filesystem;

// Colours without an alpha byte, the form in which both the fills and the pixels read back from
// the page are compared.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// A w × h picture, its left half red and its right half blue, so a turn shows.
std::shared_ptr<rt::Sprite> twoColourPicture(double w, double h) {
    auto picture = rt::make<rt::Sprite>();
    picture->setName("picture");
    auto& g = picture->graphics();
    g.beginFill(kRed);
    g.drawRect(0, 0, w / 2, h);
    g.endFill();
    g.beginFill(kBlue);
    g.drawRect(w / 2, 0, w / 2, h);
    g.endFill();
    return picture;
}

// One print is to end in exactly one of the two callbacks, so the tests check both counts: a
// success that also reported a failure would show.
struct Counts {
    int success = 0;
    int failure = 0;
};

class PrintToolTest : public GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        startGameMc();
        // Siblings around the picture, so its index is a real one.
        gameMc_->addChild(rt::make<rt::Sprite>())->setName("below");
        // The picture lands at index 1, between two siblings. Putting it back by simply adding it
        // again would place it last, and expectPutBack() would notice.
        picture_ = gameMc_->addChild(twoColourPicture(200, 100));
        gameMc_->addChild(rt::make<rt::Sprite>())->setName("above");
        // Neither coordinate is 0, so a position reset to the origin cannot pass for one put back.
        picture_->setPosition(30, 40);
        // An invisible glow: a filter to put back that does not change the print.
        picture_->setFilters({rt::GlowFilter{0x00FF00, 0, 2, 2, 3, 1}});
        mask_ = gameMc_->addChild(rt::make<rt::Shape>());
        mask_->graphics().beginFill(0);
        mask_->graphics().drawRect(-2000, -2000, 4000, 4000);  // large enough to hide nothing
        mask_->graphics().endFill();
        picture_->setMask(mask_);
    }

    // The callbacks hold the caller's counts by reference. That works because the tests read them
    // straight after the call, without a tick: the print is over when printPicBySprite returns.
    void print(Counts& counts, std::optional<rt::Rect> rect = std::nullopt) {
        PrintTool::instance()->printPicBySprite(
            picture_, rect, [&] { ++counts.success; }, [&] { ++counts.failure; });
    }

    // The picture is where and as it was before the print.
    void expectPutBack() const {
        EXPECT_EQ(picture_->parent(), gameMc_.get());
        EXPECT_EQ(gameMc_->childIndex(picture_), 1);
        EXPECT_EQ(picture_->x(), 30);
        EXPECT_EQ(picture_->y(), 40);
        EXPECT_EQ(picture_->filters(), (std::vector<rt::Filter>{rt::GlowFilter{0x00FF00, 0, 2, 2, 3, 1}}));
        EXPECT_EQ(picture_->mask(), mask_);
        // Fitting may turn and scale the picture for the page, so both have to be back at their
        // starting values as well.
        EXPECT_EQ(picture_->rotation(), 0);
        EXPECT_EQ(picture_->scaleX(), 1);
        EXPECT_EQ(host_->stage()->numChildren(), 1);  // no page left on the stage
    }

    // The folder is asked for at each call, so the list follows a data directory changed during a
    // test.
    [[nodiscard]] std::vector<fs::path> prints() const { return test_support::filesIn(rt::printFolder()); }

    std::shared_ptr<rt::Sprite> picture_;
    std::shared_ptr<rt::Shape> mask_;
};

TEST_F(PrintToolTest, ThePictureIsFittedAndTurnedToTheUsLetterPage) {
    struct Case {
        const char* name;
        bool matchIf, centerIf, keepSizeIf, printByBitmapIf;
        PixelBox onPaper;  // points; the printable page is 540 × 720 at (36, 36)
        bool turned;
    };
    // The picture is 200 × 100. Turned it is 100 × 200, and min(540 / 100, 720 / 200) = 3.6 gives
    // 360 × 720, with x = 36 + (540 - 360) / 2 = 126. Unturned, min(540 / 200, 720 / 100) = 2.7
    // gives 540 × 270, with y = 36 + (720 - 270) / 2 = 261. At its own size, turned, it stands at
    // 36 + 440 / 2 = 256 and 36 + 520 / 2 = 296. Without centring it starts at the corner (36,
    // 36).
    const std::vector<Case> cases{
        {"turned -90 and scaled 3.6, in the middle", true, true, false, false, {126, 36, 360, 720}, true},
        {"fitting off: scaled 2.7, in the middle", false, true, false, false, {36, 261, 540, 270}, false},
        {"fitting off, the box alone", false, false, false, false, {36, 36, 540, 270}, false},
        {"turned, the box alone", true, false, false, false, {36, 36, 360, 720}, true},
        {"its own size, turned, in the middle", true, true, true, false, {256, 296, 100, 200}, true},
        {"drawn into a bitmap first", true, true, false, true, {126, 36, 360, 720}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& tool = PrintTool::instance();
        // All four options are set in every case, because the tool is shared and would otherwise
        // carry over what the case before chose.
        tool->setMatchIf(c.matchIf);
        tool->setCenterIf(c.centerIf);
        tool->setKeepSizeIf(c.keepSizeIf);
        tool->setPrintByBitmapIf(c.printByBitmapIf);
        // Emptied for each case, so that entry 0 below is the page of this print.
        rt::clearPrintedPages();
        // The answer has to be waiting before the print starts, since the dialog is asked inside
        // the call.
        player_->answerModal(ModalAnswer::Ok);
        Counts counts;
        print(counts);
        EXPECT_EQ(counts.success, 1);
        EXPECT_EQ(counts.failure, 0);
        expectPutBack();

        ASSERT_EQ(rt::printedPages().size(), 1u);
        const fs::path pdf = rt::printedPages()[0].file;
        if (const char* keep = std::getenv("MARVESTA_SHOTS_DIR"))  // to look at
            fs::copy_file(pdf, fs::path(keep) / (std::string(c.name) + ".pdf"), fs::copy_options::overwrite_existing);
        const auto info = test_support::pdfInfo(pdf);
        EXPECT_EQ(info.pages, 1);
        // US Letter in points: 540 + 2 × 36 = 612 wide and 720 + 2 × 36 = 792 high.
        EXPECT_DOUBLE_EQ(info.widthPt, 612);
        EXPECT_DOUBLE_EQ(info.heightPt, 792);
        const auto page = test_support::rasterisePdf(pdf);
        const auto ink = test_support::inkBox(page);
        // This stops the test when the ink is missing or misplaced, as the lines below read
        // through ink and sample at places worked out from it.
        ASSERT_TRUE(test_support::inkNear(ink, c.onPaper));
        // Turned by -90 degrees the picture's left (red) half is at the bottom.
        const int midX = ink->x + ink->width / 2;
        const int midY = ink->y + ink->height / 2;
        if (c.turned) {
            // A quarter and three quarters of the way down are the middles of the two halves, well
            // clear of the colour edge. For the box {126, 36, 360, 720} these are y = 216 and y =
            // 576.
            EXPECT_EQ(page.at(midX, ink->y + ink->height / 4), kBlue);
            EXPECT_EQ(page.at(midX, ink->y + ink->height * 3 / 4), kRed);
        } else {
            // Unturned, the halves lie side by side, so the samples go across: for a box from x =
            // 36, 540 wide, at x = 171 and x = 441.
            EXPECT_EQ(page.at(ink->x + ink->width / 4, midY), kRed);
            EXPECT_EQ(page.at(ink->x + ink->width * 3 / 4, midY), kBlue);
        }
    }
}

TEST_F(PrintToolTest, ASquarePictureCountsAsUpright_ARectanglePrintsPartOfIt) {
    // No options are set here, so the expected boxes rest on the defaults, turning and centring
    // on. The square becomes 540 × 540, with y = 36 + (720 - 540) / 2 = 126. The 100 × 50 part,
    // turned, becomes 360 × 720, with x = 126.
    struct Case {
        const char* name;
        rt::Rect rect;
        PixelBox onPaper;
    };
    // 100 × 100 of the red half: upright like the page, so not turned, scaled 5.4.
    // 100 × 50: turned, then scaled min(540 / 50, 720 / 100) = 7.2.
    for (const Case& c : {Case{"square", {0, 0, 100, 100}, {36, 126, 540, 540}},
                          Case{"part of the red half", {0, 0, 100, 50}, {126, 36, 360, 720}}}) {
        SCOPED_TRACE(c.name);
        rt::clearPrintedPages();
        player_->answerModal(ModalAnswer::Ok);
        Counts counts;
        print(counts, c.rect);
        ASSERT_EQ(counts.success, 1);
        expectPutBack();
        const auto page = test_support::rasterisePdf(rt::printedPages().at(0).file);
        const auto ink = test_support::inkBox(page);
        ASSERT_TRUE(test_support::inkNear(ink, c.onPaper));
        // Both rectangles lie within x 0 to 100, the red half, so red at the centre fits the part
        // asked for.
        EXPECT_EQ(page.at(ink->x + ink->width / 2, ink->y + ink->height / 2), kRed);
    }
}

TEST_F(PrintToolTest, WhateverStopsAPrintThePictureIsPutBackAndTheFailureCalled) {
    struct Case {
        const char* name;
        std::optional<ModalAnswer> answer;
        bool empty;          // a picture with nothing in it
        bool blockedFolder;  // the data folder cannot be written
        const char* log;     // a line the failure leaves, if any
    };
    // The empty picture comes last because its drawing is cleared for good: any case after it
    // would have nothing to print either.
    const std::vector<Case> cases{
        {"cancelled", ModalAnswer::Cancel, false, false, nullptr},
        {"no answer on a headless run", std::nullopt, false, false, nullptr},
        {"the PDF cannot be written", ModalAnswer::Ok, false, true, "MFW print failed: cannot make the folder"},
        {"nothing to print", ModalAnswer::Ok, true, false, "MFW print failed: the picture has nothing to print"},
    };
    const fs::path blocked = temp_.path() / "blocked";
    // A plain file stands where the data folder should be, so no folder can be made beneath it,
    // whatever rights the test runs with.
    rt::writeFileAt(blocked, {'x'});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::clearLog();
        // An answer left over from one case would be taken by the next, and the case without an
        // answer needs the queue to be empty.
        rt::clearModalAnswers();
        if (c.answer) player_->answerModal(*c.answer);
        // Set in every case, so the blocked path lasts for one case only.
        rt::Store::instance().setDataDirectory(c.blockedFolder ? blocked : temp_.path() / "data");
        if (c.empty) picture_->graphics().clear();
        Counts counts;
        print(counts);
        EXPECT_EQ(counts.success, 0);
        EXPECT_EQ(counts.failure, 1);
        expectPutBack();
        // A failed print must not leave a file behind, not even an unfinished one.
        EXPECT_TRUE(prints().empty());
        // Cases with no log text just leave the log unchecked; they do not claim that it is empty.
        if (c.log) {
            EXPECT_EQ(game_test::logLinesContaining(c.log), 1u);
        }
    }
    rt::Store::instance().setDataDirectory(temp_.path() / "data");
}

TEST_F(PrintToolTest, ThePrintDialogIsAnsweredBeforeAnythingMovesOrTicks) {
    int delayed = 0;
    // With a delay of 0 this is due at the first chance the clock gets, so a count still at 0
    // after the print shows that no delayed call ran during it.
    rt::delay(nullptr, 0, [&] { ++delayed; });
    const auto ticks = rt::Clock::instance().ticks();
    int asked = 0;
    // As the window host does: the player answers while the call waits.
    rt::setModalHandler([&](const rt::ModalDialog& dialog) {
        // These checks run in the middle of printPicBySprite, while it waits for the answer. The
        // picture must still be in its own parent at its own place, so a cancelled dialog has
        // nothing to undo.
        ++asked;
        EXPECT_EQ(dialog.kind, "print");
        EXPECT_TRUE(rt::modalOpen());
        EXPECT_EQ(picture_->parent(), gameMc_.get());
        EXPECT_EQ(picture_->x(), 30);
        return ModalAnswer::Ok;
    });
    Counts counts;
    print(counts);
    // Guards the checks in the handler: had it not been called, they would have passed unseen.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(counts.success, 1);
    EXPECT_EQ(delayed, 0);
    // Both the tick count and the delayed call are compared, so neither the clock nor its
    // callbacks may advance while the picture is away from its parent.
    EXPECT_EQ(rt::Clock::instance().ticks(), ticks);
    expectPutBack();
}

TEST_F(PrintToolTest, AContainerOnNoStagePrintsAndStaysOnNone) {
    // As the share dialog's print button gives it: a new container holding a bitmap.
    auto data = std::make_shared<rt::BitmapData>(200, 100, false, 0xFF0000FF);
    // Never added to a parent, so there is no place or index to go back to; the print has to leave
    // it without one.
    auto loose = rt::make<rt::Sprite>();
    loose->addChild(rt::make<rt::Bitmap>(data, true));
    player_->answerModal(ModalAnswer::Ok);
    bool printed = false;
    // No failure callback is given, so that argument can be left out.
    PrintTool::instance()->printPicBySprite(loose, std::nullopt, [&] { printed = true; });
    EXPECT_TRUE(printed);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->x(), 0);
    const auto ink = test_support::inkBox(test_support::rasterisePdf(rt::printedPages().at(0).file));
    // The bitmap is 200 × 100 like the fixture's picture, so the default options turn and scale it
    // into the same box, 360 × 720 at x = 126.
    EXPECT_TRUE(test_support::inkNear(ink, {126, 36, 360, 720}));
}

TEST_F(PrintToolTest, OptionsKeepTheirValuesUntilTheToolIsDestroyed) {
    using Getter = bool (PrintTool::*)() const;
    using Setter = void (PrintTool::*)(bool);
    // The getter and setter are member pointers, so one loop can put every option through the same
    // steps.
    struct Option {
        const char* name;
        Getter get;
        Setter set;
        bool byDefault;
    };
    const std::vector<Option> options{
        {"keepSizeIf", &PrintTool::keepSizeIf, &PrintTool::setKeepSizeIf, false},
        {"matchIf", &PrintTool::matchIf, &PrintTool::setMatchIf, true},
        {"printByBitmapIf", &PrintTool::printByBitmapIf, &PrintTool::setPrintByBitmapIf, false},
        {"centerIf", &PrintTool::centerIf, &PrintTool::setCenterIf, true},
    };
    for (const Option& o : options) {
        SCOPED_TRACE(o.name);
        // A copy of the pointer, not a reference: it keeps the old tool alive past destroy(), so
        // the new tool cannot get the same address and the comparison below means something.
        auto tool = PrintTool::instance();
        EXPECT_EQ((*tool.*o.get)(), o.byDefault);
        (*tool.*o.set)(!o.byDefault);
        // A cancelled print is enough here: the options must outlast a print however it ends.
        player_->answerModal(ModalAnswer::Cancel);
        Counts counts;
        print(counts);
        EXPECT_EQ(PrintTool::instance(), tool);
        EXPECT_EQ((*PrintTool::instance().*o.get)(), !o.byDefault);
        tool->destroy();
        // Asking for the instance after destroy() makes a new tool, which starts from the defaults
        // again.
        EXPECT_NE(PrintTool::instance(), tool);
        EXPECT_EQ((*PrintTool::instance().*o.get)(), o.byDefault);
    }
}

// --- Saving ---

// The width and height in a baseline JPEG's frame header.
std::pair<int, int> jpegSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Starts at 2 to step over the two-byte start marker. The bound leaves room for at(i + 8), the
    // furthest byte read, so a file cut short ends the loop and gives {0, 0}.
    for (std::size_t i = 2; i + 8 < bytes.size();) {
        // The cast matters where char is signed: a byte of 0xFF would read as -1 and never equal
        // 0xFF.
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
        if (at(i) != 0xFF) return {0, 0};
        const int marker = at(i + 1);
        const std::size_t length = (std::size_t{at(i + 2)} << 8) | at(i + 3);
        // After the marker come two length bytes and one precision byte, then the height at i + 5
        // and the width at i + 7, high byte first. The height is stored first, so the two are
        // swapped for the result.
        if (marker == 0xC0) return {(at(i + 7) << 8) | at(i + 8), (at(i + 5) << 8) | at(i + 6)};
        // The stored length counts its own two bytes but not the two of the marker. A segment at 2
        // with length 16 is followed by one at 20.
        i += 2 + length;
    }
    return {0, 0};
}

class SaveAsJpegTest : public PrintToolTest {
protected:
    void SetUp() override {
        PrintToolTest::SetUp();
        ::setenv("XDG_PICTURES_DIR", pictures().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        // The variable belongs to the whole process, so it is removed before the fixture goes; a
        // later test would otherwise be pointed at this test's temporary folder.
        PrintToolTest::TearDown();
    }
    [[nodiscard]] fs::path pictures() const { return temp_.path() / "Pictures"; }
};

TEST_F(SaveAsJpegTest, ThePictureIsFittedIntoTheSizeAsked) {
    struct Case {
        double w, h;
        std::optional<rt::Rect> rect;
        double width, height;
        std::pair<int, int> expected;
    };
    // The scale is the smaller of the two ratios, and the file gets the scaled size with no
    // border. 512 × 384 is enlarged by 2. 2048 × 768 takes min(0.5, 1) = 0.5 and becomes 1024 ×
    // 384. The 100 × 100 part in 300 × 200 takes min(3, 2) = 2 and becomes 200 × 200.
    const std::vector<Case> cases{
        {512, 384, std::nullopt, 1024, 768, {1024, 768}},
        {2048, 768, std::nullopt, 1024, 768, {1024, 384}},
        {200, 100, rt::Rect{0, 0, 100, 100}, 300, 200, {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // The folder is emptied for each case; with an earlier dressup.jpg still there, the new
        // file would get a numbered name.
        fs::remove_all(pictures());
        auto picture = gameMc_->addChild(twoColourPicture(c.w, c.h));
        PrintTool::instance()->saveAsJpeg(picture, c.rect, "dressup", c.width, c.height);
        const auto files = test_support::filesIn(pictures());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].filename(), "dressup.jpg");
        EXPECT_EQ(jpegSize(files[0]), c.expected);
        EXPECT_EQ(picture->parent(), gameMc_.get());
        EXPECT_EQ(picture->x(), 0);
        // Taken out again so that the game's children are as SetUp left them for expectPutBack()
        // below.
        gameMc_->removeChild(picture);
    }
    // Saving again never replaces the first picture.
    PrintTool::instance()->saveAsJpeg(picture_);
    PrintTool::instance()->saveAsJpeg(picture_);
    // One file is left from the last case above, and each of the two saves adds another: 1 + 2 =
    // 3. The name defaults to "dressup", so the first of them becomes "dressup (1).jpg".
    EXPECT_EQ(test_support::filesIn(pictures()).size(), 3u);
    EXPECT_TRUE(fs::exists(pictures() / "dressup (1).jpg"));
    expectPutBack();
}

TEST_F(SaveAsJpegTest, TheProposedNameIsItsLastPathPartOrDressup) {
    struct Case {
        std::string name;
        const char* proposed;
    };
    // Only what follows the last slash counts. "pics/" leaves nothing there, so it falls back to
    // "dressup", as do the dot names, a name starting with a dot and one with a line break in it.
    // A space is kept.
    for (const Case& c :
         {Case{"dressup", "dressup.jpg"}, Case{"my cake", "my cake.jpg"}, Case{"../../etc/passwd", "passwd.jpg"},
          Case{"pics/", "dressup.jpg"}, Case{"", "dressup.jpg"}, Case{".", "dressup.jpg"}, Case{"..", "dressup.jpg"},
          Case{".hidden", "dressup.jpg"}, Case{"two\nlines", "dressup.jpg"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintTool::proposedSaveName(c.name), c.proposed);
    }
    // The same rule seen through a real save: the file lands in the pictures folder itself, not
    // two levels above it.
    PrintTool::instance()->saveAsJpeg(picture_, std::nullopt, "../../cake");
    EXPECT_TRUE(fs::exists(pictures() / "cake.jpg"));
}

TEST_F(SaveAsJpegTest, OnlyARuntimeOfVersionTenOrLaterSaves) {
    struct Case {
        const char* version;
        std::optional<int> major;
        bool saves;
    };
    // The major version is the number between the space and the first comma, or the end if there
    // is no comma. It is compared as a number: as text, "9" would sort after "10". Where no plain
    // number stands there, as in "LNX", "x" or "-10", there is no version, and nothing is saved.
    for (const Case& c : {Case{"LNX 10,0,0,0", 10, true}, Case{"WIN 11,2,202,235", 11, true}, Case{"LNX 10", 10, true},
                          Case{"LNX 9,0,0,0", 9, false}, Case{"LNX", std::nullopt, false},
                          Case{"LNX x,0,0,0", std::nullopt, false}, Case{"LNX -10,0", std::nullopt, false}}) {
        SCOPED_TRACE(c.version);
        fs::remove_all(pictures());
        rt::clearLog();
        rt::setRuntimeVersion(std::string(c.version));
        EXPECT_EQ(PrintTool::majorVersionOf(c.version), c.major);
        EXPECT_EQ(PrintTool::instance()->checkSave(), c.saves);
        PrintTool::instance()->saveAsJpeg(picture_);
        // After remove_all the folder does not exist when a save is refused, so filesIn() has to
        // give an empty list for a missing folder.
        EXPECT_EQ(test_support::filesIn(pictures()).size(), c.saves ? 1u : 0u);
        if (!c.saves) {
            // Stops here on an empty log, because back() may not be called on an empty list.
            ASSERT_FALSE(rt::logLines().empty());
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the line begins with "MFW ".
            EXPECT_EQ(rt::logLines().back().rfind("MFW ", 0), 0u) << rt::logLines().back();
            EXPECT_NE(rt::logLines().back().find("version 10 or later is needed"), std::string::npos);
        }
        // Holds for a refused save as well as a finished one: in neither may the picture have
        // moved.
        expectPutBack();
    }
}

}  // namespace

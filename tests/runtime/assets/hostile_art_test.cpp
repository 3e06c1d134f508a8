// Hostile art: numbers past the caps however they are written, things that are
// not files where files should be, pictures too large to hold, and drawings too
// large for a one-unit hit mask. Each is refused at load naming the file and
// the symbol, or (for a huge drawing) works within a bounded mask.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/assets/SvgDrawing.h"
#include "runtime/core/Error.h"
#include "tests/support/AssetFolder.h"

namespace rt {
namespace {

using test_support::AssetFolder;

// One row of the hostile table. The text is written first and plant runs after it, so plant can
// add a file the text refers to. When the text is empty, plant has to write art/scene.json itself,
// as the message must name that file in each case.
struct Hostile {
    const char* story;
    const char* text;                               // written as art/scene.json
    std::function<void(const AssetFolder&)> plant;  // puts what else the case needs in the folder
    const char* symbol;                             // the symbol the message must name
    const char* fault;                              // a part of the message saying what is wrong
};

// A PNG header (signature and IHDR chunk) claiming width × height pixels.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The lengths are passed explicitly here and below because a string built from a bare literal
    // stops at its first zero byte.
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return bytes;
}

// Fills the plant column where a case needs no further files. An empty std::function would throw
// when called, and this lets the test call plant without asking first.
void nothing(const AssetFolder&) {}

// The table is built on the first call and shared after that, so the reference stays valid for the
// rest of the run.
const std::vector<Hostile>& hostileCases() {
    // The frame cases give one excessive number by different routes: as a key, in a range, as an
    // action's target and as a plain JSON number. Each route must apply the cap of 100000 itself.
    // The value 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were narrowed to
    // a signed integer before the check.
    static const std::vector<Hostile> cases{
        {"a frame number written as a text in the actions",
         R"({"symbols": {"Art_bar": {"actions": {"all": "stop", "999999999": "play"}}}})", nothing, "Art_bar",
         "frame 999999999 is not a frame"},
        {"a frame number with more digits than any number holds",
         R"({"symbols": {"Art_bar": {"actions": {"99999999999999999999999": "stop"}}}})", nothing, "Art_bar",
         "is not a frame"},
        {"a frame range written as a text", R"({"symbols": {"Art_bar": {"actions": {"1-999999": "stop"}}}})", nothing,
         "Art_bar", "frame 999999 is not a frame"},
        {"a child's frames as a text",
         R"({"symbols": {"Art_bar": {"children": [{"svg": "<rect width='2' height='2'/>", "frames": "5-200001"}]}}})",
         nothing, "Art_bar", "frame 200001 is not a frame"},
        {"a keyframe's frame as a text",
         R"({"symbols": {"Art_bar": {"children": [{"svg": "<rect width='2' height='2'/>", "keys": [{"frame": "4000000"}]}]}}})",
         nothing, "Art_bar", "frame 4000000 is not a frame"},
        {"an action's target frame as a text",
         R"({"symbols": {"Art_bar": {"actions": {"1": {"playFrom": "123456789"}}}}})", nothing, "Art_bar",
         "frame 123456789 is not a frame"},
        {"a label on a huge frame", R"({"symbols": {"Art_bar": {"labels": {"end": 18446744073709551615}}}})", nothing,
         "Art_bar", "is not a frame"},
        {"a frame count past the cap", R"({"symbols": {"Art_bar": {"frames": 18446744073709551615}}})", nothing,
         "Art_bar", "frames must be a whole number from 1 to 100000"},
        {"a directory where a drawing file should be",
         R"({"symbols": {"Art_oven": {"children": [{"drawing": "oven.svg"}]}}})",
         [](const AssetFolder& a) { std::filesystem::create_directories(a.root() / "art/oven.svg"); }, "Art_oven",
         "\"oven.svg\" is a directory"},
        {"a named pipe where a drawing file should be",
         R"({"symbols": {"Art_oven": {"children": [{"drawing": "oven.svg"}]}}})",
         [](const AssetFolder& a) {
             std::filesystem::create_directories(a.root() / "art");
             // Opening a pipe for reading normally waits until someone opens it for writing, and
             // nobody does here. The loader therefore has to look at the file's type before it
             // opens it, or the alarm in the test ends the run.
             ASSERT_EQ(::mkfifo((a.root() / "art/oven.svg").c_str(), 0644), 0);
         },
         "Art_oven", "\"oven.svg\" is a named pipe"},
        {"a directory where a shared drawing file should be", R"({"drawings": {"pan": "kitchen/pan.svg"}})",
         [](const AssetFolder& a) { std::filesystem::create_directories(a.root() / "art/kitchen/pan.svg"); }, "pan",
         "is a directory"},
        {"a directory where a picture should be", R"({"bitmaps": {"Pic_cake": "cake.png"}})",
         [](const AssetFolder& a) { std::filesystem::create_directories(a.root() / "art/cake.png"); }, "Pic_cake",
         "\"cake.png\" is a directory"},
        {"a sound recipe nested 70,000 levels deep", "",
         [](const AssetFolder& a) {
             // The text is built at run time because of its length. The refusal must come from the
             // depth limit of 256 and still name the sound, although the nesting goes on for
             // 70,000 levels.
             a.write("art/scene.json", "{\"sounds\": {\"sound_deep\": {\"voices\": " + std::string(70000, '[') +
                                           std::string(70000, ']') + "}}}");
         },
         "sound_deep", "nests deeper than 256 levels"},
        {"a text too large to draw",
         R"({"symbols": {"Art_sign": {"children": [{"text": "HOT", "format": {"size": 1e9}}]}}})", nothing, "Art_sign",
         "size must be a number from -1000 to 1000"},
        {"a text box too wide to lay out",
         R"({"symbols": {"Art_sign": {"children": [{"text": "HOT", "width": 1e12}]}}})", nothing, "Art_sign",
         "width must be a number from"},
        {"a child scaled a million times",
         R"({"symbols": {"Art_sign": {"children": [{"text": "HOT", "keys": [{"frame": 1, "scale": 1e6}]}]}}})", nothing,
         "Art_sign", "scale must be a number from -1000 to 1000"},
        {"a child placed beyond any stage",
         R"({"symbols": {"Art_sign": {"children": [{"svg": "<rect width='2' height='2'/>", "x": 1e300}]}}})", nothing,
         "Art_sign", "x must be a number from"},
        {"a picture claiming 100,000 pixels a side", R"({"bitmaps": {"Pic_cake": "cake.png"}})",
         [](const AssetFolder& a) { a.write("art/cake.png", pngHeader(100000, 100000)); }, "Pic_cake",
         "larger than a bitmap may be"},
    };
    return cases;
}

TEST(HostileArt, EachIsRefusedAtLoadNamingTheFileAndTheSymbol) {
    for (const auto& h : hostileCases()) {
        SCOPED_TRACE(h.story);
        AssetFolder assets;
        assets.write("good.json", R"({"symbols": {"Art_fine": {"frames": 1}}})");
        // Tests the first character, so an empty text writes no file and leaves that to plant.
        if (*h.text) assets.write("art/scene.json", h.text);
        h.plant(assets);
        ::alarm(60);  // a load that blocks ends the run instead of hanging it
        try {
            (void)AssetLibrary::load(assets.root());
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            const std::string message = e.what();
            // Even when the culprit is a planted picture, pipe or directory, the message has to
            // name the JSON that refers to it, since that is where the reference can be corrected.
            EXPECT_NE(message.find("art/scene.json"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("\"") + h.symbol + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(h.fault), std::string::npos) << message;
        }
        ::alarm(0);
    }
}

// The counterpart to the refusals above: the cap itself is still allowed, as a frame count, a
// label's frame, an action's key and the end of a range. The key "00007" shows that leading zeros
// do not make a number too long, and the target "99999" that a text of digits is accepted as a
// frame although no label has that name.
TEST(HostileArt, FrameNumbersUpToTheCapStillLoadHoweverTheyAreWritten) {
    AssetFolder assets;
    assets.write("ok.json", R"({"symbols": {"Art_long": {"frames": 100000, "labels": {"end": 100000},
        "actions": {"all": "stop", "100000": "play", "00007": {"playFrom": "99999"}},
        "children": [{"svg": "<rect width='2' height='2'/>", "frames": "99999-100000"}]}}})");
    auto library = AssetLibrary::load(assets.root());
    EXPECT_TRUE(library->has("Art_long"));
}

// ---- Hit masks of large drawings ----------------------------------------

std::shared_ptr<SvgDrawing> rectangles(const std::string& rects) { return SvgDrawing::fromSnippet("large", rects); }

// A hit mask is a grid of cells laid over the drawing's bounds. For a large drawing the cells must
// grow so that their count stays within kMaxMaskPixels, at the price of a coarser outline. The
// points are chosen with that in mind: those that must miss lie at least 50 units from the shape,
// and those that must hit lie 5 units or more inside it.
TEST(HugeDrawings, AHitMaskStaysWithinItsBudgetAndStillHitsWhereTheShapesAre) {
    struct Case {
        const char* story;
        std::string svg;
        std::vector<Point> hit;
        std::vector<Point> missed;
    };
    const std::vector<Case> cases{
        // 900 million units: a one-unit mask would take 900 MB (twice, while built).
        {"30,000 x 30,000",
         "<rect width='30000' height='30000' fill='#fc0'/>",
         {{5, 5}, {29995, 29995}, {15000, 15000}},
         {{30100, 100}, {-50, 15000}}},
        {"a ring with an empty middle, 20,000 across",
         "<path fill-rule='evenodd' fill='#fc0' d='M0,0 H20000 V20000 H0 Z M5000,5000 V15000 H15000 V5000 Z'/>",
         {{100, 100}, {19900, 10000}},
         {{10000, 10000}, {6000, 14000}}},
        // Wider than any one-unit mask can be made.
        {"a strip 40,000 units long",
         "<rect width='40000' height='40' fill='#fc0'/>",
         {{10, 20}, {39990, 20}},
         {{40100, 20}, {20000, 90}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        auto drawing = rectangles(c.svg);
        const auto grid = SvgDrawing::maskGridFor(drawing->bounds());
        // The cast makes the product a 64-bit one, so a grid far over the budget would be reported
        // as such and not wrap round to a small number.
        EXPECT_LE(static_cast<long long>(grid.width) * grid.height, SvgDrawing::kMaxMaskPixels);
        // Cells times cell size must reach across the whole drawing. A grid that met the budget by
        // stopping short would lose points near the far edge, such as 29995 in the 30,000 square.
        EXPECT_GE(grid.width * grid.cell, drawing->bounds().width);
        EXPECT_GE(grid.height * grid.cell, drawing->bounds().height);
        // In the ring case the even-odd rule leaves the square from 5000 to 15000 empty, so
        // 10000,10000 must miss although it is well within the bounds. A test against the bounds
        // alone would pass the other two cases but not this one.
        for (const Point& p : c.hit) EXPECT_TRUE(drawing->hits(p)) << p.x << "," << p.y;
        for (const Point& p : c.missed) EXPECT_FALSE(drawing->hits(p)) << p.x << "," << p.y;
    }
}

TEST(HugeDrawings, ADrawingThatFitsTheBudgetKeepsOneUnitCells) {
    // The grid starts on a whole unit, so -10.5 goes down to -11. The right edge, -10.5 + 660 =
    // 649.5, goes up to 650, and 650 + 11 = 661 columns, one more than the width. The vertical
    // bounds, 3 to 483, are whole already and need exactly 480 rows.
    const auto grid = SvgDrawing::maskGridFor(Rect{-10.5, 3, 660, 480});
    EXPECT_EQ(grid.cell, 1);
    EXPECT_EQ(grid.x, -11);
    EXPECT_EQ(grid.width, 661);
    EXPECT_EQ(grid.height, 480);
    // Sizes far beyond any mask still give a grid within the budget.
    const auto endless = SvgDrawing::maskGridFor(Rect{0, 0, 1e300, 1e300});
    // The product is taken in double so that it cannot overflow. A side of 1e300 fits no integer
    // type, so the grid's size has to be limited before it is converted to whole cells.
    EXPECT_LE(static_cast<double>(endless.width) * endless.height, static_cast<double>(SvgDrawing::kMaxMaskPixels));
}

}  // namespace
}  // namespace rt

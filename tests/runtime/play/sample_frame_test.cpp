// The sample library of assets/ on the headless host: the card drawn to a PNG
// shows each thing where it stands, and the pointer finds the drawings by
// their shapes, invisible hit areas included.
#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/display/Input.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "tests/runtime/host/HostFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

fs::path sampleFolder() { return test_support::sourceDir() / "assets" / "sample"; }

// A PNG read back as 0xRRGGBB pixels (the frame is opaque).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    // Reads the pixels row by row into rgb, so the pixel at (x, y) is rgb[y * width + x]. A file
    // that cannot be read gives a 0 x 0 picture and no error; callers must check the size first.
    static Picture read(const fs::path& file) {
        Picture picture;
        // On failure cairo returns an error surface, not null, so the status tells whether there
        // are pixels, and the surface is destroyed on both paths.
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(png);
            picture.width = cairo_image_surface_get_width(png);
            picture.height = cairo_image_surface_get_height(png);
            // Rows lie stride bytes apart, which may be more than width * 4, so each row's start
            // is found in bytes before the cast to 32-bit pixels.
            const int stride = cairo_image_surface_get_stride(png);
            const unsigned char* data = cairo_image_surface_get_data(png);
            for (int y = 0; y < picture.height; ++y) {
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
                for (int x = 0; x < picture.width; ++x) picture.rgb.push_back(row[x] & 0xFFFFFFu);
            }
        }
        cairo_surface_destroy(png);
        return picture;
    }

    [[nodiscard]] std::uint32_t at(rt::Point p) const {
        // A plain cast would round -0.5 up to 0 and read the first column; floor gives -1, which
        // the range check turns away.
        const int x = static_cast<int>(std::floor(p.x));
        const int y = static_cast<int>(std::floor(p.y));
        // The set top byte occurs in no stored pixel, since read() masks it off. darkPixels and
        // showsColour look only at the lower 24 bits, where this value counts as black.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xFF000000u;  // no colour
        return rgb[static_cast<std::size_t>(y) * width + x];
    }
    // Pixels of the box darker than mid-grey.
    [[nodiscard]] int darkPixels(const rt::Rect& box) const {
        int dark = 0;
        // The box's edges are cut to whole pixels, and right and bottom are left out: {190, 140,
        // 280, 32} covers x 190 to 469 and y 140 to 171.
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
                const std::uint32_t c = at({static_cast<double>(x), static_cast<double>(y)});
                // Compares the sum of the channels with 384, a mean of 128. The pill's 0xFF9F1C
                // sums to 255 + 159 + 28 = 442 and is not dark.
                if (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 128) ++dark;
            }
        return dark;
    }
};

// Within 2 of the colour on every channel (the inside of a fill is exact; this
// leaves room for rounding in the colour pipeline).
::testing::AssertionResult showsColour(std::uint32_t pixel, std::uint32_t colour) {
    // Stops at the first channel that is off, but the message gives both whole colours. Against
    // 0xFFF8EC, a pixel 0xFFF6EC passes with green 2 away, and 0xFFF5EC fails.
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((colour >> shift) & 0xFF);
        if (std::abs(a - b) > 2) {
            char text[64];
            std::snprintf(text, sizeof text, "#%06x where #%06x was expected", pixel, colour);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr std::uint32_t kBackground = 0xFFFFFF;
constexpr std::uint32_t kCard = 0xFFF8EC;
constexpr std::uint32_t kCup = 0xE86A92;
constexpr std::uint32_t kPill = 0xFF9F1C;
constexpr std::uint32_t kStar = 0xFFD23F;

// stage
//   card           Sample_Card: the card drawing at (170, 130), 320 x 220, rounded
//     titleText    (190, 140) 280 x 32, "Cupcake Time!"
//     cakeMc       Sample_Bounce at (250, 320), standing still on frame 1
//     playBtn      Sample_Button at (390, 300), on "up"
//     sparkleMc    Sample_Sparkle at (450, 220), scaled 0.8, turned 15 degrees
class SampleOnStage : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        library_ = rt::AssetLibrary::load(sampleFolder());
        // The card has to be named and on the stage before the player looks up paths that begin
        // with "card".
        start([this](rt::Stage& s) {
            card_ = library_->createContainer("Sample_Card");
            card_->setName("card");
            s.addChild(card_);
        });
        player_ = std::make_unique<player::ScriptedPlayer>(host());
        // Clicks bubble, so one click on a piece writes an entry for the piece and then one for
        // the card, both with the same target. Tests read that order from heard_.
        for (const char* path : {"card", "card/cakeMc", "card/playBtn", "card/sparkleMc"}) {
            // The listener holds a plain pointer to the object it is attached to; a shared pointer
            // there would let the object keep itself alive.
            auto* o = player_->find(path).get();
            o->addEventListener(rt::events::CLICK, rt::ListenerToken("clicks"), [this, o](rt::Event& e) {
                const auto* target = e.targetAs<rt::DisplayObject>();
                heard_.push_back(o->name() + " @" + (target ? target->name() : "?"));
            });
        }
    }
    void TearDown() override {
        // Lets the folder go before the host is torn down; left to the member's destructor, it
        // would go only afterwards.
        shots_.reset();
        HostTest::TearDown();
    }

    // Draws the stage as it is now through the host and reads the PNG back.
    Picture shot() {
        // The folder is made at the first shot, so tests that only click never make one. Later
        // shots in the same test write to the same file name.
        if (!shots_) shots_.emplace("host");
        const fs::path file = shots_->path() / "frame.png";
        player_->shot(file);
        return Picture::read(file);
    }

    // Lets a test name a spot in a piece's own coordinates, whatever its place, scale and turn.
    // With the sparkle at (450, 220), scaled 0.8 and turned 15 degrees, local (14, 14) comes out
    // near (457.9, 233.7).
    [[nodiscard]] rt::Point stagePoint(const std::string& path, rt::Point local) const {
        return player_->find(path)->localToGlobal(local);
    }

    std::shared_ptr<rt::AssetLibrary> library_;
    std::shared_ptr<rt::Sprite> card_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::vector<std::string> heard_;
    std::optional<test_support::TempDir> shots_;
};

TEST_F(SampleOnStage, TheFrameShowsEachDrawingWhereItStandsAndTheTitleInItsBox) {
    if (!rt::HeadlessHost::canDraw()) GTEST_SKIP() << "this build has no renderer";
    player_->tick(3);
    const Picture frame = shot();
    // Asserted, not just expected: an unreadable PNG has size 0 x 0, and the pixel checks below
    // would say nothing about the drawings.
    ASSERT_EQ(frame.width, 660);
    ASSERT_EQ(frame.height, 480);

    struct Spot {
        const char* what;
        rt::Point at;
        std::uint32_t colour;
    };
    // Fills are sampled away from their edges, where blending would change the colour. (171, 131)
    // is the exception by design: it lies one pixel inside the card's box, so a square corner
    // would show the card's colour there.
    const Spot spots[] = {
        {"the stage's background", {20, 20}, kBackground},
        {"the background beyond the card", {630, 450}, kBackground},
        {"the background in the card's rounded corner", {171, 131}, kBackground},
        {"the card", {200, 210}, kCard},
        {"the cupcake's paper cup", stagePoint("card/cakeMc", {0, -20}), kCup},
        {"the button's pill", stagePoint("card/playBtn", {-45, 5}), kPill},
        {"the sparkle's star", stagePoint("card/sparkleMc", {0, 0}), kStar},
        {"the card through the sparkle's invisible disc", stagePoint("card/sparkleMc", {14, 14}), kCard},
        {"the card in the empty corner of the cupcake's box", stagePoint("card/cakeMc", {-38, -90}), kCard},
    };
    for (const Spot& spot : spots) EXPECT_TRUE(showsColour(frame.at(spot.at), spot.colour)) << spot.what;

    const rt::Rect title = player_->find("card/titleText")->getBounds(nullptr);
    // The box is pinned first because the count of dark pixels below relies on it.
    ASSERT_EQ(title, (rt::Rect{190, 140, 280, 32}));
    EXPECT_GT(frame.darkPixels(title), 100) << "the title's letters";
    // The strip starts 18 pixels below the title's bottom edge at 172 and ends at x = 420, left of
    // the sparkle.
    EXPECT_EQ(frame.darkPixels({190, 190, 230, 32}), 0) << "plain card below the title";
    EXPECT_EQ(frame.darkPixels({20, 20, 120, 80}), 0) << "plain background";
}

TEST_F(SampleOnStage, TheSparklesInvisibleDiscTakesTheClickButNotTheCornersOfItsBox) {
    // The point is about 19.8 units from the sparkle's centre and the next one about 39.6, so the
    // two lie on either side of the disc's edge.
    player_->clickAt(stagePoint("card/sparkleMc", {14, 14}));  // on the disc, off the star
    EXPECT_THAT(heard_, ElementsAre("sparkleMc @sparkleMc", "card @sparkleMc"));
    heard_.clear();

    player_->clickAt(stagePoint("card/sparkleMc", {28, 28}));  // inside the box, outside the disc
    // A miss falls through to the card's drawing beneath, so the card is now the target itself and
    // not just a listener on the way up.
    EXPECT_THAT(heard_, ElementsAre("card @card"));
}

TEST_F(SampleOnStage, TheCupcakeIsHitOnItsShapeAndNotOnTheEmptyCornersOfItsBox) {
    const rt::Rect box = player_->find("card/cakeMc/cakeMc")->getBounds(nullptr);
    // Two pixels in from each corner is still inside the box, so a hit test that went by the box
    // alone would report the cupcake here.
    const rt::Point corners[] = {{box.x + 2, box.y + 2},
                                 {box.right() - 2, box.y + 2},
                                 {box.x + 2, box.bottom() - 2},
                                 {box.right() - 2, box.bottom() - 2}};
    for (const rt::Point& corner : corners) {
        SCOPED_TRACE(std::to_string(corner.x) + ", " + std::to_string(corner.y));
        player_->clickAt(corner);
        EXPECT_THAT(heard_, ElementsAre("card @card"));
        // heard_ keeps growing within a test, so it is emptied before the next click is judged.
        heard_.clear();
    }

    player_->clickAt(stagePoint("card/cakeMc", {0, -20}));  // the paper cup
    EXPECT_THAT(heard_, ElementsAre("cakeMc @cakeMc", "card @cakeMc"));
    heard_.clear();
    // Here the player picks the point itself, and it too has to land on the shape.
    player_->clickOn("card/cakeMc");
    EXPECT_THAT(heard_, ElementsAre("cakeMc @cakeMc", "card @cakeMc"));
}

}  // namespace

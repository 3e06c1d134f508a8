/*
 * Builds small display trees in code, renders each with a Renderer and probes chosen pixels of the
 * frame it leaves behind. A tree must be complete before render is called, since the frame shows
 * the tree as it stood at that call; tests that change something afterwards render again with the
 * same renderer and read the frame anew. Expected colours are worked out from the geometry and
 * from blending over the background. The effect cases share one parameterised body, which builds
 * the same square, lets the case alter it and then checks its probes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/render/PixelChecks.h"

namespace rt {
namespace {

using test::darkPixels;
using test::near;
using test::rectSprite;

// These colours are 0xRRGGBB without an alpha byte, as the drawing calls and near take them.
// BitmapData and the background argument of render take 0xAARRGGBB instead, so blue is written
// there as 0xFF0000FF.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;

TEST(Renderer, ATreeBuiltByCodeShowsItsShapesBitmapAndTextWhereTheyStand) {
    auto stage = make<Stage>();
    auto box = stage->addChild(rectSprite(0, 0, 100, 50, kRed));
    box->setPosition(20, 30);
    // Covers x 200 to 239 and y 30 to 69, so the probe at x 220 lies inside it and the one at x
    // 245 just past its right edge.
    auto picture = stage->addChild(make<Bitmap>(make<BitmapData>(40, 40, false, 0xFF0000FF)));
    picture->setPosition(200, 30);
    auto label = stage->addChild(make<TextField>());
    TextFormat format;
    format.size = 20;
    label->setFormat(format);
    label->setText("Hello");
    label->setPosition(300, 30);
    label->setWidth(150);
    label->setHeight(40);

    Renderer renderer;
    renderer.render(*stage);
    const BitmapData& frame = renderer.frame();
    ASSERT_EQ(frame.width(), 660);
    ASSERT_EQ(frame.height(), 480);

    EXPECT_TRUE(near(frame.pixel(70, 55), kRed));
    // The box covers x 20 to 119 and y 30 to 79. The probes take its first and last pixel and then
    // the first column and row outside, so a shift by one pixel in either direction fails.
    EXPECT_TRUE(near(frame.pixel(20, 30), kRed));
    EXPECT_TRUE(near(frame.pixel(119, 79), kRed));
    EXPECT_TRUE(near(frame.pixel(120, 55), kWhite));
    EXPECT_TRUE(near(frame.pixel(70, 80), kWhite));
    EXPECT_TRUE(near(frame.pixel(10, 10), kWhite));
    EXPECT_TRUE(near(frame.pixel(220, 50), kBlue));
    EXPECT_TRUE(near(frame.pixel(245, 50), kWhite));
    // Text is judged by its amount of ink in the label's box, because exact glyph pixels depend on
    // the font. The second count starts at y 75, below the box that ends at y 70, and must find
    // none.
    EXPECT_GT(darkPixels(frame, 300, 30, 150, 40), 30);
    EXPECT_EQ(darkPixels(frame, 300, 75, 150, 40), 0);
    EXPECT_EQ(test::alphaOf(frame.pixel(5, 5)), 255);
}

// The red child covers 10 to 59 and the green one 30 to 79 on both axes, so (15, 15) is in red
// alone while (40, 40) is in both and tells which was drawn last.
TEST(Renderer, ChildrenDrawInIndexOrderAboveTheirParentsOwnDrawing) {
    auto stage = make<Stage>();
    auto parent = stage->addChild(rectSprite(0, 0, 200, 100, kBlue));
    parent->addChild(rectSprite(10, 10, 50, 50, kRed));
    parent->addChild(rectSprite(30, 30, 50, 50, kGreen));
    Renderer renderer;
    renderer.render(*stage);
    const BitmapData& frame = renderer.frame();
    EXPECT_TRUE(near(frame.pixel(5, 5), kBlue));
    EXPECT_TRUE(near(frame.pixel(15, 15), kRed));
    EXPECT_TRUE(near(frame.pixel(40, 40), kGreen));  // the later child is on top

    // Moves green to index 0, which pushes red to index 1 and so on top. The second render uses
    // the same renderer, so a mere change of order must reach the next frame.
    parent->setChildIndex(parent->childAt(1), 0);
    renderer.render(*stage);
    EXPECT_TRUE(near(renderer.frame().pixel(40, 40), kRed));
}

// A red 40 × 40 square at (100, 100) inside a holder sprite on the stage; each
// case changes something and probes pixels.
struct Probe {
    // Frame coordinates in whole pixels, counted from the top left.
    int x, y;
    std::uint32_t rgb;
    // The largest difference accepted. The default of 2 leaves room for rounding where colours are
    // blended; cases with untouched colours pass 0 and demand an exact match.
    int tolerance = 2;
};
struct EffectCase {
    std::string name;
    // Runs after the square is placed and before the one render of the case. It may move or redraw
    // what it is given, so the probes must be worked out from the state it leaves.
    std::function<void(Stage&, Sprite& holder, Sprite& square)> setup;
    std::vector<Probe> probes;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show a parameter
// by its name; otherwise it would print the raw bytes of the struct.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class EffectsOnASquare : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectsOnASquare, DrawWhereExpected) {
    const EffectCase& c = GetParam();
    auto stage = make<Stage>();
    auto holder = stage->addChild(make<Sprite>());
    auto square = holder->addChild(rectSprite(0, 0, 40, 40, kRed));
    square->setPosition(100, 100);
    c.setup(*stage, *holder, *square);
    Renderer renderer;
    renderer.render(*stage);
    const BitmapData& frame = renderer.frame();
    for (const Probe& p : c.probes) {
        const std::uint32_t got = frame.pixel(p.x, p.y);
        // The coordinates are streamed before std::hex and so stay decimal, while both colours
        // after it are printed in hexadecimal.
        EXPECT_TRUE(near(got, p.rgb, p.tolerance))
            << "at " << p.x << "," << p.y << " got " << std::hex << got << " wanted " << p.rgb;
    }
}

// Red at this opacity over white. The red channel stays 255 in both colours, while green and blue
// keep the white's share, rounded to nearest: 0.5 gives 128, so 0xFF8080, and 0.25 gives 191, so
// 0xFFBFBF. The opacity must lie within 0 to 1.
std::uint32_t redAt(double alpha) {
    const auto other = static_cast<std::uint32_t>(255 * (1 - alpha) + 0.5);
    return 0xFF0000 | (other << 8) | other;
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, EffectsOnASquare,
    ::testing::Values(
        EffectCase{"AsIs", [](Stage&, Sprite&, Sprite&) {}, {{120, 120, kRed, 0}, {99, 120, kWhite, 0}, {140, 120, kWhite, 0}}},
        EffectCase{"AlphaHalvesTheColour", [](Stage&, Sprite&, Sprite& s) { s.setAlpha(0.5); }, {{120, 120, redAt(0.5)}}},
        EffectCase{"AlphaMultipliesDownTheTree",
                   [](Stage&, Sprite& h, Sprite& s) {
                       // Opacities multiply on the way down: 0.5 × 0.5 leaves a quarter of the
                       // red.
                       h.setAlpha(0.5);
                       s.setAlpha(0.5);
                   },
                   {{120, 120, redAt(0.25)}}},
        EffectCase{"AFillsOwnAlphaCounts",
                   [](Stage&, Sprite&, Sprite& s) {
                       // The opaque square has to go first; a half-transparent red drawn over it
                       // would still look fully red.
                       s.graphics().clear();
                       s.graphics().beginFill(kRed, 0.5);
                       s.graphics().drawRect(0, 0, 40, 40);
                   },
                   {{120, 120, redAt(0.5)}}},
        EffectCase{"AHiddenChildDrawsNothing", [](Stage&, Sprite&, Sprite& s) { s.setVisible(false); },
                   {{120, 120, kWhite, 0}}},
        EffectCase{"AHiddenParentHidesItsSubtree", [](Stage&, Sprite& h, Sprite&) { h.setVisible(false); },
                   {{120, 120, kWhite, 0}}},
        EffectCase{"AClipRectangleCutsInTheContainersCoordinates",
                   [](Stage&, Sprite& h, Sprite&) {
                       // The clip moves along with the holder: its right edge at 110 lands at x
                       // 115 on the stage. The square now starts at x 105, so 110 and 114 are red,
                       // while 116 and 140, still within the square, are cut away.
                       h.setPosition(5, 0);
                       h.setClipRect(Rect{0, 0, 110, 300});
                   },
                   {{110, 120, kRed, 0}, {114, 120, kRed, 0}, {116, 120, kWhite, 0}, {140, 120, kWhite, 0}}},
        EffectCase{"AMaskLimitsDrawingAtFullOpacityAndIsNotDrawnItself",
                   [](Stage& stage, Sprite&, Sprite& s) {
                       // Where the mask is (itself nearly transparent blue), the square shows fully.
                       auto mask = stage.addChild(rectSprite(100, 100, 20, 20, kBlue, 0.1));
                       s.setMask(mask);
                   },
                   {{110, 110, kRed, 0}, {130, 130, kWhite, 0}, {110, 130, kWhite, 0}}},
        EffectCase{"AMaskFollowsItsOwnPlaceOnTheStage",
                   [](Stage& stage, Sprite& h, Sprite& s) {
                       // The mask hangs on the stage and not under the holder, so its own position
                       // decides where it cuts. It covers 120 to 139 on both axes, the lower right
                       // quarter of the square, and (110, 110) falls outside it.
                       auto mask = stage.addChild(rectSprite(0, 0, 20, 20, kBlue));
                       mask->setPosition(120, 120);
                       h.setPosition(0, 0);
                       s.setMask(mask);
                   },
                   {{130, 130, kRed, 0}, {110, 110, kWhite, 0}}},
        EffectCase{"ARotationBy90DegreesTurnsClockwise",
                   [](Stage&, Sprite&, Sprite& s) {
                       s.graphics().clear();
                       s.graphics().beginFill(kRed);
                       // Unequal sides make the turn visible: unturned, the bar would be red at
                       // (120, 105), and turned the other way it would lie above y 100.
                       s.graphics().drawRect(0, 0, 40, 10);
                       s.setRotation(90);
                   },
                   // (0..40, 0..10) turned clockwise about (100, 100) covers x 90..100, y 100..140.
                   {{95, 120, kRed}, {95, 135, kRed}, {120, 105, kWhite}, {105, 120, kWhite}}},
        EffectCase{"AFractionalPositionDrawsAtTheNearestWholePixel",
                   [](Stage&, Sprite&, Sprite& s) { s.setPosition(100.4, 99.6); },
                   {{100, 100, kRed, 0}, {139, 139, kRed, 0}, {99, 120, kWhite, 0}, {140, 120, kWhite, 0},
                    {120, 99, kWhite, 0}}},
        EffectCase{"AScaleStretches", [](Stage&, Sprite&, Sprite& s) { s.setScaleX(2); },
                   {{175, 120, kRed, 0}, {181, 120, kWhite, 0}}},
        EffectCase{"AHalfTransparentContainerShowsOverlappingChildrenAsOneLayer",
                   [](Stage&, Sprite& h, Sprite&) {
                       // The two squares overlap from x 120 to 139. Fading each child separately
                       // would make the overlap redder, with an opacity of 0.75, so the probe at x
                       // 130 shows that the holder is faded as one picture.
                       auto second = h.addChild(rectSprite(0, 0, 40, 40, kRed));
                       second->setPosition(120, 100);
                       h.setAlpha(0.5);
                   },
                   {{110, 120, redAt(0.5)}, {130, 120, redAt(0.5)}, {150, 120, redAt(0.5)}}},
        EffectCase{"AGlowOutlinesTheContent",
                   [](Stage&, Sprite&, Sprite& s) {
                       // A narrow blur with a high strength asks for a hard black rim. The pixels
                       // right beside the square, at 99 and 140, must be fully black, those at 96
                       // and 145 must be untouched white, and the square itself stays red above
                       // its glow.
                       GlowFilter glow;
                       glow.colour = 0x000000;
                       glow.alpha = 1;
                       glow.blurX = glow.blurY = 2;
                       glow.strength = 17;
                       glow.quality = 1;
                       s.setFilters({glow});
                   },
                   {{120, 120, kRed, 0}, {99, 120, 0x000000, 0}, {140, 120, 0x000000, 0}, {120, 99, 0x000000, 0},
                    {96, 120, kWhite, 0}, {145, 120, kWhite, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(Renderer, StrokesHaveRoundCapsAndTheirWidth) {
    auto stage = make<Stage>();
    auto line = stage->addChild(make<Sprite>());
    // The stroke is centred on y 50 and so covers y 45 to 55, with caps of radius 5. Pixel (46,
    // 50) is within 5 of the end point at (50, 50), whereas (45, 45) is more than 6 away
    // diagonally.
    line->graphics().lineStyle(10, kRed);
    line->graphics().moveTo(50, 50);
    line->graphics().lineTo(150, 50);
    Renderer renderer;
    renderer.render(*stage);
    const BitmapData& frame = renderer.frame();
    EXPECT_TRUE(near(frame.pixel(100, 46), kRed));
    EXPECT_TRUE(near(frame.pixel(100, 53), kRed));
    EXPECT_TRUE(near(frame.pixel(100, 58), kWhite));
    EXPECT_TRUE(near(frame.pixel(46, 50), kRed));    // the round cap reaches past the end
    EXPECT_TRUE(near(frame.pixel(45, 45), kWhite));  // but not into the corner a square cap fills
}

// The count of pixels that are neither the fill nor the background.
int blendedPixels(const BitmapData& frame) {
    // Looks at the top left 200 × 200 pixels, so the frame must be at least that large and the
    // shape must lie in that part. With a tolerance of 0, the slightest mixture counts.
    int count = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (!near(frame.pixel(x, y), kRed, 0) && !near(frame.pixel(x, y), kWhite, 0)) ++count;
    return count;
}

TEST(Renderer, StageQualityPicksTheAntiAliasing) {
    struct Case {
        std::string quality;
        bool blended;
    };
    // The names come in upper and lower case, and both spellings have to be understood.
    for (const Case& c : {Case{"HIGH", true}, Case{"medium", true}, Case{"low", false}}) {
        auto stage = make<Stage>();
        stage->setQuality(c.quality);
        // Drawn around its own origin, the square turns about its centre and stays near (100,
        // 100). At 30 degrees its edges cut through pixels, which anti-aliasing must show as
        // mixtures of red and white; an upright square would have none.
        auto square = stage->addChild(rectSprite(-30, -30, 60, 60, kRed));
        square->setPosition(100, 100);
        square->setRotation(30);
        Renderer renderer;
        renderer.render(*stage);
        EXPECT_EQ(blendedPixels(renderer.frame()) > 0, c.blended) << c.quality;
    }
}

TEST(Renderer, ScaledBitmapsAreSmoothedOnlyWhenAsked) {
    struct Case {
        bool smoothing;
        std::string quality;
        bool grey;
    };
    // Smoothing needs both the bitmap's own flag and a quality above low; the last case sets the
    // flag and must still show hard edges.
    for (const Case& c : {Case{false, "HIGH", false}, Case{true, "HIGH", true}, Case{true, "LOW", false}}) {
        // One black pixel beside one white pixel, later stretched to 40 × 20, so a grey in between
        // can come from smoothing alone.
        auto data = make<BitmapData>(2, 1, false, 0xFF000000);
        data->setPixel(1, 0, 0xFFFFFFFF);
        auto stage = make<Stage>();
        stage->setQuality(c.quality);
        auto picture = stage->addChild(make<Bitmap>(data, c.smoothing));
        picture->setScaleX(20);
        picture->setScaleY(20);
        Renderer renderer;
        // On a green background, a column the bitmap fails to cover would count as neither black
        // nor white. The unsmoothed cases thereby also check that the picture fills its 40
        // columns.
        renderer.render(*stage, 0xFF00FF00);
        const BitmapData& frame = renderer.frame();
        int grey = 0;
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t p = frame.pixel(x, 10);
            if (!near(p, 0x000000, 0) && !near(p, 0xFFFFFF, 0)) ++grey;
        }
        EXPECT_EQ(grey > 0, c.grey) << "smoothing " << c.smoothing << " quality " << c.quality;
        // Close to the outer ends, away from the border between the two colours at x 20, even the
        // smoothed picture must stay nearly pure.
        EXPECT_TRUE(near(frame.pixel(2, 10), 0x000000, 8));
        EXPECT_TRUE(near(frame.pixel(37, 10), 0xFFFFFF, 8));
    }
}

TEST(Renderer, ABitmapChangedByCodeIsShownAfresh) {
    auto data = make<BitmapData>(10, 10, true, 0xFFFF0000);
    auto stage = make<Stage>();
    stage->addChild(make<Bitmap>(data));
    Renderer renderer;
    renderer.render(*stage);
    EXPECT_TRUE(near(renderer.frame().pixel(5, 5), kRed, 0));
    // The bitmap object in the tree stays the same and just its pixels change, so the renderer
    // must not show what it drew from them before. Alpha 0x80 leaves 127 of the white in red and
    // green, hence 0x7F7FFF. Had the old red remained beneath, green would be 0.
    data->fill(0x800000FF);  // half-transparent blue over white
    renderer.render(*stage);
    EXPECT_TRUE(near(renderer.frame().pixel(5, 5), 0x7F7FFF, 2));
}

TEST(Renderer, TheBackgroundFillsTheFrameAndARootOffTheStageDrawsInItsOwnPlace) {
    // This sprite has no parent, so its own position must be applied by the render itself: it
    // covers x 50 to 59 and y 60 to 69, and (45, 65) is plain background.
    auto root = rectSprite(0, 0, 10, 10, kRed);
    root->setPosition(50, 60);
    Renderer renderer(100, 80);
    renderer.render(*root, 0xFF0000FF);
    const BitmapData& frame = renderer.frame();
    EXPECT_EQ(frame.width(), 100);
    EXPECT_EQ(frame.height(), 80);
    EXPECT_TRUE(near(frame.pixel(0, 0), kBlue, 0));
    EXPECT_TRUE(near(frame.pixel(55, 65), kRed, 0));
    EXPECT_TRUE(near(frame.pixel(45, 65), kBlue, 0));
}

}  // namespace
}  // namespace rt

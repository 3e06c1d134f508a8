/*
 * Draws display objects into bitmaps in memory with drawInto and checks single pixels of the
 * result. Each test builds its own source and target, so no state is shared and their order does
 * not matter. After the source come a matrix, a clip in the target's pixels and the smoothing
 * flag. Plain fills are compared exactly, and only a half-transparent blend is given some
 * tolerance.
 */
#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/render/PixelChecks.h"

namespace rt {
namespace {

using test::near;
using test::rectSprite;

// Every pixel tells where it is: red = x, green = y.
std::shared_ptr<BitmapData> coordinates(int w, int h) {
    // The coordinates fit their channels only up to 256 a side. Pixel (10, 20) becomes 0xFF0A1400.
    auto data = make<BitmapData>(w, h, false, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data->setPixel(x, y,
                           0xFF000000u | (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8));
    return data;
}

TEST(DrawInto, CuttingABitmapShowsTheCutRegionAndTheRestKeepsTheFill) {
    // A 100 × 100 picture cut at (10, 20) by 50 × 50, as the game's cutting tool does.
    auto source = make<Bitmap>(coordinates(100, 100));
    const std::uint32_t fill = 0x80123456;  // half-transparent, so a lossy round trip would show
    auto target = make<BitmapData>(80, 80, true, fill);
    // The shift brings source (10, 20) to target (0, 0), so target (49, 49) shows source (59, 69),
    // 0xFF3B4500. The shifted picture would cover all 80 x 80 pixels; the clip alone keeps the
    // fill beyond 50.
    drawInto(*target, *source, Matrix::translation(-10, -20), Rect{0, 0, 50, 50}, true);

    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            const std::uint32_t expected = (x < 50 && y < 50) ? source->bitmapData()->pixel(x + 10, y + 20) : fill;
            ASSERT_EQ(target->pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(DrawInto, TheSourcesOwnPlaceAlphaAndVisibilityAreLeftAsideButItsChildrensApply) {
    auto source = make<Sprite>();
    // Any of the position, the low alpha or the invisibility would spoil the red pixel checked
    // below if it were applied; the position alone would move everything off the 20 x 20 target.
    source->setPosition(300, 200);
    source->setScaleX(3);
    source->setAlpha(0.2);
    source->setVisible(false);
    source->addChild(rectSprite(2, 2, 6, 6, 0xFF0000));
    auto hidden = source->addChild(rectSprite(10, 10, 5, 5, 0x0000FF));
    hidden->setVisible(false);
    auto faded = source->addChild(rectSprite(0, 0, 4, 4, 0x00FF00));
    faded->setPosition(12, 0);
    faded->setAlpha(0.5);

    auto target = make<BitmapData>(20, 20, false, 0xFFFFFFFF);
    drawInto(*target, *source);
    EXPECT_TRUE(near(target->pixel(5, 5), 0xFF0000, 0));
    EXPECT_TRUE(near(target->pixel(12, 12), 0xFFFFFF, 0));
    // Half green over white leaves red and blue near 128, hence 0x80FF80 with room for rounding.
    EXPECT_TRUE(near(target->pixel(13, 1), 0x80FF80, 2));
    EXPECT_EQ(test::alphaOf(target->pixel(0, 0)), 255);
}

TEST(DrawInto, TheMatrixScalesAndSmoothingBlendsScaledBitmaps) {
    auto data = make<BitmapData>(2, 1, false, 0xFF000000);
    data->setPixel(1, 0, 0xFFFFFFFF);
    auto source = make<Sprite>();
    source->addChild(make<Bitmap>(data));
    for (bool smoothing : {false, true}) {
        auto target = make<BitmapData>(40, 20, false, 0xFF00FF00);
        drawInto(*target, *source, Matrix{20, 0, 0, 20, 0, 0}, std::nullopt, smoothing);
        int grey = 0;
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t p = target->pixel(x, 10);
            // Two pixels scaled by 20 fill the 40 x 20 target exactly, so no green may remain, not
            // even in the outermost columns.
            EXPECT_FALSE(near(p, 0x00FF00, 0)) << x;
            // Without smoothing each column is pure black or white; blending adds greys between
            // them.
            if (!near(p, 0, 0) && !near(p, 0xFFFFFF, 0)) ++grey;
        }
        EXPECT_EQ(grey > 0, smoothing);
    }
}

TEST(DrawInto, FiltersAndMasksOfTheSubtreeApply) {
    auto source = make<Sprite>();
    auto square = source->addChild(rectSprite(10, 10, 10, 10, 0xFF0000));
    GlowFilter glow;
    glow.colour = 0x0000FF;
    glow.blurX = glow.blurY = 2;
    // Strong enough to make the glow solid blue one pixel outside the square, at x = 9, so it can
    // be compared exactly.
    glow.strength = 17;
    square->setFilters({glow});
    auto masked = source->addChild(rectSprite(30, 10, 10, 10, 0x00FF00));
    // The mask covers x 30 to 34, so 32 stays green and 37 is cut away. Its own black fill must
    // not show, though it was added last.
    auto mask = source->addChild(rectSprite(30, 10, 5, 10, 0));
    masked->setMask(mask);

    auto target = make<BitmapData>(50, 30, false, 0xFFFFFFFF);
    drawInto(*target, *source);
    EXPECT_TRUE(near(target->pixel(15, 15), 0xFF0000, 0));
    EXPECT_TRUE(near(target->pixel(9, 15), 0x0000FF, 0));
    EXPECT_TRUE(near(target->pixel(32, 15), 0x00FF00, 0));
    EXPECT_TRUE(near(target->pixel(37, 15), 0xFFFFFF, 0));
}

TEST(DrawInto, AnEmptyTargetOrClipDrawsNothing) {
    auto source = rectSprite(0, 0, 10, 10, 0xFF0000);
    auto empty = make<BitmapData>(0, 0);
    drawInto(*empty, *source);
    EXPECT_TRUE(empty->isEmpty());
    auto target = make<BitmapData>(10, 10, true, 0x11223344);
    // A clip of no width is empty whatever its height, so the fill stays as it was, alpha
    // included.
    drawInto(*target, *source, {}, Rect{0, 0, 0, 5});
    EXPECT_EQ(target->pixel(5, 5), 0x11223344u);
}

}  // namespace
}  // namespace rt

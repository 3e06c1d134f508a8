// Drawing by code, drawings, bitmaps and their hit areas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "tests/runtime/display/DisplayDoubles.h"

using namespace rt;

// Draws fills, lines, a composed shape and bitmaps, then asks them about single points, bounds and
// pixels. The points sit close to the edges, so that a wrong half width, closing edge or rectangle
// limit changes an answer. Vector drawings are tested first on a bare Graphics and then through a
// Shape, where a given drawing and one made by code must add up. The pixel store is tested alone
// before a Bitmap is put over it.
TEST(GraphicsHits, FillsAndLinesCatchThePointerAtAnyOpacity) {
    struct Case {
        const char* what;
        Point at;
        bool hit;
    };
    Graphics g;
    g.beginFill(0xFFFFFF, 0);  // a transparent hit area
    g.drawRect(0, 0, 10, 10);
    g.endFill();
    // The stroke is 5 wide and so reaches 2.5 to each side: y = 2 is caught and y = 3 is not. The
    // round cap adds the same 2.5 beyond the end at x = 200, which takes in x = 202.
    g.lineStyle(5, 0xFF0000);  // a drawn line
    g.moveTo(100, 0);
    g.lineTo(200, 0);
    const Case cases[] = {
        {"inside the transparent fill", {5, 5}, true},
        {"outside every shape", {50, 50}, false},
        {"on the line", {150, 2}, true},
        {"beyond the line's half width", {150, 3}, false},
        {"at the round cap", {202, 0}, true},
        {"inside the box of both, off them", {50, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(g.hits(c.at), c.hit) << c.what;
}

TEST(GraphicsHits, AnEmptyDrawingCatchesNothing) {
    Graphics g;
    EXPECT_FALSE(g.hits({0, 0}));
    EXPECT_EQ(g.bounds(), std::nullopt);
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    g.clear();
    EXPECT_FALSE(g.hits({5, 5}));
    EXPECT_TRUE(g.isEmpty());
    g.moveTo(3, 3);  // a pen move draws nothing
    EXPECT_FALSE(g.hits({3, 3}));
}

TEST(GraphicsHits, OverlappingOutlinesOfOneFillLeaveAHole) {
    Graphics g;
    g.beginFill(0x000000);
    g.drawRect(0, 0, 30, 30);
    // No new beginFill comes between, so both outlines belong to one fill. (15, 15) lies within
    // both and counts as outside; (5, 5) lies within the outer one alone.
    g.drawRect(10, 10, 10, 10);
    g.endFill();
    EXPECT_TRUE(g.hits({5, 5}));
    EXPECT_FALSE(g.hits({15, 15}));
}

TEST(GraphicsItems, KeepAFillBeneathTheLinesDrawnWithIt) {
    Graphics g;
    g.lineStyle(2, 0x222222);
    g.beginFill(0x333333, 0.5);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    g.lineTo(10, 10);
    g.endFill();
    // The fill must be the first item although the line style was set before it; the order of the
    // items is what puts the fill beneath its outline.
    const auto& items = g.items();
    ASSERT_EQ(items.size(), 2u);
    const auto& fill = std::get<gfx::Fill>(items[0]);
    EXPECT_EQ(fill.outlines.size(), 1u);
    EXPECT_DOUBLE_EQ(fill.alpha, 0.5);
    const auto& line = std::get<gfx::Stroke>(items[1]);
    EXPECT_EQ(line.points.size(), 3u);
    // The pen never went back to (0, 0), so the fill itself has to close the outline. The stroke
    // reaches only 1 from its path, too little to catch this point instead.
    EXPECT_TRUE(g.hits({8, 3}));  // inside the closed triangle
}

TEST(ShapeContent, ADrawingAndTheCodesDrawingBothCount) {
    auto shape = make<Shape>(rt::test::box(10, 10));
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(20, 0, 5, 5);
    EXPECT_TRUE(shape->hitsOwnContent({5, 5}));
    EXPECT_TRUE(shape->hitsOwnContent({22, 2}));
    EXPECT_FALSE(shape->hitsOwnContent({15, 5}));
    // The bounds span the box (0 to 10) and the rectangle (20 to 25) with the gap between them,
    // yet x = 15 in that gap is no hit.
    EXPECT_EQ(shape->localBounds(), (Rect{0, 0, 25, 10}));
}

TEST(BitmapDataSize, IsTruncatedAndNothingAboveZeroIsEmpty) {
    struct Case {
        double w, h;
        int width, height;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each side loses its fraction, and one side below 1 makes both zero: 0.99 x 50 gives 0 x 0,
    // not 0 x 50. NaN ends the same way.
    const Case cases[] = {
        {100, 100, 100, 100}, {10.9, 5.2, 10, 5}, {1, 1, 1, 1},  {0.99, 50, 0, 0},
        {0, 5, 0, 0},         {-3, 4, 0, 0},      {7, -1, 0, 0}, {nan, 3, 0, 0},
    };
    for (const auto& c : cases) {
        auto data = make<BitmapData>(c.w, c.h);
        EXPECT_EQ(data->width(), c.width) << c.w << " x " << c.h;
        EXPECT_EQ(data->height(), c.height) << c.w << " x " << c.h;
        EXPECT_EQ(data->pixels().size(), static_cast<std::size_t>(c.width * c.height));
    }
}

TEST(BitmapDataPixels, ReadWriteCopyAndOpacity) {
    auto data = make<BitmapData>(4, 3, true, 0x00000000);
    data->setPixel(1, 2, 0x80FF0000);
    data->setPixel(9, 9, 0xFFFFFFFF);  // outside: nothing
    EXPECT_EQ(data->pixel(1, 2), 0x80FF0000u);
    EXPECT_EQ(data->pixel(-1, 0), 0u);
    EXPECT_EQ(data->row(2)[1], 0x80FF0000u);

    auto copy = data->copy();
    data->fill(0xFF00FF00);
    EXPECT_EQ(copy->pixel(1, 2), 0x80FF0000u);
    EXPECT_EQ(data->pixel(1, 2), 0xFF00FF00u);

    auto opaque = make<BitmapData>(2, 2, false, 0x00123456);
    // Without transparency the alpha byte is forced to FF, both for the initial colour here and
    // for the later write.
    EXPECT_EQ(opaque->pixel(0, 0), 0xFF123456u);
    opaque->setPixel(0, 0, 0x00ABCDEF);
    EXPECT_EQ(opaque->pixel(0, 0), 0xFFABCDEFu);
}

TEST(BitmapContent, IsHitOverItsRectangleAndKeepsItsPixelsAlive) {
    std::shared_ptr<Bitmap> picture;
    {
        auto data = make<BitmapData>(50, 20);
        picture = make<Bitmap>(data, true);
    }
    EXPECT_TRUE(picture->hitsOwnContent({49, 19}));
    // The right edge is exclusive: a width of 50 covers x from 0 up to, but not including, 50.
    EXPECT_FALSE(picture->hitsOwnContent({50, 5}));
    EXPECT_EQ(picture->localBounds(), (Rect{0, 0, 50, 20}));
    EXPECT_TRUE(picture->smoothing());
    EXPECT_EQ(picture->asInteractive(), nullptr);
}

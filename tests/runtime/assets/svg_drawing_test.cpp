#include <gtest/gtest.h>

#include <cairo.h>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/core/Error.h"

namespace rt {
namespace {

// A disc of radius 40 around (50, 50) in a 100 × 100 document.
const char* kDisc =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<circle cx='50' cy='50' r='40' fill='#e0a030'/></svg>";

TEST(SvgDrawing, ADiscIsHitOnItsShapeAndNotInTheEmptyCornersOfItsBox) {
    auto disc = SvgDrawing::fromSvg("disc", kDisc);
    EXPECT_EQ(disc->id(), "disc");
    const Rect b = disc->bounds();
    EXPECT_NEAR(b.x, 10, 0.5);
    EXPECT_NEAR(b.y, 10, 0.5);
    EXPECT_NEAR(b.width, 80, 0.5);
    EXPECT_NEAR(b.height, 80, 0.5);

    EXPECT_TRUE(disc->hits({50, 50}));
    EXPECT_TRUE(disc->hits({15, 50}));
    EXPECT_TRUE(disc->hits({50, 87}));
    for (Point corner : {Point{12, 12}, Point{88, 12}, Point{12, 88}, Point{88, 88}}) {
        EXPECT_TRUE(b.contains(corner));
        EXPECT_FALSE(disc->hits(corner)) << corner.x << "," << corner.y;
    }
    EXPECT_FALSE(disc->hits({-5, 50}));
    EXPECT_FALSE(disc->hits({500, 500}));
}

TEST(SvgDrawing, AFillOfZeroOpacityIsAHitAreaThatDrawsNothing) {
    auto button = SvgDrawing::fromSnippet(
        "hitOnly",
        "<rect x='0' y='0' width='60' height='30' fill='#fff' fill-opacity='0'/>"
        "<rect x='70' y='0' width='20' height='30' style='fill:#00f;opacity:0'/>"
        "<rect x='100' y='0' width='20' height='30' fill='transparent'/>"
        "<style>.ghost{fill:#fff;opacity:0}</style><rect class='ghost' x='130' y='0' width='20' height='30'/>");
    EXPECT_TRUE(button->hits({30, 15}));
    EXPECT_TRUE(button->hits({80, 15}));
    EXPECT_TRUE(button->hits({110, 15}));
    EXPECT_TRUE(button->hits({140, 15}));
    EXPECT_FALSE(button->hits({65, 15}));
    EXPECT_NEAR(button->bounds().width, 150, 0.5);

    // Nothing shows where it is drawn.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 40);
    cairo_t* cr = cairo_create(surface);
    button->render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                             15 * cairo_image_surface_get_stride(surface));
    EXPECT_EQ(row[30] >> 24, 0u);
    EXPECT_EQ(row[80] >> 24, 0u);
    EXPECT_EQ(row[140] >> 24, 0u);
    cairo_surface_destroy(surface);
}

TEST(SvgDrawing, ArtLeftOfAndAboveTheOriginIsDrawnAndHitWhereItIs) {
    // A viewBox whose user units differ from the document's pixel size: user units count.
    auto centred = SvgDrawing::fromSvg(
        "centred",
        "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400' viewBox='-50 -50 100 100'>"
        "<rect x='-40' y='-20' width='30' height='10' fill='#c00'/></svg>");
    const Rect b = centred->bounds();
    EXPECT_DOUBLE_EQ(b.x, -40);
    EXPECT_DOUBLE_EQ(b.y, -20);
    EXPECT_DOUBLE_EQ(b.width, 30);
    EXPECT_DOUBLE_EQ(b.height, 10);
    EXPECT_TRUE(centred->hits({-39.5, -19.5}));
    EXPECT_TRUE(centred->hits({-10.5, -10.5}));
    EXPECT_FALSE(centred->hits({-9.5, -15}));
    EXPECT_FALSE(centred->hits({5, 5}));

    // Rendered under a translation, the rectangle lands at its own coordinates.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 50, 50);
    centred->render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        return row[x] >> 24;
    };
    EXPECT_EQ(alphaAt(50 - 30, 50 - 15), 255u);
    EXPECT_EQ(alphaAt(50 + 5, 50 + 5), 0u);
    cairo_surface_destroy(surface);
}

TEST(SvgDrawing, TextThatIsNotSvgIsRefusedNamingTheDrawing) {
    for (const char* text : {"<svg xmlns='http://www.w3.org/2000/svg'><rect", "hello", "<html/>"}) {
        try {
            (void)SvgDrawing::fromSvg("broken_leaf", text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("broken_leaf"), std::string::npos) << e.what();
        }
    }
}

TEST(SvgDrawing, AnEmptyDrawingHasNoExtentAndCatchesNothing) {
    auto empty = SvgDrawing::fromSnippet("empty", "");
    EXPECT_TRUE(empty->bounds().isEmpty());
    EXPECT_FALSE(empty->hits({0, 0}));
}

}  // namespace
}  // namespace rt

/*
 * Draws shapes made from small SVG snippets through the renderer and checks single pixels of the
 * finished frame. The parameterised test takes place, scale, rotation and alpha from a case and
 * renders one stage three times. The two tests after it combine a drawing with graphics drawn in
 * code and use a drawing as a mask.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/render/PixelChecks.h"

namespace rt {
namespace {

using test::near;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00FF00;

// A 20 × 10 green bar at the drawing's origin.
std::shared_ptr<SvgDrawing> bar() {
    return SvgDrawing::fromSnippet("bar", "<rect x='0' y='0' width='20' height='10' fill='#00ff00'/>");
}

struct Probe {
    int x, y;
    std::uint32_t rgb;
};
struct DrawingCase {
    // Used as the test's name suffix, so it must be unique in the suite and made of letters and
    // digits.
    std::string name;
    double x, y, scaleX, scaleY, rotation, alpha;
    std::vector<Probe> probes;
};

void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

class ADrawing : public ::testing::TestWithParam<DrawingCase> {};

// Each case is drawn three times: directly, then (from the second sighting
// on) from the cached picture; every frame must look the same.
TEST_P(ADrawing, DrawsWhereItsShapeIsInEveryFrame) {
    const DrawingCase& c = GetParam();
    auto stage = make<Stage>();
    auto shape = stage->addChild(make<Shape>(bar()));
    shape->setPosition(c.x, c.y);
    shape->setScaleX(c.scaleX);
    shape->setScaleY(c.scaleY);
    shape->setRotation(c.rotation);
    shape->setAlpha(c.alpha);
    // One renderer has to serve all three frames; a new one per frame would have nothing kept from
    // the frame before.
    Renderer renderer;
    std::vector<std::uint32_t> first;
    for (int frame = 0; frame < 3; ++frame) {
        renderer.render(*stage);
        const BitmapData& image = renderer.frame();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(image.pixel(p.x, p.y), p.rgb, 3))
                << "frame " << frame << " at " << p.x << "," << p.y << ": " << std::hex << image.pixel(p.x, p.y);
        // Later frames must equal frame 0 exactly, which also catches changes away from the probed
        // pixels.
        if (frame == 0) first = image.pixels();
        else EXPECT_EQ(image.pixels(), first) << "frame " << frame;
    }
}

// Probes sit close to the expected edges. Flipped: scale -1 about x = 100 moves the bar to
// 80..100, so 81 is green and 102 white. Rotated: 90 degrees lays it over x 90..100, y 50..70, so
// (105,55), inside the unrotated bar, is white. At (100.4, 49.6) the bar is expected on whole
// pixels from (100,50).
INSTANTIATE_TEST_SUITE_P(
    Renderer, ADrawing,
    ::testing::Values(
        DrawingCase{"AtItsPlace",
                    100,
                    50,
                    1,
                    1,
                    0,
                    1,
                    {{100, 50, kGreen}, {119, 59, kGreen}, {121, 55, kWhite}, {99, 55, kWhite}}},
        DrawingCase{
            "AtAFractionalPlace", 100.4, 49.6, 1, 1, 0, 1, {{100, 50, kGreen}, {119, 59, kGreen}, {120, 55, kWhite}}},
        DrawingCase{"Scaled", 100, 50, 2, 3, 0, 1, {{139, 79, kGreen}, {141, 70, kWhite}, {120, 81, kWhite}}},
        DrawingCase{
            "Flipped", 100, 50, -1, 1, 0, 1, {{81, 55, kGreen}, {99, 55, kGreen}, {102, 55, kWhite}, {78, 55, kWhite}}},
        DrawingCase{"Rotated", 100, 50, 1, 1, 90, 1, {{95, 65, kGreen}, {105, 55, kWhite}}},
        DrawingCase{"HalfTransparent", 100, 50, 1, 1, 0, 0.5, {{110, 55, 0x80FF80}}}),
    [](const auto& info) { return info.param.name; });

// The bar covers x 0..20 and the red rectangle 10..30, so only the probe at x = 15 lies in both
// and decides the order.
TEST(Renderer, ADrawingAndTheCodesDrawingOfOneShapeStackTheCodesOnTop) {
    auto stage = make<Stage>();
    auto shape = stage->addChild(make<Shape>(bar()));
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(10, 0, 20, 10);
    Renderer renderer;
    renderer.render(*stage);
    EXPECT_TRUE(near(renderer.frame().pixel(5, 5), kGreen));
    EXPECT_TRUE(near(renderer.frame().pixel(15, 5), 0xFF0000));
    EXPECT_TRUE(near(renderer.frame().pixel(25, 5), 0xFF0000));
}

// The blue fill must not show: the mask lends only its outline. (15,15) is about 49 from the
// centre, beyond the radius of 40.
TEST(Renderer, ADrawingAsAMaskLimitsByItsShape) {
    auto stage = make<Stage>();
    auto square = stage->addChild(test::rectSprite(0, 0, 100, 100, 0xFF0000));
    auto disc =
        stage->addChild(make<Shape>(SvgDrawing::fromSnippet("disc", "<circle cx='50' cy='50' r='40' fill='#00f'/>")));
    square->setMask(disc);
    Renderer renderer;
    renderer.render(*stage);
    EXPECT_TRUE(near(renderer.frame().pixel(50, 50), 0xFF0000, 0));
    EXPECT_TRUE(near(renderer.frame().pixel(15, 15), kWhite, 0));  // inside the disc's box, outside the disc
    EXPECT_TRUE(near(renderer.frame().pixel(95, 50), kWhite, 0));
}

}  // namespace
}  // namespace rt

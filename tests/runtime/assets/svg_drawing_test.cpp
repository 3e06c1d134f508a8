#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/core/Error.h"

namespace rt {
namespace {

// Tests two drawings at every point of a grid over the area and 2 units
// around it, the first drawing first at each point; reports the first points
// where they differ.
struct GridAnswers {
    int hits = 0, misses = 0, differ = 0;  // hits and misses: the first drawing's
};
GridAnswers compareOnGrid(const SvgDrawing& first, const SvgDrawing& second, const Rect& area, double step) {
    GridAnswers out;
    for (double y = area.top() - 2; y < area.bottom() + 2; y += step) {
        for (double x = area.left() - 2; x < area.right() + 2; x += step) {
            const bool h = first.hits({x, y});
            (h ? out.hits : out.misses)++;
            if (h != second.hits({x, y}) && ++out.differ <= 5) ADD_FAILURE() << "differs at " << x << "," << y;
        }
    }
    return out;
}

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

// The alpha of each pixel of a 100 × 100 picture of the drawing, its origin at
// the picture's middle: alpha[y][x].
std::vector<std::vector<unsigned>> alphasCentred(const SvgDrawing& drawing) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 50, 50);
    drawing.render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<std::vector<unsigned>> alphas(100, std::vector<unsigned>(100));
    for (int y = 0; y < 100; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < 100; ++x) alphas[y][x] = row[x] >> 24;
    }
    cairo_surface_destroy(surface);
    return alphas;
}

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
    EXPECT_DOUBLE_EQ(got.width, want.width);
    EXPECT_DOUBLE_EQ(got.height, want.height);
}

TEST(SvgDrawing, ArtLeftOfAndAboveTheOriginIsDrawnAndHitWhereItIs) {
    // A viewBox whose user units differ from the document's pixel size: user units count.
    auto centred = SvgDrawing::fromSvg(
        "centred",
        "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400' viewBox='-50 -50 100 100'>"
        "<rect x='-40' y='-20' width='30' height='10' fill='#c00'/></svg>");
    expectRect(centred->bounds(), {-40, -20, 30, 10});
    EXPECT_TRUE(centred->hits({-39.5, -19.5}));
    EXPECT_TRUE(centred->hits({-10.5, -10.5}));
    EXPECT_FALSE(centred->hits({-9.5, -15}));
    EXPECT_FALSE(centred->hits({5, 5}));

    // Rendered under a translation, the rectangle lands at its own coordinates.
    const auto alphas = alphasCentred(*centred);
    EXPECT_EQ(alphas[50 - 15][50 - 30], 255u);
    EXPECT_EQ(alphas[50 + 5][50 + 5], 0u);
}

// Whatever size the root says, a viewBox's user units are the drawing's units,
// on the stage and in its copy for another thread.
TEST(SvgDrawing, AViewBoxMapsUserUnitsOneToOneWhateverTheRootsSize) {
    for (const char* size :
         {"", "width='100' height='100'", "width='400' height='400'", "width='50%'", "width='100px' height='2in'"}) {
        SCOPED_TRACE(size);
        auto drawing =
            SvgDrawing::fromSvg("sized", std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + size +
                                             " viewBox='-50 -50 100 100'>"
                                             "<rect x='-40' y='-20' width='30' height='10' fill='#c00'/></svg>");
        expectRect(drawing->bounds(), {-40, -20, 30, 10});
        EXPECT_TRUE(drawing->hits({-39.5, -19.5}));
        EXPECT_FALSE(drawing->hits({-9.5, -15}));
        for (const std::shared_ptr<const SvgDrawing>& shown :
             std::vector<std::shared_ptr<const SvgDrawing>>{drawing, drawing->copyForThread()}) {
            const auto alphas = alphasCentred(*shown);
            EXPECT_EQ(alphas[50 - 19][50 - 39], 255u);
            EXPECT_EQ(alphas[50 - 11][50 - 11], 255u);
            EXPECT_EQ(alphas[50 - 15][50 - 9], 0u);
            EXPECT_EQ(alphas[50 + 5][50 + 5], 0u);
        }
    }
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

// The mask made band by band answers every point as the mask made whole does:
// holes, thin and dashed strokes, text, gradients and patterns, art left of the
// origin, a zero-opacity hit area and a drawing large enough for coarse cells,
// tested on a fine grid that crosses many band edges.
TEST(SvgDrawing, AMaskMadeBandByBandAnswersAsTheWholeMask) {
    struct Case {
        const char* name;
        std::string svg;
        double step;
    };
    const std::string ns = "<svg xmlns='http://www.w3.org/2000/svg' ";
    const std::vector<Case> cases = {
        {"ring with a hole",
         ns + "viewBox='0 0 120 90'><path fill-rule='evenodd' fill='#a52'"
              " d='M5 5h110v80H5z M30 20h60v50H30z'/><circle cx='60' cy='45' r='9' fill='#fff'/></svg>",
         0.37},
        {"strokes",
         ns + "viewBox='0 0 150 100'><path d='M3 90 C40 -20 100 140 147 8' fill='none' stroke='#222'"
              " stroke-width='1.3'/><line x1='10' y1='50' x2='140' y2='52' stroke='#08f' stroke-width='3'"
              " stroke-dasharray='7 4'/></svg>",
         0.29},
        {"text",
         ns + "viewBox='0 0 200 60'><text x='4' y='42' font-size='34' font-family='sans-serif'"
              " fill='#335'>Donut 42!</text></svg>",
         0.31},
        {"gradient and pattern",
         ns + "viewBox='0 0 160 120'><defs><linearGradient id='g'><stop offset='0' stop-color='#f00'"
              " stop-opacity='0.2'/><stop offset='1' stop-color='#00f'/></linearGradient>"
              "<pattern id='p' width='9' height='9' patternUnits='userSpaceOnUse'>"
              "<circle cx='4' cy='4' r='3' fill='#0a0'/></pattern></defs>"
              "<rect x='2' y='2' width='70' height='110' fill='url(#g)'/>"
              "<rect x='80' y='6' width='75' height='100' fill='url(#p)' opacity='0.5'/></svg>",
         0.41},
        {"left of the origin, hit-only area",
         ns + "viewBox='-50 -30 100 60'><ellipse cx='-10' cy='0' rx='38' ry='25' fill='#fc0'/>"
              "<rect x='20' y='-25' width='25' height='50' fill='#fff' fill-opacity='0'/></svg>",
         0.23},
        {"coarse cells",
         ns + "viewBox='0 0 2100 2100'><circle cx='1050' cy='1050' r='1000' fill='none' stroke='#000'"
              " stroke-width='9'/><rect x='300' y='300' width='500' height='3' fill='#000'/></svg>",
         3.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto whole = SvgDrawing::fromSvg("whole", c.svg);
        auto tiled = SvgDrawing::fromSvg("tiled", c.svg);
        whole->setHitTileCells(0);
        tiled->setHitTileCells(8);
        const GridAnswers grid = compareOnGrid(*whole, *tiled, whole->hitBounds(), c.step);
        EXPECT_EQ(grid.differ, 0);
        EXPECT_GT(grid.hits, 0);
        EXPECT_GT(grid.misses, 0);
        EXPECT_GT(tiled->hitTilesMade(), 2u);
        EXPECT_EQ(whole->hitTilesMade(), 1u);
    }
}

// A test on a stage-sized drawing makes only the band under the point.
TEST(SvgDrawing, AHitTestOnALargeDrawingMakesOnlyTheBandUnderThePoint) {
    auto backdrop = SvgDrawing::fromSnippet("backdrop", "<path d='M0 0H660V480H0Z' fill='#8cf'/>");
    EXPECT_TRUE(backdrop->hits({330, 240}));
    EXPECT_TRUE(backdrop->hits({331, 241}));
    EXPECT_EQ(backdrop->hitTilesMade(), 1u);
    EXPECT_TRUE(backdrop->hits({5, 470}));
    EXPECT_EQ(backdrop->hitTilesMade(), 2u);
}

// Cells inside a plain opaque rectangle, circle or ellipse on the document's
// root are answered without a band, and every point answers as the mask does;
// shapes that a style sheet, a clip, a pattern, a see-through stop or a group
// may thin, hide or move are left to the bands, and so are rounded corners,
// the rim of a curve and what lies outside the viewport.
TEST(SvgDrawing, PointsInsidePlainOpaqueShapesAnswerAsTheMaskWithoutABand) {
    struct Case {
        const char* name;
        std::string svg;
        bool answeredWithoutBand;  // at the rectangle's middle
    };
    const std::string ns = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 90'>";
    const std::string grad =
        "<defs><linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#9fd8ff'/>"
        "<stop offset='1' stop-color='#fff2f7'/></linearGradient></defs>";
    const std::string others = "<circle cx='30' cy='20' r='9' fill='#fff'/><path d='M0 88 L120 60' stroke='#000'/>";
    const std::vector<Case> cases = {
        {"colour", ns + "<rect x='10.5' y='5' width='80' height='70' fill='#c84'/>" + others + "</svg>", true},
        {"gradient, half over the edge",
         ns + grad + "<rect x='-40' y='20' width='100' height='120' fill='url(#g)'/>" + others + "</svg>", true},
        {"hidden by a style sheet",
         ns + "<style>rect{display:none}</style><rect width='120' height='90' fill='#c84'/>" + others + "</svg>",
         false},
        {"clipped",
         ns + "<clipPath id='c'><circle cx='60' cy='45' r='10'/></clipPath>"
              "<rect width='120' height='90' fill='#c84' clip-path='url(#c)'/></svg>",
         false},
        {"pattern",
         ns + "<pattern id='p' width='9' height='9' patternUnits='userSpaceOnUse'><circle cx='4' cy='4' r='2'/>"
              "</pattern><rect width='120' height='90' fill='url(#p)'/></svg>",
         false},
        {"see-through stop",
         ns + "<linearGradient id='g'><stop offset='0' stop-color='transparent'/><stop offset='1'"
              " stop-color='#f00'/></linearGradient><rect width='120' height='90' fill='url(#g)'/></svg>",
         false},
        {"rounded", ns + "<rect x='10' y='6' width='100' height='78' rx='30' fill='#c84'/></svg>", true},
        {"rounded, one radius", ns + "<rect x='10' y='6' width='100' height='78' ry='44' fill='#c84'/></svg>", true},
        {"rounded, radii too large for it",
         ns + "<rect x='10' y='6' width='100' height='78' rx='90' ry='20' fill='#c84'/></svg>", true},
        {"no fill", ns + "<rect width='120' height='90' fill='none' stroke='#000'/></svg>", false},
        {"zero opacity", ns + "<rect x='20' y='20' width='60' height='40' fill='#c84' opacity='0'/></svg>", true},
        {"round button",
         "<svg xmlns='http://www.w3.org/2000/svg'><circle r='26' fill='#b07a45'/><circle r='22' fill='#f7941d'"
         " stroke='#6b3d16' stroke-width='2'/><path d='M-8,-4 L0,-12 L8,-4 Z' fill='#fff' fill-opacity='0.4'/></svg>",
         true},
        {"ellipse", ns + "<ellipse cx='60' cy='45' rx='50' ry='12' fill='url(#g)'/>" + grad + "</svg>", true},
        {"tiny circle", ns + "<circle cx='5' cy='5' r='0.6'/></svg>", false},
        {"circle in a moved group",
         ns + "<g transform='translate(30,0)'><circle cx='60' cy='45' r='20' fill='#c84'/></g></svg>", false},
        {"bare shapes",
         "<svg xmlns='http://www.w3.org/2000/svg'><rect width='160' height='130' fill='#8b5a2b'/>"
         "<path d='M0,20 Q40,8 80,22 T160,18' stroke='#7a4b20' stroke-width='3' fill='none'/></svg>",
         true},
        {"sized without a viewBox",
         "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='40'><rect width='160' height='130'"
         " fill='#8b5a2b'/></svg>",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto answered = SvgDrawing::fromSvg("answered", c.svg);
        auto banded = SvgDrawing::fromSvg("banded", c.svg);
        banded->setSolidRectsAnswer(false);
        const Rect b = banded->hitBounds();
        EXPECT_EQ(answered->hits({b.left() + b.width / 2, b.top() + b.height / 2}),
                  banded->hits({b.left() + b.width / 2, b.top() + b.height / 2}));
        EXPECT_EQ(answered->hitTilesMade() == 0, c.answeredWithoutBand);
        EXPECT_EQ(compareOnGrid(*answered, *banded, b, 0.43).differ, 0);
    }
}

// A drawing told its hit shape comes soon has its mask made on the worker and
// answers every point as one that made its own, without rendering a band at
// its hit tests; one too large for the worker, or holding text, makes its
// bands as before.
TEST(SvgDrawing, AMaskMadeAheadAnswersAsOneMadeAtTheHitTestsWithoutABandRenderedThere) {
    struct Case {
        const char* name;
        std::string svg;
        double step;
        bool madeAhead;
    };
    const std::string ns = "<svg xmlns='http://www.w3.org/2000/svg' ";
    const std::vector<Case> cases = {
        {"strokes and curves",
         ns + "viewBox='0 0 226 161'><path d='M10,80 C40,10 180,10 216,80 L200,150 L26,150 Z' fill='#e8c08a'"
              " stroke='#6b3d16' stroke-width='5'/><ellipse cx='113' cy='80' rx='90' ry='20' fill='#fff'/></svg>",
         0.7, true},
        {"see-through paint, several bands",
         ns + "viewBox='0 0 90 140'><rect x='5' y='5' width='80' height='60' fill='rgba(0,0,0,0.1)'/>"
              "<circle cx='45' cy='100' r='30' fill='#c84' opacity='0.3'/></svg>",
         0.5, true},
        {"a filter, one band",
         ns + "viewBox='0 0 80 80'><filter id='b'><feGaussianBlur stdDeviation='3'/></filter>"
              "<circle cx='40' cy='40' r='25' fill='#08f' filter='url(#b)'/></svg>",
         0.6, true},
        {"a backdrop answered by its rectangle, a shape over it",
         ns + "viewBox='0 0 660 480'><rect width='660' height='300' fill='#8cf'/>"
              "<path d='M0,400 Q330,300 660,400' stroke='#000' stroke-width='9' fill='none'/></svg>",
         7.3, true},
        {"a root sized unlike its viewBox",
         ns + "width='10' height='10' viewBox='-20 -10 60 40'><circle cx='0' cy='5' r='12' fill='#0a0'/></svg>", 0.4,
         true},
        {"holding text, left to its hit tests",
         ns + "viewBox='0 0 120 60'><rect x='4' y='4' width='112' height='52' rx='9' fill='#fc6'/>"
              "<text x='60' y='40' font-size='24' text-anchor='middle' fill='#333'>SALT</text></svg>",
         0.9, false},
        {"too large for the worker",
         ns + "viewBox='0 0 2100 2100'><circle cx='1050' cy='1050' r='1000' fill='none' stroke='#000'"
              " stroke-width='9'/></svg>",
         13.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ahead = SvgDrawing::fromSvg("ahead", c.svg);
        auto here = SvgDrawing::fromSvg("here", c.svg);
        ahead->hitShapeComesSoon();
        ahead->hitShapeComesSoon();  // asked once
        SvgDrawing::finishHitMasksAhead();
        const std::size_t before = SvgDrawing::hitBandsRendered();
        const GridAnswers grid = compareOnGrid(*here, *ahead, here->hitBounds(), c.step);
        // Every band rendered at these hit tests is the other drawing's.
        EXPECT_EQ(SvgDrawing::hitBandsRendered() - before == here->hitTilesMade(), c.madeAhead);
        EXPECT_EQ(grid.differ, 0);
        EXPECT_GT(grid.hits, 0);
    }
}

// A drawing whose mask was started before it was told keeps it; one told
// and then tested before the worker came to it makes its own, and both
// answer as before.
TEST(SvgDrawing, AMaskStartedOrTestedBeforeTheWorkerCameKeepsItsOwnAnswers) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><circle cx='50' cy='50' r='40'"
        " fill='#e0a030' stroke='#000' stroke-width='3'/></svg>";
    auto started = SvgDrawing::fromSvg("started", svg);
    EXPECT_TRUE(started->hits({50, 50}));
    const std::size_t made = started->hitTilesMade();
    started->hitShapeComesSoon();
    SvgDrawing::finishHitMasksAhead();
    EXPECT_EQ(started->hitTilesMade(), made) << "nothing was asked of the worker";
    EXPECT_FALSE(started->hits({12, 12}));

    // Many asked at once: whichever is tested first, its answers stand.
    std::vector<std::shared_ptr<SvgDrawing>> told;
    for (int i = 0; i < 40; ++i) told.push_back(SvgDrawing::fromSvg("told", svg));
    for (const auto& d : told) d->hitShapeComesSoon();
    for (const auto& d : told) {
        EXPECT_TRUE(d->hits({50, 50}));
        EXPECT_TRUE(d->hits({50, 90}));
        EXPECT_FALSE(d->hits({12, 12}));
        EXPECT_FALSE(d->hits({50, 95}));
    }
    told.clear();  // freed with jobs perhaps still waiting
    SvgDrawing::finishHitMasksAhead();
}

}  // namespace
}  // namespace rt

// The donut's art as the recipe builds it: every item clip and hint arrow each
// scene uses lies inside its 660 × 480 cell, is really drawn, and every arrow
// stands next to the item it points at.
#include "tests/game/donut/DonutHarness.h"

#include <set>

#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "tests/support/ArtChecks.h"

namespace donut_test {
namespace {

struct ArrowOf {
    std::string arrow;  // a child of the scene art, or deeper ("boxMc/step1")
    std::string item;
};

struct SceneArt {
    int number;
    std::vector<std::string> items;  // every item clip the scene wraps
    std::vector<ArrowOf> arrows;     // every arrow and the item it points at
    std::vector<std::string> icons;  // stroke hint icons
};

const std::vector<SceneArt>& donutArts() {
    static const std::vector<SceneArt> arts{
        {1,
         {"sugarMc", "buttercupMc", "saltMc", "eggbeaterMc", "bowlMc", "bowlMc/stirrerMc"},
         {{"step1", "sugarMc"},
          {"step2", "buttercupMc"},
          {"step3", "saltMc"},
          {"step4", "eggbeaterMc"},
          {"step5", "bowlMc"}},
         {}},
        {2,
         {"flourMc", "eggMc", "bowlMc", "bigBowlMc"},
         {{"step1", "flourMc"}, {"step2", "eggMc"}, {"step3", "bowlMc"}},
         {"rotationIcon_1", "rotationIcon_2"}},
        {3,
         {"rollingPinMc", "modelMc", "boxMc", "doughMc"},
         {{"step1", "rollingPinMc"},
          {"step2", "modelMc"},
          {"doughMc/step1", "doughMc/donut_1/mc"},
          {"doughMc/step2", "doughMc/donut_2/mc"},
          {"doughMc/step3", "doughMc/donut_3/mc"}},
         {"rotationIcon_1", "rotationIcon_2"}},
        {4,
         {"oliveOilMc", "gascookerMc", "gascookerMc/switchMc", "boxMc", "panMc"},
         {{"step1", "panMc"},
          {"step2", "oliveOilMc"},
          {"step3", "gascookerMc/switchMc"},
          {"step4", "boxMc"},
          {"boxMc/step1", "boxMc/donut_1"},
          {"boxMc/step2", "boxMc/donut_2"},
          {"boxMc/step3", "boxMc/donut_3"}},
         {}},
        {5,
         {"creamMc", "sugarBoxMc", "boxMc", "boxMc/donut_1", "boxMc/donut_2", "boxMc/donut_3"},
         {{"step1", "creamMc"},
          {"step2", "sugarBoxMc"},
          {"boxMc/step1", "boxMc/donut_1"},
          {"boxMc/step2", "boxMc/donut_2"},
          {"boxMc/step3", "boxMc/donut_3"}},
         {}},
    };
    return arts;
}

// The distinct colours of the object's own drawing (its visibility aside), and
// how many pixels are not transparent.
struct Ink {
    std::size_t colours = 0;
    std::size_t pixels = 0;
};
Ink inkOf(const rt::DisplayObject& object) {
    const rt::Rect box = object.localBounds();
    if (box.isEmpty()) return {};
    rt::BitmapData bitmap(box.width + 2, box.height + 2, true, 0);
    rt::drawInto(bitmap, object, rt::Matrix::translation(-box.x + 1, -box.y + 1));
    std::set<std::uint32_t> colours;
    Ink ink;
    for (std::uint32_t argb : bitmap.pixels())
        if ((argb >> 24) > 0x80) {
            ++ink.pixels;
            colours.insert(argb);
        }
    ink.colours = colours.size();
    return ink;
}

using game_test::gapBetween;

class DonutArtTest : public DonutTest {
protected:
    void SetUp() override {
        DonutTest::SetUp();
        openCooking();
        ASSERT_TRUE(cooking());
    }
    [[nodiscard]] rt::Rect boundsInCell(int n, const std::string& child) const {
        return find<rt::DisplayObject>(n, child)->getBounds(sceneArt(n).get());
    }
};

TEST_F(DonutArtTest, EveryItemArrowAndIconOfEachSceneIsDrawnInsideItsCell) {
    for (const auto& art : donutArts()) {
        SCOPED_TRACE("scene " + std::to_string(art.number));
        std::vector<std::string> all = art.items;
        for (const auto& a : art.arrows) all.push_back(a.arrow);
        all.insert(all.end(), art.icons.begin(), art.icons.end());
        for (const auto& child : all) {
            SCOPED_TRACE(child);
            const rt::Rect box = boundsInCell(art.number, child);
            EXPECT_FALSE(box.isEmpty());
            game_test::expectInside(box);
            const Ink ink = inkOf(*find<rt::DisplayObject>(art.number, child));
            EXPECT_GT(ink.pixels, 100u) << "not drawn";
            EXPECT_GE(ink.colours, 2u) << "a single-colour area";
        }
        // The items stay out of the cooking screen's top and bottom bands.
        for (const auto& child : art.items) {
            const rt::Rect box = boundsInCell(art.number, child);
            EXPECT_GE(box.top(), 60) << child;
            EXPECT_LE(box.bottom(), 405) << child;
        }
    }
}

TEST_F(DonutArtTest, EachArrowStandsAboveItsItemAndOnlyTheFirstItemsArrowShowsAtTheStart) {
    for (const auto& art : donutArts()) {
        SCOPED_TRACE("scene " + std::to_string(art.number));
        for (const auto& [arrow, item] : art.arrows) {
            SCOPED_TRACE(arrow);
            const rt::Rect a = boundsInCell(art.number, arrow);
            const rt::Rect i = boundsInCell(art.number, item);
            EXPECT_LE(gapBetween(a, i), 40) << "the arrow lies away from " << item;
            EXPECT_LT(a.top(), i.top()) << "the arrow stands above " << item;
            // Its tip points into the item's width.
            const double tipX = a.x + a.width / 2;
            EXPECT_GT(tipX, i.left() - 30);
            EXPECT_LT(tipX, i.right() + 30);
        }
    }
    // The first state: each scene shows the arrow of its first armed item only.
    const std::vector<std::pair<int, std::string>> firstArrows{
        {1, "step1"}, {2, "step1"}, {3, "step1"}, {4, "step1"}, {5, "step1"}};
    for (const auto& [n, shown] : firstArrows)
        for (const auto& a : donutArts()[static_cast<std::size_t>(n - 1)].arrows)
            EXPECT_EQ(find<rt::DisplayObject>(n, a.arrow)->visible(), a.arrow == shown) << n << " " << a.arrow;
    // No stroke icon shows before its scene asks for a stroke.
    for (int n : {2, 3})
        for (const char* icon : {"rotationIcon_1", "rotationIcon_2"})
            EXPECT_FALSE(find(n, icon)->visible()) << n << icon;
}

TEST_F(DonutArtTest, EachStripHoldsOneIconPerStepSeventySevenPixelsApart) {
    const std::vector<int> icons{6, 8, 8, 6, 4};
    for (int n = 1; n <= 5; ++n) {
        auto strip = mirel::Attach::getSprite("Art_DonutIcons_" + std::to_string(n));
        ASSERT_EQ(strip->numChildren(), icons[static_cast<std::size_t>(n - 1)]) << n;
        for (int i = 0; i < strip->numChildren(); ++i) {
            EXPECT_DOUBLE_EQ(strip->childAt(i)->x(), 77.0 * i) << n;
            EXPECT_GE(inkOf(*strip->childAt(i)).colours, 2u) << n << " icon " << i + 1;
        }
    }
}

}  // namespace
}  // namespace donut_test

// The art of the macaron's first two scenes as the recipe builds them, and
// the four icon strips: every item, hint arrow and inner piece the scenes use
// lies inside its 660 x 480 cell, is really drawn, every arrow stands above
// the item it points at, and only the first armed item's arrow shows at the
// start.
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "tests/game/macaron/MacaronHarness.h"
#include "tests/support/ArtChecks.h"

namespace macaron_test {
namespace {

using game_test::coloursOf;
using game_test::gapBetween;

struct ArrowOf {
    std::string arrow;
    std::string item;
};

struct SceneArt {
    int number;
    std::vector<std::string> items;  // item clips and the pieces inside them the code uses
    std::vector<ArrowOf> arrows;
    std::vector<std::string> hidden;  // pieces hidden in the first state
};

const std::vector<SceneArt>& macaronArts() {
    static const std::vector<SceneArt> arts{
        {1,
         {"sugarMc", "vanillaMc", "proteinMc", "eggbeaterMc", "bowlMc"},
         {{"step1", "sugarMc"}, {"step2", "vanillaMc"}, {"step3", "proteinMc"}, {"step4", "eggbeaterMc"}},
         {"bowlMc/stirrerMc"}},
        {2,
         {"bowlMc", "bagMc/openBoxMc", "bagMc/dishMc"},
         {{"step1", "bowlMc"}, {"step2", "bagMc/openBoxMc"}},
         {"bagMc/boxMc", "bagMc/m1", "bagMc/m2", "bagMc/m3", "bagMc/m4", "bagMc/rotationIcon_1",
          "bagMc/rotationIcon_2"}},
    };
    return arts;
}

class MacaronArtTest : public game_test::RecipeArtTest<MacaronTest> {};

TEST_F(MacaronArtTest, EveryItemArrowAndPieceOfTheFirstTwoScenesIsDrawnInsideItsCell) {
    for (const auto& art : macaronArts()) {
        SCOPED_TRACE("scene " + std::to_string(art.number));
        std::vector<std::string> all = art.items;
        for (const auto& a : art.arrows) all.push_back(a.arrow);
        all.insert(all.end(), art.hidden.begin(), art.hidden.end());
        for (const auto& child : all) {
            SCOPED_TRACE(child);
            const auto object = find<rt::DisplayObject>(art.number, child);
            ASSERT_TRUE(object);
            const rt::Rect box = inCell(art.number, child);
            EXPECT_FALSE(box.isEmpty());
            game_test::expectInside(box);
            EXPECT_GE(coloursOf(*object, object->localBounds()).size(), 3u) << "drawn, in several colours";
        }
        for (const auto& child : art.items) {
            const rt::Rect box = inCell(art.number, child);
            EXPECT_GE(box.top(), 60) << child;
            EXPECT_LE(box.bottom(), 405) << child;
        }
        for (const auto& [arrow, item] : art.arrows) {
            SCOPED_TRACE(arrow);
            const rt::Rect a = inCell(art.number, arrow);
            const rt::Rect i = inCell(art.number, item);
            EXPECT_LE(gapBetween(a, i), 30) << "the arrow stands by " << item;
            EXPECT_LT(a.top(), i.top()) << "the arrow stands above " << item;
            const double tipX = a.x + a.width / 2;
            EXPECT_GT(tipX, i.left()) << "it points into the item's width";
            EXPECT_LT(tipX, i.right());
        }
        for (const auto& a : art.arrows)
            EXPECT_EQ(find<rt::DisplayObject>(art.number, a.arrow)->visible(), a.arrow == "step1") << a.arrow;
        for (const auto& piece : art.hidden)
            EXPECT_FALSE(find<rt::DisplayObject>(art.number, piece)->visible()) << piece;
        showScene(art.number);
        EXPECT_TRUE(reachable(art.number, art.items.front())) << "the first item takes the click";
    }
}

TEST_F(MacaronArtTest, TheBagsLabelsAndPiecesAreThereOnEveryFrameTheCodeReaches) {
    auto bag = find(2, "bagMc");
    const std::vector<std::string> pieces{"openBoxMc", "boxMc",          "dishMc",        "m1", "m2", "m3",
                                          "m4",        "rotationIcon_1", "rotationIcon_2"};
    std::vector<const rt::DisplayObject*> first;
    for (const auto& piece : pieces) first.push_back(bag->childByName(piece).get());
    for (const char* label :
         {"1start", "1end", "2start", "3start", "3end", "4start", "4end", "5start", "5end", "6start", "6end"}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(bag->frameOfLabel(label));
        bag->stopAt(label);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(bag->childByName(pieces[i]).get(), first[i]) << pieces[i] << " is the same object";
        const bool carried = *bag->frameOfLabel(label) >= *bag->frameOfLabel("2start");
        EXPECT_EQ(static_cast<bool>(bag->childByName("arrowMc")), carried) << "the sheet's arrow from \"2start\" on";
    }
    bag->stopAt(1);
    // The marks lie on the sheet, and the carried bag's nozzle is at (30, 150).
    const rt::Rect sheet = inCell(2, "bagMc/dishMc");
    for (int k = 1; k <= 4; ++k) {
        const rt::Rect m = inCell(2, "bagMc/m" + std::to_string(k));
        EXPECT_TRUE(sheet.contains({m.x + m.width / 2, m.y + m.height / 2})) << k;
    }
    const rt::Rect nozzle = find(2, "bagMc/boxMc")->localBounds();
    EXPECT_NEAR(nozzle.bottom(), 150, 3);
    EXPECT_NEAR(nozzle.x + nozzle.width / 2, 30, 3);
    // The whipping loop leaves room for its six-frame lead-in.
    auto bowl = find(1, "bowlMc");
    EXPECT_GT(*bowl->frameOfLabel("4end"), *bowl->frameOfLabel("4start") + 6);
}

TEST_F(MacaronArtTest, EachStripHoldsOneIconPerStepSeventySevenPixelsApart) {
    // Advances 4, 3, 12 and 6: n + 1 icons up to three advances, n + 2 from four on.
    expectIconStrips("Art_MacaronIcons_", {6, 4, 14, 8});
}

TEST_F(MacaronArtTest, EachSceneInItsFirstStateCanBeLookedAt) { shootFirstStates("macaron"); }

}  // namespace
}  // namespace macaron_test

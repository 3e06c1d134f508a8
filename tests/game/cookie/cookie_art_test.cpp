// The art of the cookie's first two scenes as the recipe builds them, and the
// four icon strips: every item, hint arrow and stroke icon the scenes use lies
// inside its 660 × 480 cell, is really drawn, every arrow stands above the
// item it points at, and only the first armed item's arrow shows at the start.
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "tests/game/cookie/CookieHarness.h"
#include "tests/support/ArtChecks.h"

namespace cookie_test {
namespace {

using game_test::coloursOf;
using game_test::gapBetween;

struct ArrowOf {
    std::string arrow;
    std::string item;
};

struct SceneArt {
    int number;
    std::vector<std::string> items;  // every item clip the scene wraps, and parts the code moves
    std::vector<ArrowOf> arrows;
    std::vector<std::string> icons;  // stroke hint icons
};

const std::vector<SceneArt>& cookieArts() {
    static const std::vector<SceneArt> arts{
        {1,
         {"sugarMc", "buttercupMc", "eggMc", "eggMc/egg_1Mc", "eggMc/egg_2Mc", "eggbeaterMc", "bowlMc"},
         {{"step1", "sugarMc"},
          {"step2", "buttercupMc"},
          {"step3", "eggMc"},
          {"step4", "eggbeaterMc"},
          {"step5", "bowlMc"}},
         {}},
        {2,
         {"flourMc", "smallBowlMc", "bigBowlMc"},
         {{"step1", "flourMc"}, {"step2", "smallBowlMc"}},
         {"rotationIcon_1", "rotationIcon_2"}},
    };
    return arts;
}

class CookieArtTest : public game_test::RecipeArtTest<CookieTest> {};

TEST_F(CookieArtTest, EveryItemArrowAndIconOfTheFirstTwoScenesIsDrawnInsideItsCell) {
    for (const auto& art : cookieArts()) {
        SCOPED_TRACE("scene " + std::to_string(art.number));
        std::vector<std::string> all = art.items;
        for (const auto& a : art.arrows) all.push_back(a.arrow);
        all.insert(all.end(), art.icons.begin(), art.icons.end());
        for (const auto& child : all) {
            SCOPED_TRACE(child);
            const auto object = find<rt::DisplayObject>(art.number, child);
            const rt::Rect box = inCell(art.number, child);
            EXPECT_FALSE(box.isEmpty());
            game_test::expectInside(box);
            EXPECT_GE(coloursOf(*object, object->localBounds()).size(), 3u) << "drawn, in several colours";
        }
        // The items stay out of the cooking screen's top and bottom bands.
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
        // The first state: only the first item's arrow shows, and no stroke icon.
        for (const auto& a : art.arrows)
            EXPECT_EQ(find<rt::DisplayObject>(art.number, a.arrow)->visible(), a.arrow == "step1") << a.arrow;
        for (const auto& icon : art.icons) EXPECT_FALSE(find(art.number, icon)->visible()) << icon;
        // Where the player clicks first, the first item takes the click.
        showScene(art.number);
        EXPECT_TRUE(reachable(art.number, art.items.front()));
    }
    // The whisk in the bowl is hidden until stirring starts.
    EXPECT_FALSE(find(1, "bowlMc/stirrerMc")->visible());
}

TEST_F(CookieArtTest, TheStrokeIconsStandOverTheBowlWithRoomForTheirStroke) {
    // Shown, each icon takes the press over the bowl, and a stroke of 80 px its
    // way stays inside the cell.
    struct Icon {
        std::string name;
        double dx;
    };
    showScene(2);
    for (const auto& icon : {Icon{"rotationIcon_1", 1}, Icon{"rotationIcon_2", -1}}) {
        SCOPED_TRACE(icon.name);
        find(2, icon.name)->setVisible(true);
        ASSERT_TRUE(player_->reachable(pathIn(2, icon.name))) << "above everything it overlaps";
        const rt::Rect box = inCell(2, icon.name);
        const rt::Rect bowl = inCell(2, "bigBowlMc");
        EXPECT_TRUE(box.overlaps(bowl)) << "over the bowl";
        const double end = box.x + box.width / 2 + icon.dx * 80;
        EXPECT_GT(end, 0);
        EXPECT_LT(end, 660);
        find(2, icon.name)->setVisible(false);
    }
}

TEST_F(CookieArtTest, EachStripHoldsOneIconPerStepSeventySevenPixelsApart) {
    // Advances 4, 2, 3 and 12: n + 1 icons up to three advances, n + 2 from four on.
    expectIconStrips("Art_CookieIcons_", {6, 3, 4, 14});
}

// Pictures of each of the cookie's scene arts in its first state, for a person to look at.
TEST_F(CookieArtTest, EachSceneInItsFirstStateCanBeLookedAt) { shootFirstStates("cookie"); }

}  // namespace
}  // namespace cookie_test

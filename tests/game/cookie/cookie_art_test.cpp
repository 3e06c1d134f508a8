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
         {{"step1", "sugarMc"}, {"step2", "buttercupMc"}, {"step3", "eggMc"}, {"step4", "eggbeaterMc"}, {"step5", "bowlMc"}},
         {}},
        {2,
         {"flourMc", "smallBowlMc", "bigBowlMc"},
         {{"step1", "flourMc"}, {"step2", "smallBowlMc"}},
         {"rotationIcon_1", "rotationIcon_2"}},
    };
    return arts;
}

class CookieArtTest : public CookieTest {
protected:
    void SetUp() override {
        CookieTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
    }
    // Puts scene n on the stage, the others beside it, as the slides would.
    void showScene(int n) const {
        for (std::size_t i = 0; i < driver()->sceneArr().size(); ++i)
            driver()->sceneArr()[i]->setX((static_cast<double>(i) - (n - 1)) * 660);
    }
    [[nodiscard]] rt::Rect boundsInCell(int n, const std::string& child) const {
        return find<rt::DisplayObject>(n, child)->getBounds(sceneArt(n).get());
    }
};

TEST_F(CookieArtTest, EveryItemArrowAndIconOfTheFirstTwoScenesIsDrawnInsideItsCell) {
    for (const auto& art : cookieArts()) {
        SCOPED_TRACE("scene " + std::to_string(art.number));
        std::vector<std::string> all = art.items;
        for (const auto& a : art.arrows) all.push_back(a.arrow);
        all.insert(all.end(), art.icons.begin(), art.icons.end());
        for (const auto& child : all) {
            SCOPED_TRACE(child);
            const auto object = find<rt::DisplayObject>(art.number, child);
            const rt::Rect box = boundsInCell(art.number, child);
            EXPECT_FALSE(box.isEmpty());
            game_test::expectInside(box);
            EXPECT_GE(coloursOf(*object, object->localBounds()).size(), 3u) << "drawn, in several colours";
        }
        // The items stay out of the cooking screen's top and bottom bands.
        for (const auto& child : art.items) {
            const rt::Rect box = boundsInCell(art.number, child);
            EXPECT_GE(box.top(), 60) << child;
            EXPECT_LE(box.bottom(), 405) << child;
        }
        for (const auto& [arrow, item] : art.arrows) {
            SCOPED_TRACE(arrow);
            const rt::Rect a = boundsInCell(art.number, arrow);
            const rt::Rect i = boundsInCell(art.number, item);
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
        const rt::Rect box = boundsInCell(2, icon.name);
        const rt::Rect bowl = boundsInCell(2, "bigBowlMc");
        EXPECT_TRUE(box.overlaps(bowl)) << "over the bowl";
        const double end = box.x + box.width / 2 + icon.dx * 80;
        EXPECT_GT(end, 0);
        EXPECT_LT(end, 660);
        find(2, icon.name)->setVisible(false);
    }
}

TEST_F(CookieArtTest, EachStripHoldsOneIconPerStepSeventySevenPixelsApart) {
    // Advances 4, 2, 3 and 12: n + 1 icons up to three advances, n + 2 from four on.
    const std::vector<int> icons{6, 3, 4, 14};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        auto strip = mirel::Attach::getSprite("Art_CookieIcons_" + std::to_string(n));
        ASSERT_EQ(strip->numChildren(), icons[static_cast<std::size_t>(n - 1)]);
        for (int i = 0; i < strip->numChildren(); ++i) {
            const auto icon = strip->childAt(i);
            EXPECT_DOUBLE_EQ(icon->x(), 77.0 * i);
            const rt::Rect box = icon->localBounds();
            EXPECT_LE(box.width, 66) << "icon " << i + 1;
            EXPECT_LE(box.height, 66) << "icon " << i + 1;
            EXPECT_GE(coloursOf(*icon, box).size(), 3u) << "icon " << i + 1;
        }
    }
}

// Pictures of each of the cookie's scene arts in its first state, for a person to look at.
TEST_F(CookieArtTest, EachSceneInItsFirstStateCanBeLookedAt) {
    const char* dir = std::getenv("MARVESTA_SHOTS_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "MARVESTA_SHOTS_DIR not set";
    for (int n = 1; n <= static_cast<int>(driver()->sceneArr().size()); ++n) {
        showScene(n);
        shot("cookie_first_state_" + std::to_string(n));
    }
}

}  // namespace
}  // namespace cookie_test

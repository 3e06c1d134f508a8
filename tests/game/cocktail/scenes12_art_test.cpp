// The cocktail's measuring and shaking scenes as the recipe builds them, each
// slid into view in its first state: every item, part and hint the scene uses
// is on the stage, really drawn and reachable where it takes clicks; every
// arrow stands above its item; and the four icon strips hold one icon a step.
#include <set>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "tests/game/cocktail/CocktailHarness.h"
#include "tests/support/ArtChecks.h"

namespace cocktail_test {
namespace {

using game_test::ShownRules;

class CocktailArtTest : public CocktailTest {
protected:
    // Scene n at x 0, the others beside it, as after the slides into it.
    void showScene(int n) {
        const auto& scenes = cocktail_->sceneArr();
        for (std::size_t i = 0; i < scenes.size(); ++i) scenes[i]->setX(660.0 * (static_cast<int>(i) + 1 - n));
    }
    void expectShown(const rt::Container& parent, const std::vector<std::string>& names, const ShownRules& rules = {}) {
        game_test::expectShown(
            parent, names, *host_->stage(), *player_, [this]() -> const rt::BitmapData& { return render(); }, rules);
    }
    // Hints hidden at the start, checked shown one at a time as the scene shows them.
    void expectHintsDrawn(int n, const std::vector<std::string>& hints) {
        for (const auto& hint : hints) {
            auto clip = find<rt::DisplayObject>(n, hint);
            EXPECT_FALSE(clip->visible()) << hint << " shows before its turn";
            clip->setVisible(true);
            expectShown(*sceneArt(n), {hint}, {.notClickable = {hint}, .nearlyOneColourFails = false});
            clip->setVisible(false);
        }
    }
    void expectArrowAbove(int n, const std::string& arrow, const std::string& item) {
        SCOPED_TRACE(arrow);
        const rt::Rect a = find<rt::DisplayObject>(n, arrow)->getBounds(sceneArt(n).get());
        const rt::Rect i = find<rt::DisplayObject>(n, item)->getBounds(sceneArt(n).get());
        EXPECT_LE(game_test::gapBetween(a, i), 40) << "the arrow lies away from " << item;
        EXPECT_LT(a.top(), i.top()) << "the arrow stands above " << item;
        const double tip = a.x + a.width / 2;
        EXPECT_GT(tip, i.left());
        EXPECT_LT(tip, i.right());
    }
    void look(const std::string& file) {
        if (auto dir = shotsDir()) {
            fs::create_directories(*dir);
            writeStage(*dir / file);
        }
    }
};

TEST_F(CocktailArtTest, TheMeasuringSceneShowsItsBottlesTheGlassAndTheMeasuringCup) {
    showScene(1);
    look("cocktail_art_1.png");
    // The bottles and the first arrow take the pointer; the glass's body is there but does nothing.
    expectShown(*sceneArt(1), {"ginMc", "LemonJuiceMc", "pomegranateSyrupMc", "cupMc", "step1"},
                {.notClickable = {"step1", "cupMc"}, .nearlyOneColourFails = false});
    // The measuring cup stands in the glass, deaf until the gin has reached it.
    expectShown(*find(1, "cupMc"), {"cupMc"},
                {.notClickable = {"cupMc"}, .notClickableIsDeaf = true, .nearlyOneColourFails = false});
    expectHintsDrawn(1, {"step2", "step3"});
    expectArrowAbove(1, "step1", "ginMc");
    expectArrowAbove(1, "step2", "LemonJuiceMc");
    expectArrowAbove(1, "step3", "pomegranateSyrupMc");
    for (const char* item : {"ginMc", "LemonJuiceMc", "pomegranateSyrupMc", "cupMc"}) {
        const rt::Rect box = find<rt::DisplayObject>(1, item)->getBounds(host_->stage().get());
        EXPECT_GE(box.top(), 60) << item;
        EXPECT_LE(box.bottom(), 405) << item;
    }
    // Every labelled stretch of the glass is there, in order.
    auto glass = find(1, "cupMc");
    int last = 1;
    for (const char* label :
         {"1start", "1end", "2start", "2end", "3start", "3end", "4start", "4end", "5start", "5end"}) {
        const auto frame = glass->frameOfLabel(label);
        ASSERT_TRUE(frame) << label;
        EXPECT_GT(*frame, last) << label;
        last = *frame;
    }
}

TEST_F(CocktailArtTest, TheShakingSceneShowsTheEggBowlTheShakerItsThreePartsAndBothStrokeIcons) {
    showScene(2);
    look("cocktail_art_2.png");
    expectShown(*sceneArt(2), {"eggMc", "cupMc", "step1"},
                {.notClickable = {"step1", "cupMc"}, .nearlyOneColourFails = false});
    // The shaker's parts: drawn, and deaf until the egg is in.
    expectShown(*find(2, "cupMc"), {"iceBucketMc", "coverMc", "bottleMc"},
                {.notClickable = {"iceBucketMc", "coverMc", "bottleMc"},
                 .notClickableIsDeaf = true,
                 .nearlyOneColourFails = false});
    expectShown(*find(2, "eggMc"), {"egg_1Mc", "egg_2Mc"},
                {.notClickable = {"egg_1Mc", "egg_2Mc"}, .nearlyOneColourFails = false});
    expectHintsDrawn(2, {"rotationIcon_1", "rotationIcon_2"});
    expectArrowAbove(2, "step1", "eggMc");
    EXPECT_EQ(find(2, "eggMc")->totalFrames(), 3);
    // Each stroke icon stands where its stroke begins: the left one for left to
    // right, the right one for right to left, with room for the stroke.
    const rt::Rect left = find<rt::DisplayObject>(2, "rotationIcon_2")->getBounds(host_->stage().get());
    const rt::Rect right = find<rt::DisplayObject>(2, "rotationIcon_1")->getBounds(host_->stage().get());
    EXPECT_LT(left.right(), right.left());
    EXPECT_LT(left.x + left.width / 2 + 60, 660);
    EXPECT_GT(right.x + right.width / 2 - 60, 0);
}

// Where no arrow points, the part that waits for its click glows: on each
// waiting frame a playing clip of its own lies over the part, and on the
// frames before and after it there is none.
TEST_F(CocktailArtTest, ThePartsWithoutAnArrowGlowOnTheFramesWhereTheyWait) {
    struct Wait {
        int scene;
        const char* item;
        const char* part;
        const char* waitLabel;
        const char* busyLabel;
    };
    const std::vector<Wait> waits{{1, "cupMc", "cupMc", "1end", "1start"},
                                  {1, "cupMc", "cupMc", "3end", "4start"},
                                  {2, "cupMc", "iceBucketMc", "3start", "2start"},
                                  {2, "cupMc", "coverMc", "4start", "1start"},
                                  {2, "cupMc", "bottleMc", "5end", "7start"}};
    for (const auto& w : waits) {
        SCOPED_TRACE(std::string(w.part) + " at " + w.waitLabel);
        auto item = find(w.scene, w.item);
        auto part = item->childByName(w.part);
        auto glows = [&] {
            int n = 0;
            for (int i = 0; i < item->numChildren(); ++i) {
                auto clip = std::dynamic_pointer_cast<rt::Clip>(item->childAt(i));
                if (!clip || !clip->name().empty() || !clip->isPlaying()) continue;
                if (game_test::gapBetween(clip->getBounds(item.get()), part->getBounds(item.get())) == 0) ++n;
            }
            return n;
        };
        item->stopAt(w.waitLabel);
        EXPECT_EQ(glows(), 1);
        item->stopAt(w.busyLabel);
        EXPECT_EQ(glows(), 0);
    }
}

TEST_F(CocktailArtTest, EachStripHoldsOneIconPerStepSeventySevenPixelsApart) {
    const std::vector<int> icons{7, 7, 3, 4};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        auto strip = mirel::Attach::getSprite("Art_CocktailIcons_" + std::to_string(n));
        ASSERT_EQ(strip->numChildren(), icons[static_cast<std::size_t>(n - 1)]);
        for (int i = 0; i < strip->numChildren(); ++i) {
            const auto& icon = *strip->childAt(i);
            EXPECT_DOUBLE_EQ(icon.x(), 77.0 * i);
            EXPECT_GE(game_test::coloursOf(icon, icon.localBounds()).size(), 2u) << "icon " << i + 1;
            const rt::Rect box = icon.localBounds();
            EXPECT_LE(box.width, 70) << "icon " << i + 1;
            EXPECT_LE(box.height, 70) << "icon " << i + 1;
        }
    }
}

}  // namespace
}  // namespace cocktail_test

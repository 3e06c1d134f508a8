// The art of the cocktail's pouring and decorating scenes as the recipe shows
// them: every item and hint each scene uses is drawn on the stage, in colour,
// where the pointer reaches what takes the click; each arrow stands over its
// item; the clips hold the labels and frames the items jump to; the waiting
// ice bucket, which has no arrow, lights up. With MARVESTA_SHOTS_DIR set, the
// scenes are also written as pictures in the middle of their work.
#include <set>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "tests/game/cocktail/scene34_fixture.h"
#include "tests/support/ArtChecks.h"

namespace cocktail_test {
namespace {

class CocktailScene34ArtTest : public Scene34Test {
protected:
    void expectShown(const std::shared_ptr<rt::Container>& parent, const std::vector<std::string>& names,
                     const std::set<std::string>& notClickable = {}, bool notClickableIsDeaf = false) {
        game_test::expectShown(*parent, names, *host_->stage(), *player_,
                               [this]() -> const rt::BitmapData& { return render(); },
                               {.notClickable = notClickable, .notClickableIsDeaf = notClickableIsDeaf});
    }
    // The arrow stands above its item, over it from side to side, close by.
    void expectArrowOver(int n, const std::string& arrow, const std::string& item) {
        SCOPED_TRACE(arrow + " over " + item);
        const rt::Rect a = find(n, arrow)->getBounds(sceneArt(n).get());
        const rt::Rect i = find(n, item)->getBounds(sceneArt(n).get());
        EXPECT_LE(game_test::gapBetween(a, i), 30);
        EXPECT_LE(a.bottom(), i.top() + 20) << "above it";
        EXPECT_TRUE(a.left() + a.width / 2 > i.left() && a.left() + a.width / 2 < i.right()) << "pointing at it";
    }
    void expectLabels(const std::shared_ptr<rt::Clip>& clip, const std::vector<std::string>& labels) {
        int last = 0;
        for (const auto& label : labels) {
            SCOPED_TRACE(label);
            const auto frame = clip->frameOfLabel(label);
            ASSERT_TRUE(frame.has_value());
            EXPECT_GE(*frame, last) << "in playing order";
            last = *frame;
        }
    }
    // Items stay between the top band and the plates.
    void expectInBand(int n, const std::vector<std::string>& names) {
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            game_test::expectInside(find<rt::DisplayObject>(n, name)->getBounds(sceneArt(n).get()), {0, 60, 660, 405});
        }
    }
};

TEST_F(CocktailScene34ArtTest, ThePouringSceneShowsItsBottleGlassBucketAndArrow) {
    toScene(3);
    expectShown(sceneArt(3), {"bottleMc", "glassMc", "step1"}, {"step1"});
    expectShown(find(3, "glassMc"), {"iceBucketMc"}, {"iceBucketMc"}, true);
    EXPECT_FALSE(find<rt::DisplayObject>(3, "background")->visible());
    expectArrowOver(3, "step1", "bottleMc");
    expectInBand(3, {"bottleMc", "glassMc", "step1"});
    expectLabels(find(3, "bottleMc"), {"1start", "1end", "2start"});
    expectLabels(find(3, "glassMc"), {"1start", "1end", "2start", "3start", "3end"});
    const auto glass = find(3, "glassMc");
    EXPECT_NEAR(*glass->frameOfLabel("1end") - *glass->frameOfLabel("1start"), 60, 2) << "the 2 s of wine";
    EXPECT_NEAR(*glass->frameOfLabel("3end") - *glass->frameOfLabel("3start"), 30, 2) << "the 1 s of ice";

    // The waiting bucket glows: around it the picture changes when the wine is in.
    const rt::Rect around = find(3, "glassMc/iceBucketMc")->getBounds(host_->stage().get());
    const auto before = game_test::pixelsIn(render(), game_test::stagePixelsOf(around));
    clickOn(3, "bottleMc");
    player_->tickSeconds(0.6);
    clickOn(3, "bottleMc");
    player_->tickSeconds(2.1);
    const auto waiting = game_test::pixelsIn(render(), game_test::stagePixelsOf(around));
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != waiting[i] ? 1 : 0;
    EXPECT_GT(changed, before.size() / 8) << "the bucket lights up while it waits";
    EXPECT_TRUE(reachable(3, "glassMc/iceBucketMc"));
    expectShown(find(3, "glassMc"), {"iceBucketMc"});
}

TEST_F(CocktailScene34ArtTest, TheDecoratingSceneShowsItsBagBowlCherriesGlassAndArrows) {
    toScene(4);
    expectShown(sceneArt(4), {"bagMc", "bowlMc", "glassMc", "step1"}, {"step1"});
    EXPECT_FALSE(find<rt::DisplayObject>(4, "background")->visible());
    EXPECT_FALSE(find(4, "step2")->visible());
    EXPECT_FALSE(find(4, "step3")->visible());
    expectArrowOver(4, "step1", "bagMc");
    expectArrowOver(4, "step2", "bowlMc");
    expectArrowOver(4, "step3", "glassMc");
    expectInBand(4, {"bagMc", "bowlMc", "glassMc", "step1", "step2", "step3"});
    expectLabels(find(4, "glassMc"), {"1start", "1end", "2start"});
    EXPECT_GE(find(4, "bagMc")->totalFrames(), 2);
    for (const char* cherry : {"mc_1", "mc_2", "mc_3"}) {
        SCOPED_TRACE(cherry);
        auto clip = find(4, std::string("bowlMc/") + cherry);
        EXPECT_GE(game_test::coloursOf(*clip, clip->localBounds()).size(), 3u);
    }
    const auto art = sceneArt(4);
    EXPECT_GT(art->childIndex(find(4, "bowlMc")), art->childIndex(find(4, "glassMc")))
        << "the carried cherry passes in front of the drink";

    // The bag and the cherry show in their carried looks.
    clickOn(4, "bagMc");
    player_->moveTo(stagePoint(art, {220, 230}));
    player_->tick();
    expectShown(art, {"bagMc", "step3"}, {"bagMc", "step3"});
    clickOn(4, "glassMc");
    player_->tickSeconds(1.1);
    expectShown(art, {"step2"}, {"step2"});
    clickOn(4, "bowlMc");
    player_->moveTo(stagePoint(art, {300, 150}));
    player_->tick();
    expectShown(find(4, "bowlMc"), {"mc_2"}, {"mc_2"});
}

// Pictures of the two scenes in the middle of their work, for a person to look at.
TEST_F(CocktailScene34ArtTest, TheScenesCanBeLookedAtMidWork) {
    if (!shotsDir()) GTEST_SKIP() << "MARVESTA_SHOTS_DIR not set";
    toScene(3);
    shot("cocktail3_1_start.png");
    clickOn(3, "bottleMc");
    player_->tickSeconds(0.25);
    shot("cocktail3_2_cap.png");
    player_->tickSeconds(0.35);
    clickOn(3, "bottleMc");
    player_->tickSeconds(1.0);
    shot("cocktail3_3_pouring.png");
    player_->tickSeconds(1.1);
    player_->moveTo(pathIn(3, "glassMc/iceBucketMc"));
    player_->tick(5);
    shot("cocktail3_4_bucket_waits.png");
    clickOn(3, "glassMc/iceBucketMc");
    player_->tickSeconds(0.4);
    shot("cocktail3_5_ice.png");
    player_->tickSeconds(0.7);
    changeEnds();
    shot("cocktail4_1_start.png");
    clickOn(4, "bagMc");
    player_->moveTo(stagePoint(sceneArt(4), {330, 180}));
    player_->tick();
    shot("cocktail4_2_bag_carried.png");
    clickOn(4, "glassMc");
    player_->tickSeconds(0.5);
    shot("cocktail4_3_cream.png");
    player_->tickSeconds(0.6);
    shot("cocktail4_4_bowl_asked.png");
    clickOn(4, "bowlMc");
    player_->moveTo(stagePoint(sceneArt(4), {330, 150}));
    player_->tick();
    shot("cocktail4_5_cherry_carried.png");
    clickOn(4, "glassMc");
    player_->tick();
    shot("cocktail4_6_done.png");
}

}  // namespace
}  // namespace cocktail_test

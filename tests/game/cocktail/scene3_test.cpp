// The cocktail's pouring scene played by mouse: the bottle's cap, the pour
// into the glass, the ice from the bucket; clicks out of turn; leaving through
// the pause window while something runs; the glass letting go of its bucket.
#include <functional>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemBottle.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemGlass.h"
#include "tests/game/cocktail/scene34_fixture.h"

namespace cocktail_test {
namespace {

using Reports = std::vector<std::pair<std::string, std::string>>;

class CocktailScene3Test : public Scene34Test {
protected:
    void SetUp() override {
        Scene34Test::SetUp();
        toScene(3);
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> bottle() const { return find(3, "bottleMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> glass() const { return find(3, "glassMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> bucket() const { return find(3, "glassMc/iceBucketMc"); }
    // Where a person clicks each piece, whether or not it takes the mouse now.
    [[nodiscard]] rt::Point bottlePoint() const {
        // Standing, or tipped over the glass.
        return stagePoint(bottle(), bottle()->currentLabel() == "2start" ? rt::Point{98, -193} : rt::Point{0, -60});
    }
    [[nodiscard]] rt::Point glassPoint() const { return stagePoint(glass(), {0, -70}); }
    [[nodiscard]] rt::Point bucketPoint() const { return stagePoint(bucket(), {0, -30}); }
    [[nodiscard]] rt::Point emptyPoint() const { return stagePoint(sceneArt(3), {300, 250}); }
};

TEST_F(CocktailScene3Test, TheBottleIsOpenedAndPouredAndTheIceGoesInFromTheBucket) {
    EXPECT_TRUE(find(3, "step1")->visible());
    EXPECT_FALSE(reachable(3, "glassMc/iceBucketMc")) << "the bucket waits for the wine";

    clickOn(3, "bottleMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_FALSE(find(3, "step1")->visible());
    EXPECT_EQ(bottle()->currentLabel(), "1start");
    player_->tickSeconds(0.5);
    EXPECT_EQ(bottle()->currentLabel(), "1end");
    EXPECT_EQ(takeReports(), (Reports{{"bottleMc", "finish open cover"}}));
    EXPECT_EQ(iconMoves(), 1);
    EXPECT_TRUE(scene3()->bottle()->isOpenCover());
    EXPECT_TRUE(find(3, "step1")->visible()) << "the bottle asks for its second click";

    clickOn(3, "bottleMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_Pour"});
    EXPECT_EQ(takeReports(), (Reports{{"bottleMc", "add item"}}));
    EXPECT_EQ(bottle()->currentLabel(), "2start") << "tipped over the glass";
    EXPECT_FALSE(find(3, "step1")->visible());
    player_->tickSeconds(1.9);
    EXPECT_EQ(bottle()->currentLabel(), "2start") << "it pours for the whole 2 s";
    EXPECT_FALSE(scene3()->glass()->isClickBucket());
    player_->tick(4);
    EXPECT_EQ(takeReports(), (Reports{{"glassMc", "finish add wine"}}));
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_EQ(bottle()->currentLabel(), "1end") << "set down again";
    EXPECT_EQ(glass()->currentLabel(), "2start");
    EXPECT_TRUE(scene3()->glass()->isClickBucket());
    EXPECT_TRUE(soundsPlayed().empty()) << "the wine runs silently";

    // The bucket shows the hand while it waits, and takes the click.
    player_->moveTo(pathIn(3, "glassMc/iceBucketMc"));
    player_->tick();
    EXPECT_TRUE(bucket()->handCursor());
    clickOn(3, "glassMc/iceBucketMc");
    EXPECT_FALSE(bucket()->handCursor());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_addGrain"});
    EXPECT_EQ(glass()->currentLabel(), "3start");
    EXPECT_FALSE(reachable(3, "glassMc/iceBucketMc"));
    player_->tickSeconds(1.0);
    EXPECT_EQ(glass()->currentLabel(), "3end");
    EXPECT_EQ(takeReports(), (Reports{{"glassMc", "finish add ice"}}));
    EXPECT_EQ(cocktail_->currStep(), 4) << "the ice ends the scene";
    player_->tickSeconds(1.6);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_changeScene"});
    EXPECT_EQ(cocktail_->currStep(), 4) << "one change only";
}

// At each moment of the scene, clicks on every piece that is not asked for and
// on the empty bar do nothing: no sound, no report, no frame or strip change.
TEST_F(CocktailScene3Test, ClicksOutOfTurnDoNothing) {
    struct Moment {
        std::string name;
        std::function<void()> reach;      // from the moment before
        std::vector<std::string> clicks;  // "bottle", "glass", "bucket", "empty"
    };
    const std::vector<Moment> moments{
        {"the bottle is asked for", [] {}, {"glass", "bucket", "empty"}},
        {"the cap comes off",
         [&] { clickOn(3, "bottleMc"), player_->tickSeconds(0.2); },
         {"bottle", "glass", "bucket", "empty"}},
        {"the wine runs",
         [&] { player_->tickSeconds(0.4), clickOn(3, "bottleMc"), player_->tickSeconds(1.0); },
         {"bottle", "glass", "bucket", "empty"}},
        {"the bucket waits (the bottle after its pour)",
         [&] { player_->tickSeconds(1.1); },
         {"bottle", "glass", "empty"}},
        {"the ice drops",
         [&] { clickOn(3, "glassMc/iceBucketMc"), player_->tickSeconds(0.4); },
         {"bottle", "glass", "bucket", "empty"}},
    };
    const std::map<std::string, std::function<rt::Point()>> points{{"bottle", [&] { return bottlePoint(); }},
                                                                   {"glass", [&] { return glassPoint(); }},
                                                                   {"bucket", [&] { return bucketPoint(); }},
                                                                   {"empty", [&] { return emptyPoint(); }}};
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        moment.reach();
        (void)takeReports();
        (void)soundsPlayed();
        const int bottleFrame = bottle()->currentFrame();
        const int glassFrame = glass()->currentFrame();
        const int moves = iconMoves();
        const bool arrow = find(3, "step1")->visible();
        for (const std::string& click : moment.clicks) {
            SCOPED_TRACE(click);
            player_->clickAt(points.at(click)());
            EXPECT_TRUE(soundsPlayed().empty());
            EXPECT_TRUE(takeReports().empty());
            EXPECT_EQ(bottle()->currentFrame(), bottleFrame);
            EXPECT_EQ(glass()->currentFrame(), glassFrame);
            EXPECT_EQ(iconMoves(), moves);
            EXPECT_EQ(find(3, "step1")->visible(), arrow);
        }
    }
    // The scene still ends as it should: the bottle took two clicks, the bucket one.
    player_->tickSeconds(0.7);
    EXPECT_EQ(takeReports(), (Reports{{"glassMc", "finish add ice"}}));
    EXPECT_EQ(cocktail_->currStep(), 4);
    player_->clickAt(bottlePoint());
    player_->tickSeconds(3);
    EXPECT_TRUE(takeReports().empty()) << "nothing answers once the scene is over";
}

// The pause window's level-map button leaves the screen while the cap comes
// off, while the wine runs or while the ice drops: the recipe is taken down
// with nothing left running or listening.
TEST_F(CocktailScene3Test, LeavingThroughThePauseWindowMidAnimationLeavesNothingRunning) {
    const std::vector<std::pair<std::string, std::function<void()>>> moments{
        {"cap", [&] { clickOn(3, "bottleMc"), player_->tickSeconds(0.2); }},
        {"wine",
         [&] { clickOn(3, "bottleMc"), player_->tickSeconds(0.6), clickOn(3, "bottleMc"), player_->tickSeconds(1); }},
        {"ice",
         [&] {
             clickOn(3, "bottleMc"), player_->tickSeconds(0.6), clickOn(3, "bottleMc"), player_->tickSeconds(2.1);
             clickOn(3, "glassMc/iceBucketMc"), player_->tickSeconds(0.3);
         }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        if (name != moments.front().first) {
            openCooking();
            toScene(3);
        }
        reach();
        std::weak_ptr<mirel::cocktailItems::scene3::ItemGlass> glassItem = scene3()->glass();
        std::weak_ptr<rt::Clip> bucketClip = bucket();
        (void)takeReports();
        leaveThroughPause();
        EXPECT_EQ(cookingScreen(), nullptr);
        EXPECT_TRUE(glassItem.expired() || glassItem.lock()->isDestroyed());
        if (auto clip = bucketClip.lock()) {
            EXPECT_FALSE(clip->hasEventListener(rt::events::CLICK));
        }
        (void)soundsPlayed();
        player_->tickSeconds(3);
        EXPECT_TRUE(takeReports().empty()) << "no animation ended after the screen went";
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(rt::Tweens::instance().count(), 0u);
        screen_.reset();
        cocktail_.reset();
    }
}

// The glass's destroy takes off the three listeners it put on its bucket.
TEST_F(CocktailScene3Test, TheGlassLetsGoOfItsBucketWhenDestroyed) {
    clickOn(3, "bottleMc");
    player_->tickSeconds(0.6);
    clickOn(3, "bottleMc");
    player_->tickSeconds(2.1);
    auto clip = bucket();
    for (const auto& type : {rt::events::CLICK, rt::events::MOUSE_OVER, rt::events::MOUSE_OUT})
        EXPECT_TRUE(clip->hasEventListener(type)) << type;
    scene3()->glass()->destroy();
    for (const auto& type : {rt::events::CLICK, rt::events::MOUSE_OVER, rt::events::MOUSE_OUT})
        EXPECT_FALSE(clip->hasEventListener(type)) << type;
    EXPECT_FALSE(glass()->hasEventListener(rt::events::CLICK));
    (void)takeReports();
    (void)soundsPlayed();
    player_->clickAt(bucketPoint());
    player_->tickSeconds(1.2);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(takeReports().empty());
}

}  // namespace
}  // namespace cocktail_test

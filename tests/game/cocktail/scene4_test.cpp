// The cocktail's decorating scene played by mouse: the cream bag carried to
// the glass, a cherry carried from the bowl to the top; clicks out of turn;
// leaving through the pause window mid-carry and mid-cream; the bag and the
// bowl ending their follow when destroyed.
#include <functional>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemBowl.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemCocktailGlass.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemDecoratingBags.h"
#include "game/ui/PlaceholderScreen.h"
#include "tests/game/cocktail/scene34_fixture.h"

namespace cocktail_test {
namespace {

using Reports = std::vector<std::pair<std::string, std::string>>;

// Each test starts in scene 4 with its item reports being recorded. The finders look a clip up
// again on each call, so they stay right after a test opens a new recipe, while the point helpers
// turn fixed local coordinates into stage points for raw clicks. Tests drive the pointer through
// these and then read sounds, reports, arrows and clip positions.
class CocktailScene4Test : public Scene34Test {
protected:
    void SetUp() override {
        Scene34Test::SetUp();
        // The base set-up must come first, since toScene needs an open recipe to send its three
        // scene changes to.
        toScene(4);
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> bag() const { return find(4, "bagMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> glass() const { return find(4, "glassMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> bowl() const { return find(4, "bowlMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> cherry(int n) const { return find(4, "bowlMc/mc_" + std::to_string(n)); }
    // A later child is drawn in front of an earlier one, so a higher index means nearer the
    // viewer.
    [[nodiscard]] int depthOf(const std::shared_ptr<rt::Clip>& clip) const { return clip->parent()->childIndex(clip); }
    // Where a person clicks each piece, whether or not it takes the mouse now.
    [[nodiscard]] rt::Point glassPoint() const { return stagePoint(glass(), {0, -70}); }
    [[nodiscard]] rt::Point bowlPoint() const { return stagePoint(bowl(), {0, -25}); }
    [[nodiscard]] rt::Point cherryPoint() const { return stagePoint(bowl(), {-1, -74}); }
    // This is taken in the scene's coordinates and not the bag's own, so it keeps naming the
    // resting place while the bag itself is carried elsewhere.
    [[nodiscard]] rt::Point bagHomePoint() const { return stagePoint(sceneArt(4), {140, 318}); }
    [[nodiscard]] rt::Point emptyPoint() const { return stagePoint(sceneArt(4), {60, 250}); }
    // The clip stands at the point of its parent, to a hundredth of a pixel.
    static void expectAt(const std::shared_ptr<rt::Clip>& clip, rt::Point p) {
        // x and y are in the parent's coordinates, so a stage point has to be converted before it
        // is passed in.
        EXPECT_NEAR(clip->x(), p.x, 0.01);
        EXPECT_NEAR(clip->y(), p.y, 0.01);
    }
    // The pointer moved to a point of the scene's art, one tick later.
    rt::Point pointerTo(rt::Point inScene) {
        const rt::Point at = stagePoint(sceneArt(4), inScene);
        player_->moveTo(at);
        player_->tick();
        // The stage point is handed back so that a caller can convert it into another clip's
        // space, as the cherry check does with the bowl.
        return at;
    }
};

TEST_F(CocktailScene4Test, TheCreamGoesOnFromTheCarriedBagAndTheCarriedCherryOnTop) {
    auto bagClip = bag();
    // Position and depth are read before the first click, because picking the bag up changes both
    // and the test later expects them restored.
    const rt::Point home{bagClip->x(), bagClip->y()};
    const int depth = depthOf(bagClip);
    EXPECT_TRUE(find(4, "step1")->visible());
    EXPECT_FALSE(find(4, "step3")->visible());

    clickOn(4, "bagMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    // Taking the reports also empties the list, so each exact comparison covers just what happened
    // since the previous one.
    EXPECT_EQ(takeReports(), (Reports{{"bagMc", "add item"}}));
    EXPECT_EQ(iconMoves(), 1);
    EXPECT_FALSE(find(4, "step1")->visible());
    EXPECT_TRUE(find(4, "step3")->visible()) << "the glass asks for the bag";
    EXPECT_EQ(bagClip->currentFrame(), 2);
    EXPECT_TRUE(bagClip->isDragged());
    EXPECT_EQ(depthOf(bagClip), sceneArt(4)->numChildren() - 1) << "carried above everything";
    EXPECT_FALSE(reachable(4, "bagMc"));
    pointerTo({250, 200});
    // The bag's parent is the scene's art, so the offset (0, 10) adds directly: pointer (250, 200)
    // puts the clip at (250, 210).
    expectAt(bagClip, {250, 210});  // its nozzle tip on the pointer

    clickOn(4, "glassMc");
    EXPECT_EQ(takeReports(), (Reports{{"glassMc", "start add cream"}}));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_addSauce"});
    EXPECT_FALSE(bagClip->visible()) << "the glass shows the bag piping";
    // The depth is already back at the click, while the return to the bar is checked after the
    // cream has finished.
    EXPECT_EQ(depthOf(bagClip), depth);
    EXPECT_EQ(glass()->currentLabel(), "1start");
    EXPECT_FALSE(find(4, "step3")->visible());
    player_->tickSeconds(1.0);
    EXPECT_EQ(takeReports(), (Reports{{"glassMc", "finish add cream"}}));
    EXPECT_EQ(glass()->currentLabel(), "1end");
    EXPECT_EQ(iconMoves(), 2);
    expectAt(bagClip, home);  // back on the bar
    EXPECT_EQ(bagClip->currentFrame(), 1);
    EXPECT_TRUE(bagClip->visible());
    EXPECT_FALSE(bagClip->isDragged());
    EXPECT_FALSE(reachable(4, "bagMc"));
    EXPECT_TRUE(find(4, "step2")->visible());

    // The outer cherries' places are noted so that the carry can be shown to move mc_2 alone.
    const rt::Point still1{cherry(1)->x(), cherry(1)->y()};
    const rt::Point still3{cherry(3)->x(), cherry(3)->y()};
    clickOn(4, "bowlMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(takeReports(), (Reports{{"bowlMc", "add item"}}));
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_FALSE(find(4, "step2")->visible());
    EXPECT_TRUE(find(4, "step3")->visible());
    EXPECT_TRUE(cherry(2)->isDragged());
    // The cherry is a child of the bowl, so it is raised among the bowl's children and not among
    // the scene's.
    EXPECT_EQ(depthOf(cherry(2)), bowl()->numChildren() - 1);
    EXPECT_FALSE(reachable(4, "bowlMc"));
    const rt::Point at = pointerTo({300, 160});
    // The cherry's position is measured inside the bowl, so the pointer is converted to bowl
    // coordinates before the offset (-5, -40) is applied.
    const rt::Point inBowl = bowl()->globalToLocal(at);
    expectAt(cherry(2), {inBowl.x - 5, inBowl.y - 40});
    expectAt(cherry(1), still1);
    expectAt(cherry(3), still3);

    clickOn(4, "glassMc");
    EXPECT_EQ(takeReports(), (Reports{{"glassMc", "finish add cherry"}}));
    // Both sounds come from the one click: putting the cherry down also ends the recipe, with no
    // tick in between.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_putItem", "sound_changeScene"}));
    EXPECT_EQ(glass()->currentLabel(), "2start");
    EXPECT_FALSE(find(4, "step3")->visible());
    EXPECT_FALSE(cherry(2)->visible());
    EXPECT_FALSE(cherry(2)->isDragged());
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[5], 1) << "the cocktail's naughty mode is open";
    // The wait lets the closing slide run out before the screen is looked at; the name expected
    // below is the placeholder registered in the fixture's SetUp.
    player_->tickSeconds(1.6);
    auto next = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->screenName(), "UICookingComplete");
}

// At each moment of the scene, clicks on every piece that is not asked for and
// on the empty bar do nothing, and a carried piece keeps following the pointer.
TEST_F(CocktailScene4Test, ClicksOutOfTurnDoNothing) {
    struct Moment {
        std::string name;
        std::function<void()> reach;      // from the moment before
        std::vector<std::string> clicks;  // "glass", "bowl", "cherry", "bag", "empty"
        std::string carried;              // the piece following the pointer, if any
    };
    // The moments build on each other and cannot be reordered. The cream lasts 1 s, so 0.4 s lands
    // inside it and a further 0.7 s, 1.1 s in all, lands after it. A piece that is asked for is
    // left off the click list; while the bowl is asked for, that includes the cherry, which is
    // part of the bowl.
    const std::vector<Moment> moments{
        {"the bag is asked for", [] {}, {"glass", "bowl", "cherry", "empty"}, ""},
        {"the bag is carried", [&] { clickOn(4, "bagMc"); }, {"bowl", "cherry", "bag", "empty"}, "bagMc"},
        {"the cream runs",
         [&] { clickOn(4, "glassMc"), player_->tickSeconds(0.4); },
         {"glass", "bowl", "cherry", "bag", "empty"},
         ""},
        {"the bowl is asked for", [&] { player_->tickSeconds(0.7); }, {"glass", "bag", "empty"}, ""},
        {"the cherry is carried", [&] { clickOn(4, "bowlMc"); }, {"bowl", "bag", "empty"}, "bowlMc/mc_2"},
        {"the cherry is on top", [&] { clickOn(4, "glassMc"); }, {"glass", "bowl", "bag", "empty"}, ""},
    };
    // These are functions and not stored points, so each one is worked out from where the clips
    // stand at the time of the click.
    const std::map<std::string, std::function<rt::Point()>> points{{"glass", [&] { return glassPoint(); }},
                                                                   {"bowl", [&] { return bowlPoint(); }},
                                                                   {"cherry", [&] { return cherryPoint(); }},
                                                                   {"bag", [&] { return bagHomePoint(); }},
                                                                   {"empty", [&] { return emptyPoint(); }}};
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        moment.reach();
        (void)takeReports();
        (void)soundsPlayed();
        // The state to compare with is taken after reach has done its own clicks. No time is
        // ticked between here and the checks, so even the running cream has to stay on its frame.
        const std::vector<int> frames{bag()->currentFrame(), glass()->currentFrame()};
        const int moves = iconMoves();
        std::vector<bool> arrows;
        for (const char* arrow : {"step1", "step2", "step3"}) arrows.push_back(find(4, arrow)->visible());
        for (const std::string& click : moment.clicks) {
            SCOPED_TRACE(click);
            const rt::Point at = points.at(click)();
            player_->clickAt(at);
            EXPECT_TRUE(soundsPlayed().empty());
            EXPECT_TRUE(takeReports().empty());
            EXPECT_EQ((std::vector<int>{bag()->currentFrame(), glass()->currentFrame()}), frames);
            EXPECT_EQ(iconMoves(), moves);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(find(4, "step" + std::to_string(i + 1))->visible(), arrows[i]);
            if (!moment.carried.empty()) {
                auto piece = find(4, moment.carried);
                EXPECT_TRUE(piece->isDragged()) << "still carried";
                // The expected place is worked out in the piece's parent, which is the scene for
                // the bag and the bowl for the cherry. With the bag carried, a click on the empty
                // point (60, 250) must leave it at (60, 260).
                const rt::Point tip = piece->parent()->globalToLocal(at);
                const rt::Point offset = moment.carried == "bagMc" ? rt::Point{0, 10} : rt::Point{-5, -40};
                expectAt(piece, {tip.x + offset.x, tip.y + offset.y});
            }
        }
    }
    EXPECT_EQ(cocktail_->currStep(), 4);
    // This count covers the whole test, including the plays toScene drained from soundsPlayed:
    // scenes 1 to 2, 2 to 3 and 3 to 4 give three, and the finished recipe gives the fourth.
    EXPECT_EQ(playsOf("sound_changeScene").size(), 4u) << "three slides into this scene, and the recipe ended once";
}

// The pause window's level-map button leaves the screen while the bag or the
// cherry is carried or while the cream goes on: nothing is left following the
// pointer, running or listening.
TEST_F(CocktailScene4Test, LeavingThroughThePauseWindowMidCarryOrMidCreamLeavesNothingBehind) {
    // Unlike the moments of the previous test, each of these begins from a fresh scene 4 and
    // repeats the clicks it needs.
    const std::vector<std::pair<std::string, std::function<void()>>> moments{
        {"bag carried",
         [&] {
             clickOn(4, "bagMc"), pointerTo({250, 200});
         }},
        {"cream", [&] { clickOn(4, "bagMc"), clickOn(4, "glassMc"), player_->tickSeconds(0.5); }},
        {"cherry carried",
         [&] {
             clickOn(4, "bagMc"), clickOn(4, "glassMc"), player_->tickSeconds(1.1), clickOn(4, "bowlMc"),
                 pointerTo({300, 160});
         }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        // The first round uses the recipe opened by SetUp; later rounds need a new one because the
        // round before left its screen.
        if (name != moments.front().first) {
            openCooking();
            toScene(4);
        }
        reach();
        // Weak pointers watch the items without keeping them alive, so either outcome is accepted
        // below: already freed, or still held somewhere but destroyed.
        std::weak_ptr<mirel::cocktailItems::scene4::ItemBowl> bowlItem = scene4()->bowl();
        std::weak_ptr<mirel::cocktailItems::scene4::ItemDecoratingBags> bagItem = scene4()->bag();
        (void)takeReports();
        leaveThroughPause();
        EXPECT_EQ(cookingScreen(), nullptr);
        // The dragged sprite is held globally, not by the screen, so it has to be checked
        // separately from the screen being gone.
        EXPECT_EQ(rt::Sprite::dragged(), nullptr) << "nothing follows the pointer";
        EXPECT_TRUE(bowlItem.expired() || bowlItem.lock()->isDestroyed());
        EXPECT_TRUE(bagItem.expired() || bagItem.lock()->isDestroyed());
        (void)soundsPlayed();
        player_->moveTo({200, 200});
        // Two seconds is longer than the 1 s cream, so an animation still running would reach its
        // end and show up in the checks that follow.
        player_->tickSeconds(2);
        EXPECT_TRUE(takeReports().empty());
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(rt::Tweens::instance().count(), 0u);
        EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[5], 0) << "the recipe was not finished";
        // The fixture's own references to the screen just left are dropped before the next round
        // opens another.
        screen_.reset();
        cocktail_.reset();
    }
}

// Destroying the bag or the bowl while its piece follows the pointer ends the
// follow at once, with the scene and the art still standing.
TEST_F(CocktailScene4Test, DestroyingTheBagOrTheBowlEndsTheFollowItStarted) {
    struct Case {
        std::string carried;
        std::function<void()> reach;
        std::function<void()> destroy;
    };
    const std::vector<Case> cases{
        {"bagMc", [&] { clickOn(4, "bagMc"); }, [&] { scene4()->bag()->destroy(); }},
        {"bowlMc/mc_2",
         [&] { clickOn(4, "bagMc"), clickOn(4, "glassMc"), player_->tickSeconds(1.1), clickOn(4, "bowlMc"); },
         [&] { scene4()->bowl()->destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried);
        // The second case needs a new recipe, because the first has destroyed the bag that its
        // clicks begin with.
        if (c.carried != cases.front().carried) {
            openCooking();
            toScene(4);
        }
        c.reach();
        auto piece = find(4, c.carried);
        // Without this check the test could pass on a piece that was not being carried in the
        // first place.
        ASSERT_TRUE(piece->isDragged());
        c.destroy();
        EXPECT_FALSE(piece->isDragged());
        EXPECT_EQ(rt::Sprite::dragged(), nullptr);
        // The resting place is read after the destroy and before the pointer moves. A bag still
        // following would go to (400, 130) and fail the comparison.
        const rt::Point left{piece->x(), piece->y()};
        pointerTo({400, 120});
        expectAt(piece, left);  // it stays where it was let go
        // The part before the slash names the item's clip: "bowlMc/mc_2" gives "bowlMc", while
        // "bagMc" has no slash and is kept whole.
        const auto item = find(4, c.carried.substr(0, c.carried.find('/')));
        for (const auto& type : {rt::events::CLICK, rt::events::MOUSE_OVER, rt::events::MOUSE_OUT})
            EXPECT_FALSE(item->hasEventListener(type)) << type;
        if (c.carried == "bowlMc/mc_2") {
            // The bowl must also let go of its list of cherries, although the cherry clips
            // themselves are still in the art.
            EXPECT_TRUE(scene4()->bowl()->cherryArr().empty());
        }
    }
}

}  // namespace
}  // namespace cocktail_test

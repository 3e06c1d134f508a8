// The edge cases of the four cupcake scenes that a player can reach by mouse.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene1.h"
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene2.h"
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene4.h"
#include "runtime/render/Renderer.h"
#include "tests/game/cupcake/CupCakePlay.h"
#include "tests/support/ArtChecks.h"

namespace cupcake_test {
namespace {

// How many times each effect started since the last call.
int newPlays(const std::string& sound) {
    int n = 0;
    // Taking the log empties it, so a call for one sound also discards the records of all others.
    // Two sounds cannot be counted over the same stretch by two calls, and calls whose result is
    // ignored serve only to start a new stretch.
    for (const auto& record : rt::Mixer::instance().takeNewSoundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play && record.sound == sound) ++n;
    return n;
}

// Adds to the scripted play the means to probe it: points for clicks that must not go through a
// display path, moves without a press or release of their own, and jumps to a later scene. The
// jumps play every earlier scene by mouse and wait out each change, so a test starts from the
// state a player would have, and a fault in an early scene also fails the tests of later ones.
class CupCakeEdgeTest : public CupCakePlay {
protected:
    // The stage point in the middle of a display object's stage bounds.
    [[nodiscard]] rt::Point middleOf(const std::shared_ptr<rt::DisplayObject>& object) const {
        // The bounds are asked for in the stage's coordinates, so the object must be on the stage.
        // Clicking this point also works for an object that no longer takes the mouse.
        const rt::Rect box = object->getBounds(object->stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    [[nodiscard]] rt::Point stirrerAt(int scene, const std::string& bowl) const {
        auto stirrer = art(scene, bowl)->childByName("stirrerMc");
        // The position is relative to the bowl, the stirrer's parent, so expected values do not
        // depend on where the bowl stands on the stage.
        return {stirrer->x(), stirrer->y()};
    }
    // One held move a tick through the points; the button stays down.
    void heldMoves(rt::Point from, int moves) {
        // Odd moves land 20 to the right and even ones 20 to the left, so each move really changes
        // the position. Unlike stir, this neither presses nor releases: the caller decides whether
        // the moves count as held.
        for (int i = 1; i <= moves; ++i) {
            player_->tick();
            player_->moveTo({from.x + (i % 2 ? 20 : -20), from.y});
        }
    }
    void toScene2() {
        playScene1();
        changeEnds();
    }
    void toScene3() {
        toScene2();
        // stirScene2 has to come first, since it ends with the big bowl armed and fillCups begins
        // by picking that bowl up.
        stirScene2();
        fillCups();
        changeEnds();
    }
    void toScene4() {
        toScene3();
        playScene3();
        changeEnds();
    }
};

TEST_F(CupCakeEdgeTest, ClicksOnItemsThatAreNotArmedAndOnTheNeverArmedBowlDoNothing) {
    (void)newPlays("");
    for (const char* item : {"milkMc", "eggMc", "eggbeaterMc", "bowlMc"}) click(1, item);
    // The wait is longer than any single pour in scene 1, so a late reaction to one of the clicks
    // would show as well.
    player_->tickSeconds(1.5);
    EXPECT_TRUE(rt::Mixer::instance().takeNewSoundLog().empty());
    EXPECT_EQ(art(1, "bowlMc")->currentFrame(), 1);
    EXPECT_EQ(art(1, "eggMc")->currentFrame(), 1);
    EXPECT_TRUE(art(1, "step1")->visible()) << "the sugar is still the one asked for";

    click(1, "sugarMc");
    player_->tickSeconds(0.8);
    EXPECT_TRUE(art(1, "sugarMc")->visible());
    EXPECT_FALSE(player_->reachable(path(1, "sugarMc"))) << "back in place, but done";
    // The finished sugar is visible but not reachable, so the click goes to a stage point. The
    // bowl keeps its "1end" label and the strip its single move, so the sugar is not poured twice.
    player_->clickAt(middleOf(art<rt::DisplayObject>(1, "sugarMc")));
    EXPECT_EQ(art(1, "bowlMc")->currentLabel(), "1end");
    EXPECT_EQ(icons()->moveNum(), 1);
}

TEST_F(CupCakeEdgeTest, BeforeTheWhiskMovesDoNothingAndPressesOnlySetTheHeldFlag) {
    const rt::Point bowl = player_->pointOf(path(1, "bowlMc"));
    player_->moveTo(bowl);
    player_->press();
    EXPECT_TRUE(bar()->isMouseDown()) << "a press anywhere holds";
    // Forty held moves are more than the thirty that bring a cue once stirring is on, so a cueTime
    // of 0 shows that none of them was counted.
    heldMoves(bowl, 40);
    EXPECT_EQ(bar()->currPro(), 1);
    EXPECT_EQ(scene<mirel::CupCakeScene1>(1)->cueTime(), 0);
    EXPECT_FALSE(art(1, "bowlMc")->childByName("stirrerMc")->visible());
    player_->release();
    EXPECT_FALSE(bar()->isMouseDown());
    // A press on an item sets the flag too: the item does not keep the press from the bar.
    player_->pressOn(path(1, "sugarMc"));
    EXPECT_TRUE(bar()->isMouseDown());
    player_->release();
}

TEST_F(CupCakeEdgeTest, StirringCuesEveryThirtiethHeldMoveAndTheStirrerStaysInItsRectangle) {
    pourScene1();
    auto bowl = art(1, "bowlMc");
    const rt::Point middle = player_->pointOf(path(1, "bowlMc"));
    player_->press();  // held before the whisk: the bar's reset clears it
    click(1, "eggbeaterMc");
    // After the reset the button is still physically down but no longer counts as held, so the
    // moves that follow can test the stirrer alone.
    EXPECT_FALSE(bar()->isMouseDown());
    (void)newPlays("");

    // Button up: the stirrer follows, resting on the nearest edge or corner.
    player_->moveTo(rt::Point{0, 470});
    // The pointer, in the bowl's coordinates, is limited to x 24 to 174 and y 20 to 100, and the
    // stirrer is then placed 20 left of and 60 above that point. Far to the lower left this gives
    // (4, 40), to the upper right (154, -40), and the inner point (100, 50) passes unchanged to
    // (80, -10).
    EXPECT_EQ(stirrerAt(1, "bowlMc"), (rt::Point{24 - 20, 100 - 60}));
    player_->moveTo({659, 61});
    EXPECT_EQ(stirrerAt(1, "bowlMc"), (rt::Point{174 - 20, 20 - 60}));
    const rt::Point inside = bowl->localToGlobal({100, 50});
    player_->moveTo(inside);
    EXPECT_EQ(stirrerAt(1, "bowlMc"), (rt::Point{80, -10}));
    EXPECT_EQ(bowl->currentLabel(), "5start") << "the bowl stays while the button is up";
    EXPECT_EQ(scene<mirel::CupCakeScene1>(1)->cueTime(), 0);

    // 29 held moves, a release, then the count goes on: the 30th cues.
    player_->press();
    // Cues and bar count differently: a release lets the bar drain, but the number of held moves
    // is kept. The first move of the next hold is therefore the 30th in all and cues at once,
    // while the bar needs 50 new moves.
    heldMoves(middle, 29);
    player_->release();
    EXPECT_EQ(newPlays("sound_cueFlour"), 0);
    player_->tick(40);  // the bar drains
    std::set<int> frames;
    player_->press();
    for (int i = 1; i <= 49; ++i) {
        player_->tick();
        player_->moveTo({middle.x + (i % 2 ? 20 : -20), middle.y});
        frames.insert(bowl->currentFrame());
        if (i == 1) {
            EXPECT_EQ(newPlays("sound_cueFlour"), 1) << "the 30th held move";
        }
    }
    // The log was last read at the first move, so this covers moves 2 to 49 of the hold, which are
    // 31 to 78 in all. Only the 60th, the hold's 31st, falls on a cue.
    EXPECT_EQ(newPlays("sound_cueFlour"), 1) << "the 60th";
    // The stirring loop turns back before the "5end" frame, which the bowl must not show until the
    // bar is full.
    EXPECT_FALSE(frames.contains(*bowl->frameOfLabel("5end")));
    EXPECT_TRUE(scene<mirel::CupCakeScene1>(1)->isCircular());
    const int before = bowl->currentFrame();
    player_->tick();
    player_->moveTo({middle.x - 20, middle.y});
    EXPECT_EQ(recipe_->currStep(), 2) << "the 50th held move of this hold fills the bar";
    EXPECT_FALSE(scene<mirel::CupCakeScene1>(1)->isCircular());
    EXPECT_EQ(bar()->progressMc()->currentFrame(), 1);
    EXPECT_FALSE(bar()->progressMc()->visible());
    // The loop runs from three frames after "5start" up to the frame before "5end". Adding its
    // length before the remainder keeps the difference positive when the bowl has wrapped: with a
    // loop of 10, going from place 9 to place 1 gives (1 - 9 + 10) % 10 = 2.
    const int loop = *bowl->frameOfLabel("5end") - (*bowl->frameOfLabel("5start") + 3);
    EXPECT_EQ((bowl->currentFrame() - before + loop) % loop, 2) << "the filling move steps the bowl twice";
    player_->release();
    bool logged = false;
    for (const auto& line : rt::logLines()) logged = logged || line.find("remove scene event 1") != std::string::npos;
    EXPECT_TRUE(logged) << "scene 1 tells the log when it stops listening";
}

// A full bar only sets the flag. The next release clears it and starts a 100 ms wait, and the bowl
// is armed when that wait ends, so the release that finishes the stirring cannot also pick the
// bowl up.
TEST_F(CupCakeEdgeTest, TheBigBowlIsArmedOnlyAfterTheNextReleaseEvenOneOutsideTheWindow) {
    toScene2();
    auto s2 = scene<mirel::CupCakeScene2>(2);
    EXPECT_FALSE(s2->isClickBigBowl()) << "scene 1's release only lets go of the bar";
    click(2, "cakeMc_1");
    player_->moveTo(path(2, "cakeMc_1"));
    EXPECT_EQ(art(2, "cakeMc_1")->currentFrame(), 1) << "no hover before the bowl is picked";
    click(2, "bowlMc");
    player_->tickSeconds(1.0);
    click(2, "flourMc");
    player_->tickSeconds(0.8);
    click(2, "eggbeaterMc");
    const rt::Point bowl = player_->pointOf(path(2, "bigBowlMc"));
    player_->moveTo(bowl);
    player_->press();
    // The bar fills while the button is still down, which holds the scene between the full bar and
    // the release so that both sides can be checked.
    heldMoves(bowl, STIR_MOVES);
    EXPECT_TRUE(s2->isClickBigBowl());
    EXPECT_FALSE(art(2, "step4")->visible());
    player_->moveTo({-40, 200});
    player_->release();  // outside the window: still a stage mouse up
    EXPECT_FALSE(s2->isClickBigBowl());
    EXPECT_FALSE(art(2, "step4")->visible()) << "the release itself never picks the bowl";
    player_->moveTo(bowl);
    player_->press();
    // Press and release on the bowl make a full click, yet the bowl is not dragged afterwards,
    // because it comes before the arming. The flag is already cleared, so this release has nothing
    // left to start.
    player_->release();  // a second release within the 100 ms
    player_->tick(3);
    EXPECT_TRUE(art(2, "step4")->visible());
    EXPECT_TRUE(art(2, "eggbeaterMc")->visible());
    EXPECT_FALSE(art(2, "bigBowlMc")->isDragged());
    EXPECT_EQ(icons()->moveNum(), 4);
}

TEST_F(CupCakeEdgeTest, LeavingTheFirstCupPicksTheBowlUpAgainButTheStripAdvancesOnlyOnceForIt) {
    toScene2();
    stirScene2();
    auto bigBowl = art(2, "bigBowlMc");
    // Place and depth are noted before the pick because carrying the bowl changes them, and both
    // must be back after the second cup.
    const double homeX = bigBowl->x();
    const int homeDepth = bigBowl->parent()->childIndex(bigBowl);
    // The pick itself moves the strip from 4 to 5. The hovers that follow repeat only the pickup,
    // so the strip must stay at 5.
    click(2, "bigBowlMc");
    EXPECT_EQ(icons()->moveNum(), 5);
    EXPECT_FALSE(player_->reachable(path(2, "bigBowlMc"))) << "carried, deaf to the mouse";
    (void)newPlays("");
    for (int round = 0; round < 3; ++round) {
        // Over the cup the bowl and its arrow disappear; at the free spot both return and the cup
        // goes back to its first frame. Three rounds show that nothing builds up from one hover to
        // the next.
        player_->moveTo(path(2, "cakeMc_1"));
        EXPECT_FALSE(bigBowl->visible());
        EXPECT_FALSE(art(2, "step5")->visible());
        player_->moveTo({450, 150});
        EXPECT_TRUE(bigBowl->visible());
        EXPECT_EQ(art(2, "cakeMc_1")->currentFrame(), 1);
        EXPECT_TRUE(art(2, "step5")->visible());
    }
    EXPECT_EQ(newPlays("sound_pickItem"), 3) << "each hover-out picks the bowl up with its sound";
    EXPECT_EQ(icons()->moveNum(), 5) << "the strip does not run ahead of the steps done";

    player_->moveTo(path(2, "cakeMc_2"));
    EXPECT_EQ(art(2, "cakeMc_2")->currentFrame(), 1) << "not the target yet";
    EXPECT_TRUE(bigBowl->visible());

    click(2, "cakeMc_1");
    // The pointer leaves during the pour. Unlike in the rounds above, the bowl stays hidden until
    // the pour is over.
    player_->moveTo({450, 150});
    player_->tick(10);
    EXPECT_FALSE(bigBowl->visible()) << "leaving the cup during its pour changes nothing";
    player_->tickSeconds(1.0);
    EXPECT_TRUE(bigBowl->visible());
    player_->moveTo(path(2, "cakeMc_2"));
    player_->moveTo({450, 150});
    // The log was last read before the first cup was filled, so the two pickups are the bowl's
    // return after the pour and the leaving of the second cup.
    EXPECT_EQ(newPlays("sound_pickItem"), 2);
    EXPECT_EQ(icons()->moveNum(), 5) << "no icon for hovers of the second cup";
    click(2, "cakeMc_2");
    player_->tickSeconds(1.0);
    EXPECT_FALSE(bigBowl->isDragged());
    EXPECT_TRUE(bigBowl->visible());
    EXPECT_DOUBLE_EQ(bigBowl->x(), homeX);
    EXPECT_EQ(bigBowl->parent()->childIndex(bigBowl), homeDepth);
    EXPECT_FALSE(player_->reachable(path(2, "bigBowlMc")));
    EXPECT_EQ(recipe_->currStep(), 3);
}

// The oven's label tells its state: "1start" open, "2start" loading, "3start" closed, "4start"
// baking and "5start" taking the cakes out. Each state is tried with a click that must not count
// before the one that does, so an oven that skipped a state would show it in the label.
TEST_F(CupCakeEdgeTest, TheOvenCountsOnlyArmedClicksAndItsSwitchIsReachedThroughIt) {
    toScene3();
    auto oven = art(3, "ovenMc");
    // The switch drawn on the closed oven is part of the oven: it opens the door.
    player_->clickAt(oven->localToGlobal({200, 26}));
    EXPECT_EQ(oven->currentLabel(), "1start");
    click(3, "ovenMc");
    EXPECT_EQ(oven->currentLabel(), "1start") << "disarmed until the box is in";
    click(3, "boxMc");
    click(3, "ovenMc");
    EXPECT_EQ(oven->currentLabel(), "2start") << "loading: clicks do not count";
    player_->tickSeconds(0.3);
    click(3, "ovenMc");
    EXPECT_EQ(oven->currentLabel(), "3start");
    click(3, "ovenMc");
    EXPECT_EQ(oven->currentLabel(), "3start") << "closed and disarmed: only the switch counts";
    (void)newPlays("");
    player_->clickOn(path(3, "ovenMc") + "/onBtn");
    EXPECT_EQ(newPlays("sound_ovenStart"), 1);
    // The bake takes 4 s, so these clicks fall in its middle. They must neither restart nor
    // shorten it: after the remaining 2 s the oven accepts the click that empties it.
    player_->tickSeconds(2.0);
    player_->clickOn(path(3, "ovenMc") + "/onBtn");
    click(3, "ovenMc");
    EXPECT_EQ(oven->currentLabel(), "4start") << "baking: nothing counts";
    player_->tickSeconds(2.0);
    EXPECT_EQ(icons()->moveNum(), 4);
    player_->clickOn(path(3, "ovenMc") + "/onBtn");  // now the oven's own click: take out
    EXPECT_EQ(oven->currentLabel(), "5start");
    player_->tickSeconds(1.0);
    EXPECT_FALSE(player_->reachable(path(3, "ovenMc"))) << "emptied, deaf to the mouse";

    auto box = art(3, "boxMc");
    // The second cake can be seen from the start, but only the first is on offer, so a click on it
    // must stay silent and the pointer must not turn into a hand over it.
    auto cake2 = box->childByNameAs<rt::Clip>("cakeMc_2");
    EXPECT_TRUE(cake2->visible());
    (void)newPlays("");
    player_->clickOn(pathOf(cake2));
    EXPECT_EQ(newPlays("sound_pickItem"), 0) << "only the offered cake takes a click";
    EXPECT_FALSE(cake2->handCursor());
    player_->clickOn(pathOf(box->childByName("cakeMc_1")));
    EXPECT_TRUE(box->childByNameAs<rt::Sprite>("cakeMc_1")->isDragged());
    // One click goes to a free spot and one to the emptied oven. Neither drops the cake or moves
    // the strip, which goes on from 6 to 7 only at the dish.
    player_->clickAt({330, 200});
    player_->clickAt(oven->localToGlobal({120, 100}));
    EXPECT_EQ(icons()->moveNum(), 6) << "while carried only the dish counts";
    click(3, "dishMc");
    EXPECT_EQ(icons()->moveNum(), 7);
    // The dish has a cake of its own for each one carried, and shows only the one that has
    // arrived.
    EXPECT_TRUE(art(3, "dishMc")->childByName("cakeMc_1")->visible());
    EXPECT_FALSE(art(3, "dishMc")->childByName("cakeMc_2")->visible());
}

TEST_F(CupCakeEdgeTest, TheCarriedCreamBagIsDeafSoTheClickReachesTheCake) {
    toScene4();
    // Both cakes are tried before the bag is picked, so the unchanged label shows that the bag is
    // what they wait for, not only their order.
    click(4, "cakeMc_2");
    click(4, "cakeMc_1");
    EXPECT_EQ(art(4, "cakeMc_1")->currentLabel(), "2start") << "no cream before the bag is picked";
    click(4, "decoratingBagsMc");
    auto bag = art(4, "decoratingBagsMc");
    EXPECT_EQ(bag->currentFrame(), 2);
    EXPECT_TRUE(bag->isDragged());
    EXPECT_FALSE(player_->reachable(path(4, "decoratingBagsMc")));
    click(4, "cakeMc_2");
    EXPECT_EQ(art(4, "cakeMc_2")->currentLabel(), "2start") << "the second cake waits for the first";
    click(4, "cakeMc_1");
    EXPECT_FALSE(bag->visible());
    (void)newPlays("");
    // While the cream runs the bag is hidden and both cakes are clicked again. The empty log and
    // the second cake's label show that neither click was stored for later.
    click(4, "cakeMc_1");
    click(4, "cakeMc_2");
    EXPECT_TRUE(rt::Mixer::instance().takeNewSoundLog().empty()) << "nothing takes a click during the cream";
    EXPECT_EQ(art(4, "cakeMc_2")->currentLabel(), "2start");
    player_->tickSeconds(1.0);
    EXPECT_TRUE(bag->visible());
    // The first pick of the bag moved the strip to 1. After the cream the bag is back in the hand
    // without a click, and that must not count as another step.
    EXPECT_EQ(icons()->moveNum(), 1) << "the bag's second pick advances nothing";
    EXPECT_EQ(scene<mirel::CupCakeScene4>(4)->addCreamCakeNum(), 1);
}

TEST_F(CupCakeEdgeTest, DestroyingTheScreenInTheMiddleOfADragOrAnAnimationEndsThemQuietly) {
    // Each case holds a name for the failure trace and the actions that lead from a newly opened
    // cooking screen to the moment at which it is destroyed.
    struct Case {
        const char* name;
        std::function<void()> reach;
    };
    const std::vector<Case> cases{
        {"a pour",
         [this] {
             click(1, "sugarMc");
             player_->tick(5);
         }},
        {"the 100 ms wait",
         [this] {
             toScene2();
             click(2, "bowlMc");
             player_->tickSeconds(1.0);
             click(2, "flourMc");
             player_->tickSeconds(0.8);
             click(2, "eggbeaterMc");
             // No tick follows the release, in contrast to stirScene2, so the 100 ms wait is still
             // pending when the screen goes.
             stir(player_->pointOf(path(2, "bigBowlMc")), STIR_MOVES);
         }},
        {"the carried bowl",
         [this] {
             toScene2();
             stirScene2();
             click(2, "bigBowlMc");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the screen from SetUp. Every later one finds the main menu left by
        // the case before it, so it opens the cooking screen again and fetches the new screen and
        // recipe.
        if (!manager_->screen() || !std::dynamic_pointer_cast<mirel::UICooking>(manager_->screen())) {
            gameMc_->dispatchEvent(mirel::EventUI(mirel::EventUI::COOKING));
            screen_ = std::dynamic_pointer_cast<mirel::UICooking>(manager_->screen());
            recipe_ = std::dynamic_pointer_cast<mirel::CupCake>(screen_->cookingManager()->cooking());
        }
        c.reach();
        // The test drops its references before the switch; otherwise they would keep the old
        // objects alive and hide what happens when they are gone.
        screen_.reset();
        recipe_.reset();
        gameMc_->dispatchEvent(mirel::EventUI(mirel::EventUI::MAINMENU));
        EXPECT_EQ(rt::Sprite::dragged(), nullptr);
        EXPECT_EQ(rt::Tweens::instance().count(), 0u);
        // Time, a move and a click after the switch give any timer or mouse listener left from the
        // old screen the chance to run and fail here.
        player_->tickSeconds(1.0);
        player_->moveTo({300, 200});
        player_->clickAt({300, 200});
    }
}

// Read from the screen alone: once the door is closed the switch glows
// (#ffe14d) until it is pressed, and at no other time; the glow lies beneath
// the switch, so a press on the switch's middle still starts the bake.
TEST_F(CupCakeEdgeTest, TheSwitchGlowsOnlyWhileTheClosedOvenWaitsForIt) {
    toScene3();
    const auto oven = art(3, "ovenMc");
    rt::Renderer renderer;
    const auto stage = host_->stage();
    // Renders a new frame at each call and counts the pixels in a square of 100 by 100 around the
    // switch, which lies at (200, 26) in the oven. Only fully opaque pixels of exactly this colour
    // count, so blended edges are left out and the result is a lower bound for the glow.
    const auto glow = [&] {
        renderer.render(*stage);
        const rt::Point at = oven->localToGlobal({200, 26});
        const auto pixels =
            game_test::pixelsIn(renderer.frame(), game_test::stagePixelsOf({at.x - 50, at.y - 50, 100, 100}));
        return std::count(pixels.begin(), pixels.end(), 0xFFFFE14Du);
    };
    EXPECT_EQ(glow(), 0) << "closed before it is opened";
    click(3, "ovenMc");
    EXPECT_EQ(glow(), 0) << "open";
    click(3, "boxMc");
    player_->tickSeconds(0.3);
    click(3, "ovenMc");
    ASSERT_EQ(oven->currentLabel(), "3start");
    // The glow is measured some ticks into its pulse, so the check does not depend on how it looks
    // in its first frame.
    player_->tick(7);  // it pulses on
    EXPECT_GT(glow(), 150) << "the closed oven waits for its switch";
    shot("cupcake_scene3_switch");

    const auto onBtn = oven->childByName("onBtn");
    const rt::Rect r = onBtn->getBounds(stage.get());
    (void)newPlays("");
    // The click goes to a stage point and not to the switch's path, so whatever lies on top there
    // receives it. A glow above the switch would take the press, and the oven's start sound would
    // be missing.
    player_->clickAt({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_EQ(newPlays("sound_ovenStart"), 1) << "the press reached the switch";
    EXPECT_EQ(glow(), 0) << "baking";
    player_->tickSeconds(4.0);
    EXPECT_EQ(glow(), 0) << "baked";
}

}  // namespace
}  // namespace cupcake_test

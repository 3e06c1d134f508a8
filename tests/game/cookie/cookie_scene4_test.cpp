// Cookie scene 4: the oven opened, the tray in, the door closed, the switch,
// the bake, the tray out and the four cookies carried to the plate; clicks out
// of turn; leaving through the pause window while it works.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemCookieBox.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemDish.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemOven.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene4.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/cookie/LateScenes.h"

namespace cookie_test {
namespace {

using mirel::cookieItems::scene4::ItemCookieBox;
using mirel::cookieItems::scene4::ItemDish;

// Plays the oven scene from the opened door to the fourth cookie on the plate and checks sounds,
// icon moves, frame labels and visibility after each action. The tests go to their starting scene
// themselves, because one of the leaving cases has to begin in scene 3. The helpers have to be
// called in the scene's order: openDoor, loadTray, closeDoor, bake, takeOut, then pick and
// putOnDish for each cookie from 1 to 4. Further tests click out of turn and leave in the middle
// of the work.
class CookieScene4Test : public LateScenesTest {
protected:
    [[nodiscard]] std::shared_ptr<rt::Clip> oven() const { return find(4, "ovenMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> tray() const { return find(4, "cookieBoxMc"); }
    [[nodiscard]] std::shared_ptr<ItemCookieBox> trayItem() const {
        // Scenes are counted from 0, so scene 4 is at place 3. Within it the tray is item 1 and
        // the dish item 2; if that order changes, these casts give null.
        return std::dynamic_pointer_cast<ItemCookieBox>(driver()->sceneArr().at(3)->itemArr().at(1));
    }
    [[nodiscard]] std::shared_ptr<ItemDish> dishItem() const {
        return std::dynamic_pointer_cast<ItemDish>(driver()->sceneArr().at(3)->itemArr().at(2));
    }
    [[nodiscard]] bool shown(const std::string& child) const { return find<rt::DisplayObject>(4, child)->visible(); }
    // The dish has clips named cookie_1 to cookie_4 as well, so the path has to name the tray.
    [[nodiscard]] std::string trayCookie(int k) const { return "cookieBoxMc/cookie_" + std::to_string(k); }

    void openDoor() { clickOn(4, "ovenMc"); }
    void loadTray() {
        clickOn(4, "cookieBoxMc");
        // Lets the oven get from "2start" to "2end". Until then a click on the oven does nothing,
        // so closeDoor() would be lost without this wait.
        player_->tickSeconds(1.0);
    }
    // The same click as in openDoor() and takeOut(). What it does depends on the stage the oven
    // has reached, so these helpers fit their names only when called in order.
    void closeDoor() { clickOn(4, "ovenMc"); }
    void bake() {
        clickOn(4, "ovenMc/onBtn");
        // Covers the whole bake, up to the ring and the "4end" label.
        player_->tickSeconds(4.0);
    }
    void takeOut() {
        clickOn(4, "ovenMc");
        player_->tickSeconds(1.0);
    }
    void pick(int k) { clickOn(4, trayCookie(k)); }
    // Works only after pick(): with no cookie carried, a click on the dish changes nothing.
    void putOnDish() { clickOn(4, "cookieDishMc"); }
};

TEST_F(CookieScene4Test, TheOvenBakesTheTrayAndTheFourCookiesGoOntoThePlateInOrder) {
    toScene(4);
    EXPECT_TRUE(shown("step1"));
    EXPECT_FALSE(shown("step2"));
    EXPECT_FALSE(shown("step3"));
    auto sceneArt4 = sceneArt(4);
    // Remembered before the oven is first used, to compare with its place among the scene's
    // children once the tray has gone in.
    const int ovenDepth = sceneArt4->childIndex(oven());

    openDoor();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_openOven"});
    EXPECT_EQ(oven()->currentLabel(), "1start");
    EXPECT_FALSE(shown("step1"));
    EXPECT_TRUE(shown("step2")) << "the tray is asked for";
    EXPECT_EQ(iconMoves(), 1);

    clickOn(4, "cookieBoxMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    // The tray is hidden at the click itself, not at the end of the loading, and stays away until
    // it is taken out after the bake.
    EXPECT_FALSE(shown("cookieBoxMc"));
    EXPECT_EQ(oven()->currentLabel(), "2start");
    player_->tickSeconds(1.0);
    EXPECT_TRUE(soundsPlayed().empty()) << "the tray goes in silently";
    EXPECT_EQ(oven()->currentLabel(), "2end");
    EXPECT_EQ(sceneArt4->childIndex(oven()), ovenDepth) << "the oven keeps its place";
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_TRUE(shown("step1"));

    closeDoor();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_closeOven"});
    EXPECT_EQ(oven()->currentLabel(), "3start");
    EXPECT_FALSE(shown("step1")) << "the glowing switch shows the way on";
    // Closing the door does not start the bake. The oven now waits for its switch, which has
    // become a click target of its own.
    EXPECT_TRUE(reachable(4, "ovenMc/onBtn"));
    EXPECT_EQ(iconMoves(), 3);

    clickOn(4, "ovenMc/onBtn");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_ovenStart"});
    EXPECT_EQ(oven()->currentLabel(), "4start");
    player_->tickSeconds(4.0);
    // The start sound was taken by the check before the wait, so the ring alone is left, and
    // nothing else may sound during the bake.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_ovenRing"});
    EXPECT_EQ(oven()->currentLabel(), "4end");
    EXPECT_EQ(iconMoves(), 4);
    EXPECT_TRUE(shown("step1"));

    // After the bake a click on the switch is a click on the oven: out comes the tray.
    clickOn(4, "ovenMc/onBtn");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(oven()->currentLabel(), "5start");
    player_->tickSeconds(1.0);
    // Loading and baking come to rest on their own end labels, but taking out runs on from stage 5
    // to the start of stage 6.
    EXPECT_EQ(oven()->currentLabel(), "6start") << "open and empty";
    // The oven's part is over, and from here on the cookies on the tray take the clicks.
    EXPECT_FALSE(reachable(4, "ovenMc"));
    EXPECT_EQ(iconMoves(), 5);
    EXPECT_TRUE(shown("cookieBoxMc"));
    // A baked cookie stands on frame 1, while the ones laid in the tin in scene 3 stood on frame
    // 2.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(find(4, trayCookie(k))->currentFrame(), 1) << "baked";

    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("cookie " + std::to_string(k));
        const std::string arrow = "cookieBoxMc/step" + std::to_string(k);
        EXPECT_TRUE(shown(arrow));
        EXPECT_FALSE(reachable(4, arrow)) << "the tray's arrows take no click";
        for (int other = k + 1; other <= 4; ++other) EXPECT_FALSE(reachable(4, trayCookie(other)));
        pick(k);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
        auto cookie = find(4, trayCookie(k));
        // The carry starts with a click and goes on with no button held: the plain moveTo() below
        // takes the cookie along, and a second click puts it down.
        EXPECT_TRUE(cookie->isDragged());
        EXPECT_FALSE(shown(arrow));
        EXPECT_TRUE(shown("step3"));
        // There were 5 moves before the first cookie. Each pick adds one and so does each put, so
        // pick k brings the count to 4 + 2k: 6 for the first cookie and 12 for the fourth.
        EXPECT_EQ(iconMoves(), 4 + 2 * k);
        // It follows the pointer, 15 px left of and 20 px above it in the tray's space.
        const rt::Point dish = player_->pointOf(pathIn(4, "cookieDishMc"));
        player_->moveTo(dish);
        player_->tick();
        // The cookie's position is given in the space of its parent, the tray, so the pointer is
        // read there too. The art test finds the cookie's middle near (15, 20), so this offset
        // puts its middle under the pointer.
        EXPECT_NEAR(cookie->x(), tray()->mouseX() - 15, 0.5);
        EXPECT_NEAR(cookie->y(), tray()->mouseY() - 20, 0.5);
        // The dish has to get this click although the carried cookie lies right under the pointer.
        player_->clickAt(dish);
        // The last one ends the recipe at once.
        const std::vector<std::string> sounds = k < 4 ? std::vector<std::string>{"sound_putItem"}
                                                      : std::vector<std::string>{"sound_putItem", "sound_changeScene"};
        EXPECT_EQ(soundsPlayed(), sounds);
        EXPECT_FALSE(cookie->isDragged());
        EXPECT_FALSE(cookie->visible());
        EXPECT_TRUE(shown("cookieDishMc/cookie_" + std::to_string(k)));
        // The dish counts the cookies put down and the tray counts those carried off. After each
        // full turn the two agree.
        EXPECT_EQ(dishItem()->clickNum(), k);
        EXPECT_EQ(trayItem()->clickCookieNum(), k);
        EXPECT_FALSE(shown("step3"));
        // A put adds one move to the pick before it, which gives 7, 9 and 11 for the first three
        // cookies. The fourth would give 13, but the count stays at 12, as the last put makes no
        // further move.
        EXPECT_EQ(iconMoves(), std::min(4 + 2 * k + 1, 12));
        if (k == 2) shot("cookie_scene4_plating");
    }
    EXPECT_EQ(log_->count("finish put to dish"), 4u);
    EXPECT_EQ(log_->count("finish drag cookie"), 4u);
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
    // Taken after the change was reported, so that a late report of whatever kind from the two
    // clicks below would show.
    const std::size_t events = log_->events.size();
    putOnDish();
    clickAtPlace(4, "cookieBoxMc/cookie_4");
    EXPECT_EQ(log_->events.size(), events) << "nothing follows the change";
    EXPECT_TRUE(shown("cookieBoxMc")) << "the empty tray stays";
    // The closing screen does not come with the last put but within the 1.6 s after it. The
    // BeforeComplete case further down leaves in that gap.
    player_->tickSeconds(1.6);
    EXPECT_EQ(screenName(), "UICookingComplete");
}

struct Seen {
    // Grows with each report of whatever kind, so a poke that sets off an unexpected one is
    // noticed even if nothing on the screen changes.
    std::size_t events = 0;
    int moves = 0;
    // Set to 0 while the oven animates, because its frame then moves on without a click.
    int ovenFrame = 0;
    std::vector<bool> shown;
    // Kept apart from the visibility flags, since a cookie that is wrongly dropped or picked up
    // could still be shown as before.
    bool carried = false;
    bool operator==(const Seen&) const = default;
};

TEST_F(CookieScene4Test, ClicksOutOfTurnDoNothingAtAnyStep) {
    toScene(4);
    const std::vector<std::string> watchedChildren{"step1",
                                                   "step2",
                                                   "step3",
                                                   "cookieBoxMc",
                                                   "cookieBoxMc/cookie_1",
                                                   "cookieBoxMc/cookie_2",
                                                   "cookieBoxMc/step1",
                                                   "cookieBoxMc/step2",
                                                   "cookieDishMc/cookie_1",
                                                   "cookieDishMc/cookie_2"};
    auto seen = [&](bool animating) {
        Seen s{log_->events.size(), iconMoves(), animating ? 0 : oven()->currentFrame(), {}, false};
        for (const auto& child : watchedChildren) s.shown.push_back(shown(child));
        // There may be no current cookie, as before the first pick, so the pointer is tested
        // before it is asked whether it is being dragged.
        s.carried = trayItem()->currCookie() && trayItem()->currCookie()->isDragged();
        return s;
    };
    auto clickPlace = [this](const std::string& child) {
        return Poke{"click " + child, [this, child] { clickAtPlace(4, child); }};
    };
    // Also used while a cookie is carried, where it shows that a click on nothing does not drop
    // the cookie.
    const Poke emptySpot{"an empty spot", [this] { player_->clickAt({620, 90}); }};
    // The entries play one game from start to end, each going on from the state the one before
    // left. An entry marked as animating starts something, and the next one waits it out: 1 s for
    // the loading, 4 s for the bake and 1 s for the taking out. Moving an entry would break those
    // that follow.
    const std::vector<QuietStep> steps{
        {"first state", [] {}, false, {clickPlace("cookieBoxMc"), clickPlace("cookieDishMc"), emptySpot}},
        {"open, waiting for the tray",
         [this] { openDoor(); },
         false,
         {clickPlace("ovenMc"), clickPlace("cookieDishMc"), emptySpot}},
        {"loading",
         [this] { clickOn(4, "cookieBoxMc"); },
         true,
         {clickPlace("ovenMc"), clickPlace("cookieBoxMc"), clickPlace("cookieDishMc")}},
        {"loaded",
         [this] { player_->tickSeconds(1.0); },
         false,
         {clickPlace("cookieBoxMc"), clickPlace("cookieDishMc")}},
        {"closed, the switch waiting",
         [this] { closeDoor(); },
         false,
         {Poke{"the oven's door",
               [this] {
                   // The middle of the oven's width, 70% of the way down: a box at (100, 50) of
                   // 200 by 300 gives (200, 260). With the door closed the switch alone leads on,
                   // so a click here must do nothing.
                   const rt::Rect box = oven()->getBounds(nullptr);
                   player_->clickAt({box.x + box.width / 2, box.y + box.height * 0.7});
               }},
          clickPlace("cookieDishMc"), clickPlace("cookieBoxMc")}},
        {"baking",
         [this] { clickOn(4, "ovenMc/onBtn"); },
         true,
         {clickPlace("ovenMc/onBtn"), clickPlace("ovenMc"), clickPlace("cookieDishMc")}},
        {"baked",
         [this] { player_->tickSeconds(4.0); },
         false,
         {clickPlace("cookieDishMc"), clickPlace("cookieBoxMc")}},
        {"taking out",
         [this] { clickOn(4, "ovenMc"); },
         true,
         {clickPlace("ovenMc"), clickPlace("ovenMc/onBtn"), clickPlace("cookieDishMc")}},
        {"cookie 1 offered",
         [this] { player_->tickSeconds(1.0); },
         false,
         {clickPlace("ovenMc"), clickPlace("cookieDishMc"), clickPlace("cookieBoxMc/cookie_2"),
          clickPlace("cookieBoxMc/cookie_4"), clickPlace("cookieBoxMc/step1"), emptySpot}},
        {"cookie 1 carried",
         [this] { pick(1); },
         false,
         {clickPlace("ovenMc"), clickPlace("cookieBoxMc/cookie_2"), clickPlace("cookieBoxMc"), emptySpot}},
        {"cookie 2 offered",
         [this] { putOnDish(); },
         false,
         {clickPlace("cookieDishMc"), clickPlace("cookieBoxMc/cookie_3"), clickPlace("cookieBoxMc/cookie_1")}},
        {"all four on the plate",
         [this] {
             // Cookie 1 was put down two entries earlier, so the loop starts at 2. The last put
             // ends the recipe, and the pokes then test a finished scene.
             for (int k = 2; k <= 4; ++k) {
                 pick(k);
                 putOnDish();
             }
         },
         false,
         {clickPlace("cookieDishMc"), clickPlace("cookieBoxMc"), clickPlace("ovenMc"),
          clickPlace("cookieBoxMc/cookie_4")}},
    };
    expectPokesDoNothing<Seen>(steps, seen);
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
    // Exactly four, although the dish was also clicked empty-handed in many of the steps: clicks
    // out of turn are not counted.
    EXPECT_EQ(dishItem()->clickNum(), 4);
    EXPECT_EQ(trayItem()->clickCookieNum(), 4);
}

// Before the door closes the switch is part of the oven: a click on it opens the door.
TEST_F(CookieScene4Test, BeforeTheDoorClosesAClickOnTheSwitchIsAClickOnTheOven) {
    toScene(4);
    // The switch is not yet a child of the oven, so it cannot be clicked by name, and its future
    // place is worked out from the oven's box instead.
    EXPECT_EQ(oven()->childByName("onBtn"), nullptr);
    const rt::Rect box = oven()->getBounds(nullptr);
    // Where the switch will stand: the right of the control panel.
    player_->clickAt({box.x + box.width * 0.81, box.y + box.height * 0.14});
    // The same sound and label as a click elsewhere on the closed oven gives at this stage.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_openOven"});
    EXPECT_EQ(oven()->currentLabel(), "1start");
}

// Leaving through the pause window at a moment of the scene's work.
enum class Moment { SwitchWaiting, MidBake, Carrying, SlideIn, BeforeComplete };

class CookieScene4LeaveTest : public CookieScene4Test, public ::testing::WithParamInterface<Moment> {
protected:
    void reach(Moment moment) {
        // Handled first because it begins in scene 3, while the other moments all start with scene
        // 4 in place.
        if (moment == Moment::SlideIn) {
            toScene(3);
            playScene(3);
            player_->tickSeconds(0.9);
            ASSERT_FALSE(driver()->isChangeComplete());
            // Scene 4 already hears its items while it slides in.
            clickOn(4, "ovenMc");
            // The door is open before the slide has ended, so leaving now has to stop a running
            // slide and a scene already at work together.
            ASSERT_EQ(oven()->currentLabel(), "1start");
            return;
        }
        // The other moments lie along one single play of the scene, each returning where its state
        // is reached. A new moment has to be put in at its place in that order.
        toScene(4);
        openDoor();
        loadTray();
        closeDoor();
        if (moment == Moment::SwitchWaiting) return;
        clickOn(4, "ovenMc/onBtn");
        // Half of the 4 s that bake() allows. The later moments wait the other half before they
        // take the tray out.
        player_->tickSeconds(2.0);
        if (moment == Moment::MidBake) return;
        player_->tickSeconds(2.0);
        takeOut();
        pick(1);
        // Moves the pointer and lets a tick pass, so that the cookie is really under way when the
        // scene is left.
        player_->moveTo({300, 300});
        player_->tick();
        if (moment == Moment::Carrying) return;
        putOnDish();
        for (int k = 2; k <= 4; ++k) {
            pick(k);
            putOnDish();
        }
        // Well inside the 1.6 s after which the full play finds the closing screen, so the end is
        // pending but not yet there.
        player_->tickSeconds(0.5);
    }
};

TEST_P(CookieScene4LeaveTest, LeavingThroughThePauseWindowLeavesNothingRunning) {
    reach(GetParam());
    std::vector<std::shared_ptr<rt::Clip>> pieces;
    for (int k = 1; k <= 4; ++k) pieces.push_back(find(4, trayCookie(k)));
    // Null in the SlideIn case, where the oven is still at its first stage and has no switch. In
    // the other cases the switch is there and is checked after leaving.
    auto onBtn = oven()->childByNameAs<rt::Clip>("onBtn");
    // Before the bake starts the switch must have its own listener, and this is confirmed first.
    // Otherwise finding no listener after leaving would prove nothing.
    const bool switchLive = GetParam() == Moment::SwitchWaiting;
    if (switchLive) {
        ASSERT_NE(onBtn, nullptr);
        ASSERT_TRUE(onBtn->hasEventListener(rt::events::CLICK));
    }
    // A weak pointer, so that the test does not hold up the freeing of the scene it is watching.
    std::weak_ptr<mirel::AbstractCookingScene> scene4 = driver()->sceneArr().at(3);
    expectQuietAfterLeaving(5.0);
    EXPECT_TRUE(scene4.expired() || scene4.lock()->isDestroyed());
    for (const auto& piece : pieces) {
        // Matters most for the Carrying case, where cookie 1 is following the pointer at the
        // moment of leaving.
        EXPECT_FALSE(piece->isDragged()) << "the carry ends with the scene";
        EXPECT_FALSE(piece->hasEventListener(rt::events::CLICK));
        EXPECT_FALSE(piece->hasEventListener(rt::events::MOUSE_OUT));
    }
    if (onBtn) {
        EXPECT_FALSE(onBtn->hasEventListener(rt::events::CLICK)) << "the switch's listeners go too";
        EXPECT_FALSE(onBtn->hasEventListener(rt::events::MOUSE_OVER));
    }
}

// Each moment becomes a test with its own name. A value added to the enum has to be listed here
// and named in the switch before it is run.
INSTANTIATE_TEST_SUITE_P(Moments, CookieScene4LeaveTest,
                         ::testing::Values(Moment::SwitchWaiting, Moment::MidBake, Moment::Carrying, Moment::SlideIn,
                                           Moment::BeforeComplete),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             switch (info.param) {
                                 case Moment::SwitchWaiting: return std::string("SwitchWaiting");
                                 case Moment::MidBake: return std::string("MidBake");
                                 case Moment::Carrying: return std::string("Carrying");
                                 case Moment::SlideIn: return std::string("SlideIn");
                                 case Moment::BeforeComplete: return std::string("BeforeComplete");
                             }
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace cookie_test

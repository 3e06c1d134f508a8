// Macaron scene 3: the oven opened, the tray in, the door closed, the switch
// rung, the bake, the tray out and the four shells carried to the plate;
// clicks out of turn; leaving through the pause window while it works.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/macaron/scene3/ItemDish.h"
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemMacaronBox.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_3.h"
#include "tests/game/macaron/LateMacaron.h"

namespace macaron_test {
namespace {

using mirel::macaron::scene3::ItemDish;
using mirel::macaron::scene3::ItemMacaronBox;

// Fixture with one helper for each action of the scene. It doesn't enter the scene by itself: a
// case calls toScene(3) first and then the helpers in the order of play, since what a click does
// depends on the steps before it.
class MacaronScene3Test : public LateMacaronTest {
protected:
    [[nodiscard]] std::shared_ptr<rt::Clip> oven() const { return find(3, "ovenMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> tray() const { return find(3, "macaronBoxMc"); }
    [[nodiscard]] std::shared_ptr<ItemMacaronBox> trayItem() const {
        // Scene 3 is at(2) because the list counts from 0, and its items are in the order oven,
        // tray, plate. If that order changes, this cast and the one in dishItem give null.
        return std::dynamic_pointer_cast<ItemMacaronBox>(driver()->sceneArr().at(2)->itemArr().at(1));
    }
    [[nodiscard]] std::shared_ptr<ItemDish> dishItem() const {
        return std::dynamic_pointer_cast<ItemDish>(driver()->sceneArr().at(2)->itemArr().at(2));
    }
    // Declaring this name hides the base's two-argument version inside the class, so the call has
    // to be qualified.
    [[nodiscard]] bool shown(const std::string& child) const { return LateMacaronTest::shown(3, child); }
    [[nodiscard]] static std::string trayShell(int k) { return "macaronBoxMc/mc_" + std::to_string(k); }

    // openDoor, closeDoor and takeOut make the same click on the oven; its state decides the
    // result. The first click opens the door, one after loading closes it, and one after the bake
    // brings the tray out.
    void openDoor() { clickOn(3, "ovenMc"); }
    // Returns once the tray is in, with the oven at "2end". The second's wait matters: an oven
    // click during the loading does nothing, so a closeDoor without it would be lost.
    void loadTray() {
        clickOn(3, "macaronBoxMc");
        player_->tickSeconds(1.0);
    }
    void closeDoor() { clickOn(3, "ovenMc"); }
    void takeOut() {
        clickOn(3, "ovenMc");
        player_->tickSeconds(1.0);
    }
    void pick(int k) { clickOn(3, trayShell(k)); }
    // The plate's point is worked out at the call, and a shell must already be in hand, since a
    // click on the plate without one changes nothing.
    void putOnDish() { carryAndClick(player_->pointOf(pathIn(3, "macaronDishMc"))); }
};

TEST_F(MacaronScene3Test, TheOvenBakesTheTrayAndTheFourShellsGoOntoThePlateInOrder) {
    toScene(3);
    EXPECT_TRUE(shown("step1"));
    EXPECT_FALSE(shown("step2"));
    EXPECT_FALSE(shown("step3"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(find(3, trayShell(k))->currentFrame(), 1) << "raw on the tray";
    // Taken before the oven is first used, to show that playing its frames doesn't change its
    // place among the scene's children.
    const int ovenDepth = sceneArt(3)->childIndex(oven());

    openDoor();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_openOven"});
    EXPECT_EQ(oven()->currentLabel(), "1start");
    EXPECT_TRUE(shown("step2")) << "the tray is asked for";
    EXPECT_EQ(iconMoves(), 1);

    clickOn(3, "macaronBoxMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_FALSE(shown("macaronBoxMc"));
    EXPECT_EQ(oven()->currentLabel(), "2start");
    player_->tickSeconds(1.0);
    EXPECT_TRUE(soundsPlayed().empty()) << "the tray goes in silently";
    EXPECT_EQ(oven()->currentLabel(), "2end");
    EXPECT_EQ(sceneArt(3)->childIndex(oven()), ovenDepth) << "the oven keeps its place";
    EXPECT_EQ(iconMoves(), 2);

    closeDoor();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_closeOven"});
    EXPECT_EQ(oven()->currentLabel(), "3start");
    EXPECT_FALSE(shown("step1")) << "the glowing switch shows the way on";
    EXPECT_TRUE(reachable(3, "ovenMc/onBtn"));
    // So far the strip has moved once each for the door opened, the tray in and the door closed.
    // The end of the bake makes it 4 and the tray out 5.
    EXPECT_EQ(iconMoves(), 3);

    // The switch rings the bell; the bake ends without a sound.
    clickOn(3, "ovenMc/onBtn");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_ovenRing"});
    EXPECT_EQ(oven()->currentLabel(), "4start");
    // The bake needs up to four seconds; the leaving test stops two seconds in to catch it
    // halfway.
    player_->tickSeconds(4.0);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(oven()->currentLabel(), "4end");
    EXPECT_EQ(iconMoves(), 4);
    EXPECT_TRUE(shown("step1"));

    // After the bake a click on the switch's place counts as one on the oven: it takes the tray
    // out, just as takeOut does by clicking ovenMc.
    clickOn(3, "ovenMc/onBtn");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(oven()->currentLabel(), "5start");
    player_->tickSeconds(1.0);
    EXPECT_EQ(oven()->currentLabel(), "6start") << "open and empty";
    EXPECT_FALSE(reachable(3, "ovenMc"));
    EXPECT_EQ(iconMoves(), 5);
    EXPECT_TRUE(shown("macaronBoxMc"));
    for (int k = 1; k <= 4; ++k) {
        // Frame 1 is the raw shell and frame 2 the baked one. The four change together when the
        // tray comes out, not one by one as they are offered.
        EXPECT_EQ(find(3, trayShell(k))->currentFrame(), 2) << "all baked at the first offer";
        EXPECT_TRUE(shown(trayShell(k)));
    }

    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("shell " + std::to_string(k));
        const std::string arrow = "macaronBoxMc/step" + std::to_string(k);
        EXPECT_TRUE(shown(arrow));
        EXPECT_FALSE(reachable(3, arrow)) << "the tray's arrows take no click";
        // Starts at k + 1 because the shells before k are already on the plate and hidden on the
        // tray.
        for (int other = k + 1; other <= 4; ++other) {
            EXPECT_FALSE(reachable(3, trayShell(other)));
            EXPECT_TRUE(shown(trayShell(other))) << "later offers leave the shells shown";
        }
        pick(k);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
        auto shell = find(3, trayShell(k));
        EXPECT_TRUE(shell->isDragged());
        EXPECT_FALSE(shown(arrow));
        EXPECT_TRUE(shown("step3"));
        // Five moves came before the first pick, and each shell adds one for the pick and one for
        // the put. Shell 1 gives 6 here and 7 once it is down; shell 4 gives 12 here.
        EXPECT_EQ(iconMoves(), 4 + 2 * k);
        const rt::Point dish = player_->pointOf(pathIn(3, "macaronDishMc"));
        player_->moveTo(dish);
        player_->tick();
        // The shell's position is in the tray's space, so it is compared with the pointer as the
        // tray sees it: 15 left of it and 20 above, within half a pixel.
        EXPECT_NEAR(shell->x(), tray()->mouseX() - 15, 0.5);
        EXPECT_NEAR(shell->y(), tray()->mouseY() - 20, 0.5);
        player_->clickAt(dish);
        // Every put sounds like a pick; the last one also slides on to the sandwiching.
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
        EXPECT_FALSE(shell->isDragged());
        EXPECT_FALSE(shell->visible());
        // The shell isn't handed over from tray to plate: the tray's clip hides and the plate's
        // own clip of the same number shows in its place.
        EXPECT_TRUE(shown("macaronDishMc/mc_" + std::to_string(k)));
        EXPECT_EQ(find(3, "macaronDishMc/mc_" + std::to_string(k))->currentFrame(), 2);
        EXPECT_EQ(dishItem()->clickNum(), k);
        EXPECT_EQ(trayItem()->clickMacaronNum(), k);
        EXPECT_FALSE(shown("step3"));
        // The formula gives 7, 9 and 11 for the first three puts and 13 for the fourth, but the
        // last put doesn't move the strip, so the total stays at 12.
        EXPECT_EQ(iconMoves(), std::min(4 + 2 * k + 1, 12));
        if (k == 2) shot("macaron_scene3_plating");
    }
    const std::vector<std::string> codes{"FINISH_OPEN_DOOR",    "add item",          "finish put macaron",
                                         "finish close door",   "finis roasted",     "finish pick macaron",
                                         "finish drag macaron", "FINISH_PUT_TO_DISH"};
    // The codes are matched as whole strings, so these spellings must stay the same as the ones
    // the scene sends.
    for (const auto& code : codes) EXPECT_GE(log_->count(code), 1u) << code;
    EXPECT_EQ(log_->count("FINISH_PUT_TO_DISH"), 4u);
    EXPECT_EQ(log_->count("finish drag macaron"), 4u);
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
    // The sound of the change is due within 0.6 seconds of the last put, and the recipe must stand
    // on step 4 by 1.6 seconds.
    player_->tickSeconds(0.6);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_changeScene"});
    player_->tickSeconds(1.0);
    EXPECT_EQ(driver()->currStep(), 4) << "on to the sandwiching";
    EXPECT_EQ(screenName(), "") << "the recipe goes on";
}

// What a stray click could change, taken before and after it. The defaulted comparison covers each
// field, so a field added here is compared without further work.
struct Seen {
    std::size_t events = 0;
    int moves = 0;
    int ovenFrame = 0;
    std::vector<bool> shown;
    bool carried = false;
    bool operator==(const Seen&) const = default;
};

TEST_F(MacaronScene3Test, ClicksOutOfTurnDoNothingAtAnyStep) {
    toScene(3);
    // Shells 1 and 2 with their arrows and plate clips stand for the four; the order here is the
    // order of the flags in Seen::shown.
    const std::vector<std::string> watchedChildren{"step1",
                                                   "step2",
                                                   "step3",
                                                   "macaronBoxMc",
                                                   "macaronBoxMc/mc_1",
                                                   "macaronBoxMc/mc_2",
                                                   "macaronBoxMc/step1",
                                                   "macaronBoxMc/step2",
                                                   "macaronDishMc/mc_1",
                                                   "macaronDishMc/mc_2"};
    auto seen = [&](bool animating) {
        // While the oven plays, its frame moves on without any click, so it is recorded as 0 then
        // and can't make two snapshots differ.
        Seen s{log_->events.size(), iconMoves(), animating ? 0 : oven()->currentFrame(), {}, false};
        for (const auto& child : watchedChildren) s.shown.push_back(shown(child));
        // There may be no current shell before the first pick, so the pointer is tested before it
        // is used.
        s.carried = trayItem()->currMacaron() && trayItem()->currMacaron()->isDragged();
        return s;
    };
    auto clickPlace = [this](const std::string& child) {
        // The name is captured by copy because the poke runs later, when the string passed in may
        // be gone.
        return Poke{"click " + child, [this, child] { clickAtPlace(3, child); }};
    };
    const Poke emptySpot{"an empty spot", [this] { player_->clickAt({620, 90}); }};
    // Each entry holds a name, the action that reaches the state, whether the oven is playing, and
    // the clicks to try. An action starts from the state the entry before it left, so entries
    // can't be reordered or dropped alone.
    const std::vector<QuietStep> steps{
        {"first state", [] {}, false, {clickPlace("macaronBoxMc"), clickPlace("macaronDishMc"), emptySpot}},
        {"open, waiting for the tray",
         [this] { openDoor(); },
         false,
         {clickPlace("ovenMc"), clickPlace("macaronDishMc"), emptySpot}},
        {"loading",
         [this] { clickOn(3, "macaronBoxMc"); },
         true,
         {clickPlace("ovenMc"), clickPlace("macaronBoxMc"), clickPlace("macaronDishMc")}},
        {"loaded",
         [this] { player_->tickSeconds(1.0); },
         false,
         {clickPlace("macaronBoxMc"), clickPlace("macaronDishMc")}},
        {"closed, the switch waiting",
         [this] { closeDoor(); },
         false,
         {Poke{"the oven's door",
               [this] {
                   const rt::Rect box = oven()->getBounds(nullptr);
                   // Aims at the door, halfway across and 70 percent down the oven's box, and not
                   // at the switch, which would start the bake. A box with its top at 100 and a
                   // height of 200 is clicked at y = 240.
                   player_->clickAt({box.x + box.width / 2, box.y + box.height * 0.7});
               }},
          clickPlace("macaronDishMc"), clickPlace("macaronBoxMc")}},
        {"baking",
         [this] { clickOn(3, "ovenMc/onBtn"); },
         true,
         {clickPlace("ovenMc/onBtn"), clickPlace("ovenMc"), clickPlace("macaronDishMc")}},
        {"baked",
         [this] { player_->tickSeconds(4.0); },
         false,
         {clickPlace("macaronDishMc"), clickPlace("macaronBoxMc")}},
        {"taking out",
         [this] { clickOn(3, "ovenMc"); },
         true,
         {clickPlace("ovenMc"), clickPlace("ovenMc/onBtn"), clickPlace("macaronDishMc")}},
        {"shell 1 offered",
         [this] { player_->tickSeconds(1.0); },
         false,
         {clickPlace("ovenMc"), clickPlace("macaronDishMc"), clickPlace("macaronBoxMc/mc_2"),
          clickPlace("macaronBoxMc/mc_4"), clickPlace("macaronBoxMc/step1"), emptySpot}},
        {"shell 1 carried",
         [this] { pick(1); },
         false,
         {clickPlace("ovenMc"), clickPlace("macaronBoxMc/mc_2"), clickPlace("macaronBoxMc"), emptySpot}},
        {"shell 2 offered",
         [this] { putOnDish(); },
         false,
         {clickPlace("macaronDishMc"), clickPlace("macaronBoxMc/mc_3"), clickPlace("macaronBoxMc/mc_1")}},
        {"all four on the plate",
         [this] {
             // Shell 1 went onto the plate in the step before, so the loop starts at 2.
             for (int k = 2; k <= 4; ++k) {
                 pick(k);
                 putOnDish();
             }
             // By this time the first test finds the recipe on step 4, so these last clicks come
             // after the change of scene.
             player_->tickSeconds(1.6);
         },
         false,
         {clickPlace("macaronDishMc"), clickPlace("macaronBoxMc"), clickPlace("ovenMc")}},
    };
    expectPokesDoNothing<Seen>(steps, seen);
    // Totals for the whole run: none of the stray clicks ended the scene a second time or counted
    // a shell twice.
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
    EXPECT_EQ(dishItem()->clickNum(), 4);
    EXPECT_EQ(trayItem()->clickMacaronNum(), 4);
}

// Leaving through the pause window at a moment of the scene's work.
enum class Moment { SwitchWaiting, MidBake, Carrying };

class MacaronScene3LeaveTest : public MacaronScene3Test, public ::testing::WithParamInterface<Moment> {
protected:
    // The moments lie on one path, and each return stops at its own. MidBake halts after two of
    // the four seconds; Carrying lets the other two pass, takes the tray out, picks shell 1 and
    // moves it off the tray.
    void reach(Moment moment) {
        toScene(3);
        openDoor();
        loadTray();
        closeDoor();
        if (moment == Moment::SwitchWaiting) return;
        clickOn(3, "ovenMc/onBtn");
        player_->tickSeconds(2.0);
        if (moment == Moment::MidBake) return;
        player_->tickSeconds(2.0);
        takeOut();
        pick(1);
        player_->moveTo({300, 300});
        player_->tick();
    }
};

TEST_P(MacaronScene3LeaveTest, LeavingThroughThePauseWindowLeavesNothingRunning) {
    reach(GetParam());
    // These shared pointers keep the clips alive after the scene is gone, so their listeners can
    // still be examined.
    std::vector<std::shared_ptr<rt::Clip>> shells;
    for (int k = 1; k <= 4; ++k) shells.push_back(find(3, trayShell(k)));
    auto onBtn = oven()->childByNameAs<rt::Clip>("onBtn");
    ASSERT_NE(onBtn, nullptr);
    // Proves that the switch did have a listener at this moment; without it the check after
    // leaving would pass even if none had ever been added.
    if (GetParam() == Moment::SwitchWaiting) {
        ASSERT_TRUE(onBtn->hasEventListener(rt::events::CLICK));
    }
    // A weak pointer, so that the test doesn't keep the scene alive itself. Either outcome is
    // accepted below: the scene freed, or still held somewhere but marked as destroyed.
    std::weak_ptr<mirel::AbstractCookingScene> scene3 = driver()->sceneArr().at(2);
    expectQuietAfterLeaving(5.0);
    EXPECT_TRUE(scene3.expired() || scene3.lock()->isDestroyed());
    // The same checks run for each moment, though only Carrying has a shell in hand.
    for (const auto& shell : shells) {
        EXPECT_FALSE(shell->isDragged()) << "the carry ends with the scene";
        EXPECT_FALSE(shell->hasEventListener(rt::events::CLICK));
        EXPECT_FALSE(shell->hasEventListener(rt::events::MOUSE_OVER));
        EXPECT_FALSE(shell->hasEventListener(rt::events::MOUSE_OUT));
    }
    EXPECT_FALSE(onBtn->hasEventListener(rt::events::CLICK)) << "the switch's listeners go too";
    EXPECT_FALSE(onBtn->hasEventListener(rt::events::MOUSE_OUT));
}

INSTANTIATE_TEST_SUITE_P(Moments, MacaronScene3LeaveTest,
                         ::testing::Values(Moment::SwitchWaiting, Moment::MidBake, Moment::Carrying),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             // GoogleTest needs a distinct name for each parameter, made of
                             // letters, digits and underscores. A new Moment needs a case here as
                             // well as an entry in Values, or it will be listed as "Unknown".
                             switch (info.param) {
                                 case Moment::SwitchWaiting: return std::string("SwitchWaiting");
                                 case Moment::MidBake: return std::string("MidBake");
                                 case Moment::Carrying: return std::string("Carrying");
                             }
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace macaron_test

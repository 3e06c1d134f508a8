// Cookie scene 3: the rolling pin and four strokes, the cutter pressed four
// times, the four cookies lifted into the tin; clicks out of turn; leaving
// through the pause window while it works.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemBox.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDough.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene3.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/cookie/LateScenes.h"

namespace cookie_test {
namespace {

using mirel::cookieItems::scene3::ItemDough;

// Plays the dough scene by the player's own actions and checks what each one leaves behind:
// sounds, the move count of the icon strip, the dough's frame label, and what is shown or
// clickable. Each test starts in scene 3. The helpers are single actions that have to be called in
// the scene's order: takePin, four strokes, takeCutter, four cuts, then the lifts from 1 to 4. One
// test plays that order through, one pokes at the wrong things between the steps, and a
// parameterised one leaves in the middle of the work.
class CookieScene3Test : public LateScenesTest {
protected:
    void SetUp() override {
        LateScenesTest::SetUp();
        toScene(3);
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> dough() const { return find(3, "doughMc"); }
    [[nodiscard]] std::shared_ptr<ItemDough> doughItem() const {
        // The index follows the order in which the scene lists its items, with the dough at place
        // 3. An item of another type there makes the cast give null, so a reordering in the scene
        // has to be matched here.
        return std::dynamic_pointer_cast<ItemDough>(scene<mirel::CookieScene3>(3)->itemArr().at(3));
    }
    // Being shown is not the same as taking a click: the returned pin is shown but not
    // reachable(), so the tests ask about the two separately.
    [[nodiscard]] bool shown(const std::string& child) const { return find<rt::DisplayObject>(3, child)->visible(); }

    // The k-th stroke as asked: down from icon 2 for odd k, right from icon 1 for even k.
    void strokeRoll(int k) {
        // For k = 1 and 3 the stroke is (0, 1), straight down, and for k = 2 and 4 it is (1, 0),
        // to the right. The length of 80 px is well clear of 50 px, which the out-of-turn test
        // shows to be too short.
        if (k % 2 == 1) strokeFrom(3, "rotationIcon_2", 0, 1, 80);
        else strokeFrom(3, "rotationIcon_1", 1, 0, 80);
    }
    void takePin() { clickOn(3, "rollingPinMc"); }
    void rollAll() {
        for (int k = 1; k <= 4; ++k) {
            strokeRoll(k);
            // The wait lets the roll reach its end label before the next stroke, because a stroke
            // made during a roll does nothing.
            player_->tickSeconds(1.0);
        }
    }
    void takeCutter() { clickOn(3, "modelMc"); }
    void cut() {
        clickOn(3, "doughMc/modelMc");
        // The cut has to end before the next press, since a press on the cutter while it cuts is
        // ignored. The cookie too is shown only at the end of its cut.
        player_->tickSeconds(0.3);
    }
    void lift(int k) { clickOn(3, "doughMc/cookie_" + std::to_string(k)); }
};

// Each expected sound list holds just what was played since the previous soundsPlayed() check. An
// added or removed check therefore shifts what the next one sees.
TEST_F(CookieScene3Test, ThePinFourStrokesTheCutterAndTheFourCookiesPlayInOrder) {
    EXPECT_TRUE(shown("step1"));
    EXPECT_FALSE(shown("rotationIcon_1"));
    EXPECT_FALSE(shown("rotationIcon_2"));
    takePin();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(iconMoves(), 1);
    EXPECT_EQ(dough()->currentLabel(), "1start");
    EXPECT_FALSE(shown("rollingPinMc"));

    // The strokes alternate down and right; each one's roll shows no icon.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("roll " + std::to_string(k));
        const bool down = k % 2 == 1;
        EXPECT_EQ(shown("rotationIcon_2"), down);
        EXPECT_EQ(shown("rotationIcon_1"), !down);
        strokeRoll(k);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_RollSurface"});
        EXPECT_FALSE(shown("rotationIcon_1"));
        EXPECT_FALSE(shown("rotationIcon_2"));
        // This is the pin inside the dough, a different clip from the scene's own rollingPinMc,
        // which is hidden while the dough is rolled. The pointer is kept over the wait so that the
        // same clip can be seen playing and then stopped.
        auto pin = dough()->childByNameAs<rt::Clip>("rollingPinMc");
        ASSERT_NE(pin, nullptr);
        EXPECT_TRUE(pin->isPlaying()) << "the inner pin rolls";
        player_->tickSeconds(1.0);
        // The dough's labels number its stages: 1 to 4 are the rolls, 5 to 8 the cuts and 9 to 12
        // the lifts. Roll k is stage k, cut k is 4 + k and lift k is 8 + k, so the third cut runs
        // from "7start" to "7end".
        EXPECT_EQ(dough()->currentLabel(), std::to_string(k) + "end");
        EXPECT_FALSE(pin->isPlaying());
    }
    // Reports are counted by their exact text. The spelling here has to stay the same as in the
    // scene's own reports, or the count drops to 0.
    EXPECT_EQ(log_->count("dinish draw line"), 4u);
    EXPECT_EQ(log_->count("finish roll"), 4u);
    EXPECT_FALSE(shown("rotationIcon_1"));
    EXPECT_FALSE(shown("rotationIcon_2"));
    // Taking the pin made the first move, and the four rolls together add just one more.
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_TRUE(shown("rollingPinMc")) << "the pin is back";
    // The pin's work is over, so it lies in view without taking the pointer, while step2 now
    // points the player to the cutter.
    EXPECT_FALSE(reachable(3, "rollingPinMc"));
    EXPECT_TRUE(shown("step2"));

    takeCutter();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_EQ(dough()->currentLabel(), "5start");
    EXPECT_TRUE(reachable(3, "doughMc/modelMc")) << "the inner cutter waits for its press";

    // Each press cuts one cookie, shown when its cut ends; none can be lifted yet.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("cut " + std::to_string(k));
        clickOn(3, "doughMc/modelMc");
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_useModel"});
        // On the first press the label is "5start" both before and after, because taking the
        // cutter already put the dough there. Later presses start from the end of the cut before:
        // press 2 goes from "5end" to "6start".
        EXPECT_EQ(dough()->currentLabel(), std::to_string(4 + k) + "start");
        EXPECT_FALSE(shown("doughMc/cookie_" + std::to_string(k)));
        player_->tickSeconds(0.3);
        EXPECT_EQ(dough()->currentLabel(), std::to_string(4 + k) + "end");
        EXPECT_TRUE(shown("doughMc/cookie_" + std::to_string(k)));
        EXPECT_EQ(doughItem()->useModelConut(), k);
        // Cookie 1 is finished after the first cut but becomes clickable only with the fourth, so
        // lifting cannot begin while there is still dough to cut.
        EXPECT_EQ(reachable(3, "doughMc/cookie_1"), k == 4);
    }
    EXPECT_EQ(log_->count("finis use model"), 4u);
    // A fifth press cuts nothing, says nothing and leaves the cutter unclickable.
    clickOn(3, "doughMc/modelMc");
    // An empty list is a real check here, since the sound of the fourth cut was already taken by
    // the check inside the loop.
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(dough()->currentLabel(), "8end");
    EXPECT_FALSE(reachable(3, "doughMc/modelMc"));
    EXPECT_EQ(log_->count("finis use model"), 4u);
    EXPECT_TRUE(shown("modelMc")) << "the cutter is back in its place";
    EXPECT_FALSE(reachable(3, "modelMc"));
    EXPECT_EQ(iconMoves(), 3) << "cuts move no icon";

    // Lifted in order, each one into the tin; the dough shows the hole.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("cookie " + std::to_string(k));
        EXPECT_TRUE(shown("doughMc/step" + std::to_string(k)));
        EXPECT_FALSE(reachable(3, "doughMc/step" + std::to_string(k))) << "the dough's arrows take no click";
        // The cookies after k must wait their turn. With k = 1 this covers 2, 3 and 4, and with k
        // = 4 the loop has nothing left to check.
        for (int other = k + 1; other <= 4; ++other)
            EXPECT_FALSE(reachable(3, "doughMc/cookie_" + std::to_string(other)));
        lift(k);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
        EXPECT_EQ(dough()->currentLabel(), std::to_string(8 + k) + "start");
        EXPECT_FALSE(shown("doughMc/cookie_" + std::to_string(k)));
        EXPECT_FALSE(shown("doughMc/step" + std::to_string(k)));
        EXPECT_TRUE(shown("boxMc/cookie_" + std::to_string(k)));
        EXPECT_EQ(find(3, "boxMc/cookie_" + std::to_string(k))->currentFrame(), 2) << "raw";
        EXPECT_EQ(doughItem()->cookieNum(), k);
        // After the fourth lift there is no next cookie to point at, so no arrow is looked for.
        if (k < 4) {
            EXPECT_TRUE(shown("doughMc/step" + std::to_string(k + 1)));
        }
    }
    EXPECT_EQ(log_->count("finish click donut"), 4u);
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
    // The log's size is taken after the change was reported. Comparing sizes catches a further
    // report of whatever kind, not just a second CHANGE_SCENE.
    const std::size_t events = log_->events.size();
    for (int k = 1; k <= 4; ++k) clickAtPlace(3, "doughMc/cookie_" + std::to_string(k));
    clickAtPlace(3, "boxMc");
    EXPECT_EQ(log_->events.size(), events) << "nothing follows the change";
    EXPECT_EQ(iconMoves(), 3);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(shown("boxMc/step" + std::to_string(k))) << "the tin's arrows stay hidden";
    shot("cookie_scene3_done");
    waitSceneChange();
    EXPECT_EQ(driver()->currStep(), 4);
    // Unlike soundsPlayed(), this count covers the earlier scenes too: going from scene 1 to scene
    // 4 takes three changes.
    EXPECT_EQ(playsOf("sound_changeScene").size(), 3u);
}

// What the player sees change: the reports, the strip, the dough's frame and
// whether the things the scene shows and hides are shown.
struct Seen {
    // The total number of reports is enough, because one report more of whatever kind makes two
    // snapshots differ.
    std::size_t events = 0;
    int moves = 0;
    int doughFrame = 0;
    // Holds one flag for each watched child, in the order of the watched list, so two snapshots
    // can be compared place by place.
    std::vector<bool> shown;
    // The defaulted comparison takes in each field, so a field added to the struct is compared
    // without further work.
    bool operator==(const Seen&) const = default;
};

TEST_F(CookieScene3Test, ClicksAndStrokesOutOfTurnDoNothingAtAnyStep) {
    const std::vector<std::string> watchedChildren{"step1",
                                                   "step2",
                                                   "rollingPinMc",
                                                   "modelMc",
                                                   "rotationIcon_1",
                                                   "rotationIcon_2",
                                                   "doughMc/cookie_1",
                                                   "doughMc/cookie_2",
                                                   "doughMc/cookie_3",
                                                   "doughMc/cookie_4",
                                                   "doughMc/step1",
                                                   "doughMc/step2",
                                                   "boxMc/cookie_1",
                                                   "boxMc/cookie_2"};
    // While a roll or a cut runs, the dough's frame moves on by itself, so it is recorded as 0
    // both before and after the poke. Reports, icon moves and visibility are still compared.
    auto seen = [&](bool animating) {
        Seen s{log_->events.size(), iconMoves(), animating ? 0 : dough()->currentFrame(), {}};
        for (const auto& child : watchedChildren) s.shown.push_back(shown(child));
        return s;
    };
    // The name is captured by value because the poke runs later, when the reference passed in here
    // may no longer be valid.
    auto clickPlace = [this](const std::string& child) {
        return Poke{"click " + child, [this, child] { clickAtPlace(3, child); }};
    };
    auto stroke = [this](const std::string& what, const std::string& icon, double dx, double dy, double length) {
        return Poke{what, [this, icon, dx, dy, length] { strokeFrom(3, icon, dx, dy, length); }};
    };
    // Each entry names a state, tells how to get there from the entry before, says whether
    // something is animating there, and lists the pokes that must change nothing. The entries play
    // one single game, so their order is part of the test and none can be moved or dropped alone.
    // The stroke pokes vary one thing at a time: too short at exactly 50 px, the wrong direction,
    // the hidden icon, or a start away from the icon.
    const std::vector<QuietStep> steps{
        {"first state",
         [] {},
         false,
         {clickPlace("modelMc"), clickPlace("boxMc"), clickPlace("doughMc"), clickPlace("rotationIcon_1"),
          stroke("a stroke before the pin", "rotationIcon_2", 0, 1, 80),
          Poke{"empty spot",
               [this] {
                   player_->clickAt({20, 80});
               }}}},
        {"first stroke asked",
         [this] { takePin(); },
         false,
         {stroke("exactly 50 px down", "rotationIcon_2", 0, 1, 50), stroke("up", "rotationIcon_2", 0, -1, 80),
          stroke("right from the hidden icon", "rotationIcon_1", 1, 0, 80),
          stroke("from the dough", "doughMc", 0, 1, 80), clickPlace("rollingPinMc"), clickPlace("modelMc"),
          clickPlace("boxMc")}},
        {"second stroke asked",
         [this] {
             strokeRoll(1);
             player_->tickSeconds(1.0);
         },
         false,
         {stroke("down, as the first", "rotationIcon_1", 0, 1, 80), stroke("left", "rotationIcon_1", -1, 0, 80),
          stroke("right from the hidden icon 2", "rotationIcon_2", 1, 0, 80)}},
        {"a roll running",
         [this] { strokeRoll(2); },
         true,
         {stroke("a stroke during the roll", "rotationIcon_2", 0, 1, 80), clickPlace("doughMc"),
          clickPlace("modelMc")}},
        {"rolled, the cutter armed",
         [this] {
             // The first wait ends roll 2, which the entry before left running. Rolls 3 and 4 then
             // follow in full, which arms the cutter.
             player_->tickSeconds(1.0);
             strokeRoll(3);
             player_->tickSeconds(1.0);
             strokeRoll(4);
             player_->tickSeconds(1.0);
         },
         false,
         {clickPlace("rollingPinMc"), clickPlace("doughMc"), clickPlace("boxMc"),
          stroke("a fifth stroke", "rotationIcon_1", 1, 0, 80)}},
        {"the cutter waits for its first press",
         [this] { takeCutter(); },
         false,
         {clickPlace("modelMc"), clickPlace("boxMc"), clickPlace("rollingPinMc"), clickPlace("doughMc/cookie_4"),
          Poke{"the board's corner",
               [this] {
                   // A point on the dough's box, 8 px in from its left and bottom edges. It shows
                   // that the press has to land on the inner cutter and not just somewhere on the
                   // dough.
                   const rt::Rect board = dough()->getBounds(nullptr);
                   player_->clickAt({board.x + 8, board.y + board.height - 8});
               }}}},
        {"a cut running",
         [this] { clickOn(3, "doughMc/modelMc"); },
         true,
         {Poke{"a press on the cutting cutter", [this] { clickAtPlace(3, "doughMc/modelMc"); }},
          clickPlace("doughMc/cookie_1")}},
        {"four cuts, cookie 1 offered",
         [this] {
             // Finishes the first cut, left running by the entry before, so that cut() can go on
             // with the second.
             player_->tickSeconds(0.3);
             for (int k = 2; k <= 4; ++k) cut();
         },
         false,
         {Poke{"a fifth press on the cutter", [this] { clickAtPlace(3, "doughMc/modelMc"); }},
          clickPlace("doughMc/cookie_2"), clickPlace("doughMc/cookie_4"), clickPlace("modelMc"), clickPlace("boxMc"),
          clickPlace("rollingPinMc")}},
        {"cookie 2 offered",
         [this] { lift(1); },
         false,
         {clickPlace("doughMc/cookie_3"), clickPlace("doughMc/cookie_1"), clickPlace("boxMc/cookie_1"),
          clickPlace("doughMc/step2")}},
    };
    expectPokesDoNothing<Seen>(steps, seen);
    // And the scene still plays on from there.
    for (int k = 2; k <= 4; ++k) lift(k);
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
    // Four presses made cuts and the fifth was counted without one, which gives 5. The press made
    // while the first cut was running is not in the number, so a busy cutter does not count.
    EXPECT_EQ(doughItem()->useModelConut(), 5) << "the fifth press counted, and cut nothing";
}

// Leaving through the pause window at a moment of the scene's work: the
// screen goes, and nothing of the scene sounds, reports or moves afterwards.
enum class Moment { MidRoll, MidCut, ChangeWait, Slide };

// The test below runs once for each Moment, each time in a fresh game that reach() plays up to
// that point.
class CookieScene3LeaveTest : public CookieScene3Test, public ::testing::WithParamInterface<Moment> {
protected:
    void reach(Moment moment) {
        switch (moment) {
            case Moment::MidRoll:
                takePin();
                strokeRoll(1);
                // Half of the second that rollAll() allows for a roll, so the roll is still under
                // way.
                player_->tickSeconds(0.5);
                break;
            case Moment::MidCut:
                takePin();
                rollAll();
                takeCutter();
                cut();
                clickOn(3, "doughMc/modelMc");
                // The first cut is complete and the second has just begun: three ticks are meant
                // to fall short of the 0.3 s that cut() waits.
                player_->tick(3);
                break;
            case Moment::ChangeWait:
                playScene(3);
                player_->tickSeconds(0.3);
                break;
            case Moment::Slide:
                playScene(3);
                player_->tickSeconds(0.9);
                // Makes sure that the slide is still going on at 0.9 s. If its timing changed, the
                // case would otherwise test leaving a scene that is already at rest.
                ASSERT_FALSE(driver()->isChangeComplete());
                break;
        }
    }
};

TEST_P(CookieScene3LeaveTest, LeavingThroughThePauseWindowLeavesNothingRunning) {
    reach(GetParam());
    // The pieces the dough listens on, held past the scene's end.
    std::vector<std::shared_ptr<rt::Clip>> pieces;
    // Found before leaving, while the scene can still be searched. The shared pointers keep the
    // pieces alive, so their listeners can be asked about afterwards.
    for (int k = 1; k <= 4; ++k) pieces.push_back(find(3, "doughMc/cookie_" + std::to_string(k)));
    // May be null, since the dough has no inner cutter once all the cookies are lifted. The checks
    // on it below are skipped then.
    auto innerCutter = dough()->childByNameAs<rt::Clip>("modelMc");
    // Held weakly so that the test does not itself keep the scene alive. The array counts from 0,
    // so scene 3 is at place 2.
    std::weak_ptr<mirel::AbstractCookingScene> scene3 = driver()->sceneArr().at(2);
    expectQuietAfterLeaving(3.0);
    // Either outcome will do: the scene is freed, or something still holds it but it has been
    // destroyed. The order matters, as lock() gives null for an expired scene.
    EXPECT_TRUE(scene3.expired() || scene3.lock()->isDestroyed());
    for (const auto& piece : pieces) {
        EXPECT_FALSE(piece->hasEventListener(rt::events::CLICK));
        EXPECT_FALSE(piece->hasEventListener(rt::events::MOUSE_OVER));
    }
    if (innerCutter) {
        EXPECT_FALSE(innerCutter->hasEventListener(rt::events::CLICK)) << "the inner cutter's listeners go too";
        EXPECT_FALSE(innerCutter->hasEventListener(rt::events::MOUSE_OUT));
    }
}

// A new Moment needs a place in this list as well as a case in reach() and in the naming function,
// whose results must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Moments, CookieScene3LeaveTest,
                         ::testing::Values(Moment::MidRoll, Moment::MidCut, Moment::ChangeWait, Moment::Slide),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             switch (info.param) {
                                 case Moment::MidRoll: return std::string("MidRoll");
                                 case Moment::MidCut: return std::string("MidCut");
                                 case Moment::ChangeWait: return std::string("ChangeWait");
                                 case Moment::Slide: return std::string("Slide");
                             }
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace cookie_test

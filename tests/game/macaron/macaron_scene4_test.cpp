// Macaron scene 4: the cream bag taken up, cream on the two bottom shells,
// the top shells carried onto them; a cream started again; clicks out of
// turn; leaving through the pause window while it works.
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDecoratingBags.h"
#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDish.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_4.h"
#include "runtime/display/Input.h"
#include "tests/game/macaron/LateMacaron.h"

namespace macaron_test {
namespace {

using mirel::macaron::scene4::ItemDish;

// Positions 0 and 1 are the bottom shells, 2 and 3 the top ones, so the top for shell k is at 2 +
// k. The dish's currMacaron() counts in the same positions, which is why the tests compare it with
// loop indices.
const char* const kShells[] = {"dishMc/macaronMc_1", "dishMc/macaronMc_2", "dishMc/macaronUpMc_1",
                               "dishMc/macaronUpMc_2"};
// Same order as kShells: arrow k stands for shell k.
const char* const kDishArrows[] = {"dishMc/step1", "dishMc/step2", "dishMc/step3", "dishMc/step4"};

class MacaronScene4Test : public LateMacaronTest {
protected:
    [[nodiscard]] std::shared_ptr<rt::Clip> bag() const { return find(4, "bagMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> shell(int position) const { return find(4, kShells[position]); }
    // Scenes are numbered from 1 in the find helpers but from 0 in sceneArr, so scene 4 is index
    // 3. The dish is the scene's second item; if the item order changes, the cast gives null.
    [[nodiscard]] std::shared_ptr<ItemDish> dishItem() const {
        return std::dynamic_pointer_cast<ItemDish>(driver()->sceneArr().at(3)->itemArr().at(1));
    }
    [[nodiscard]] bool shown(const std::string& child) const { return LateMacaronTest::shown(4, child); }
    // The dish's arrows shown, by list position.
    [[nodiscard]] std::vector<int> dishArrowsShown() const {
        // Collects every arrow that is on, so one comparison proves both that the right arrow
        // shows and that no other does.
        std::vector<int> on;
        for (int k = 0; k < 4; ++k)
            if (shown(kDishArrows[k])) on.push_back(k);
        return on;
    }
    // Carries what is carried to shell `position` and clicks it.
    void clickShell(int position) { carryAndClick(placeOf(4, kShells[position])); }
    // One second outlasts a cream: the restart test finds it still running after 0.5, and the
    // first test finds it at "1end" after 1.0.
    void cream(int position) {
        clickShell(position);
        player_->tickSeconds(1.0);
    }
};

TEST_F(MacaronScene4Test, TheBagCreamsBothShellsAndTheTopShellsCloseThemInTheirOrder) {
    toScene(4);
    EXPECT_TRUE(shown("step1"));
    // -1 stands for no shell answering; taking up the bag turns it to 0, the first bottom shell.
    EXPECT_EQ(dishItem()->currMacaron(), -1);
    EXPECT_TRUE(dishArrowsShown().empty()) << "no shell answers before the bag is up";
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(reachable(4, kShells[k]));
    EXPECT_EQ(shell(2)->currentFrame(), 2);
    EXPECT_EQ(shell(3)->currentFrame(), 2);
    // Read before the click, since the check that the bag keeps its depth needs the value from
    // before it was taken up.
    const int bagDepth = sceneArt(4)->childIndex(bag());

    clickOn(4, "bagMc");
    // soundsPlayed() gives only what was heard since its last call, so each expectation below
    // covers just the latest action.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
    EXPECT_EQ(bag()->currentFrame(), 2);
    EXPECT_TRUE(bag()->isDragged());
    EXPECT_FALSE(shown("step1"));
    EXPECT_EQ(sceneArt(4)->childIndex(bag()), bagDepth) << "the bag is not raised";
    player_->moveTo({300, 250});
    player_->tick();
    EXPECT_NEAR(bag()->x(), sceneArt(4)->mouseX(), 0.5);
    // The carried bag hangs 10 below the mouse, measured in the scene art's own coordinates.
    EXPECT_NEAR(bag()->y(), sceneArt(4)->mouseY() + 10, 0.5);
    EXPECT_EQ(iconMoves(), 1);
    EXPECT_EQ(dishItem()->currMacaron(), 0);
    EXPECT_EQ(dishArrowsShown(), std::vector<int>{0});

    // The two creams: the bag hides while each runs and shows again after the first only.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("cream " + std::to_string(k + 1));
        clickShell(k);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_addSauce"});
        EXPECT_FALSE(bag()->visible());
        EXPECT_EQ(shell(k)->currentLabel(), "1start");
        EXPECT_TRUE(dishArrowsShown().empty());
        player_->tickSeconds(1.0);
        EXPECT_EQ(shell(k)->currentLabel(), "1end");
        // The position moves on when the cream ends, not at the click: 0 becomes 1, then 1 becomes
        // 2, the first top shell.
        EXPECT_EQ(dishItem()->currMacaron(), k + 1);
        EXPECT_EQ(dishArrowsShown(), std::vector<int>{k + 1});
        // The bag made the first advance and each finished cream adds one: 2, then 3.
        EXPECT_EQ(iconMoves(), 2 + k);
        EXPECT_EQ(bag()->visible(), k == 0);
        EXPECT_EQ(dishItem()->isFinishAddCream(), k == 1);
        if (k == 0) shot("macaron_scene4_creamed_one");
    }
    EXPECT_TRUE(bag()->isDragged()) << "never sent home";

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("macaron " + std::to_string(k + 1));
        auto top = shell(2 + k);
        clickShell(2 + k);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_pickItem"});
        EXPECT_TRUE(top->isDragged());
        // The carried top lies over the bottom shell it is brought to. If it took mouse events, it
        // could catch the closing click meant for the shell beneath.
        EXPECT_FALSE(top->mouseEnabled());
        auto dish = find(4, "dishMc");
        EXPECT_EQ(dish->childIndex(top), dish->numChildren() - 1) << "on top of the plate";
        // Taking up a top points the dish back at the bottom shell it closes: position 2 gives 0,
        // position 3 gives 1.
        EXPECT_EQ(dishItem()->currMacaron(), k);
        EXPECT_EQ(dishArrowsShown(), std::vector<int>{k});
        // The creams left the count at 3. Taking up the first top makes 4, putting it down 5,
        // taking up the second 6; the last placing adds none, so the count ends at 6.
        EXPECT_EQ(iconMoves(), 4 + 2 * k);
        player_->moveTo(placeOf(4, kShells[k]));
        player_->tick();
        // The top shell is a child of the plate, so its offset, 25 left and 9 up, is measured from
        // the mouse in the plate's coordinates and not the scene's.
        EXPECT_NEAR(top->x(), dish->mouseX() - 25, 0.5);
        EXPECT_NEAR(top->y(), dish->mouseY() - 9, 0.5);
        if (k == 0) shot("macaron_scene4_top_carried");
        player_->clickAt(placeOf(4, kShells[k]));
        // The second closing also ends the scene, so the scene-change sound follows within the
        // same click.
        const std::vector<std::string> sounds = k == 0 ? std::vector<std::string>{"sound_putItem"}
                                                       : std::vector<std::string>{"sound_putItem", "sound_changeScene"};
        EXPECT_EQ(soundsPlayed(), sounds);
        EXPECT_EQ(shell(k)->currentLabel(), "2start");
        EXPECT_FALSE(top->isDragged());
        EXPECT_FALSE(top->visible());
        // After the first macaron the dish jumps from 0 to 3, the second top shell. After the
        // second it goes to 4, past the last position, so no arrow shows.
        EXPECT_EQ(dishItem()->currMacaron(), k == 0 ? 3 : 4);
        EXPECT_EQ(dishArrowsShown(), k == 0 ? std::vector<int>{3} : std::vector<int>{});
        EXPECT_EQ(dishItem()->isfinishMacaron(), k == 1);
        EXPECT_EQ(iconMoves(), k == 0 ? 5 : 6);
    }
    // Only the bag counts as an added item; the creams and the top shells report through their own
    // events.
    EXPECT_EQ(log_->count("add item"), 1u);
    EXPECT_EQ(log_->count("start cream action"), 2u);
    EXPECT_EQ(log_->count("finish add cream"), 2u);
    EXPECT_EQ(log_->count("finish pick cover"), 2u);
    EXPECT_EQ(log_->count("finish add cover"), 2u);
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
    EXPECT_FALSE(bag()->visible()) << "hidden to the end";
    player_->tickSeconds(1.6);
    EXPECT_EQ(screenName(), "UICookingComplete");
}

// Clicking the answering shell while its cream runs starts the cream over. The earlier run must
// not report an end of its own, or the dish would step on twice and skip a shell.
TEST_F(MacaronScene4Test, ACreamStartedAgainEndsOnceFromTheNewerRun) {
    toScene(4);
    clickOn(4, "bagMc");
    (void)soundsPlayed();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("shell " + std::to_string(k + 1));
        // Taken anew for each shell, so the checks below measure only this round's endings.
        const std::size_t creams = log_->count("finish add cream");
        clickShell(k);
        player_->tickSeconds(0.5);
        (void)soundsPlayed();
        EXPECT_GT(shell(k)->currentFrame(), 8) << "half way";
        clickShell(k);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_addSauce"}) << "its sound again";
        EXPECT_LT(shell(k)->currentFrame(), 4) << "from the start again";
        EXPECT_FALSE(bag()->visible());
        // Each shell is started twice, so the total is 2 after the first and 4 after the second,
        // while the endings rise by only one per shell.
        EXPECT_EQ(log_->count("start cream action"), 2u * (k + 1));
        // The earlier run would have ended here.
        player_->tickSeconds(0.7);
        // This is 1.2 seconds after the first click but only 0.7 after the second, so an ending
        // counted here could come only from the earlier run.
        EXPECT_EQ(log_->count("finish add cream"), creams);
        EXPECT_EQ(dishItem()->currMacaron(), k);
        // Brings the newer run to 1.1 seconds, past its end.
        player_->tickSeconds(0.4);
        EXPECT_EQ(shell(k)->currentLabel(), "1end");
        EXPECT_EQ(log_->count("finish add cream"), creams + 1);
        EXPECT_EQ(dishItem()->currMacaron(), k + 1) << "rises by one";
        EXPECT_EQ(iconMoves(), 2 + k) << "one advance per shell";
        // Two more seconds would bring out any late second ending.
        player_->tickSeconds(2.0);
        EXPECT_EQ(log_->count("finish add cream"), creams + 1);
    }
    EXPECT_TRUE(dishItem()->isFinishAddCream());
    EXPECT_EQ(dishArrowsShown(), std::vector<int>{2});
}

TEST_F(MacaronScene4Test, OnlyTheAnsweringShellShowsTheHandAndItDropsItWhenItStopsAnswering) {
    toScene(4);
    clickOn(4, "bagMc");
    // Shell 1 is a bottom shell too, but the dish stands at 0, so hovering over it must not offer
    // a click.
    player_->moveTo(placeOf(4, kShells[1]));
    player_->tick();
    EXPECT_FALSE(shell(1)->handCursor()) << "not the answering shell";
    player_->moveTo(placeOf(4, kShells[0]));
    player_->tick();
    EXPECT_TRUE(shell(0)->handCursor());
    player_->clickAt(placeOf(4, kShells[0]));
    player_->tickSeconds(1.0);
    // The pointer has not left shell 0 since the click, so no mouse-out could have cleared the
    // hand; the change of answering shell has to do it.
    EXPECT_FALSE(shell(0)->handCursor()) << "dropped as the next shell answers";
    EXPECT_FALSE(host_->input().handCursor());
}

// A snapshot of what a stray click could disturb. The defaulted comparison covers every field, and
// because events holds the length of the whole log, even one extra logged event makes two
// snapshots differ.
struct Seen {
    std::size_t events = 0;
    int moves = 0;
    int answering = 0;
    std::vector<int> frames;
    std::vector<bool> shown;
    bool operator==(const Seen&) const = default;
};

TEST_F(MacaronScene4Test, ClicksOutOfTurnDoNothingAtAnyStep) {
    toScene(4);
    auto seen = [&](bool animating) {
        Seen s{log_->events.size(), iconMoves(), dishItem()->currMacaron(), {}, {}};
        for (int k = 0; k < 4; ++k) {
            // While a cream runs, the bottom shells' frames move by themselves, so they are
            // recorded as 0; otherwise two snapshots could differ without any click being to
            // blame.
            s.frames.push_back(animating && k < 2 ? 0 : shell(k)->currentFrame());
            s.shown.push_back(shell(k)->visible());
            s.shown.push_back(shown(kDishArrows[k]));
        }
        s.shown.push_back(bag()->visible());
        return s;
    };
    auto clickPlace = [this](int position) {
        return Poke{std::string("click ") + kShells[position],
                    [this, position] { clickAtPlace(4, kShells[position]); }};
    };
    // Aims at the middle of the plate's bounds, 8 above the lower edge, so the click meets the
    // plate and not a shell.
    const Poke dish{"the plate's rim", [this] {
                        const rt::Rect box = find(4, "dishMc")->getBounds(nullptr);
                        player_->clickAt({box.x + box.width / 2, box.bottom() - 8});
                    }};
    const Poke emptySpot{"an empty spot", [this] { player_->clickAt({620, 90}); }};
    // Each step starts from the state the one before it left, so their order matters. A step
    // leaves out the shell that answers then: shell 0 with the bag up, shell 1 after the first
    // cream, shell 2 once both are creamed. Shell 0 is also left out while its cream runs, since a
    // click there starts it again.
    const std::vector<QuietStep> steps{
        {"first state", [] {}, false, {clickPlace(0), clickPlace(1), clickPlace(2), clickPlace(3), dish, emptySpot}},
        {"bag carried",
         [this] { clickOn(4, "bagMc"); },
         false,
         {clickPlace(1), clickPlace(2), clickPlace(3), dish, emptySpot}},
        {"first cream running",
         [this] { clickShell(0); },
         true,
         {clickPlace(1), clickPlace(2), clickPlace(3), emptySpot}},
        {"first cream done",
         [this] { player_->tickSeconds(1.0); },
         false,
         {clickPlace(0), clickPlace(2), clickPlace(3)}},
        {"both creamed", [this] { cream(1); }, false, {clickPlace(0), clickPlace(1), clickPlace(3), dish, emptySpot}},
        {"top 1 carried", [this] { clickShell(2); }, false, {clickPlace(1), clickPlace(3), dish, emptySpot}},
        {"macaron 1 closed", [this] { clickShell(0); }, false, {clickPlace(0), clickPlace(1), dish}},
        {"top 2 carried", [this] { clickShell(3); }, false, {clickPlace(0), dish, emptySpot}},
        {"both closed",
         [this] {
             // The wait stays well short of the 1.6 seconds after which the first test looks for
             // the completion screen, so the scene is still there to be clicked.
             clickShell(1);
             player_->tickSeconds(0.2);
         },
         false,
         {clickPlace(0), clickPlace(1), clickPlace(2), clickPlace(3), dish}},
    };
    expectPokesDoNothing<Seen>(steps, seen);
    EXPECT_EQ(dishItem()->currMacaron(), 4);
    EXPECT_TRUE(dishArrowsShown().empty()) << "no arrow after the end";
    // The clicks made after the end must not send the scene change a second time.
    EXPECT_EQ(log_->count(mirel::EventCooking::CHANGE_SCENE), 1u);
}

// The plate's arrows by list position: only 0 to 3 show one.
TEST_F(MacaronScene4Test, ThePlateShowsAnArrowOnlyForAShellPosition) {
    toScene(4);
    auto dish = dishItem();
    // -1 and 4 are values the dish itself takes, before the bag is up and after the last macaron.
    // The calls run on one dish, so 3 must also put out arrow 0, and 4 must put out arrow 3.
    for (const auto& [position, expected] :
         std::vector<std::pair<int, std::vector<int>>>{{-1, {}}, {0, {0}}, {3, {3}}, {4, {}}, {99, {}}}) {
        SCOPED_TRACE(position);
        dish->showArrow(position);
        EXPECT_EQ(dishArrowsShown(), expected);
    }
    // The call with 99 left no arrow on, so this checks hiding when there is nothing to hide.
    dish->hideArrow();
    EXPECT_TRUE(dishArrowsShown().empty());
}

// Leaving through the pause window at a moment of the scene's work.
enum class Moment { BagCarried, MidCream, TopCarried, BagHiddenAtTheEnd };

class MacaronScene4LeaveTest : public MacaronScene4Test, public ::testing::WithParamInterface<Moment> {
protected:
    // Plays the scene forward and stops at the moment asked for; each later moment passes through
    // the earlier ones.
    void reach(Moment moment) {
        toScene(4);
        clickOn(4, "bagMc");
        player_->moveTo({300, 250});
        player_->tick();
        if (moment == Moment::BagCarried) return;
        cream(0);
        clickShell(1);
        player_->tickSeconds(0.5);
        if (moment == Moment::MidCream) return;
        // With the 0.5 seconds before it this makes 1.1, enough for the second cream to end and
        // the first top shell to answer.
        player_->tickSeconds(0.6);
        clickShell(2);
        player_->moveTo({300, 250});
        player_->tick();
        if (moment == Moment::TopCarried) return;
        // Closes the first macaron, takes up the second top and closes that too. The bag is hidden
        // by now but still dragged, so leaving must end a follow that nobody sees.
        clickShell(0);
        clickShell(3);
        clickShell(1);
        player_->tickSeconds(0.2);
    }
};

TEST_P(MacaronScene4LeaveTest, LeavingThroughThePauseWindowLeavesNothingRunningOrListening) {
    reach(GetParam());
    // The clips are held so they can be examined after the scene is gone. The scene itself is held
    // only weakly, so the test does not keep it alive.
    std::vector<std::shared_ptr<rt::Clip>> shells;
    for (int k = 0; k < 4; ++k) shells.push_back(shell(k));
    auto bagClip = bag();
    std::weak_ptr<mirel::AbstractCookingScene> scene4 = driver()->sceneArr().at(3);
    expectQuietAfterLeaving(3.0);
    // Either outcome will do: the scene is freed, or something still holds it but it has been
    // destroyed.
    EXPECT_TRUE(scene4.expired() || scene4.lock()->isDestroyed());
    EXPECT_FALSE(bagClip->isDragged()) << "the bag's follow ends with the scene";
    EXPECT_FALSE(bagClip->hasEventListener(rt::events::CLICK));
    for (const auto& s : shells) {
        EXPECT_FALSE(s->isDragged()) << "a top shell's follow ends too";
        EXPECT_FALSE(s->hasEventListener(rt::events::CLICK)) << "the shells' listeners go";
        EXPECT_FALSE(s->hasEventListener(rt::events::MOUSE_OVER));
        EXPECT_FALSE(s->hasEventListener(rt::events::MOUSE_OUT));
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, MacaronScene4LeaveTest,
                         ::testing::Values(Moment::BagCarried, Moment::MidCream, Moment::TopCarried,
                                           Moment::BagHiddenAtTheEnd),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             // These strings become part of the test names, so they must be unique
                             // and hold only letters, digits and underscores.
                             switch (info.param) {
                                 case Moment::BagCarried: return std::string("BagCarried");
                                 case Moment::MidCream: return std::string("MidCream");
                                 case Moment::TopCarried: return std::string("TopCarried");
                                 case Moment::BagHiddenAtTheEnd: return std::string("BagHiddenAtTheEnd");
                             }
                             // Reached only by a value outside the enum; it gives every path a
                             // return.
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace macaron_test

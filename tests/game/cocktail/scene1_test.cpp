// The cocktail's first scene played with the mouse: the gin and the lemon
// juice go through the measuring cup into the glass, the syrup straight in;
// clicks out of turn change nothing.
#include <functional>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemCup.h"
#include "tests/game/cocktail/CocktailHarness.h"

namespace cocktail_test {
namespace {

// Plays the measuring scene with simulated clicks and clock ticks, and reads the outcome from clip
// labels, the icon strip's counter, the sound log and the scene's own counters. The end of one
// pour arms the next item, so the ticks between two clicks are as much a part of the order as the
// clicks. The first test follows one whole play up to the arrival of scene 2. The second walks the
// same play, stops at the idle and the pouring moments, and compares snapshots around clicks that
// should have no effect.
class CocktailScene1Test : public CocktailTest {
protected:
    // The outer cupMc is the glass and carries the pour labels such as 1start and 1end. The
    // measuring cup is its child of the same name, hence the doubled path in the next helper.
    [[nodiscard]] std::shared_ptr<rt::Clip> glass() const { return find(1, "cupMc"); }
    [[nodiscard]] std::shared_ptr<rt::Clip> measuringCup() const { return find(1, "cupMc/cupMc"); }
};

TEST_F(CocktailScene1Test, TheGinAndTheLemonJuiceGoThroughTheMeasuringCupAndTheSyrupStraightIn) {
    auto s1 = scene1();
    EXPECT_EQ(icons()->totalIconNum(), 7);
    EXPECT_FALSE(reachable(1, "cupMc/cupMc")) << "the measuring cup waits for the gin";

    clickOn(1, "ginMc");
    // Reading the sounds also empties the list, so each expectation names just what was played
    // since the previous reading.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_pickItem", "sound_Pour"}));
    EXPECT_FALSE(find(1, "ginMc")->visible());
    EXPECT_EQ(glass()->currentLabel(), "1start");
    // The wait is split: at 0.5 s the pour still runs and the cup must be out of reach, at 1.05 s
    // in total it has ended and armed the cup.
    player_->tickSeconds(0.5);
    EXPECT_FALSE(reachable(1, "cupMc/cupMc")) << "no click while the gin pours";
    player_->tickSeconds(0.55);
    EXPECT_EQ(glass()->currentLabel(), "1end");
    EXPECT_EQ(iconMoves(), 1);
    // Stands at 1 after the gin and at 2 after the lemon juice, although the measuring cup is
    // emptied in between; those clicks are counted by clickCupNum.
    EXPECT_EQ(s1->addToGlassNum(), 1);
    EXPECT_TRUE(find(1, "ginMc")->visible()) << "the gin is back";
    EXPECT_FALSE(reachable(1, "ginMc")) << "...and takes no click";
    // An assertion that stops the test, because the steps that follow all build on this click on
    // the cup.
    ASSERT_TRUE(reachable(1, "cupMc/cupMc"));
    player_->tick(5);
    shot("cocktail_scene1_cup_waiting.png");
    // Over the armed cup: the hand and the log line.
    const auto logBefore = game_test::logLinesContaining("isClickCup = true");
    // The tick lets the program notice the pointer before the cursor is read. Comparing with the
    // count taken beforehand shows that this hover logged exactly one line, whatever was logged
    // earlier.
    player_->moveTo(pathIn(1, "cupMc/cupMc"));
    player_->tick();
    EXPECT_TRUE(host_->input().handCursor());
    EXPECT_EQ(game_test::logLinesContaining("isClickCup = true"), logBefore + 1);

    clickOn(1, "cupMc/cupMc");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_Pour"}));
    EXPECT_EQ(glass()->currentLabel(), "2start");
    player_->tickSeconds(1.05);
    EXPECT_EQ(glass()->currentLabel(), "2end");
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_TRUE(find(1, "step2")->visible());

    clickOn(1, "LemonJuiceMc");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_pickItem", "sound_Pour"}));
    player_->tickSeconds(1.05);
    EXPECT_EQ(glass()->currentLabel(), "3end");
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_EQ(s1->addToGlassNum(), 2);
    EXPECT_TRUE(find(1, "LemonJuiceMc")->visible());

    clickOn(1, "cupMc/cupMc");
    player_->tickSeconds(1.05);
    EXPECT_EQ(glass()->currentLabel(), "4end");
    EXPECT_EQ(iconMoves(), 4);
    EXPECT_EQ(s1->glass()->clickCupNum(), 2);

    clickOn(1, "pomegranateSyrupMc");
    player_->tickSeconds(0.5);
    shot("cocktail_scene1.png");
    // Halfway through the syrup's pour the step is still 1: it advances when the pour ends, not
    // when the syrup is clicked.
    EXPECT_EQ(cocktail_->currStep(), 1);
    player_->tickSeconds(0.55);
    EXPECT_EQ(glass()->currentLabel(), "5end");
    EXPECT_EQ(iconMoves(), 5);
    EXPECT_TRUE(find(1, "pomegranateSyrupMc")->visible());
    EXPECT_FALSE(reachable(1, "pomegranateSyrupMc"));
    EXPECT_FALSE(s1->glass()->isClickCup()) << "the syrup never passes the measuring cup";
    EXPECT_EQ(cocktail_->currStep(), 2) << "the syrup ends the scene";
    // The first entry is the measuring cup's second pour, as the sounds were not read after that
    // click; the other two belong to the syrup.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_Pour", "sound_pickItem", "sound_Pour"}));
    // The step number is already 2, but the second scene's art has its place at x 0 only after the
    // change has run out.
    changeEnds();
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_changeScene"}));
    EXPECT_DOUBLE_EQ(sceneArt(2)->x(), 0);
    EXPECT_EQ(icons()->currScene(), 2);
}

// What a click may change, taken before and after it without a tick between,
// so that running pours cannot move anything themselves.
struct SceneState {
    std::vector<std::string> labels;
    std::vector<bool> shown;
    int iconMoves = 0;
    int addToGlassNum = 0;
    int cupClicks = 0;
    bool cupArmed = false;
    // Shows a click that has started an animation even before any frame or label has moved.
    std::size_t tweens = 0;
    // The defaulted comparison takes in each member, so a field added here is compared without
    // further work.
    bool operator==(const SceneState&) const = default;
};

TEST_F(CocktailScene1Test, ClicksOutOfTurnAndOnEmptySpotsDoNothingAtAnyStep) {
    auto s1 = scene1();
    const std::vector<std::string> children{
        "ginMc", "LemonJuiceMc", "pomegranateSyrupMc", "cupMc", "cupMc/cupMc", "step1", "step2", "step3"};
    auto state = [&] {
        SceneState st;
        for (const auto& c : children) {
            auto clip = find(1, c);
            // A clip may have no label, hence the empty default. The frame number is added to
            // catch a move within one label: 2start#12 and 2start#13 would differ.
            st.labels.push_back(clip->currentLabel().value_or("") + "#" + std::to_string(clip->currentFrame()));
            st.shown.push_back(clip->visible());
        }
        st.iconMoves = iconMoves();
        st.addToGlassNum = s1->addToGlassNum();
        st.cupClicks = s1->glass()->clickCupNum();
        st.cupArmed = s1->glass()->isClickCup();
        st.tweens = rt::Tweens::instance().count();
        return st;
    };
    // A spot on the counter, one on the wall, the glass's foot and its body beside the measuring cup.
    const std::vector<rt::Point> emptySpots{{300, 380}, {620, 250}, {380, 322}, {344, 280}};
    // Each step has a name, an action that moves the play on, and the children that must not react
    // at that moment. The actions build on each other, so their order is fixed. The item whose
    // turn it is stays off the list, as ginMc does at the start, while an item already pouring is
    // listed to cover a second click on it.
    const std::vector<OutOfTurnStep> steps{
        {"at the start", [] {}, {"LemonJuiceMc", "pomegranateSyrupMc", "cupMc/cupMc"}},
        {"while the gin pours",
         [&] {
             clickOn(1, "ginMc");
             // Ten ticks stop inside the pour; the 0.8 s of the next step then carry it past its
             // end.
             player_->tick(10);
         },
         {"ginMc", "LemonJuiceMc", "pomegranateSyrupMc", "cupMc/cupMc"}},
        {"the gin in the measuring cup",
         [&] { player_->tickSeconds(0.8); },
         {"ginMc", "LemonJuiceMc", "pomegranateSyrupMc"}},
        {"while the cup pours the gin",
         [&] {
             clickOn(1, "cupMc/cupMc");
             player_->tick(10);
         },
         {"cupMc/cupMc", "ginMc", "LemonJuiceMc", "pomegranateSyrupMc"}},
        {"the lemon juice armed", [&] { player_->tickSeconds(0.8); }, {"cupMc/cupMc", "ginMc", "pomegranateSyrupMc"}},
        {"while the lemon juice pours",
         [&] {
             clickOn(1, "LemonJuiceMc");
             player_->tick(10);
         },
         {"LemonJuiceMc", "cupMc/cupMc", "pomegranateSyrupMc", "ginMc"}},
        {"the lemon juice in the measuring cup",
         [&] { player_->tickSeconds(0.8); },
         {"LemonJuiceMc", "pomegranateSyrupMc", "ginMc"}},
        {"while the cup pours the lemon juice",
         [&] {
             clickOn(1, "cupMc/cupMc");
             player_->tick(10);
         },
         {"cupMc/cupMc", "pomegranateSyrupMc", "LemonJuiceMc"}},
        {"the syrup armed", [&] { player_->tickSeconds(0.8); }, {"cupMc/cupMc", "ginMc", "LemonJuiceMc"}},
        {"while the syrup pours",
         [&] {
             clickOn(1, "pomegranateSyrupMc");
             player_->tick(10);
         },
         {"pomegranateSyrupMc", "cupMc/cupMc", "LemonJuiceMc"}},
    };
    expectOutOfTurnChangesNothing<SceneState>(1, steps, emptySpots, state);
    // Lets the last pour finish. Five moves and step 2 are what the undisturbed play gives, so
    // none of the wrong clicks had a delayed effect.
    player_->tickSeconds(1.0);
    EXPECT_EQ(iconMoves(), 5) << "the play went on as before";
    EXPECT_EQ(cocktail_->currStep(), 2);
}

}  // namespace
}  // namespace cocktail_test

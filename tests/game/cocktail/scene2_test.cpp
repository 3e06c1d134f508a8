// The cocktail's second scene played with the mouse: an egg into the shaker,
// the ice bucket, the cover and the bottle clicked in turn, then three shakes
// drawn from the shown hint icon; clicks and strokes out of turn change nothing.
#include <functional>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemCup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemEggBowl.h"
#include "tests/game/cocktail/CocktailHarness.h"

namespace cocktail_test {
namespace {

// Plays the shaking scene with the mouse after setup has brought the recipe there through the
// first one. Egg, ice bucket, cover and bottle are clicked in turn, each arming the next when its
// animation ends; after the bottle the scene asks for three strokes, each from the hint icon then
// shown. The tests cover the whole sequence, clicks and strokes made at the wrong moment, and the
// length and direction a stroke needs. Labels, the strip's counter, the stroke count and the
// sounds played serve as evidence.
class CocktailScene2Test : public CocktailTest {
protected:
    void SetUp() override {
        CocktailTest::SetUp();
        playToScene(2);
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> shaker() const { return find(2, "cupMc"); }
    [[nodiscard]] bool shown(const std::string& icon) const { return find(2, icon)->visible(); }
    [[nodiscard]] bool handOver(const std::string& child) {
        // Parks the pointer in a corner for one tick first, so that the child is entered afresh
        // and a hand left from an earlier hover cannot pass for a new one.
        player_->moveTo({5, 470});
        player_->tick();
        player_->moveTo(player_->pointOf(pathIn(2, child)));
        player_->tick();
        return host_->input().handCursor();
    }
};

TEST_F(CocktailScene2Test, EggIceCoverAndBottleInTurnThenThreeShakesFromTheShownIcon) {
    // Counts the scene's end events rather than noting that one came, so a premature or a repeated
    // end would show.
    int changes = 0;
    scene2()->addEventListener(mirel::EventCooking::CHANGE_SCENE, rt::ListenerToken("test"),
                               [&](rt::Event&) { ++changes; });
    EXPECT_EQ(icons()->totalIconNum(), 7);
    EXPECT_TRUE(find(2, "step1")->visible()) << "the egg bowl is armed since the recipe was built";
    for (const char* part : {"cupMc/iceBucketMc", "cupMc/coverMc", "cupMc/bottleMc"})
        EXPECT_FALSE(reachable(2, part)) << part << " waits for the egg";

    clickOn(2, "eggMc");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_addEgg"}));
    EXPECT_EQ(find(2, "eggMc")->currentFrame(), 2);
    EXPECT_FALSE(find(2, "step1")->visible());
    // The label numbers do not follow the order of the clicks: the egg plays from 2start and rests
    // at 3start, the bucket plays from 1start and rests at 4start, the cover rests at 5end, and
    // the shaker waits for each shake at 6start.
    EXPECT_EQ(shaker()->currentLabel(), "2start");
    player_->tickSeconds(1.05);
    EXPECT_EQ(shaker()->currentLabel(), "3start");
    EXPECT_EQ(iconMoves(), 1);
    player_->tick(5);
    shot("cocktail_scene2_bucket_waiting.png");
    // Only the armed part brings up the hand.
    EXPECT_TRUE(handOver("cupMc/iceBucketMc"));
    EXPECT_FALSE(handOver("cupMc/coverMc"));
    EXPECT_FALSE(handOver("cupMc/bottleMc"));

    clickOn(2, "cupMc/iceBucketMc");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_addGrain"}));
    EXPECT_EQ(shaker()->currentLabel(), "1start");
    player_->tickSeconds(1.05);
    EXPECT_EQ(shaker()->currentLabel(), "4start");
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_TRUE(handOver("cupMc/coverMc"));
    EXPECT_FALSE(handOver("cupMc/iceBucketMc"));

    clickOn(2, "cupMc/coverMc");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_pickItem"}));
    // The cover is done in about half the time of the egg or the ice, so 0.55 s is enough here.
    player_->tickSeconds(0.55);
    EXPECT_EQ(shaker()->currentLabel(), "5end");
    EXPECT_EQ(iconMoves(), 3);
    EXPECT_TRUE(handOver("cupMc/bottleMc"));

    clickOn(2, "cupMc/bottleMc");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_pickItem"}));
    EXPECT_FALSE(shown("rotationIcon_2")) << "no shake before the bottle is done";
    player_->tickSeconds(0.85);
    EXPECT_EQ(iconMoves(), 4) << "asking for the first shake advances the strip";

    // The shakes: icon 2, icon 1, icon 2; the strip moves when the first and the third are asked.
    struct Shake {
        const char* icon;
        const char* other;
        // The sign gives the direction: 1 draws to the right, -1 to the left.
        double dx;
        // The strip's count while the icon waits, before the stroke is drawn. The second shake
        // leaves it at 4, so three shakes take up only two moves.
        int movesAfterAsk;
    };
    const std::vector<Shake> shakes{{"rotationIcon_2", "rotationIcon_1", 1, 4},
                                    {"rotationIcon_1", "rotationIcon_2", -1, 4},
                                    {"rotationIcon_2", "rotationIcon_1", 1, 5}};
    for (std::size_t i = 0; i < shakes.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Shake& s = shakes[i];
        EXPECT_TRUE(shown(s.icon));
        EXPECT_FALSE(shown(s.other));
        EXPECT_EQ(shaker()->currentLabel(), "6start");
        EXPECT_EQ(iconMoves(), s.movesAfterAsk);
        strokeFrom(2, s.icon, s.dx);
        EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound_cueMilk"}));
        // The icon goes as soon as its stroke is accepted, and the count of strokes rises then
        // too, before the shake's animation has ended.
        EXPECT_FALSE(shown(s.icon));
        EXPECT_EQ(scene2()->drawLine()->drawNum(), static_cast<int>(i + 1));
        // Holds after the third stroke as well: the scene ends with the animation that the stroke
        // starts, not with the stroke.
        EXPECT_EQ(changes, 0);
        // The second shake waits 0.4 s and then 0.45 s, the same 0.85 s as the others, to take the
        // picture in mid-shake.
        if (i == 1) {
            player_->tickSeconds(0.4);
            shot("cocktail_scene2.png");
            player_->tickSeconds(0.45);
        } else {
            player_->tickSeconds(0.85);
        }
    }
    EXPECT_EQ(changes, 1) << "the end of the third shake ends the scene";
    // Still the 5 reached when the third shake was asked; its end adds no move.
    EXPECT_EQ(iconMoves(), 5);
    EXPECT_EQ(find(2, "eggMc")->currentFrame(), 2) << "the second egg stays in the bowl";
}

TEST_F(CocktailScene2Test, ClicksAndStrokesOutOfTurnDoNothingTheBottleAfterItsPourIncluded) {
    auto shakerItem = scene2()->shaker();
    // Everything is turned into text, so one vector comparison covers frames, visibility, counters
    // and running tweens. The last three entries tell which part is armed: b for the bucket, c for
    // the cover, o for the bottle, and a dash where it is not.
    auto state = [&] {
        std::vector<std::string> st;
        for (const char* c : {"eggMc", "cupMc", "cupMc/iceBucketMc", "cupMc/coverMc", "cupMc/bottleMc"})
            st.push_back(c + std::string("#") + std::to_string(find(2, c)->currentFrame()));
        for (const char* c : {"step1", "rotationIcon_1", "rotationIcon_2"}) st.push_back(shown(c) ? "shown" : "hidden");
        st.push_back(std::to_string(iconMoves()));
        st.push_back(std::to_string(scene2()->drawLine()->drawNum()));
        st.push_back(std::to_string(rt::Tweens::instance().count()));
        st.push_back(shakerItem->isClickBucket() ? "b" : "-");
        st.push_back(shakerItem->isClickCover() ? "c" : "-");
        st.push_back(shakerItem->isClickBottle() ? "o" : "-");
        return st;
    };
    const std::vector<rt::Point> emptySpots{{300, 380}, {620, 250}, {350, 300}, {30, 120}};
    const std::vector<std::pair<std::string, double>> allStrokes{{"rotationIcon_2", 1}, {"rotationIcon_1", -1}};
    // Strokes from either icon, tried where no shake is asked: they draw nothing.
    auto strokesDoNothing = [&] {
        for (const auto& [icon, dx] : allStrokes) {
            // A stroke takes ticks, so running animations go on meanwhile.
            const int shakes = scene2()->drawLine()->drawNum();
            strokeFrom(2, icon, dx);
            EXPECT_EQ(scene2()->drawLine()->drawNum(), shakes) << "a stroke from " << icon;
            // Other sounds may come from the step still running, so only the sound of a shake is
            // ruled out.
            for (const auto& sound : soundsPlayed()) EXPECT_NE(sound, "sound_cueMilk");
        }
    };
    // The optional last member is a further check for the step. It is left out where the first
    // shake is asked, because a stroke to the right from rotationIcon_2 would be valid there and
    // would move the play on.
    const std::vector<OutOfTurnStep> steps{
        {"at the start", [] {}, {"cupMc/iceBucketMc", "cupMc/coverMc", "cupMc/bottleMc"}, strokesDoNothing},
        {"while the egg goes in",
         [&] {
             clickOn(2, "eggMc");
             player_->tick(10);
         },
         {"eggMc", "cupMc/iceBucketMc", "cupMc/coverMc", "cupMc/bottleMc"},
         strokesDoNothing},
        {"the ice bucket armed",
         [&] { player_->tickSeconds(0.8); },
         {"eggMc", "cupMc/coverMc", "cupMc/bottleMc"},
         strokesDoNothing},
        {"while the ice goes in",
         [&] {
             clickOn(2, "cupMc/iceBucketMc");
             player_->tick(10);
         },
         {"cupMc/iceBucketMc", "cupMc/coverMc", "cupMc/bottleMc", "eggMc"},
         strokesDoNothing},
        {"the cover armed",
         [&] { player_->tickSeconds(0.8); },
         {"cupMc/iceBucketMc", "cupMc/bottleMc"},
         strokesDoNothing},
        {"while the cover goes on",
         [&] {
             clickOn(2, "cupMc/coverMc");
             // Five ticks instead of ten, since the cover's animation is the shortest and the
             // clicks must fall within it.
             player_->tick(5);
         },
         {"cupMc/coverMc", "cupMc/iceBucketMc", "cupMc/bottleMc"},
         strokesDoNothing},
        {"the bottle armed",
         [&] { player_->tickSeconds(0.5); },
         {"cupMc/coverMc", "cupMc/iceBucketMc", "eggMc"},
         strokesDoNothing},
        {"while the bottle pours",
         [&] {
             clickOn(2, "cupMc/bottleMc");
             player_->tick(10);
         },
         {"cupMc/bottleMc", "cupMc/coverMc", "cupMc/iceBucketMc"},
         strokesDoNothing},
        {"the first shake asked",
         [&] { player_->tickSeconds(0.7); },
         {"cupMc/bottleMc", "cupMc/coverMc", "cupMc/iceBucketMc", "eggMc"}},
        {"while a shake plays",
         [&] {
             // This stroke is the one asked for and starts the shake. The clicks and strokes tried
             // afterwards must then leave that running shake alone.
             strokeFrom(2, "rotationIcon_2", 1);
             player_->tick(5);
         },
         {"cupMc/bottleMc", "cupMc/coverMc", "cupMc/iceBucketMc", "eggMc"},
         strokesDoNothing},
    };
    expectOutOfTurnChangesNothing<std::vector<std::string>>(2, steps, emptySpots, state);
}

TEST_F(CocktailScene2Test, OnlyAStrokeOfMoreThanFiftyPixelsTheAskedWayFromTheShownIconShakes) {
    // Brings the scene to the first asked shake. The sounds made on the way are then thrown away,
    // so the counts below belong to the strokes alone.
    fillShaker();
    ASSERT_TRUE(shown("rotationIcon_2"));
    (void)soundsPlayed();
    struct Try {
        const char* name;
        const char* icon;
        // The horizontal direction, the horizontal distance in pixels, and the distance moved down
        // along the way.
        double dx, length, drift;
        bool shakes;
    };
    // The one stroke that works has to come last, because it hides the icon the others start from.
    // Only the horizontal distance counts: 90 pixels straight down do nothing, 50 across are not
    // enough, and 51 across pass even with 40 down.
    const std::vector<Try> tries{
        {"the wrong way", "rotationIcon_2", -1, 80, 0, false},
        {"exactly fifty pixels", "rotationIcon_2", 1, 50, 0, false},
        {"from the hidden icon", "rotationIcon_1", 1, 80, 0, false},
        {"straight down", "rotationIcon_2", 0, 0, 90, false},
        {"fifty-one pixels, drifting down", "rotationIcon_2", 1, 51, 40, true},
    };
    for (const auto& t : tries) {
        SCOPED_TRACE(t.name);
        strokeFrom(2, t.icon, t.dx, t.length, t.drift);
        // The count is a running total, so 0 after each miss also shows that no earlier try was
        // accepted late.
        EXPECT_EQ(scene2()->drawLine()->drawNum(), t.shakes ? 1 : 0);
        EXPECT_EQ(shown("rotationIcon_2"), !t.shakes) << "the same icon stays shown after a miss";
        EXPECT_EQ(soundsPlayed().size(), t.shakes ? 1u : 0u);
    }
}

}  // namespace
}  // namespace cocktail_test

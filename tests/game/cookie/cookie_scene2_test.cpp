// Cookie scene 2: the flour and the wet mix into the big bowl, then three
// mixing strokes (left to right, right to left, left to right), each started
// on the hint icon the bowl shows.
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemBigBowl.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene2.h"
#include "tests/game/cookie/CookieHarness.h"

namespace cookie_test {
namespace {

// Works on scene 2 as the player reaches it, with scene 1 really played before, so counts over the
// whole recipe include scene 1's.
class CookieScene2Test : public CookieTest {
protected:
    // If one of these assertions fails, GoogleTest skips the test's body, so no test runs against
    // the wrong scene.
    void SetUp() override {
        CookieTest::SetUp();
        openCooking();
        ASSERT_TRUE(driver());
        playUpTo(2);
        ASSERT_EQ(driver()->currStep(), 2);
    }
    [[nodiscard]] std::shared_ptr<mirel::CookieScene2> scene2() const { return scene<mirel::CookieScene2>(2); }
    [[nodiscard]] std::shared_ptr<rt::Clip> bigBowl() const { return find(2, "bigBowlMc"); }
    [[nodiscard]] int strokes() const { return scene2()->drawLine()->drawNum(); }
    // Which hint icons show: 1, 2 or 0 for none.
    [[nodiscard]] int iconShown() const {
        // Each call also checks that the two icons are not visible together, so every test that
        // asks which one shows tests this rule as well.
        const bool one = find(2, "rotationIcon_1")->visible();
        const bool two = find(2, "rotationIcon_2")->visible();
        EXPECT_FALSE(one && two) << "never both icons";
        return one ? 1 : two ? 2 : 0;
    }
};

// Each pour is checked at its click and after its end: the click starts the sound and the bowl's
// animation, while the strip moves and the next thing is asked for only at the end.
TEST_F(CookieScene2Test, TheFlourAndTheWetMixPourOneAfterTheOtherIntoTheBigBowl) {
    EXPECT_TRUE(find(2, "step1")->visible()) << "the flour has been armed since the recipe began";
    EXPECT_EQ(icons()->totalIconNum(), 3);
    clickOn(2, "flourMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_addFlour"});
    EXPECT_EQ(bigBowl()->currentLabel(), "1start");
    // The flour takes between 0.9 and 1.1 s to pour: the strip has not moved at the first check
    // and has moved once at the second.
    player_->tickSeconds(0.9);
    EXPECT_EQ(iconMoves(), 0) << "the flour still pours";
    player_->tickSeconds(0.2);
    EXPECT_EQ(bigBowl()->currentFrameLabel(), "1end");
    EXPECT_EQ(iconMoves(), 1);
    EXPECT_TRUE(find(2, "flourMc")->visible());
    EXPECT_FALSE(find(2, "flourMc")->mouseEnabled());
    EXPECT_TRUE(find(2, "step2")->visible());

    clickOn(2, "smallBowlMc");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_addSlurry"});
    EXPECT_FALSE(find(2, "smallBowlMc")->visible());
    EXPECT_EQ(find(2, "smallBowlMc")->currentFrame(), 2) << "emptied while it is away";
    player_->tickSeconds(1.1);
    EXPECT_EQ(bigBowl()->currentFrameLabel(), "2end");
    EXPECT_EQ(iconMoves(), 2);
    EXPECT_TRUE(find(2, "smallBowlMc")->visible());
    EXPECT_EQ(find(2, "smallBowlMc")->currentFrame(), 2) << "back empty";
    EXPECT_FALSE(find(2, "smallBowlMc")->mouseEnabled());
    EXPECT_EQ(iconShown(), 1) << "the first stroke is asked: left to right";
}

// Plays the three strokes in order and checks each one twice, right after the release and again
// once its animation has ended.
TEST_F(CookieScene2Test, ThreeStrokesMixTheDoughEachWithItsOwnAnimationAndEndTheScene) {
    pourScene2();
    (void)soundsPlayed();
    struct Stroke {
        int icon;
        double dx;
        std::string startLabel;
        std::string endLabel;
        int iconAfter;
    };
    // The icon after a stroke is the one the next row starts from: 1, then 2, then 1, and 0 when
    // no stroke is left. A dx of -1 draws to the left.
    const std::vector<Stroke> plays{
        {1, 1, "3start", "3end", 2},
        {2, -1, "4start", "4end", 1},
        {1, 1, "5start", "5end", 0},
    };
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const auto& s = plays[i];
        SCOPED_TRACE(s.startLabel);
        ASSERT_EQ(iconShown(), s.icon);
        if (i == 1) {
            // The second stroke by hand, to catch the trail on the way.
            const rt::Point from = player_->pointOf(pathIn(2, "rotationIcon_2"));
            player_->moveTo(from);
            player_->press();
            // Eight moves of 10 px make 80 px to the left, as long as the other strokes, with the
            // height swinging by 3 px as a hand would.
            for (int k = 1; k <= 8; ++k) {
                player_->moveTo({from.x - 10.0 * k, from.y + (k % 2) * 3.0});
                player_->tick();
            }
            // Taken before the release, while the stroke is still being drawn.
            shot("cookie_scene2");
            player_->release();
        } else {
            strokeFrom(2, "rotationIcon_" + std::to_string(s.icon), s.dx, 0, 80);
        }
        // The stroke counts and sounds at once, without waiting for its animation to end.
        EXPECT_EQ(strokes(), static_cast<int>(i + 1));
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"sound_cueFlour"});
        EXPECT_EQ(iconShown(), 0) << "no icon while the stroke plays";
        EXPECT_EQ(bigBowl()->currentLabel(), s.startLabel);
        // A stroke while the animation plays is ignored.
        strokeFrom(2, "rotationIcon_1", 1, 0, 80);
        // The ignored stroke must be silent too: a sound from it would turn up in the next round's
        // list, which allows just one.
        EXPECT_EQ(strokes(), static_cast<int>(i + 1));
        player_->tickSeconds(1.1);
        EXPECT_EQ(bigBowl()->currentFrameLabel(), s.endLabel);
        EXPECT_EQ(iconShown(), s.iconAfter);
    }
    EXPECT_EQ(driver()->currStep(), 3) << "the third stroke's mixing asks for scene 3";
    EXPECT_EQ(iconMoves(), 2) << "the strokes do not move the strip";
    // Further strokes reach nothing.
    strokeFrom(2, "rotationIcon_1", 1, 0, 80);
    EXPECT_EQ(strokes(), 3);
    waitSceneChange();
    // Two slides by now: the one from scene 1 during the set-up and this one.
    EXPECT_EQ(playsOf("sound_changeScene").size(), 2u);
    EXPECT_EQ(icons()->totalIconNum(), 4) << "scene 3's strip";
}

// The tries that fail come first and the one that counts comes last, because a counted stroke
// moves the scene on and icon 1 would no longer be asked for.
TEST_F(CookieScene2Test, AStrokeCountsOnlyWhenItStartsOnTheShownIconAndRunsFarEnoughTheAskedWay) {
    pourScene2();
    (void)soundsPlayed();
    // The direction is (dx, dy), length is the distance along it in pixels and across the drift to
    // the side. Exactly 50 px is too short, while 60 px to the right counts even with 60 px of
    // drift.
    struct Try {
        std::string what;
        std::string icon;
        double dx, dy, length, across;
        bool counts;
    };
    // Left to right is asked (icon 1 shows).
    const std::vector<Try> tries{
        {"the wrong way", "rotationIcon_1", -1, 0, 80, 0, false},
        {"50 px exactly", "rotationIcon_1", 1, 0, 50, 0, false},
        {"downwards", "rotationIcon_1", 0, 1, 80, 0, false},
        {"from the hidden icon", "rotationIcon_2", 1, 0, 80, 0, false},
        {"a press and release without a move", "rotationIcon_1", 1, 0, 0, 0, false},
        {"a diagonal, 60 px to the right", "rotationIcon_1", 1, 0, 60, 60, true},
    };
    for (const auto& t : tries) {
        SCOPED_TRACE(t.what);
        strokeFrom(2, t.icon, t.dx, t.dy, t.length, t.across);
        EXPECT_EQ(strokes(), t.counts ? 1 : 0);
        if (!t.counts) {
            EXPECT_TRUE(soundsPlayed().empty());
            EXPECT_EQ(iconShown(), 1) << "the icon stays and the player draws again";
            EXPECT_EQ(bigBowl()->currentFrameLabel(), "2end");
        }
    }
    // A stroke from beside the icon draws nothing either.
    player_->tickSeconds(1.1);
    // By now the counted stroke's animation has ended and the second stroke, right to left, is
    // asked for on this icon.
    const rt::Rect icon = find(2, "rotationIcon_2")->getBounds(nullptr);
    // Starts 30 px to the right of the icon and ends 60 px inside its right edge, 90 px to the
    // left in all. Way and length are both right, so only the starting point can rule it out.
    player_->stroke({{icon.right() + 30, icon.y + icon.height / 2}, {icon.right() - 60, icon.y + icon.height / 2}});
    EXPECT_EQ(strokes(), 1);
}

}  // namespace
}  // namespace cookie_test

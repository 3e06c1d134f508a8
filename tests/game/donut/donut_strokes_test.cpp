// Donut scenes 2 and 3: kneading and rolling by drawn strokes, cutting the
// rings and putting them on the tray.
#include "tests/game/donut/DonutHarness.h"

#include <algorithm>
#include <array>

#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemDough.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene2.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene3.h"
#include "runtime/render/Renderer.h"
#include "tests/support/ArtChecks.h"

namespace donut_test {
namespace {

// Works through kneading, rolling, cutting and filling the tray, mostly by strokes drawn from a
// hint icon and by clicks on the dough's own children. A stroke counts when it starts on the icon
// shown and runs far enough the asked way; it then starts an animation, and the next icon appears
// after that has ended. The fixtures bring the recipe to scene 2 or 3 first. The checks read the
// counters of strokes and cuts, the labels of the bowl or dough and the sound log, and one test
// compares rendered pixels.
class DonutKneadingTest : public DonutTest {
protected:
    void SetUp() override {
        DonutTest::SetUp();
        openCooking();
        ASSERT_TRUE(cooking());
        playUpTo(2);
        ASSERT_EQ(driver()->currStep(), 2);
    }
    [[nodiscard]] int strokes() const { return scene<mirel::DonutScene2>(2)->drawLine()->drawNum(); }
};

TEST_F(DonutKneadingTest, StrokesBeforeTheBowlIsFilledDrawNothing) {
    // The icons are hidden until the first stroke is armed, and drawing is off.
    strokeFrom(2, "bigBowlMc", 1, 0, 120);
    clickOn(2, "flourMc");
    player_->tickSeconds(0.9);
    // Read after the flour is in, so neither the early stroke nor the flour itself may have raised
    // the count.
    EXPECT_EQ(strokes(), 0);
    EXPECT_FALSE(find(2, "rotationIcon_1")->visible());
    EXPECT_FALSE(find(2, "rotationIcon_2")->visible());
}

TEST_F(DonutKneadingTest, TheSecondEggWaitsForTheFirstEggsAnimation) {
    clickOn(2, "flourMc");
    player_->tickSeconds(0.9);
    clickOn(2, "eggMc");
    // The egg clip's frame is one more than the number of eggs used: 2 after the first, 3 after
    // the second. It is still 2 after the click that comes too early.
    EXPECT_EQ(find(2, "eggMc")->currentFrame(), 2);
    clickOn(2, "eggMc");  // while the first egg still drops in
    EXPECT_EQ(find(2, "eggMc")->currentFrame(), 2);
    EXPECT_EQ(scene<mirel::DonutScene2>(2)->addEggNum(), 1);
    player_->tickSeconds(1.1);
    clickOn(2, "eggMc");
    EXPECT_EQ(find(2, "eggMc")->currentFrame(), 3);
    EXPECT_EQ(playsOf("sound_addEgg").size(), 2u);
}

TEST_F(DonutKneadingTest, OnlyAStrokeOfMoreThanFiftyPixelsTheAskedWayFromTheShownIconCounts) {
    addToBigBowl();
    EXPECT_TRUE(find(2, "bowlMc")->visible()) << "the small bowl is back once the first stroke is armed";
    EXPECT_FALSE(find(2, "bowlMc")->mouseEnabled());
    EXPECT_FALSE(find(2, "rotationIcon_1")->visible());
    EXPECT_TRUE(find(2, "rotationIcon_2")->visible());
    EXPECT_EQ(find(2, "bigBowlMc")->currentLabel(), "5start");

    struct Try {
        const char* what;
        const char* icon;
        // dx is the sign of the horizontal direction, length the pixels drawn that way and across
        // the pixels drawn at right angles to it.
        double dx, length, across;
    };
    const Try misses[] = {
        {"exactly 50 px", "rotationIcon_2", 1, 50, 0},
        {"the wrong way", "rotationIcon_2", -1, 120, 0},
        {"mostly across", "rotationIcon_2", 1, 0, 120},
        {"from the hidden icon", "rotationIcon_1", 1, 120, 0},
    };
    for (const auto& t : misses) {
        strokeFrom(2, t.icon, t.dx, 0, t.length, t.across);
        // The count stays at 0 through the whole loop, because a miss uses up nothing: the same
        // stroke remains asked for, and the next try meets the same state.
        EXPECT_EQ(strokes(), 0) << t.what;
    }
    // A press and release without a move on the shown icon.
    player_->clickOn(pathIn(2, "rotationIcon_2"));
    EXPECT_EQ(strokes(), 0);
    EXPECT_EQ(playsOf("sound_dough").size(), 0u);

    // 51 px the asked way, with a large offset across, counts.
    strokeFrom(2, "rotationIcon_2", 1, 0, 51, 40);
    // 51 is just over the limit of 50, which the first miss only equalled. The 40 px across are
    // not held against the stroke.
    EXPECT_EQ(strokes(), 1);
    EXPECT_EQ(playsOf("sound_dough").size(), 1u);
    EXPECT_FALSE(find(2, "rotationIcon_2")->visible());
    // During the 0.5 s knead nothing is drawn, not even from where the icon was.
    strokeFrom(2, "bigBowlMc", -1, 0, 120);
    EXPECT_EQ(strokes(), 1);
    // The 0.6 s outlast the 0.5 s knead. Only then does the other icon appear, asking for a stroke
    // the opposite way.
    player_->tickSeconds(0.6);
    EXPECT_TRUE(find(2, "rotationIcon_1")->visible());
    EXPECT_EQ(find(2, "bigBowlMc")->currentLabel(), "6start");
}

class DonutRollingTest : public DonutTest {
protected:
    void SetUp() override {
        DonutTest::SetUp();
        openCooking();
        ASSERT_TRUE(cooking());
        playUpTo(3);
        ASSERT_EQ(driver()->currStep(), 3);
    }
    // Scene 3 is at index 2, as the scene list counts from 0. The result is null if the scene has
    // no dough among its items, so call this once SetUp has reached the scene.
    [[nodiscard]] std::shared_ptr<mirel::donutItems::scene3::ItemDough> dough() const {
        for (const auto& item :
             sceneArt(3) ? driver()->sceneArr()[2]->itemArr() : decltype(driver()->sceneArr()[2]->itemArr()){})
            if (auto d = std::dynamic_pointer_cast<mirel::donutItems::scene3::ItemDough>(item)) return d;
        return nullptr;
    }
};

TEST_F(DonutRollingTest, EachRollAsksForItsOwnDirectionAndPlaysTheRollingPinForTwoSeconds) {
    clickOn(3, "rollingPinMc");
    EXPECT_TRUE(find(3, "rotationIcon_2")->visible());
    strokeFrom(3, "rotationIcon_2", 1, 0, 120, 0);  // right, where down is asked
    // A stroke of 120 px is long enough, so the count of 0 comes from its direction alone. The
    // next stroke is shorter, but goes down as asked and is taken.
    EXPECT_EQ(scene<mirel::DonutScene3>(3)->drawLine()->drawNum(), 0);
    strokeFrom(3, "rotationIcon_2", 0, 1, 80);
    EXPECT_EQ(find(3, "doughMc")->currentLabel(), "1start");
    EXPECT_TRUE(find(3, "doughMc/rollingPinMc")->isPlaying());
    EXPECT_EQ(playsOf("sound_RollSurface").size(), 1u);
    // The tick passes the two seconds of rolling. The pin has then stopped and the icons have
    // changed places, as the next roll goes to the right.
    player_->tickSeconds(2.1);
    EXPECT_FALSE(find(3, "doughMc/rollingPinMc")->isPlaying());
    EXPECT_TRUE(find(3, "rotationIcon_1")->visible());
    EXPECT_FALSE(find(3, "rotationIcon_2")->visible());
}

TEST_F(DonutRollingTest, TheCutterCutsThreeRingsAndAFourthPressDoesNothing) {
    rollDough();
    EXPECT_TRUE(find(3, "rollingPinMc")->visible());
    EXPECT_FALSE(find(3, "rollingPinMc")->mouseEnabled());
    clickOn(3, "modelMc");
    EXPECT_EQ(find(3, "doughMc")->currentLabel(), "5start");
    clickOn(3, "doughMc/modelMc");
    EXPECT_FALSE(reachable(3, "doughMc/modelMc")) << "the cutter takes no press while it cuts";
    player_->tickSeconds(0.6);
    EXPECT_TRUE(find(3, "doughMc/donut_1")->visible());
    EXPECT_FALSE(reachable(3, "doughMc/donut_1")) << "no ring is offered before the third cut";
    // With the cut above, these two make three. Each needs its own 0.6 s, because the cutter takes
    // no press while it is cutting.
    for (int cut = 0; cut < 2; ++cut) {
        clickOn(3, "doughMc/modelMc");
        player_->tickSeconds(0.6);
    }
    EXPECT_EQ(dough()->useModelConut(), 3);
    EXPECT_EQ(playsOf("sound_useModel").size(), 3u);
    EXPECT_TRUE(find(3, "modelMc")->visible());

    clickOn(3, "doughMc/modelMc");  // a fourth press
    player_->tickSeconds(0.6);
    // A cut would have added a sound, so the unchanged count shows that the fourth press was
    // ignored. The cutter's mouse input is off by then.
    EXPECT_EQ(playsOf("sound_useModel").size(), 3u);
    EXPECT_FALSE(find(3, "doughMc/modelMc")->mouseEnabled());
}

TEST_F(DonutRollingTest, TakenRingsStayTakenWhileTheDoughChangesFrameAndFillTheTrayOneByOne) {
    rollDough();
    cutDough();
    EXPECT_TRUE(find(3, "doughMc/step1")->visible());
    EXPECT_FALSE(reachable(3, "doughMc/donut_2")) << "ring 2 waits for ring 1";
    // Kept to compare identity later. Were the ring built anew when the dough changes its frame,
    // its hidden state would be lost and a taken ring would show again.
    auto ring1 = find(3, "doughMc/donut_1");
    clickOn(3, "doughMc/donut_1");
    EXPECT_EQ(find(3, "doughMc")->currentLabel(), "8start");
    EXPECT_EQ(find(3, "doughMc/donut_1"), ring1) << "the same ring across the dough's frames";
    EXPECT_FALSE(ring1->visible());
    EXPECT_EQ(find(3, "boxMc")->currentFrame(), 2);
    // The first ring on the tray comes with the tray's frame 2. The other two are children that
    // stay hidden until their own ring is taken.
    EXPECT_FALSE(find(3, "boxMc/donut_2")->visible());
    EXPECT_TRUE(find(3, "doughMc/step2")->visible());

    clickOn(3, "doughMc/donut_2");
    EXPECT_EQ(find(3, "doughMc")->currentLabel(), "9start");
    // Ring 1 is checked again because taking ring 2 has moved the dough to another frame, which
    // must not bring it back.
    EXPECT_FALSE(find(3, "doughMc/donut_1")->visible());
    EXPECT_FALSE(find(3, "doughMc/donut_2")->visible());
    EXPECT_TRUE(find(3, "boxMc/donut_2")->visible());
    EXPECT_FALSE(find(3, "boxMc/donut_3")->visible());

    clickOn(3, "doughMc/donut_3");
    EXPECT_EQ(find(3, "doughMc")->currentLabel(), "10start");
    EXPECT_TRUE(find(3, "boxMc/donut_3")->visible());
    for (const char* arrow : {"doughMc/step1", "doughMc/step2", "doughMc/step3"})
        EXPECT_FALSE(find(3, arrow)->visible());
    // The third ring ends the scene at once, with no tick needed for the step to change.
    EXPECT_EQ(driver()->currStep(), 4);
    EXPECT_EQ(playsOf("sound_pickItem").size(), 6u) << "the whisk, the pin, the cutter and three rings";
}

// Read from the screen alone: while the cutter waits for a press a golden
// ring (#ffe14d) glows round it, and only then; the glow lies beneath it, so
// the cutter takes its presses as before. After the third cut the cutter on
// the dough fades away and the one put back beside the board is the only one.
TEST_F(DonutRollingTest, AGlowRingsTheCutterWhileItWaitsAndOneCutterIsLeftAfterTheThirdCut) {
    rt::Renderer renderer;
    const auto stage = host_->stage();
    const auto render = [&]() -> const rt::BitmapData& {
        renderer.render(*stage);
        return renderer.frame();
    };
    // Counts the pixels of exactly the glow's colour, fully opaque, in the cutter's stage bounds
    // widened by 30 px on each side: a cutter of 40 by 50 is searched in a box of 100 by 110.
    // Shades blended with the background are not counted.
    const auto glowAround = [&](const rt::DisplayObject& cutter) {
        const rt::Rect r = cutter.getBounds(stage.get());
        const auto pixels =
            game_test::pixelsIn(render(), game_test::stagePixelsOf({r.x - 30, r.y - 30, r.width + 60, r.height + 60}));
        return std::count(pixels.begin(), pixels.end(), 0xFFFFE14Du);
    };
    const auto sheet = find(3, "doughMc");
    rollDough();
    EXPECT_EQ(glowAround(*find(3, "modelMc")), 0) << "no glow before the cutter is taken";
    clickOn(3, "modelMc");
    const auto cutter = find(3, "doughMc/modelMc");
    for (int cut = 1; cut <= 3; ++cut) {
        SCOPED_TRACE(cut);
        // The dough waits at a different frame before each cut: 246, 261, then 277. The cut number
        // starts at 1, so cut 2 reads index 1 and expects 261.
        ASSERT_EQ(sheet->currentFrame(), (std::array{246, 261, 277})[static_cast<std::size_t>(cut - 1)]);
        player_->tick(5);  // it keeps glowing as it pulses
        EXPECT_GT(glowAround(*cutter), 300) << "waiting for a press";
        if (cut == 2) player_->shot(shotsDir(temp_.path() / "shots") / "donut_scene3_waiting.png");
        // Pressed at its middle, where the glow lies beneath it.
        const rt::Rect r = cutter->getBounds(stage.get());
        player_->clickAt({r.x + r.width / 2, r.y + r.height / 2});
        EXPECT_EQ(dough()->useModelConut(), cut) << "the press reached the cutter";
        player_->tick(4);
        EXPECT_EQ(glowAround(*cutter), 0) << "no glow while it cuts";
        player_->tickSeconds(0.6);
    }
    EXPECT_EQ(dough()->useModelConut(), 3);
    EXPECT_EQ(sheet->currentLabel(), "7end");
    // The cutter must be the same object as before, since the comparison below hides and shows it
    // through this pointer.
    ASSERT_EQ(find(3, "doughMc/modelMc"), cutter) << "the inner cutter is still there for the code";
    EXPECT_EQ(glowAround(*cutter), 0);
    for (const char* piece : {"", "doughMc/donut_1", "doughMc/donut_2"}) {
        if (*piece) clickOn(3, piece);
        SCOPED_TRACE(sheet->currentFrame());
        // The same area is drawn twice, with the cutter's visible flag on and then off. If the
        // cutter added even one pixel, the two pictures would differ. This also catches a cutter
        // that is nearly faded out, which the visible flag alone would not tell.
        const game_test::PixelBox box = game_test::stagePixelsOf(cutter->getBounds(stage.get()));
        const auto shown = game_test::pixelsIn(render(), box);
        cutter->setVisible(false);
        const auto hidden = game_test::pixelsIn(render(), box);
        // Set back before the next pass, or its first picture would lack the cutter too and the
        // comparison would pass without proving anything.
        cutter->setVisible(true);
        EXPECT_TRUE(shown == hidden) << "a second cutter still shows on the dough";
        EXPECT_TRUE(find(3, "modelMc")->visible()) << "the one beside the board";
    }
    player_->shot(shotsDir(temp_.path() / "shots") / "donut_scene3_cut.png");
}

}  // namespace
}  // namespace donut_test

// The ingredient icon strip on the cooking screen's four plates: scrolls while
// more than four icons lie ahead, then walks the light along the plates.
// The test library's donut strips hold 7, 6, 5 and 3 icons.
#include <vector>

#include "game/MyGamesettings.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "tests/game/cookitems/CookHarness.h"

namespace cookitems_test {
namespace {

using mirel::IconManager;

// Drives the icon strip through its whole life: building it over four plates, asking for icons,
// changing scenes and destroying it. Two things tell its state: the x of the current strip, which
// falls by 77 px per scroll, and the frames of the plates, where 2 is lit and 1 is dark. The
// constructor only lights the first plate; init must be called before there is a strip to read.
// Scrolls run on the game's shared tweens, so a test has to tick the player before the new x
// shows.
class IconStripTest : public CookTest {
protected:
    void SetUp() override {
        CookTest::SetUp();
        // A static setting that outlives a test. Two tests below change it, so it is set to the
        // donut strips afresh each time; the manager reads it at init, which is why changing it
        // after construction still works.
        mirel::MyGamesettings::CookingType = 1;
        art = testLibrary()->createClip("Art_cooking");
        gameMc_->addChild(art);
        // Clips are named from 1 but stored from 0, so plates[0] is "plate_1".
        for (int i = 1; i <= 4; ++i) plates.push_back(art->childByNameAs<rt::Clip>("plate_" + std::to_string(i)));
        container = art->childByNameAs<rt::Container>("iconContainer");
        icons = rt::make<IconManager>(container, plates);
    }
    void TearDown() override {
        // Called a second time after the test that destroys the manager itself, so destroy must be
        // repeatable.
        icons->destroy();
        CookTest::TearDown();
    }

    [[nodiscard]] std::vector<int> plateFrames() const {
        std::vector<int> frames;
        for (const auto& plate : plates) frames.push_back(plate->currentFrame());
        return frames;
    }
    // Needs a strip: currIcons is null before init and for a food without strips, and this would
    // then dereference null.
    [[nodiscard]] double stripX() const { return icons->currIcons()->x(); }
    // Runs the player for one full scroll, half a second or 15 ticks, after which a scroll begun
    // just before has reached its end.
    void scrollEnds() { player_->tickSeconds(IconManager::SCROLL_SECONDS); }

    std::shared_ptr<rt::Clip> art;
    std::vector<std::shared_ptr<rt::Clip>> plates;
    std::shared_ptr<rt::Container> container;
    std::shared_ptr<IconManager> icons;
};

TEST_F(IconStripTest, BuiltItLightsPlateOneAndShowsNoStripUntilTheDriverAsks) {
    EXPECT_EQ(plateFrames(), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(icons->currIcons(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);

    icons->init();
    ASSERT_NE(icons->currIcons(), nullptr);
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_EQ(icons->totalIconNum(), 7);
    EXPECT_EQ(stripX(), 0);
}

TEST_F(IconStripTest, ASevenIconStripScrollsTwiceThenLightsPlatesTwoToFourAndStops) {
    icons->init();
    struct Expect {
        double x;
        std::vector<int> plates;
    };
    // A strip of 7 scrolls 7 - 5 = 2 times, by 77 px each, and only then does the light move on,
    // one plate per call. The last two calls change nothing to be seen: plate four stays lit and
    // the strip stays at -154.
    const std::vector<Expect> after{
        {-77, {2, 1, 1, 1}},  {-154, {2, 1, 1, 1}}, {-154, {1, 2, 1, 1}}, {-154, {1, 1, 2, 1}},
        {-154, {1, 1, 1, 2}}, {-154, {1, 1, 1, 2}}, {-154, {1, 1, 1, 2}},
    };
    for (std::size_t call = 0; call < after.size(); ++call) {
        icons->nextIcon();
        scrollEnds();
        EXPECT_DOUBLE_EQ(stripX(), after[call].x) << "call " << call + 1;
        EXPECT_EQ(plateFrames(), after[call].plates) << "call " << call + 1;
    }
    // The index starts at 0 and stands still during the two scrolling calls, so the five calls
    // after them bring it to 5, although the last plate has index 3. Code that uses it to pick a
    // plate must check the range.
    EXPECT_EQ(icons->currPlat(), 5) << "the light's index keeps counting past the last plate";
}

TEST_F(IconStripTest, TheScrollEasesInAndOutOverHalfASecond) {
    icons->init();
    icons->nextIcon();
    // In the first half of the scroll the eased share is 2 * p * p, so 0.1 s of 0.5 s gives 2 *
    // 0.04 = 0.08 and the strip has moved 6.16 px. The 12 ticks further down complete the 15.
    player_->tick(3);  // 0.1 s: p = 0.2, eased 0.08
    EXPECT_NEAR(stripX(), -77 * 0.08, 1e-6);
    player_->tick(12);
    EXPECT_DOUBLE_EQ(stripX(), -77);
}

TEST_F(IconStripTest, ACallDuringAScrollEndsItAtOnceAndScrollsOnFromThere) {
    icons->init();
    icons->nextIcon();
    player_->tick(3);
    // The second scroll must start from the first one's end, not from where the strip happens to
    // be. Started from about -6 it would stop near -83, and the icons would no longer line up with
    // the plates.
    icons->nextIcon();
    EXPECT_DOUBLE_EQ(stripX(), -77) << "the first scroll jumps to its end";
    player_->tick(1);
    EXPECT_LT(stripX(), -77);
    scrollEnds();
    EXPECT_DOUBLE_EQ(stripX(), -154);
}

TEST_F(IconStripTest, TheNextSceneStartsItsOwnStripFromNothingEvenDuringAScroll) {
    icons->init();
    icons->nextIcon();
    scrollEnds();
    icons->nextIcon();
    player_->tick(4);
    // Keeps the old strip alive past the scene change, so the container can be asked whether it
    // still holds it.
    const auto oldStrip = icons->currIcons();

    icons->nextScene();
    EXPECT_EQ(icons->currScene(), 2);
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_FALSE(container->contains(oldStrip));
    EXPECT_EQ(icons->totalIconNum(), 6);
    EXPECT_EQ(stripX(), 0);
    EXPECT_EQ(plateFrames(), (std::vector<int>{2, 1, 1, 1}));
    // Waits out the time the interrupted scroll would have needed; a tween left running on the new
    // strip would show here as an x other than 0.
    scrollEnds();
    EXPECT_EQ(stripX(), 0) << "the old scroll does not carry over";

    // Six icons allow 6 - 5 = 1 scroll, so the second call in this scene already moves the light
    // to plate two.
    icons->nextIcon();
    scrollEnds();
    EXPECT_DOUBLE_EQ(stripX(), -77);
    icons->nextIcon();
    EXPECT_EQ(plateFrames(), (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(IconStripTest, AStripOfFiveIconsNeverScrolls) {
    icons->init();
    icons->nextScene();
    // Leaves the second scene's strip scrolling when the third begins, so the five-icon strip must
    // start clean at x 0.
    icons->nextIcon();
    icons->nextScene();
    ASSERT_EQ(icons->totalIconNum(), 5);
    EXPECT_EQ(plateFrames(), (std::vector<int>{2, 1, 1, 1})) << "plate 1 lights again";
    for (int call = 1; call <= 3; ++call) {
        icons->nextIcon();
        scrollEnds();
        EXPECT_EQ(stripX(), 0);
        // With no scroll to come first, the index follows the calls one to one; being zero-based,
        // it also picks the lit plate, so call 1 lights plates[1], which is "plate_2".
        EXPECT_EQ(icons->currPlat(), call);
        EXPECT_EQ(plates[static_cast<std::size_t>(call)]->currentFrame(), 2);
    }
}

TEST_F(IconStripTest, DestroyStopsEveryTweenOfTheGameAndTakesTheStripAway) {
    icons->init();
    icons->nextIcon();
    icons->nextIcon();
    // One wait is enough for two calls, because the second call finishes the first scroll at once.
    // The third call then lights plate two, the strip having used up both its scrolls.
    scrollEnds();
    icons->nextIcon();
    ASSERT_EQ(plateFrames(), (std::vector<int>{1, 2, 1, 1}));
    // A scene slide still under way.
    auto slider = rt::make<rt::Sprite>();
    bool slideDone = false;
    // A one-second slide that has nothing to do with the strip. Five ticks take it part of the
    // way, so after destroy it must rest between 0 and -660 with its completion callback never
    // run: callers must not count on other tweens surviving a destroy.
    rt::Tweens::instance().to(slider, 1.0, {{"x", -660}}, {.relative = true, .onComplete = [&] { slideDone = true; }});
    player_->tick(5);

    icons->destroy();
    player_->tickSeconds(2);
    EXPECT_FALSE(slideDone);
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);
    EXPECT_LT(slider->x(), 0);
    EXPECT_GT(slider->x(), -660);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(plateFrames(), (std::vector<int>{1, 2, 1, 1})) << "the plates stay as they are";
}

TEST_F(IconStripTest, WithAFoodOutsideOneToSixThereIsNoStripAndTheLightStillWalks) {
    // Changed after the manager was built but before init. No strip means no scrolls to use up, so
    // two calls move the light straight from plate one to plate three, and nextScene brings it
    // back to plate one.
    mirel::MyGamesettings::CookingType = 9;
    icons->init();
    EXPECT_EQ(icons->currIcons(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
    icons->nextIcon();
    icons->nextIcon();
    EXPECT_EQ(plateFrames(), (std::vector<int>{1, 1, 2, 1}));
    icons->nextScene();
    EXPECT_EQ(plateFrames(), (std::vector<int>{2, 1, 1, 1}));
}

TEST_F(IconStripTest, AStripMissingFromTheLibraryFailsLikeAnyMissingSymbol) {
    mirel::MyGamesettings::CookingType = 2;  // the test library holds no cupcake strips
    // Food 2 has a valid prefix, so the name is formed and the library lookup fails with an error.
    // That differs from an unknown food, which quietly gets no strip.
    EXPECT_THROW(icons->init(), rt::Error);
}

TEST(IconStripNames, EachFoodHasItsOwnPrefix) {
    // The arguments are the food, 1 to 6, and the scene number that ends the symbol name; a food
    // on either side of that range gives nullopt and not a made-up name.
    EXPECT_EQ(IconManager::stripName(1, 3), "Art_DonutIcons_3");
    EXPECT_EQ(IconManager::stripName(2, 1), "Art_CakeIcons_1");
    EXPECT_EQ(IconManager::stripName(3, 4), "Art_PuddingIcons_4");
    EXPECT_EQ(IconManager::stripName(4, 2), "Art_CookieIcons_2");
    EXPECT_EQ(IconManager::stripName(5, 1), "Art_MacaronIcons_1");
    EXPECT_EQ(IconManager::stripName(6, 4), "Art_CocktailIcons_4");
    EXPECT_EQ(IconManager::stripName(0, 1), std::nullopt);
    EXPECT_EQ(IconManager::stripName(7, 1), std::nullopt);
}

}  // namespace
}  // namespace cookitems_test

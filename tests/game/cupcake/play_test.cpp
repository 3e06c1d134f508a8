// The cupcake cooked by mouse through the cooking screen, from the first click
// on the sugar to the switch to "cooking complete": the icon strip, the sounds
// and the profile's opened naughty mode along the way.
#include <string>
#include <vector>

#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene1.h"
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene2.h"
#include "tests/game/cupcake/CupCakePlay.h"

namespace cupcake_test {
namespace {

// The effects started since the last call, in order.
std::vector<std::string> newSounds() {
    // Reading drains the log, and records dropped by the filter are used up too. What stays are
    // Play records whose name begins with "sound_", since rfind with position 0 matches at the
    // start of the string alone.
    std::vector<std::string> names;
    for (const auto& record : rt::Mixer::instance().takeNewSoundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play && record.sound.rfind("sound_", 0) == 0)
            names.push_back(record.sound);
    return names;
}

using Sounds = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class CupCakePlayTest : public CupCakePlay {};

TEST_F(CupCakePlayTest, TheWholeCupcakeIsCookedByMouseFromTheSugarToCookingComplete) {
    auto bowl1 = art(1, "bowlMc");
    EXPECT_EQ(recipe_->sceneArr().size(), 4u);
    EXPECT_EQ(icons()->totalIconNum(), 6);
    (void)newSounds();

    // Scene 1: sugar, milk, two eggs, whisk, stirring.
    click(1, "sugarMc");
    // The click hides the sugar at once and starts the bowl's pour; 0.8 seconds later the pour has
    // reached "1end" and the clip is shown again.
    EXPECT_FALSE(art(1, "sugarMc")->visible());
    EXPECT_EQ(bowl1->currentLabel(), "1start");
    player_->tickSeconds(0.8);
    EXPECT_EQ(bowl1->currentLabel(), "1end");
    EXPECT_TRUE(art(1, "sugarMc")->visible()) << "the sugar is back, done";
    EXPECT_TRUE(art(1, "step2")->visible());
    click(1, "milkMc");
    player_->tickSeconds(1.1);
    EXPECT_EQ(bowl1->currentLabel(), "2end");
    click(1, "eggMc");
    player_->tickSeconds(0.6);
    EXPECT_EQ(art(1, "eggMc")->currentFrame(), 2);
    EXPECT_EQ(icons()->moveNum(), 2) << "no icon for the first egg";
    EXPECT_TRUE(art(1, "step3")->visible()) << "the egg bowl is armed again";
    click(1, "eggMc");
    player_->tickSeconds(0.6);
    // Sugar, milk and two eggs make four additions, so the second egg leaves the bowl at "4end".
    EXPECT_EQ(bowl1->currentLabel(), "4end");
    click(1, "eggbeaterMc");
    EXPECT_TRUE(bar()->progressMc()->visible());
    EXPECT_TRUE(art(1, "step5")->visible());
    EXPECT_EQ(icons()->moveNum(), 4);
    // This call also empties the log, so the check after the stirring sees the cue alone.
    EXPECT_EQ(newSounds(), (Sounds{"sound_addSugar", "sound_Pour", "sound_addEgg", "sound_addEgg", "sound_pickItem"}));
    stir(player_->pointOf(path(1, "bowlMc")), STIR_MOVES);
    EXPECT_FALSE(bar()->progressMc()->visible());
    EXPECT_EQ(recipe_->currStep(), 2);
    EXPECT_EQ(scene<mirel::CupCakeScene1>(1)->cueTime(), STIR_MOVES);
    EXPECT_EQ(newSounds(), (Sounds{"sound_cueFlour"})) << "one cue, at the 30th held move";
    // The list just read held no scene sound, so "sound_changeScene" starts during this wait and
    // not with the last stirring move.
    changeEnds();
    EXPECT_EQ(newSounds(), (Sounds{"sound_changeScene"}));
    EXPECT_EQ(icons()->totalIconNum(), 7);

    // Scene 2: small bowl, flour, whisk, stirring, the big bowl over both cups.
    stirScene2();
    // The count starts afresh with the scene: small bowl, flour, whisk and stirring give 4, and
    // taking the big bowl makes 5.
    EXPECT_EQ(icons()->moveNum(), 4);
    EXPECT_TRUE(art(2, "step4")->visible()) << "the big bowl is ready to carry";
    EXPECT_TRUE(art(2, "eggbeaterMc")->visible()) << "the whisk is back";
    click(2, "bigBowlMc");
    EXPECT_EQ(icons()->moveNum(), 5);
    EXPECT_TRUE(art(2, "bigBowlMc")->isDragged());
    // Hovering is enough for the preview: the carried bowl hides and the cup shows "4start". The
    // click that follows commits the pour, which ends at "1end".
    player_->moveTo(path(2, "cakeMc_1"));
    EXPECT_EQ(art(2, "cakeMc_1")->currentLabel(), "4start") << "the pour preview";
    EXPECT_FALSE(art(2, "bigBowlMc")->visible());
    click(2, "cakeMc_1");
    player_->tickSeconds(1.0);
    EXPECT_EQ(art(2, "cakeMc_1")->currentLabel(), "1end");
    EXPECT_TRUE(art(2, "bigBowlMc")->visible()) << "picked up again for the second cup";
    EXPECT_TRUE(art(2, "step6")->visible());
    // The bowl is already back in hand, so no second click on it is needed. This cup moves the
    // step on to 3 but adds no icon.
    click(2, "cakeMc_2");
    player_->tickSeconds(1.0);
    EXPECT_EQ(icons()->moveNum(), 5);
    EXPECT_EQ(recipe_->currStep(), 3);
    // The first four sounds come from stirScene2. Then come the click on the big bowl, the first
    // pour, the pick-up that happens by itself, and the second pour.
    EXPECT_EQ(newSounds(), (Sounds{"sound_addSlurry", "sound_addFlour", "sound_pickItem", "sound_cueFlour",
                                   "sound_pickItem", "sound_addSlurry", "sound_pickItem", "sound_addSlurry"}));
    changeEnds();
    (void)newSounds();

    // Scene 3: the oven.
    playScene3();
    EXPECT_EQ(icons()->moveNum(), 8);
    EXPECT_EQ(recipe_->currStep(), 4);
    // The list ends with two pick and put pairs, one for each cupcake moved to the dish.
    EXPECT_EQ(newSounds(),
              (Sounds{"sound_openOven", "sound_pickItem", "sound_closeOven", "sound_ovenStart", "sound_ovenRing",
                      "sound_pickItem", "sound_pickItem", "sound_putItem", "sound_pickItem", "sound_putItem"}));
    changeEnds();
    (void)newSounds();

    // Scene 4: the cream ends the recipe and opens the cupcake's naughty mode.
    ASSERT_EQ(mirel::Data::userProfile->unlockNaughtyArr[1], 0);
    playScene4();
    EXPECT_EQ(icons()->moveNum(), 1);
    EXPECT_EQ(art(4, "cakeMc_2")->currentLabel(), "3end");
    EXPECT_FALSE(art(4, "decoratingBagsMc")->visible()) << "the bag is not seen again";
    // The assert before the scene matters here: had the entry been 1 already, this check would
    // prove nothing.
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[1], 1);
    // Here the scene sound is logged before the wait below, unlike after scene 1.
    EXPECT_EQ(newSounds(),
              (Sounds{"sound_pickItem", "sound_addSlurry", "sound_pickItem", "sound_addSlurry", "sound_changeScene"}));
    // Gives the switch time to finish; while the cooking screen is still up, the cast below yields
    // null and the assert stops the test.
    player_->tickSeconds(1.5);
    auto next = std::dynamic_pointer_cast<mirel::PlaceholderScreen>(manager_->screen());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->screenName(), "UICookingComplete");
    // The manager has moved on, so the fixture lets go of the old screen and recipe; nothing after
    // this may use them.
    screen_.reset();
    recipe_.reset();
}

// Pictures of each scene in the middle of its work, for the record.
TEST_F(CupCakePlayTest, ScreenshotsOfEachSceneAtWork) {
    click(1, "sugarMc");
    player_->tickSeconds(0.8);
    click(1, "milkMc");
    // Stops partway through the milk for the picture; the 0.6 seconds after it complete the 1.1
    // that the first test allows.
    player_->tickSeconds(0.5);
    shot("cupcake_scene1");
    player_->tickSeconds(0.6);
    click(1, "eggMc");
    player_->tickSeconds(0.6);
    click(1, "eggMc");
    player_->tickSeconds(0.6);
    click(1, "eggbeaterMc");
    stir(player_->pointOf(path(1, "bowlMc")), STIR_MOVES);
    changeEnds();
    stirScene2();
    click(2, "bigBowlMc");
    player_->moveTo(player_->pointOf(path(2, "cakeMc_1")));
    click(2, "cakeMc_1");
    player_->tickSeconds(1.0);
    // Carries the big bowl clear of the cups, so that it is seen in hand and not as a pour
    // preview.
    player_->moveTo({560, 200});
    player_->tick();
    shot("cupcake_scene2");
    click(2, "cakeMc_2");
    player_->tickSeconds(1.0);
    changeEnds();
    click(3, "ovenMc");
    click(3, "boxMc");
    player_->tickSeconds(0.3);
    click(3, "ovenMc");
    player_->clickOn(path(3, "ovenMc") + "/onBtn");
    // The picture falls halfway through the four seconds allowed for baking, before the oven is
    // opened again.
    player_->tickSeconds(2.0);
    shot("cupcake_scene3");
    player_->tickSeconds(2.0);
    click(3, "ovenMc");
    player_->tickSeconds(1.0);
    player_->clickOn(path(3, "boxMc") + "/cakeMc_1");
    click(3, "dishMc");
    player_->clickOn(path(3, "boxMc") + "/cakeMc_2");
    player_->moveTo({470, 200});
    player_->tick();
    shot("cupcake_scene3_carry");
    click(3, "dishMc");
    changeEnds();
    click(4, "decoratingBagsMc");
    click(4, "cakeMc_1");
    player_->tickSeconds(1.0);
    player_->moveTo({330, 210});
    player_->tick();
    shot("cupcake_scene4");
    // The body states no expectation of its own; it passes by playing through to the last picture.
    SUCCEED();
}

}  // namespace
}  // namespace cupcake_test

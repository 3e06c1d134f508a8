// A person cooks the donut with the mouse only: every click lands where hit
// testing reaches the armed item, every stroke is a press on the shown hint
// icon, moves and a release. Screenshots of each scene in the middle of its
// work are saved on the way.
#include "tests/game/donut/DonutHarness.h"

#include <map>

#include "game/logic/cooking/cookingStep/donutScenes/DonutScene1.h"

namespace donut_test {
namespace {

class DonutPlayThroughTest : public DonutTest {
protected:
    [[nodiscard]] int iconMoves() const { return cooking()->iconManager()->moveNum(); }
    [[nodiscard]] std::string strip() const { return cooking()->iconManager()->currIcons()->name(); }
    void shot(int scene) {
        player_->shot(shotsDir(temp_.path() / "shots") / ("donut_scene" + std::to_string(scene) + ".png"));
    }
};

TEST_F(DonutPlayThroughTest, APersonCooksTheDonutFromTheFirstClickToTheCookingCompleteScreen) {
    openCooking();
    ASSERT_TRUE(cooking());
    ASSERT_TRUE(driver());
    ASSERT_EQ(driver()->sceneArr().size(), 5u);
    for (int n = 1; n <= 5; ++n) EXPECT_DOUBLE_EQ(sceneArt(n)->x(), (n - 1) * 660.0);
    EXPECT_EQ(cooking()->iconManager()->totalIconNum(), 6);

    // Scene 1: sugar, butter, salt, the whisk, then stir.
    for (const char* item : {"sugarMc", "buttercupMc", "saltMc"}) {
        clickOn(1, item);
        player_->tickSeconds(0.9);
    }
    clickOn(1, "eggbeaterMc");
    auto scene1 = scene<mirel::DonutScene1>(1);
    int moves = 0;
    stirUntil([&] {
        if (++moves == 20) shot(1);
        return !scene1->isCircular();
    });
    EXPECT_EQ(iconMoves(), 4);
    waitSceneChange();
    EXPECT_DOUBLE_EQ(sceneArt(2)->x(), 0);
    EXPECT_EQ(cooking()->iconManager()->totalIconNum(), 8);

    // Scene 2: flour, two eggs, the liquid, then three kneading strokes.
    clickOn(2, "flourMc");
    player_->tickSeconds(0.9);
    clickOn(2, "eggMc");
    player_->tickSeconds(1.1);
    clickOn(2, "eggMc");
    player_->tickSeconds(1.1);
    clickOn(2, "bowlMc");
    player_->tickSeconds(1.1);
    // The first stroke by hand, to catch the trail on the way.
    const rt::Point from = player_->pointOf(pathIn(2, "rotationIcon_2"));
    player_->moveTo(from);
    player_->press();
    for (int i = 1; i <= 8; ++i) {
        player_->moveTo({from.x + 10.0 * i, from.y + (i % 2) * 3.0});
        player_->tick();
    }
    shot(2);
    player_->release();
    player_->tickSeconds(0.6);
    strokeFrom(2, "rotationIcon_1", -1, 0, 80);
    player_->tickSeconds(0.6);
    strokeFrom(2, "rotationIcon_2", 1, 0, 80);
    player_->tickSeconds(0.6);
    EXPECT_EQ(iconMoves(), 6);
    EXPECT_EQ(find(2, "bigBowlMc")->currentLabel(), "7end");
    waitSceneChange();

    // Scene 3: the pin, four rolls, the cutter pressed three times, three rings to the tray.
    clickOn(3, "rollingPinMc");
    const std::vector<std::pair<std::string, rt::Point>> rolls{
        {"rotationIcon_2", {0, 1}}, {"rotationIcon_1", {1, 0}}, {"rotationIcon_2", {0, 1}}, {"rotationIcon_1", {1, 0}}};
    for (std::size_t i = 0; i < rolls.size(); ++i) {
        strokeFrom(3, rolls[i].first, rolls[i].second.x, rolls[i].second.y, 80);
        player_->tickSeconds(i == 2 ? 1.0 : 2.1);
        if (i == 2) {
            shot(3);
            player_->tickSeconds(1.1);
        }
    }
    clickOn(3, "modelMc");
    for (int cut = 0; cut < 3; ++cut) {
        clickOn(3, "doughMc/modelMc");
        player_->tickSeconds(0.6);
    }
    for (const char* piece : {"doughMc/donut_1", "doughMc/donut_2", "doughMc/donut_3"}) clickOn(3, piece);
    EXPECT_EQ(iconMoves(), 6);
    waitSceneChange();

    // Scene 4: the pan on the stove, the gas, the oil, three rings into the pan, frying.
    clickOn(4, "panMc");
    EXPECT_DOUBLE_EQ(find(4, "panMc")->x(), 274);
    EXPECT_DOUBLE_EQ(find(4, "panMc")->y(), 210);
    clickOn(4, "gascookerMc/switchMc");
    clickOn(4, "oliveOilMc");
    player_->tickSeconds(4.1);
    for (const char* ring : {"boxMc/donut_1", "boxMc/donut_2", "boxMc/donut_3"}) clickOn(4, ring);
    player_->tickSeconds(3);
    shot(4);
    player_->tickSeconds(3.1);
    EXPECT_EQ(find(4, "panMc/donut_1")->currentFrame(), 3);
    EXPECT_EQ(iconMoves(), 4);
    waitSceneChange();

    // Scene 5: the icing bag on three donuts, then the sprinkles.
    clickOn(5, "creamMc");
    for (const char* donut : {"boxMc/donut_1", "boxMc/donut_2", "boxMc/donut_3"}) {
        clickOn(5, donut);
        if (std::string(donut) == "boxMc/donut_2") {
            player_->tickSeconds(1.1);
            player_->moveTo(player_->pointOf(pathIn(5, "boxMc/donut_3")));
            shot(5);
            continue;
        }
        player_->tickSeconds(1.1);
    }
    clickOn(5, "sugarBoxMc");
    for (const char* donut : {"boxMc/donut_1", "boxMc/donut_2", "boxMc/donut_3"}) clickOn(5, donut);
    EXPECT_EQ(iconMoves(), 3);

    // The recipe has ended: the donut's naughty mode is open and saved.
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[0], 1);
    player_->tickSeconds(1.6);
    ASSERT_TRUE(complete());
    EXPECT_EQ(
        complete()->uiMc()->childByNameAs<rt::Container>("uiMc")->childByNameAs<rt::Clip>("foodMc")->currentFrame(), 1);

    // Every sound of the recipe, as often as the player's actions ask for it.
    const std::map<std::string, std::size_t> expected{
        {"sound_addSugar", 2},  {"sound_addGrain", 4},  {"sound_addFlour", 1},    {"sound_addEgg", 2},
        {"sound_addSlurry", 1}, {"sound_dough", 3},     {"sound_RollSurface", 4}, {"sound_useModel", 3},
        {"sound_addPan", 1},    {"sound_openGas", 1},   {"sound_addOil", 1},      {"sound_fry", 3},
        {"sound_addSauce", 3},  {"sound_pickItem", 10}, {"sound_changeScene", 5}, {"sound_finishCooking", 1}};
    for (const auto& [sound, times] : expected) EXPECT_EQ(playsOf(sound).size(), times) << sound;
    EXPECT_GE(playsOf("sound_cueFlour").size(), 1u);

    // The continue button leads on to the naughty game.
    player_->clickOn(rt::displayPath(*complete()->uiMc()) + "/uiMc/continueBtn");
    EXPECT_FALSE(complete());
}

}  // namespace
}  // namespace donut_test

// The whole macaron, played as the program runs: from a saved profile in
// which the macaron is open, the player goes from the main menu through the
// character select and the level map's food window into the kitchen, cooks
// the four scenes with the mouse only, and reaches the cooking-complete
// screen. Each scene asks for its change once, the strip moves 4, 3, 12 and 6
// times, every sound of the recipe plays as often as the player's actions ask
// for it (the oven rings at the switch and ends its bake silently), the dish
// takes its four shells, and the macaron's naughty mode is opened and saved.
#include <map>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_1.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/components/PlayLevelWin.h"
#include "tests/game/macaron/MacaronHarness.h"
#include "tests/game/main/ProgramRecipe.h"

namespace macaron_test {
namespace {

class MacaronRecipeTest : public main_test::ProgramRecipeTest<MacaronPlay> {};

TEST_F(MacaronRecipeTest, APersonCooksTheMacaronFromTheLevelMapToTheCookingCompleteScreen) {
    // A saved profile in which the macaron is open on the angel side.
    ASSERT_NO_FATAL_FAILURE(cookFromTheLevelMap(5, "macaron"));
    const auto changes = listenForChanges();

    struct Scene {
        int strip;
        int icons;
        std::map<std::string, int> sounds;
    };
    const std::vector<Scene> scenes{
        {4, 6, {{"sound_addSugar", 2}, {"sound_addFlour", 1}, {"sound_pickItem", 1}}},
        {3, 4, {{"sound_pickItem", 2}, {"sound_addSlurry", 2}, {"sound_addSauce", 4}}},
        // The tray into the oven, the take-out, four picks and four puts.
        {12, 14, {{"sound_openOven", 1}, {"sound_closeOven", 1}, {"sound_ovenRing", 1}, {"sound_pickItem", 10}}},
        {6, 8, {{"sound_pickItem", 3}, {"sound_addSauce", 2}, {"sound_putItem", 2}}},
    };
    auto scene1 = scene<mirel::MacaronScene_1>(1);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("scene " + std::to_string(n));
        const Scene& expected = scenes[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(cooking()->iconManager()->totalIconNum(), expected.icons);
        playScene(n);
        EXPECT_EQ(iconMoves(), expected.strip);
        auto played = effectCounts();
        std::map<std::string, int> want = expected.sounds;
        if (n == 1) want["sound_cueFlour"] = scene1->cueTime() / 30;
        want["sound_changeScene"] = 1;
        if (n < 4) {
            waitSceneChange();
            played.merge(effectCounts());
        }
        for (auto it = want.begin(); it != want.end();) it = it->second == 0 ? want.erase(it) : std::next(it);
        EXPECT_EQ(played, want);
        if (n == 3) {
            for (int k = 1; k <= 4; ++k)
                EXPECT_TRUE(find(3, "macaronDishMc/mc_" + std::to_string(k))->visible()) << "shell " << k << " put";
        }
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(changes[static_cast<std::size_t>(k - 1)]->count, k <= n ? 1 : 0) << k;
        if (n < 4) {
            EXPECT_EQ(driver()->currStep(), n + 1);
        }
    }

    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[4], 1);
    EXPECT_EQ(savedProfile()["unlockNaughtyArr"][4], 1);
    EXPECT_EQ(savedProfile()["unlockNaughtyArr"][3], 0) << "no other food's";
    player_->tickSeconds(1.6);
    const auto complete = std::dynamic_pointer_cast<mirel::UICookingComplete>(screen());
    ASSERT_TRUE(complete) << "the cooking-complete screen";
    EXPECT_EQ(effectCounts()["sound_finishCooking"], 1);
    EXPECT_EQ(complete->uiMc()->childByNameAs<rt::Container>("uiMc")->childByNameAs<rt::Clip>("foodMc")->currentFrame(),
              5)
        << "the macaron's picture";
    for (const auto& log : changes) EXPECT_EQ(log->count, 1);
}

}  // namespace
}  // namespace macaron_test

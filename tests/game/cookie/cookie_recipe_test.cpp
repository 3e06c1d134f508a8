// The whole cookie, played as the program runs: from a saved profile in which
// the cookie is open, the player goes from the main menu through the
// character select and the level map's food window into the kitchen, cooks
// the four scenes with the mouse only, and reaches the cooking-complete
// screen. Each scene asks for its change once, the strip moves 4, 2, 3 and 12
// times, every sound of the recipe plays as often as the player's actions ask
// for it, and the cookie's naughty mode is opened and saved.
#include <map>
#include <string>
#include <vector>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene1.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/components/PlayLevelWin.h"
#include "tests/game/cookie/CookieHarness.h"
#include "tests/game/main/ProgramRecipe.h"

namespace cookie_test {
namespace {

class CookieRecipeTest : public main_test::ProgramRecipeTest<CookiePlay> {};

TEST_F(CookieRecipeTest, APersonCooksTheCookieFromTheLevelMapToTheCookingCompleteScreen) {
    // A saved profile in which the cookie is open on the angel side.
    ASSERT_NO_FATAL_FAILURE(cookFromTheLevelMap(4, "cookie"));
    const auto changes = listenForChanges();

    struct Scene {
        int strip;                          // the strip's advances in the scene
        int icons;                          // the icons of the scene's strip
        std::map<std::string, int> sounds;  // the effects the scene plays
    };
    const std::vector<Scene> scenes{
        {4, 6, {{"sound_addSugar", 1}, {"sound_addGrain", 1}, {"sound_addEgg", 2}, {"sound_pickItem", 1}}},
        {2, 3, {{"sound_addFlour", 1}, {"sound_addSlurry", 1}, {"sound_cueFlour", 3}}},
        {3, 4, {{"sound_pickItem", 6}, {"sound_RollSurface", 4}, {"sound_useModel", 4}}},
        {12,
         14,
         {{"sound_openOven", 1},
          {"sound_closeOven", 1},
          {"sound_ovenStart", 1},
          {"sound_ovenRing", 1},
          {"sound_pickItem", 6},
          {"sound_putItem", 4}}},
    };
    auto scene1 = scene<mirel::CookieScene1>(1);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("scene " + std::to_string(n));
        const Scene& expected = scenes[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(cooking()->iconManager()->totalIconNum(), expected.icons);
        playScene(n);
        EXPECT_EQ(iconMoves(), expected.strip);
        auto played = effectCounts();
        std::map<std::string, int> want = expected.sounds;
        if (n == 1) want["sound_cueFlour"] = scene1->cueTime() / 30;
        if (n < 4) {
            waitSceneChange();
            want["sound_changeScene"] = 1;
            played.merge(effectCounts());
        } else {
            want["sound_changeScene"] = 1;
        }
        for (auto it = want.begin(); it != want.end();) it = it->second == 0 ? want.erase(it) : std::next(it);
        EXPECT_EQ(played, want);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(changes[static_cast<std::size_t>(k - 1)]->count, k <= n ? 1 : 0) << k;
        if (n < 4) {
            EXPECT_EQ(driver()->currStep(), n + 1);
        }
    }
    EXPECT_GE(scene1->cueTime(), 30) << "the stirring took some held moves";

    // The recipe has ended: the cookie's naughty mode is open, and saved.
    EXPECT_EQ(mirel::Data::userProfile->unlockNaughtyArr[3], 1);
    EXPECT_EQ(savedProfile()["unlockNaughtyArr"][3], 1);
    EXPECT_EQ(savedProfile()["unlockNaughtyArr"][0], 0) << "no other food's";
    player_->tickSeconds(1.6);
    const auto complete = std::dynamic_pointer_cast<mirel::UICookingComplete>(screen());
    ASSERT_TRUE(complete) << "the cooking-complete screen";
    EXPECT_EQ(effectCounts()["sound_finishCooking"], 1);
    EXPECT_EQ(complete->uiMc()->childByNameAs<rt::Container>("uiMc")->childByNameAs<rt::Clip>("foodMc")->currentFrame(),
              4)
        << "the cookie's picture";
    for (const auto& log : changes) EXPECT_EQ(log->count, 1);
}

}  // namespace
}  // namespace cookie_test

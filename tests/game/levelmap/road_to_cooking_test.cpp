// The road of a cooking game through the whole program, as a player takes it:
// main menu, character select, level map, food window, cook, and the cooking
// screen of the food chosen.
#include "game/data/GlobalData.h"
#include "game/ui/UICooking.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UISelectCharacter.h"
#include "game/ui/components/PlayLevelWin.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

class RoadToCookingTest : public GameTest {};

TEST_F(RoadToCookingTest, EachOpenFoodOfTheAngelSideLeadsToItsCookingScreen) {
    for (int food = 1; food <= 3; ++food) {
        SCOPED_TRACE(food);
        start();
        mirel::Data::userProfile->angelFoodsArr = {2, 2, 2, 1, 1, 1};

        clickOn(screenArt(), "startBtn");
        ASSERT_TRUE(std::dynamic_pointer_cast<mirel::UISelectCharacter>(screen()));
        clickOn(screenArt(), "angelBtn");
        const auto map = std::dynamic_pointer_cast<mirel::UILevelMap>(screen());
        ASSERT_TRUE(map);
        EXPECT_EQ(map->uiMc()->currentFrame(), 1);

        const auto row = map->uiMc()->childByNameAs<rt::Container>("angelIcons");
        ASSERT_TRUE(row);
        clickOn(row, "btn_" + std::to_string(food));
        const auto window = std::dynamic_pointer_cast<mirel::PlayLevelWin>(map->popWin());
        ASSERT_TRUE(window);
        // Back from the window, then open it again and cook.
        clickOn(window->art(), "backBtn");
        EXPECT_FALSE(map->popWin());
        clickOn(row, "btn_" + std::to_string(food));
        ASSERT_TRUE(map->popWin());
        clickOn(map->popWin()->art(), "cookBtn");

        const auto cooking = std::dynamic_pointer_cast<mirel::UICooking>(screen());
        ASSERT_TRUE(cooking) << "the cooking screen follows the cook button";
        EXPECT_EQ(mirel::MyGamesettings::CookingType, food);
        EXPECT_EQ(mirel::MyGamesettings::GameMode, mirel::GlobalData::ANGEL_MODE);
        EXPECT_EQ(cooking->uiMc()->currentFrame(), 1) << "the angel kitchen";
        EXPECT_EQ(mirel::Main::instance()->gameContainer()->numChildren(), 5)
            << "the map and its window are gone: the kitchen above the upload tool's four hidden dialogs";
        player_->tick(3);
        stop();
    }
}

}  // namespace
}  // namespace main_test

// The cookie's driver, scenes and items are known to the class registry by
// their full names, and each object the recipe builds is of the class its
// place says, and of no other scene's or item's.
#include <string>
#include <vector>

#include "game/registry/CookingClasses.h"
#include "tests/game/cookie/CookieHarness.h"

namespace cookie_test {
namespace {

class CookieClassesTest : public CookieTest {};

TEST_F(CookieClassesTest, EveryObjectOfTheRecipeIsOfTheClassItsPlaceNames) {
    mirel::registerCookingClasses();
    openCooking();
    ASSERT_TRUE(driver());
    game_test::expectClassesOf(*driver(),
                               {
                                   .driver = "mirel.logic.cooking.Cookie",
                                   .scenes = "mirel.logic.cooking.cookingStep.cookieScenes.CookieScene",
                                   .items = "mirel.logic.cooking.cookingItem.cookieItems.scene",
                                   .itemNames =
                                       {
                                           {"ItemSugar", "ItemButtercup", "ItemEggBowl", "ItemEggbeater", "ItemBowl"},
                                           {"ItemFlour", "ItemSmallBowl", "ItemBigBowl"},
                                           {"ItemRollingPin", "ItemDonutModel", "ItemBox", "ItemDough"},
                                           {"ItemOven", "ItemCookieBox", "ItemDish"},
                                       },
                               });
}

}  // namespace
}  // namespace cookie_test

// The macaron's driver, scenes and items are known to the class registry by
// their full names, and each object the recipe builds is of the class its
// place says, and of no other scene's or item's.
#include <string>
#include <vector>

#include "game/registry/CookingClasses.h"
#include "tests/game/macaron/MacaronHarness.h"

namespace macaron_test {
namespace {

class MacaronClassesTest : public MacaronTest {};

TEST_F(MacaronClassesTest, EveryObjectOfTheRecipeIsOfTheClassItsPlaceNames) {
    mirel::registerCookingClasses();
    openCooking();
    ASSERT_TRUE(driver());
    game_test::expectClassesOf(*driver(),
                               {
                                   .driver = "mirel.logic.cooking.Macaron",
                                   .scenes = "mirel.logic.cooking.cookingStep.macaronScenes.MacaronScene_",
                                   .items = "mirel.logic.cooking.cookingItem.macaron.scene",
                                   .itemNames =
                                       {
                                           {"ItemSugar", "ItemVanilla", "ItemProtein", "ItemEggbeater", "ItemBowl"},
                                           {"ItemBowl", "ItemDecoratingBag"},
                                           {"ItemOven", "ItemMacaronBox", "ItemDish"},
                                           {"ItemDecoratingBags", "ItemDish"},
                                       },
                               });
}

}  // namespace
}  // namespace macaron_test

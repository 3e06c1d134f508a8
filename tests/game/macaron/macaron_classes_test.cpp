// The macaron's driver, scenes and items are known to the class registry by
// their full names, and each object the recipe builds is of the class its
// place says, and of no other scene's or item's.
#include <string>
#include <vector>

#include "game/registry/CookingClasses.h"
#include "runtime/core/ClassRegistry.h"
#include "tests/game/macaron/MacaronHarness.h"

namespace macaron_test {
namespace {

class MacaronClassesTest : public MacaronTest {};

TEST_F(MacaronClassesTest, EveryObjectOfTheRecipeIsOfTheClassItsPlaceNames) {
    mirel::registerCookingClasses();
    openCooking();
    ASSERT_TRUE(driver());
    const auto& registry = rt::ClassRegistry::instance();
    EXPECT_TRUE(registry.isA(*driver(), "mirel.logic.cooking.Macaron"));
    EXPECT_TRUE(registry.isA(*driver(), "mirel.logic.cooking.AbstractCooking"));

    const std::string scenes = "mirel.logic.cooking.cookingStep.macaronScenes.MacaronScene_";
    const std::string items = "mirel.logic.cooking.cookingItem.macaron.scene";
    const std::vector<std::vector<std::string>> itemNames{
        {"ItemSugar", "ItemVanilla", "ItemProtein", "ItemEggbeater", "ItemBowl"},
        {"ItemBowl", "ItemDecoratingBag"},
        {"ItemOven", "ItemMacaronBox", "ItemDish"},
        {"ItemDecoratingBags", "ItemDish"},
    };
    ASSERT_EQ(driver()->sceneArr().size(), itemNames.size());
    for (std::size_t n = 0; n < itemNames.size(); ++n) {
        SCOPED_TRACE("scene " + std::to_string(n + 1));
        const auto& sceneObject = *driver()->sceneArr()[n];
        for (std::size_t m = 0; m < itemNames.size(); ++m)
            EXPECT_EQ(registry.isA(sceneObject, scenes + std::to_string(m + 1)), m == n) << m + 1;
        const auto& itemArr = sceneObject.itemArr();
        ASSERT_EQ(itemArr.size(), itemNames[n].size());
        for (std::size_t i = 0; i < itemArr.size(); ++i) {
            SCOPED_TRACE(itemNames[n][i]);
            for (std::size_t m = 0; m < itemNames.size(); ++m)
                for (const auto& name : itemNames[m])
                    EXPECT_EQ(registry.isA(*itemArr[i], items + std::to_string(m + 1) + "." + name),
                              m == n && name == itemNames[n][i])
                        << m + 1 << "." << name;
        }
    }
}

}  // namespace
}  // namespace macaron_test

// The cooking engine's classes known by name: the two cooking screens, the
// manager, the bases of the recipe drivers, scenes and items, and the
// cocktail's driver, scenes and items, for derivation tests.
#include <string>

#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/Cocktail.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemCup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemGin.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemLemonJuice.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemPomegranateSyrup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemCup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemBottle.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemGlass.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemBowl.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemCocktailGlass.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemDecoratingBags.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene1.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene2.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene3.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene4.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

namespace {

void registerCocktailClasses(rt::ClassRegistry& registry) {
    const std::string scenes = "mirel.logic.cooking.cookingStep.CocktailScenes.";
    const std::string items = "mirel.logic.cooking.cookingItem.cocktailItems.";
    registry.registerBase<Cocktail>("mirel.logic.cooking.Cocktail");
    registry.registerBase<CocktailScene1>(scenes + "CocktailScene1");
    registry.registerBase<CocktailScene2>(scenes + "CocktailScene2");
    registry.registerBase<CocktailScene3>(scenes + "CocktailScene3");
    registry.registerBase<CocktailScene4>(scenes + "CocktailScene4");
    registry.registerBase<cocktailItems::scene1::ItemGin>(items + "scene1.ItemGin");
    registry.registerBase<cocktailItems::scene1::ItemLemonJuice>(items + "scene1.ItemLemonJuice");
    registry.registerBase<cocktailItems::scene1::ItemPomegranateSyrup>(items + "scene1.ItemPomegranateSyrup");
    registry.registerBase<cocktailItems::scene1::ItemCup>(items + "scene1.ItemCup");
    registry.registerBase<cocktailItems::scene2::ItemEggBowl>(items + "scene2.ItemEggBowl");
    registry.registerBase<cocktailItems::scene2::ItemCup>(items + "scene2.ItemCup");
    registry.registerBase<cocktailItems::scene3::ItemBottle>(items + "scene3.ItemBottle");
    registry.registerBase<cocktailItems::scene3::ItemGlass>(items + "scene3.ItemGlass");
    registry.registerBase<cocktailItems::scene4::ItemDecoratingBags>(items + "scene4.ItemDecoratingBags");
    registry.registerBase<cocktailItems::scene4::ItemBowl>(items + "scene4.ItemBowl");
    registry.registerBase<cocktailItems::scene4::ItemCocktailGlass>(items + "scene4.ItemCocktailGlass");
}

}  // namespace

void registerCookingClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerBase<UICooking>("mirel.ui.UICooking");
    registry.registerBase<UICookingComplete>("mirel.ui.UICookingComplete");
    registry.registerBase<CookingManager>("mirel.logic.cooking.CookingManager");
    registry.registerBase<AbstractCooking>("mirel.logic.cooking.AbstractCooking");
    registry.registerBase<AbstractCookingScene>("mirel.logic.cooking.cookingStep.AbstractCookingScene");
    registry.registerBase<AbstractCookingItem>("mirel.logic.cooking.cookingItem.AbstractCookingItem");
    registerCocktailClasses(registry);
}

}  // namespace mirel

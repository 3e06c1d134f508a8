// The cooking engine's classes known by name: the two cooking screens, the
// manager, and the bases of the recipe drivers, scenes and items, for
// derivation tests; and the cookie's, the macaron's and the cocktail's drivers,
// scenes and items.
#include <string>

#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/Cocktail.h"
#include "game/logic/cooking/Cookie.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/Macaron.h"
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
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemButtercup.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemBigBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemSmallBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemBox.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDonutModel.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDough.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemRollingPin.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemCookieBox.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemDish.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemOven.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemProtein.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemVanilla.h"
#include "game/logic/cooking/cookingItem/macaron/scene2/ItemBowl.h"
#include "game/logic/cooking/cookingItem/macaron/scene2/ItemDecoratingBag.h"
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemDish.h"
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemMacaronBox.h"
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemOven.h"
#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDecoratingBags.h"
#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDish.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene1.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene2.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene3.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene4.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene1.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene2.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene3.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene4.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_1.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_2.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_3.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_4.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

namespace {
// Each prefix ends with a dot so that a short name can be appended directly: COOKIE_SCENES +
// "CookieScene1" gives "mirel.logic.cooking.cookingStep.cookieScenes.CookieScene1". They are
// std::string because + cannot join two string literals. They are also initialised at run time, so
// the functions below must not be called from another file's static initialiser, which may run
// before this one.
const std::string COOKIE_SCENES = "mirel.logic.cooking.cookingStep.cookieScenes.";
// The scene is left out of the item prefixes and comes with the appended part, as in
// "scene1.ItemBowl", so one prefix serves all four scenes of a recipe.
const std::string COOKIE_ITEMS = "mirel.logic.cooking.cookingItem.cookieItems.";
// The class names appended here carry an underscore, "MacaronScene_1", unlike "CookieScene1" and
// "CocktailScene1".
const std::string MACARON_SCENES = "mirel.logic.cooking.cookingStep.macaronScenes.";
// This package ends in "macaron", without the "Items" of "cookieItems" and "cocktailItems", just
// as the C++ namespace is macaron::. A prefix written by analogy with the other two would give
// different names.
const std::string MACARON_ITEMS = "mirel.logic.cooking.cookingItem.macaron.";

// Local to this file and reached through registerCookingClasses(), which hands over the registry
// it already holds. The cookie and macaron functions are declared in the header and can be called
// alone, so they fetch the registry themselves. It registers 16 names: the driver, four scenes and
// eleven items.
void registerCocktailClasses(rt::ClassRegistry& registry) {
    // "CocktailScenes" starts with a capital letter here, while "cookieScenes" and "macaronScenes"
    // do not. Both cocktail prefixes are locals, built on each call, so they do not depend on this
    // file's static initialisation.
    const std::string scenes = "mirel.logic.cooking.cookingStep.CocktailScenes.";
    const std::string items = "mirel.logic.cooking.cookingItem.cocktailItems.";
    registry.registerBase<Cocktail>("mirel.logic.cooking.Cocktail");
    // The class and its name are written separately, and the compiler checks only the class. A
    // typing mistake in the text still builds and registers the class under the wrong name, so
    // change both together.
    registry.registerBase<CocktailScene1>(scenes + "CocktailScene1");
    registry.registerBase<CocktailScene2>(scenes + "CocktailScene2");
    registry.registerBase<CocktailScene3>(scenes + "CocktailScene3");
    registry.registerBase<CocktailScene4>(scenes + "CocktailScene4");
    // The scene part is spelled twice on each item line, once as the C++ namespace and once in the
    // text. The two have to agree, because several short names occur in more than one scene.
    registry.registerBase<cocktailItems::scene1::ItemGin>(items + "scene1.ItemGin");
    registry.registerBase<cocktailItems::scene1::ItemLemonJuice>(items + "scene1.ItemLemonJuice");
    registry.registerBase<cocktailItems::scene1::ItemPomegranateSyrup>(items + "scene1.ItemPomegranateSyrup");
    registry.registerBase<cocktailItems::scene1::ItemCup>(items + "scene1.ItemCup");
    registry.registerBase<cocktailItems::scene2::ItemEggBowl>(items + "scene2.ItemEggBowl");
    // A different class from scene1::ItemCup above; only the scene part tells "scene1.ItemCup" and
    // "scene2.ItemCup" apart.
    registry.registerBase<cocktailItems::scene2::ItemCup>(items + "scene2.ItemCup");
    registry.registerBase<cocktailItems::scene3::ItemBottle>(items + "scene3.ItemBottle");
    registry.registerBase<cocktailItems::scene3::ItemGlass>(items + "scene3.ItemGlass");
    registry.registerBase<cocktailItems::scene4::ItemDecoratingBags>(items + "scene4.ItemDecoratingBags");
    // One of four classes called ItemBowl in this file: the cookie has one in scene 1, the macaron
    // one each in scenes 1 and 2, and the cocktail this one. The full name is what keeps them
    // distinct.
    registry.registerBase<cocktailItems::scene4::ItemBowl>(items + "scene4.ItemBowl");
    registry.registerBase<cocktailItems::scene4::ItemCocktailGlass>(items + "scene4.ItemCocktailGlass");
}
}  // namespace

// Registers 20 names: the driver, four scenes and fifteen items, split 5, 3, 4 and 3 over the
// scenes. No call passes a factory, so these entries serve tests on a class and not creation from
// an argument list.
void registerCookieClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerBase<Cookie>("mirel.logic.cooking.Cookie");
    // Scene classes sit directly in namespace mirel, since their numbered names are already
    // unique; the items need a namespace for each recipe and scene.
    registry.registerBase<CookieScene1>(COOKIE_SCENES + "CookieScene1");
    registry.registerBase<CookieScene2>(COOKIE_SCENES + "CookieScene2");
    registry.registerBase<CookieScene3>(COOKIE_SCENES + "CookieScene3");
    registry.registerBase<CookieScene4>(COOKIE_SCENES + "CookieScene4");
    // With the prefix this gives "mirel.logic.cooking.cookingItem.cookieItems.scene1.ItemSugar".
    // The macaron's scene 1 has its own ItemSugar, so the recipe part of the name matters as much
    // as the scene part.
    registry.registerBase<cookieItems::scene1::ItemSugar>(COOKIE_ITEMS + "scene1.ItemSugar");
    registry.registerBase<cookieItems::scene1::ItemButtercup>(COOKIE_ITEMS + "scene1.ItemButtercup");
    registry.registerBase<cookieItems::scene1::ItemEggBowl>(COOKIE_ITEMS + "scene1.ItemEggBowl");
    registry.registerBase<cookieItems::scene1::ItemEggbeater>(COOKIE_ITEMS + "scene1.ItemEggbeater");
    registry.registerBase<cookieItems::scene1::ItemBowl>(COOKIE_ITEMS + "scene1.ItemBowl");
    registry.registerBase<cookieItems::scene2::ItemFlour>(COOKIE_ITEMS + "scene2.ItemFlour");
    // Scene 2 tells its two bowls apart by class name, ItemSmallBowl and ItemBigBowl, and neither
    // is the ItemBowl of scene 1.
    registry.registerBase<cookieItems::scene2::ItemSmallBowl>(COOKIE_ITEMS + "scene2.ItemSmallBowl");
    registry.registerBase<cookieItems::scene2::ItemBigBowl>(COOKIE_ITEMS + "scene2.ItemBigBowl");
    registry.registerBase<cookieItems::scene3::ItemRollingPin>(COOKIE_ITEMS + "scene3.ItemRollingPin");
    registry.registerBase<cookieItems::scene3::ItemDonutModel>(COOKIE_ITEMS + "scene3.ItemDonutModel");
    registry.registerBase<cookieItems::scene3::ItemBox>(COOKIE_ITEMS + "scene3.ItemBox");
    registry.registerBase<cookieItems::scene3::ItemDough>(COOKIE_ITEMS + "scene3.ItemDough");
    // The cookie's oven belongs to scene 4, while the macaron's is in scene 3; the scene numbers
    // of one recipe do not carry over to another.
    registry.registerBase<cookieItems::scene4::ItemOven>(COOKIE_ITEMS + "scene4.ItemOven");
    registry.registerBase<cookieItems::scene4::ItemCookieBox>(COOKIE_ITEMS + "scene4.ItemCookieBox");
    registry.registerBase<cookieItems::scene4::ItemDish>(COOKIE_ITEMS + "scene4.ItemDish");
}

// Registers 17 names: the driver, four scenes and twelve items, split 5, 2, 3 and 2 over the
// scenes. A new item needs its header included above, its line here, and the same scene in both
// the namespace and the text.
void registerMacaronClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerBase<Macaron>("mirel.logic.cooking.Macaron");
    registry.registerBase<MacaronScene_1>(MACARON_SCENES + "MacaronScene_1");
    registry.registerBase<MacaronScene_2>(MACARON_SCENES + "MacaronScene_2");
    registry.registerBase<MacaronScene_3>(MACARON_SCENES + "MacaronScene_3");
    registry.registerBase<MacaronScene_4>(MACARON_SCENES + "MacaronScene_4");
    registry.registerBase<macaron::scene1::ItemSugar>(MACARON_ITEMS + "scene1.ItemSugar");
    registry.registerBase<macaron::scene1::ItemVanilla>(MACARON_ITEMS + "scene1.ItemVanilla");
    registry.registerBase<macaron::scene1::ItemProtein>(MACARON_ITEMS + "scene1.ItemProtein");
    registry.registerBase<macaron::scene1::ItemEggbeater>(MACARON_ITEMS + "scene1.ItemEggbeater");
    registry.registerBase<macaron::scene1::ItemBowl>(MACARON_ITEMS + "scene1.ItemBowl");
    // The macaron has an ItemBowl in scene 1 and another in scene 2, two unrelated registrations
    // that need both lines.
    registry.registerBase<macaron::scene2::ItemBowl>(MACARON_ITEMS + "scene2.ItemBowl");
    // Singular here, but plural in scene 4: "scene2.ItemDecoratingBag" and
    // "scene4.ItemDecoratingBags" are different classes, and the final "s" is easy to lose when
    // copying a line.
    registry.registerBase<macaron::scene2::ItemDecoratingBag>(MACARON_ITEMS + "scene2.ItemDecoratingBag");
    registry.registerBase<macaron::scene3::ItemOven>(MACARON_ITEMS + "scene3.ItemOven");
    registry.registerBase<macaron::scene3::ItemMacaronBox>(MACARON_ITEMS + "scene3.ItemMacaronBox");
    registry.registerBase<macaron::scene3::ItemDish>(MACARON_ITEMS + "scene3.ItemDish");
    registry.registerBase<macaron::scene4::ItemDecoratingBags>(MACARON_ITEMS + "scene4.ItemDecoratingBags");
    // ItemDish also occurs in scene 3 of this recipe and in scene 4 of the cookie, so three full
    // names end in "ItemDish".
    registry.registerBase<macaron::scene4::ItemDish>(MACARON_ITEMS + "scene4.ItemDish");
}

// One call covers the whole cooking engine: six shared classes here, then 20 for the cookie, 17
// for the macaron and 16 for the cocktail, 59 names in all. It already runs the two recipe
// functions the header also declares, so a caller of this one has no need to call them.
void registerCookingClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerBase<UICooking>("mirel.ui.UICooking");
    registry.registerBase<UICookingComplete>("mirel.ui.UICookingComplete");
    registry.registerBase<CookingManager>("mirel.logic.cooking.CookingManager");
    // The three abstract classes have names at different depths: the driver's base is directly
    // under "cooking", the scene's under "cookingStep" and the item's under "cookingItem". None of
    // them shares a package with its recipe classes except the driver's.
    registry.registerBase<AbstractCooking>("mirel.logic.cooking.AbstractCooking");
    registry.registerBase<AbstractCookingScene>("mirel.logic.cooking.cookingStep.AbstractCookingScene");
    registry.registerBase<AbstractCookingItem>("mirel.logic.cooking.cookingItem.AbstractCookingItem");
    // A further recipe has to be added here as well as given its own function, or its names stay
    // unknown to the registry after this call.
    registerCookieClasses();
    registerMacaronClasses();
    registerCocktailClasses(registry);
}

}  // namespace mirel

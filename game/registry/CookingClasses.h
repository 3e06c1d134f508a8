#pragma once
// The cooking engine in the class registry.
namespace mirel {

// Registers the two cooking screens, the cooking manager and the bases of the
// recipe drivers, scenes and items, and the cocktail's driver, scenes and
// items, for derivation tests, and the cookie's and the macaron's classes
// (registerCookieClasses, registerMacaronClasses).
void registerCookingClasses();

// The cookie's driver, its scenes and their items, by their full names
// ("mirel.logic.cooking.cookingItem.cookieItems.scene1.ItemBowl"), for
// derivation tests.
void registerCookieClasses();

// The macaron's driver, its scenes and their items, the same way
// ("mirel.logic.cooking.cookingItem.macaron.scene2.ItemDecoratingBag").
void registerMacaronClasses();

}  // namespace mirel

#pragma once
// The cooking engine in the class registry.
namespace mirel {

// Registers the two cooking screens, the cooking manager and the bases of the
// recipe drivers, scenes and items, and the cocktail's driver, scenes and
// items, for derivation tests.
void registerCookingClasses();

}  // namespace mirel

// The cooking engine's classes known by name: the two cooking screens, the
// manager, and the bases of the recipe drivers, scenes and items, for
// derivation tests.
#include "game/logic/cooking/AbstractCooking.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

void registerCookingClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerBase<UICooking>("mirel.ui.UICooking");
    registry.registerBase<UICookingComplete>("mirel.ui.UICookingComplete");
    registry.registerBase<CookingManager>("mirel.logic.cooking.CookingManager");
    registry.registerBase<AbstractCooking>("mirel.logic.cooking.AbstractCooking");
    registry.registerBase<AbstractCookingScene>("mirel.logic.cooking.cookingStep.AbstractCookingScene");
    registry.registerBase<AbstractCookingItem>("mirel.logic.cooking.cookingItem.AbstractCookingItem");
}

}  // namespace mirel

// The screen frame's classes known by name: the screen base, for derivation
// tests, and the library's six-frame button behaviour, which art binds to its
// button symbols.
#include "game/ui/AbstractScreen.h"
#include "game/utils/ExtButton.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

void registerScreenClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerBase<AbstractScreen>("mirel.ui.AbstractScreen");
    registry.registerClass<utils::ExtButton>("mirel.utils.ExtButton");
}

}  // namespace mirel

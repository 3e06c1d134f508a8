/*
 * Registers the main class through the same helper that registers the loading screen.
 */
#include "game/registry/MainClasses.h"

#include "game/Main.h"
#include "game/Template/AbstractRootClass.h"

namespace mirel {

void registerMainClasses() { AbstractRootClass::registerBuiltOnMainContainer<Main>(Main::CLASS_NAME); }

}  // namespace mirel

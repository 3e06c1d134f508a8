/*
 * Supplies a registration step that leaves the registry unchanged.
 */
#include "game/registry/SoundsClasses.h"

namespace mirel {

void registerSoundsClasses() {}

}  // namespace mirel

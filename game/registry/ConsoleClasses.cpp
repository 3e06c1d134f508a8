// The developer console's class, known by its full name so that a build can
// tell whether it holds a console. It has static members only and is never
// created by name.
#include "game/devutils/TC.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

void registerConsoleClasses() { rt::ClassRegistry::instance().registerBase<TC>("mirel.tolvan.utils.debug.TC"); }

}  // namespace mirel

#include "game/devutils/GC.h"

#include "runtime/core/Object.h"

namespace mirel {

void GC::clear() {
    try {
        rt::collectGarbage();
    } catch (...) {
        // A collection that cannot be forced changes nothing for the caller.
    }
}

}  // namespace mirel

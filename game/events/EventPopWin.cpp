/*
 * Names the class with no fields, the answer being the type itself.
 */
#include "game/events/EventPopWin.h"

namespace mirel {

std::string EventPopWin::toString() const { return formatToString("EventPopWin", {}); }

}  // namespace mirel

/*
 * Prints no fields, because the chosen answer lies wholly in the type.
 */
#include "game/events/EventChooseModeWin.h"

namespace mirel {

std::string EventChooseModeWin::toString() const { return formatToString("EventChooseModeWin", {}); }

}  // namespace mirel

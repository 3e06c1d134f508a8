/*
 * Prints with an empty field list, as the event holds only its type.
 */
#include "game/events/EventLevelUp.h"

namespace mirel {

std::string EventLevelUp::toString() const { return formatToString("EventLevelUp", {}); }

}  // namespace mirel

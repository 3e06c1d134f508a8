/*
 * Prints the event with an empty field list, its type being all it carries.
 */
#include "game/events/EventCharacter.h"

namespace mirel {

std::string EventCharacter::toString() const { return formatToString("EventCharacter", {}); }

}  // namespace mirel

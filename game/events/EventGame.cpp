/*
 * Adds no fields to the text, since the type alone tells events apart.
 */
#include "game/events/EventGame.h"

namespace mirel {

std::string EventGame::toString() const { return formatToString("EventGame", {}); }

}  // namespace mirel

/*
 * Prints the turn flag as a word, not as 1 or 0.
 */
#include "game/events/EventCookAction.h"

namespace mirel {

std::string EventCookAction::toString() const {
    return formatToString("EventCookAction", {{"isTrueBack", isTrueBack_ ? "true" : "false"}});
}

}  // namespace mirel

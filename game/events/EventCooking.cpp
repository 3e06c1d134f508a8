/*
 * Builds the event and its text form. An absent pram prints as bare null, distinct from a stored
 * text "null", which goes through quote.
 */
#include "game/events/EventCooking.h"

#include <utility>

namespace mirel {

EventCooking::EventCooking(std::string type, std::optional<std::string> pram)
    : rt::Event(std::move(type), false, false), pram_(std::move(pram)) {}

std::string EventCooking::toString() const {
    return formatToString("EventCooking", {{"pram", pram_ ? quote(*pram_) : std::string("null")}});
}

}  // namespace mirel

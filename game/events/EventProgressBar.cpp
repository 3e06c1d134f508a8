/*
 * Stores the fraction unclamped and prints it through a stream, whose default six significant
 * digits show 1.0 as 1 and 0.3333333 as 0.333333.
 */
#include "game/events/EventProgressBar.h"

#include <sstream>

namespace mirel {

EventProgressBar::EventProgressBar(std::string type, double currProgress)
    : rt::Event(std::move(type), false, false), currProgress_(currProgress) {}

std::string EventProgressBar::toString() const {
    std::ostringstream value;
    value << currProgress_;
    return formatToString("EventProgressBar", {{"currProgress", value.str()}});
}

}  // namespace mirel

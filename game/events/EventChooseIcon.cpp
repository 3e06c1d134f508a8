/*
 * Prints the index as plain digits and passes the row type through quote.
 */
#include "game/events/EventChooseIcon.h"

namespace mirel {

std::string EventChooseIcon::toString() const {
    return formatToString("EventChooseIcon", {{"index", std::to_string(_index)}, {"iconType", quote(_iconType)}});
}

}  // namespace mirel

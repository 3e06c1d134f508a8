/*
 * Builds the screen-switch event and hands out one shared list of its types.
 */
#include "game/events/EventUI.h"

namespace mirel {

// The list copies the constants on the first call, so that call must come after they are
// initialised.
const std::array<std::string, 9>& EventUI::allTypes() {
    static const std::array<std::string, 9> types{
        GAME, MAINMENU, SELECT_CHARACTER, LEVEL_MAP, COOKING, COOKING_COMPLETE, COOK_BOOK, GAME_OVER, GAME_COMPLETE};
    return types;
}

EventUI::EventUI(std::string type, bool isBeCatch) : rt::Event(std::move(type), false, false), isBeCatch_(isBeCatch) {}

std::string EventUI::toString() const {
    return formatToString("EventUI", {{"isBeCatch", isBeCatch_ ? "true" : "false"}});
}

}  // namespace mirel

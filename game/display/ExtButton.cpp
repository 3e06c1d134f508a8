/*
 * Picks one of two Handler calls by type; LinkPiece supplies the rest.
 */
#include "game/display/ExtButton.h"

#include "game/localization/Handler.h"

namespace mirel {

void ExtButton::open() {
    if (_type == TYPE_MOREGAMES) Handler::OnClickMoreGames(_position);
    else Handler::OnClickThisGame(_position);
}

}  // namespace mirel

/*
 * Turns a click on the button into a Handler::OnClickMoreGames() call with the position held at
 * that moment; the listener lives from init() to destroy().
 */
#include "game/MoreGamesMain.h"

#include "game/localization/Handler.h"

namespace mirel {

void MoreGamesMain::init() {
    rt::Clip::init();
    addEventListener(rt::events::CLICK, this, &MoreGamesMain::onClick);
}

void MoreGamesMain::onClick(rt::MouseEvent&) { Handler::OnClickMoreGames(_position); }

void MoreGamesMain::destroy() {
    removeEventListener(rt::events::CLICK, this, &MoreGamesMain::onClick);
    rt::Clip::destroy();
}

}  // namespace mirel

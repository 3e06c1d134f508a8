/*
 * Shows how a naughty game was lost and offers the ways on from there. The result passed to the
 * constructor, together with the current GameMode, picks the art's frame, and it alone picks the
 * opening sound. All buttons share one click listener, which decides by name between a screen
 * change and the help window.
 */
#include "game/ui/UIGameOver.h"

#include <utility>

#include "game/MyGamesettings.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

UIGameOver::UIGameOver(std::shared_ptr<rt::Container> r, bool isBeCatch)
    : AbstractScreen(std::move(r)), _isBeCatch(isBeCatch) {}

// The caught pair runs the other way round from the time-over pair: angel and demon are 1 and 2
// out of time, but 4 and 3 when caught. Adding 2 to the time-over frame would therefore show the
// other side's picture.
int UIGameOver::frameFor(bool angelSide, bool isBeCatch) {
    if (isBeCatch) return angelSide ? 4 : 3;
    return angelSide ? 1 : 2;
}

void UIGameOver::init() {
    AbstractScreen::init();
    _uiMc = Attach::getMovieClip(ART_NAME);
    _uiMc->stopAt(frameFor(MyGamesettings::GameMode == GlobalData::ANGEL_MODE, _isBeCatch));
    _root->addChild(_uiMc);
    initBtn();
    _uiMc->addEventListener(rt::events::CLICK, this, &UIGameOver::onClickHandler);
    PlaySounds::instance()->playSound(_isBeCatch ? PlaySounds::SOUND_JAIL : PlaySounds::SOUND_GAME_FAILED);
}

void UIGameOver::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr = {_mainBtnName, _helpBtnName, _tryAgainBtnName, _levelMapBtnName};
    getAllNormalBtn(_uiMc);
}

void UIGameOver::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    const std::string name = target ? target->name() : std::string();
    if (name == _tryAgainBtnName) changeScreen(EventUI::GAME);
    else if (name == _levelMapBtnName) changeScreen(EventUI::LEVEL_MAP);
    else if (name == _mainBtnName) changeScreen(EventUI::MAINMENU);
    else if (name == _helpBtnName) openHelpWin();
}

void UIGameOver::destroy() {
    if (isDestroyed()) return;
    closePopWin();
    // The press sound of the button that led away goes too.
    PlaySounds::instance()->stopAllSound();
    if (_uiMc) _uiMc->removeEventListener(rt::events::CLICK, this, &UIGameOver::onClickHandler);
    // The buttons are released while the art that holds them still exists.
    removeBtn();
    if (_uiMc) {
        if (_root) _root->removeChild(_uiMc);
        _uiMc->destroy();
        _uiMc.reset();
    }
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel

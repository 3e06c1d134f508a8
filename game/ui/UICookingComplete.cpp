/*
 * Shows the finished dish and turns button clicks into the next screen or the help window. The
 * buttons are kept in two lists because they hang on two parents: the continue button on the inner
 * clip, the tool buttons on the art itself. Clicks from both reach the one listener on the art,
 * which goes by the target's name.
 */
#include "game/ui/UICookingComplete.h"

#include <utility>

#include "game/MyGamesettings.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/ui/components/GameSoundButton.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

UICookingComplete::UICookingComplete(std::shared_ptr<rt::Container> r) : AbstractScreen(std::move(r)) {}

void UICookingComplete::init() {
    AbstractScreen::init();
    _uiMc = Attach::getMovieClip(ART_NAME);
    _root->addChild(_uiMc);
    _uiMc->stopAt(MyGamesettings::GameMode == GlobalData::ANGEL_MODE ? 1 : 2);
    _container = _uiMc->childByNameAs<rt::Clip>("uiMc");
    if (_container)
        if (auto foodMc = _container->childByNameAs<rt::Clip>("foodMc")) foodMc->stopAt(MyGamesettings::CookingType);
    // Comes after _container is fetched, since initBtn looks for the continue button inside it.
    initBtn();
    initEvent();
    PlaySounds::instance()->playSound(PlaySounds::SOUND_FINISH_COOKING);
}

void UICookingComplete::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr = {_continueBtnName};
    getAllNormalBtn(_container);
    _toolBtnNameArr = {_mainBtnName, _helpBtnName};
    _toolBtnArr.clear();
    // The base's list is already used for _container, so the buttons on the art go into a list of
    // this class.
    ButtonManager::Instance().getAllNormalBtn(_uiMc, _toolBtnNameArr, _toolBtnArr);
    _soundBtn = rt::make<GameSoundButton>(_uiMc->childByNameAs<rt::Clip>(_soundBtnName));
}

// The base call covers only its own list; the tool buttons and the sound button made in initBtn
// are released here.
void UICookingComplete::removeBtn() {
    AbstractScreen::removeBtn();
    ButtonManager::Instance().removeBtn(_toolBtnArr);
    _toolBtnArr.clear();
    _toolBtnNameArr.clear();
    if (_soundBtn) _soundBtn->destroy();
    _soundBtn.reset();
}

void UICookingComplete::initEvent() {
    _uiMc->addEventListener(rt::events::CLICK, this, &UICookingComplete::onClickHandler);
}

void UICookingComplete::removeEvent() {
    if (_uiMc) _uiMc->removeEventListener(rt::events::CLICK, this, &UICookingComplete::onClickHandler);
}

void UICookingComplete::onClickHandler(rt::MouseEvent& event) {
    auto* target = event.targetAs<rt::DisplayObject>();
    if (!target) return;
    const std::string& name = target->name();
    // Each branch ends with its call, so nothing here touches the screen after a change that may
    // destroy it.
    if (name == _continueBtnName) changeScreen(EventUI::GAME);
    else if (name == _mainBtnName) changeScreen(EventUI::MAINMENU);
    else if (name == _helpBtnName) openHelpWin();
}

void UICookingComplete::destroy() {
    if (isDestroyed()) return;
    // Listener and buttons go first, while the art is still there to be unhooked from.
    removeEvent();
    removeBtn();
    // A help window still open goes with the screen.
    closePopWin();
    if (_uiMc && _root) _root->removeChild(_uiMc);
    if (_uiMc) _uiMc->destroy();
    _uiMc.reset();
    _container.reset();
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel

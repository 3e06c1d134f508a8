/*
 * Builds the result card of a won naughty game and routes its clicks. init() reads side, food and
 * rating from MyGamesettings once, sets the frames to match, then wires the buttons and a single
 * click listener on the whole art. That listener tells the buttons apart by the name of the object
 * hit. destroy() takes things down from the outside in: window, sounds, listener, buttons and food
 * row go before the art they sit on.
 */
#include "game/ui/UIGameComplete.h"

#include <utility>

#include "game/MyGamesettings.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/ui/components/AngleChooseFood.h"
#include "game/ui/components/DemonChooseFood.h"
#include "game/ui/components/GameSoundButton.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

namespace {

[[nodiscard]] bool onAngelSide() { return MyGamesettings::GameMode == GlobalData::ANGEL_MODE; }

}  // namespace

UIGameComplete::UIGameComplete(std::shared_ptr<rt::Container> r) : AbstractScreen(std::move(r)) {}

void UIGameComplete::init() {
    AbstractScreen::init();
    _uiMc = Attach::getMovieClip(ART_NAME);
    _root->addChild(_uiMc);
    // Each side's frame holds its own card.
    _uiMc->stopAt(onAngelSide() ? 1 : 2);
    // The card is looked up only after the frame is set, because it belongs to that frame. The
    // dish and the stars are then searched for inside the card, not in the art around it.
    _containerMc = _uiMc->childByNameAs<rt::Clip>("uiMc");
    _foodMc = _containerMc->childByNameAs<rt::Clip>("foodMc");
    _starMc = _containerMc->childByNameAs<rt::Clip>("starMc");
    _foodMc->stopAt(MyGamesettings::CookingType);
    // Rating 3, 4, 5: one, two, three stars.
    _starMc->stopAt(MyGamesettings::Curr_Level - 2);
    createChooseFood();
    initBtn();
    _uiMc->addEventListener(rt::events::CLICK, this, &UIGameComplete::onClickHandler);
    PlaySounds::instance()->playSound(PlaySounds::SOUND_GAME_WIN);
    PlaySounds::instance()->playSound(PlaySounds::SOUND_CAMERA);
}

// The row's name and the chooser's class must switch together: on the angel side "demonIcons" goes
// with DemonChooseFood.
void UIGameComplete::createChooseFood() {
    // The other side's row, as the profile stands after the win opened the next food.
    auto row = _containerMc->childByNameAs<rt::Container>(onAngelSide() ? "demonIcons" : "angelIcons");
    row->setMouseEnabled(false);
    row->setMouseChildren(false);
    if (onAngelSide()) _chooseFood = rt::make<DemonChooseFood>(row);
    else _chooseFood = rt::make<AngleChooseFood>(row);
}

void UIGameComplete::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr = {_helpBtnName, _pauseBtnName};
    getAllNormalBtn(_uiMc);
    _containerBtnNameArr = {_cookBookBtnName, _continueBtnName};
    _containerBtnArr.clear();
    // The card's buttons go into a list of their own, apart from those found in _uiMc, so
    // removeBtn() has to release that list itself.
    ButtonManager::Instance().getAllNormalBtn(_containerMc, _containerBtnNameArr, _containerBtnArr);
    _soundBtn = rt::make<GameSoundButton>(_uiMc->childByNameAs<rt::Clip>(_soundBtnName));
}

void UIGameComplete::removeBtn() {
    AbstractScreen::removeBtn();
    ButtonManager::Instance().removeBtn(_containerBtnArr);
    _containerBtnArr.clear();
    _containerBtnNameArr.clear();
    if (_soundBtn) _soundBtn->destroy();
    _soundBtn.reset();
}

void UIGameComplete::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    // Without a target the name stays empty and matches no button, so the click is ignored.
    const std::string name = target ? target->name() : std::string();
    if (name == _continueBtnName) changeScreen(EventUI::LEVEL_MAP);
    else if (name == _cookBookBtnName) changeScreen(EventUI::COOK_BOOK);
    else if (name == _helpBtnName) openHelpWin();
    else if (name == _pauseBtnName) openPauseWin();
}

void UIGameComplete::destroy() {
    if (isDestroyed()) return;
    closePopWin();
    PlaySounds::instance()->stopAllSound();
    if (_uiMc) _uiMc->removeEventListener(rt::events::CLICK, this, &UIGameComplete::onClickHandler);
    removeBtn();
    if (_chooseFood) {
        // Moved out first, so _chooseFood is already empty while the chooser is being destroyed.
        const auto chooser = std::move(_chooseFood);
        chooser->destroy();
    }
    _foodMc.reset();
    _starMc.reset();
    _containerMc.reset();
    if (_uiMc) {
        if (_root) _root->removeChild(_uiMc);
        _uiMc->destroy();
        _uiMc.reset();
    }
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel

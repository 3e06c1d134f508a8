/*
 * Runs the book page on which the player picks a side and a food. GameMode is the state everything
 * follows: setStyleShow() rebuilds the frame, the food row and the change button from it, once in
 * init() and again after each page flip. A click on the change button only starts the flip; the
 * side switches when BookEffect reports its end. Food presses arrive as events from the chooser,
 * the other buttons through the click listener on the art.
 */
#include "game/ui/UILevelMap.h"

#include "game/manager/ScreensAhead.h"

#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventChooseIcon.h"
#include "game/events/EventChooseModeWin.h"
#include "game/events/EventLevelUp.h"
#include "game/events/EventUI.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/ui/components/AngleChooseFood.h"
#include "game/ui/components/ButtonData.h"
#include "game/ui/components/DemonChooseFood.h"
#include "game/ui/components/PlayLevelWin.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

namespace {

[[nodiscard]] bool onAngelSide() { return MyGamesettings::GameMode == GlobalData::ANGEL_MODE; }

}  // namespace

UILevelMap::UILevelMap(std::shared_ptr<rt::Container> r) : AbstractScreen(std::move(r)) {}

void UILevelMap::init() {
    AbstractScreen::init();
    _uiMc = Attach::getMovieClip(ART_NAME);
    _root->addChild(_uiMc);
    // The light takes no mouse input, neither itself nor through its children, so it can't catch
    // clicks meant for what lies beneath it. Art without a "lightMc" is accepted.
    if (auto light = _uiMc->childByNameAs<rt::Container>("lightMc")) {
        light->setMouseEnabled(false);
        light->setMouseChildren(false);
    }
    setStyleShow();

    _bookEffect = rt::make<BookEffect>(_uiMc->childByNameAs<rt::Clip>("bookMc"));
    _bookEffect->addEventListener(EventLevelUp::FINISH_BOOK_EFFECT, this, &UILevelMap::onBookEffectHandler);

    setLoginHint();
    initBtn();
    _uiMc->addEventListener(rt::events::CLICK, this, &UILevelMap::onClickHandler);
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_MENU);
}

void UILevelMap::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr.push_back(_helpBtnName);
    _normalBtnNameArr.push_back(_backBtnName);
    _normalBtnNameArr.push_back(_mainBtnName);
    getAllNormalBtn(_uiMc, rt::make<ButtonData>(PlaySounds::SOUND_MENU_PRESS, PlaySounds::SOUND_MENU_TOUCH));
}

// The change button and the food row are made in setStyleShow(), not in initBtn(), but they are
// released here with the rest.
void UILevelMap::removeBtn() {
    AbstractScreen::removeBtn();
    removeChangeBtn();
    removeChooseFood();
}

// The frame must be set first: the food row and the change button are then looked up among the
// children of the frame now shown.
void UILevelMap::setStyleShow() {
    _uiMc->stopAt(onAngelSide() ? 1 : 2);
    createChooseFood();
    initChangeBtn();
}

// Any earlier row is dropped first, so after a flip only the new side's chooser is listened to.
// The first call, from init(), finds none to drop.
void UILevelMap::createChooseFood() {
    removeChooseFood();
    if (onAngelSide()) {
        auto icons = _uiMc->childByNameAs<rt::Container>("angelIcons");
        // Only the row itself is closed to the mouse. Its children are left as they are, so the
        // icons can still be pressed.
        icons->setMouseEnabled(false);
        _chooseFood = rt::make<AngleChooseFood>(icons);
    } else {
        auto icons = _uiMc->childByNameAs<rt::Container>("demonIcons");
        icons->setMouseEnabled(false);
        _chooseFood = rt::make<DemonChooseFood>(icons);
    }
    _chooseFood->addEventListener(EventChooseIcon::PRESS_FOOD_ICON, this, &UILevelMap::onChooseFoodHandler);
}

void UILevelMap::removeChooseFood() {
    if (!_chooseFood) return;
    // The member is emptied before the chooser is taken down, and the listener goes before
    // destroy(), so no press reaches this screen from a row being removed.
    const auto chooser = std::move(_chooseFood);
    chooser->removeEventListener(EventChooseIcon::PRESS_FOOD_ICON, this, &UILevelMap::onChooseFoodHandler);
    chooser->destroy();
}

// Each flip needs a new button object, since the clip comes from the frame shown. It brings its
// own sounds; its click still reaches onClickHandler() by name, like the others.
void UILevelMap::initChangeBtn() {
    removeChangeBtn();
    auto clip = _uiMc->childByNameAs<rt::Clip>(_changeBtnName);
    _changeBtn = rt::make<NormalButtonClass>(clip, _uiMc, clip);
    _changeBtn->setButtonData(rt::make<ButtonData>(PlaySounds::SOUND_BOOK, PlaySounds::SOUND_OTHER_TOUCH));
}

void UILevelMap::removeChangeBtn() {
    if (!_changeBtn) return;
    const auto button = std::move(_changeBtn);
    button->del();
}

void UILevelMap::setLoginHint() {
    // The hint is optional: art without a "loginMc" is left alone.
    if (auto login = _uiMc->childByName("loginMc")) login->setVisible(!QuilloSetting::instance().isLoggedIn());
}

void UILevelMap::updateGame() {
    if (_bookEffect) _bookEffect->updateGame();
}

void UILevelMap::pauseGame() {
    if (_bookEffect) _bookEffect->pauseGame();
}

void UILevelMap::continueGame() {
    if (_bookEffect) _bookEffect->continueGame();
}

void UILevelMap::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    const std::string name = target ? target->name() : std::string();
    if (name == _helpBtnName) openHelpWin();
    else if (name == _backBtnName) changeScreen(EventUI::SELECT_CHARACTER);
    else if (name == _mainBtnName) changeScreen(EventUI::MAINMENU);
    else if (name == _changeBtnName) _bookEffect->play(true);
    // The food buttons are the chooser's.
}

void UILevelMap::onChooseFoodHandler(EventChooseIcon& event) {
    MyGamesettings::CookingType = event.index();
    // The list follows the side of the icon pressed, as the event gives it. Food numbers start at
    // 1 and the list at 0, so food 1 reads element 0 and food 6 reads element 5.
    const auto& levels = event.iconType() == GlobalData::ANGEL_MODE ? Data::userProfile->angelFoodsArr
                                                                    : Data::userProfile->demonFoodsArr;
    openPlayLevelWin(levels.at(static_cast<std::size_t>(event.index() - 1)));
    ScreensAhead::kitchenMayOpen(_root, MyGamesettings::CookingType);
}

void UILevelMap::onBookEffectHandler(EventLevelUp&) {
    // The side must change before setStyleShow(), which reads it back: from the angel side
    // GameMode becomes DEMON_MODE, and the rebuild then stops at frame 2 with "demonIcons".
    MyGamesettings::GameMode = onAngelSide() ? GlobalData::DEMON_MODE : GlobalData::ANGEL_MODE;
    setStyleShow();
    setLoginHint();
}

void UILevelMap::openPlayLevelWin(int level) {
    // Each entry ties one answer of the window to what follows it: two lead to another screen, the
    // third just closes.
    openPopWin(
        rt::make<PlayLevelWin>(_root, level),
        {closeAndChangeScreen(EventChooseModeWin::COOKING_MODE, EventUI::COOKING),
         closeAndChangeScreen(EventChooseModeWin::NAUGHTY_MODE, EventUI::GAME), closeOn(EventChooseModeWin::BACK)});
}

void UILevelMap::destroy() {
    if (isDestroyed()) return;
    closePopWin();
    if (_uiMc) _uiMc->removeEventListener(rt::events::CLICK, this, &UILevelMap::onClickHandler);
    removeBtn();
    if (_bookEffect) {
        // The listener is removed before the effect and the art go, because onBookEffectHandler()
        // works on _uiMc.
        _bookEffect->removeEventListener(EventLevelUp::FINISH_BOOK_EFFECT, this, &UILevelMap::onBookEffectHandler);
        _bookEffect->destroy();
        _bookEffect.reset();
    }
    if (_uiMc) {
        _uiMc->destroy();
        _uiMc.reset();
    }
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel

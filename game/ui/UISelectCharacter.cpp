/*
 * Shows the two sides to choose from and turns a click into a stored side plus a request for the
 * level map. The ordinary buttons go through the base class's name list, while the side buttons
 * are built and taken down here. The choice is handed on through MyGamesettings::GameMode, so
 * nothing has to be read from this screen afterwards.
 */
#include "game/ui/UISelectCharacter.h"

#include "game/MyGamesettings.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/ui/components/PlaySounds.h"

namespace mirel {

namespace {

// A side button of its own: the clip is hot area and shown clip, the art its
// father, with the choosing sounds.
std::shared_ptr<NormalButtonClass> makeSideButton(const std::shared_ptr<rt::Container>& art, const std::string& name) {
    auto clip = art->childByNameAs<rt::Clip>(name);
    auto button = rt::make<NormalButtonClass>(clip, art, clip);
    button->setPressSound(PlaySounds::SOUND_CHOOSE_PRESS);
    button->setTouchSound(PlaySounds::SOUND_CHOOSE_TOUCH);
    return button;
}

}  // namespace

UISelectCharacter::UISelectCharacter(std::shared_ptr<rt::Container> r) : AbstractScreen(std::move(r)) {}

void UISelectCharacter::init() {
    AbstractScreen::init();
    _mc = Attach::getSprite(ART_NAME);
    _root->addChild(_mc);
    // Needs the art in _mc, because every button is looked up among its children.
    initBtn();
    _mc->addEventListener(rt::events::CLICK, this, &UISelectCharacter::onClickHandler);
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_MENU);
}

void UISelectCharacter::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr.push_back("mainBtn");
    _normalBtnNameArr.push_back("helpBtn");
    getAllNormalBtn(_mc);
    // Kept out of _normalBtnNameArr because these two get their own sounds; removeBtn must
    // therefore take them down one by one.
    _demonBtn = makeSideButton(_mc, "demonBtn");
    _angelBtn = makeSideButton(_mc, "angelBtn");
}

void UISelectCharacter::removeBtn() {
    AbstractScreen::removeBtn();
    if (_demonBtn) _demonBtn->del();
    if (_angelBtn) _angelBtn->del();
    _demonBtn.reset();
    _angelBtn.reset();
}

void UISelectCharacter::destroy() {
    // A second call stops here, before it can report the screen as destroyed twice.
    if (isDestroyed()) return;
    closePopWin();
    if (_mc) _mc->removeEventListener(rt::events::CLICK, this, &UISelectCharacter::onClickHandler);
    removeBtn();
    if (_mc) {
        _mc->destroy();
        _mc.reset();
    }
    _root.reset();
    screenDestroyed();
}

void UISelectCharacter::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    const std::string name = target ? target->name() : std::string();
    if (name == "angelBtn") chooseSide(GlobalData::ANGEL_MODE);
    else if (name == "demonBtn") chooseSide(GlobalData::DEMON_MODE);
    else if (name == "mainBtn") changeScreen(EventUI::MAINMENU);
    else if (name == "helpBtn") openHelpWin();
}

void UISelectCharacter::chooseSide(const std::string& gameMode) {
    // The side is stored first because changeScreen can tear this screen down before it returns.
    MyGamesettings::GameMode = gameMode;
    changeScreen(EventUI::LEVEL_MAP);
}

}  // namespace mirel

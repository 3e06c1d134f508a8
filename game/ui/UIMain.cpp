/*
 * Runs the main menu from setup to teardown and turns clicks, matched by instance name, into
 * screen changes or the help window. init attaches the art before it looks up buttons in it, then
 * adds the listeners. The choices that the next screen depends on go into MyGamesettings, not into
 * this object. destroy undoes the setup, with listeners and buttons going before the art they sit
 * on.
 */
#include "game/ui/UIMain.h"

#include "game/Main.h"
#include "game/MyGamesettings.h"
#include "game/Root.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventUI.h"
#include "game/manager/GoogleManager.h"
#include "game/ui/components/MusicButton.h"
#include "game/ui/components/PlaySounds.h"
#include "game/ui/components/QualityButton.h"
#include "game/ui/components/SoundButton.h"

namespace mirel {

namespace {

constexpr int kSpaceKey = 32;

// The version label belongs to the running main class; there is none while a
// test builds the menu on its own.
void showVersion(const std::string& text) {
    if (const auto main = Main::instance()) main->showVersion(text);
}

void hideVersion() {
    if (const auto main = Main::instance()) main->hideVersion();
}

}  // namespace

UIMain::UIMain(std::shared_ptr<rt::Container> root) : AbstractScreen(std::move(root)) {}

void UIMain::init() {
    AbstractScreen::init();
    showVersion(Root::VERSION_NUM);
    MyGamesettings::GameMode = GlobalData::ANGEL_MODE;
    _mc = Attach::getMovieClip(ART_NAME);
    _root->addChild(_mc);
    initBtn();
    _mc->addEventListener(rt::events::CLICK, this, &UIMain::onClickHandler);
    if (Root::isCheat()) {
        if (auto* stage = _root->stage()) {
            // A weak reference lets destroy reach the same stage later without the menu keeping it
            // alive. If _root is not on a stage at this point, no key listener is added.
            _keyStage = stage->weakSelf<rt::Stage>();
            stage->addEventListener(rt::events::KEY_DOWN, this, &UIMain::onKeyHandler);
        }
    }
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_MENU);
    GoogleManager::instance().sendMainScreen();
}

void UIMain::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr.push_back("startBtn");
    _normalBtnNameArr.push_back("howToPlayBtn");
    _normalBtnNameArr.push_back("cookingBookBtn");
    _normalBtnNameArr.push_back("moreBtn");
    // Reads _normalBtnNameArr, so the four names have to be in the list before this call.
    getAllNormalBtn(_mc);
    _qualityBtn = rt::make<QualityButton>(_mc->childByNameAs<rt::Clip>("qualityBtn"));
    _soundBtn = rt::make<SoundButton>(_mc->childByNameAs<rt::Clip>("soundBtn"));
    _musicBtn = rt::make<MusicButton>(_mc->childByNameAs<rt::Clip>("musicBtn"));
}

void UIMain::removeBtn() {
    AbstractScreen::removeBtn();
    // The three toggles are not in the name list, so they need their own teardown here. The null
    // tests cover a removal before initBtn has built them.
    if (_qualityBtn) _qualityBtn->destroy();
    if (_soundBtn) _soundBtn->destroy();
    if (_musicBtn) _musicBtn->destroy();
    _qualityBtn.reset();
    _soundBtn.reset();
    _musicBtn.reset();
}

void UIMain::destroy() {
    if (isDestroyed()) return;
    closePopWin();
    hideVersion();
    if (_mc) _mc->removeEventListener(rt::events::CLICK, this, &UIMain::onClickHandler);
    // lock() gives null when the stage is already gone, and then there is no listener left to
    // remove.
    if (auto stage = _keyStage.lock()) stage->removeEventListener(rt::events::KEY_DOWN, this, &UIMain::onKeyHandler);
    _keyStage.reset();
    removeBtn();
    if (_mc) {
        _mc->destroy();
        _mc.reset();
    }
    _root.reset();
    screenDestroyed();
}

void UIMain::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    // A click without a display object as target gives an empty name, which matches no branch
    // below.
    const std::string name = target ? target->name() : std::string();
    if (name == "startBtn") {
        changeScreen(EventUI::SELECT_CHARACTER);
        // The menu is gone by now; the analytics call needs none of it.
        GoogleManager::instance().sendStartGame();
    } else if (name == "howToPlayBtn") {
        openHelpWin();
    } else if (name == "cookingBookBtn") {
        changeScreen(EventUI::COOK_BOOK);
    }
    // "moreBtn": the more-games piece answers its own click.
}

void UIMain::onKeyHandler(rt::KeyboardEvent& event) {
    if (event.keyCode != kSpaceKey) return;
    // Both settings are written before changeScreen, since that call can end this menu and the
    // game screen takes its place.
    MyGamesettings::GameMode = GlobalData::ANGEL_MODE;
    MyGamesettings::CookingType = 1;
    changeScreen(EventUI::GAME);
}

}  // namespace mirel

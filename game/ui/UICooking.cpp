/*
 * Puts the cooking scene together from one art clip and leaves the play to the cooking manager, to
 * which ticks and pauses are forwarded. The order in init matters: initDisplay makes the art that
 * the later steps search, and initCooking makes the manager that initEvent listens to. The
 * manager's finish event starts a delay, whose id is kept in _timeId, and the end of that delay
 * asks for the next screen. destroy cancels a delay still running.
 */
#include "game/ui/UICooking.h"

#include <utility>

#include "game/MyGamesettings.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "game/manager/GoogleManager.h"
#include "game/ui/components/GameSoundButton.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"

namespace mirel {

namespace {
constexpr double COMPLETE_DELAY_MS = 1500;
constexpr int PLATE_COUNT = 4;
}  // namespace

UICooking::UICooking(std::shared_ptr<rt::Container> r) : AbstractScreen(std::move(r)) {}

void UICooking::init() {
    AbstractScreen::init();
    initDisplay();
    initCooking();
    initBtn();
    initEvent();
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_GAME);
}

void UICooking::initDisplay() {
    _uiMc = Attach::getMovieClip(ART_NAME);
    _sceneContainer = _uiMc->childByNameAs<rt::Container>("sceneContainer");
    _root->addChild(_uiMc);
    // Any mode other than the angel one gets frame 2.
    _uiMc->stopAt(MyGamesettings::GameMode == GlobalData::ANGEL_MODE ? 1 : 2);
    // Key presses go to the stage, where the recipe driver listens.
    if (rt::Stage* stage = _uiMc->stage()) stage->setFocus(nullptr);
}

void UICooking::initCooking() {
    _progressMc = _uiMc->childByNameAs<rt::Clip>("progressMc");
    _circularMc = _uiMc->childByNameAs<rt::Clip>("circularMc");
    for (const auto& clip : {_progressMc, _circularMc}) {
        if (!clip) continue;
        // The bar and the hint are display only; with the mouse off for them and their children,
        // they take no clicks themselves.
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    // Filled in name order, so index 0 is "plate_1" and index 3 is "plate_4".
    _platArr.clear();
    for (int i = 1; i <= PLATE_COUNT; ++i)
        _platArr.push_back(_uiMc->childByNameAs<rt::Clip>("plate_" + std::to_string(i)));
    // The icon manager comes first because the cooking manager is built with it.
    _iconManager = rt::make<IconManager>(_uiMc->childByNameAs<rt::Container>("iconContainer"), _platArr);
    _cookingManager = rt::make<CookingManager>(_sceneContainer, _iconManager, _progressMc, _circularMc);
}

void UICooking::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr = {_helpBtnName, _pauseBtnName};
    getAllNormalBtn(_uiMc);
    // The sound button is not in the named list, so removeBtn has to take it down separately.
    _soundBtn = rt::make<GameSoundButton>(_uiMc->childByNameAs<rt::Clip>(_soundBtnName));
}

void UICooking::removeBtn() {
    AbstractScreen::removeBtn();
    if (_soundBtn) _soundBtn->destroy();
    _soundBtn.reset();
}

void UICooking::initEvent() {
    _uiMc->addEventListener(rt::events::CLICK, this, &UICooking::onClickHandler);
    _cookingManager->addEventListener(EventCooking::FINISH_COOKING, this, &UICooking::onFinishCookingHandler);
}

// Mirrors initEvent and has to run while _uiMc and _cookingManager are still held; destroy
// therefore calls it first.
void UICooking::removeEvent() {
    if (_uiMc) _uiMc->removeEventListener(rt::events::CLICK, this, &UICooking::onClickHandler);
    if (_cookingManager)
        _cookingManager->removeEventListener(EventCooking::FINISH_COOKING, this, &UICooking::onFinishCookingHandler);
}

void UICooking::onClickHandler(rt::MouseEvent& event) {
    auto* target = event.targetAs<rt::DisplayObject>();
    if (!target) return;
    if (target->name() == _helpBtnName) openHelpWin();
    else if (target->name() == _pauseBtnName) openPauseWin();
}

void UICooking::onFinishCookingHandler(EventCooking&) {
    // One recipe ends once: a further "finish cooking" starts no second delay.
    if (_timeId != 0) return;
    GoogleManager::instance().sendResultScreen();
    // The id stays non-zero for the 1500 ms of the wait. That blocks a second start and lets
    // destroy cancel the call.
    _timeId = rt::delay(this, COMPLETE_DELAY_MS, [this] { onTimeOutHandler(); });
}

void UICooking::onTimeOutHandler() {
    // Cleared before the screen change: the delay has run out, so a destroy set off by
    // changeScreen finds nothing to cancel.
    _timeId = 0;
    if (isDestroyed()) return;
    changeScreen(EventUI::COOKING_COMPLETE);
}

void UICooking::pauseGame() {
    if (_cookingManager) _cookingManager->pauseGame();
}

void UICooking::continueGame() {
    if (_cookingManager) _cookingManager->continueGame();
}

// The manager exists only between initCooking and destroy, so a tick outside that span does
// nothing. Pausing and continuing follow the same rule.
void UICooking::updateGame() {
    if (_cookingManager) _cookingManager->updateGame();
}

void UICooking::destroy() {
    if (isDestroyed()) return;
    removeEvent();
    // Without this the delayed call could still come for a screen already taken down;
    // onTimeOutHandler tests isDestroyed as a second guard.
    if (_timeId != 0) rt::cancelDelay(_timeId);
    _timeId = 0;
    // The strip first: its destroy stops every running tween, the scene slide
    // and the items' animations among them.
    if (_iconManager) _iconManager->destroy();
    _iconManager.reset();
    _platArr.clear();
    if (_cookingManager) _cookingManager->destroy();
    _cookingManager.reset();
    // The buttons go while the art they were taken from is still whole; the art itself is
    // destroyed further down.
    removeBtn();
    closePopWin();
    if (_uiMc && _root) _root->removeChild(_uiMc);
    if (_uiMc) _uiMc->destroy();
    _uiMc.reset();
    _sceneContainer.reset();
    _progressMc.reset();
    _circularMc.reset();
    // The root is let go after the art has been taken off it.
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel

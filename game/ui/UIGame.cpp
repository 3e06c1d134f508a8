/*
 * Runs a hold-and-release game: a mouse press on the bar's hit area starts a quiz in both the bars
 * (GameManager) and the figures (GameLogicManager), and a release anywhere on the stage finishes
 * it in both. The two halves are linked here, through events that this screen passes from the bar
 * to the figures and back. Win, catch and time over are the three endings, and _isFinish lets only
 * the first one through. Win and catch wait for a delay before the next screen, while time over
 * changes at once.
 */
#include "game/ui/UIGame.h"

#include <utility>

#include "game/MyGamesettings.h"
#include "game/Root.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/devutils/Attach.h"
#include "game/events/EventCookAction.h"
#include "game/events/EventGame.h"
#include "game/events/EventPopWin.h"
#include "game/events/EventUI.h"
#include "game/logic/game/Cook.h"
#include "game/logic/game/GameLogicManager.h"
#include "game/logic/game/Rascal.h"
#include "game/manager/AwardManager.h"
#include "game/manager/GoogleManager.h"
#include "game/ui/components/EnergyShadow.h"
#include "game/ui/components/GameDataManager.h"
#include "game/ui/components/GameManager.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/LoadBar.h"
#include "game/ui/components/PauseWin.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"

namespace mirel {

namespace {

constexpr int SPACE_KEY = 32;
constexpr int CATCH_AWARD_COUNT = 10;

[[nodiscard]] bool onAngelSide() { return MyGamesettings::GameMode == GlobalData::ANGEL_MODE; }

}  // namespace

UIGame::UIGame(std::shared_ptr<rt::Container> r) : AbstractScreen(std::move(r)) {}

void UIGame::init() {
    AbstractScreen::init();
    initDisplay();
    initBtn();
    initGame();
    // Last of the four steps, because it hooks onto the stage, the hit area and the logic manager
    // that the earlier ones set up.
    initEvent();
    PlaySounds::instance()->playMusic(PlaySounds::MUSIC_MAKE_TROUBLE);
    _firstGameDelayId = rt::delay(this, FIRST_GAME_DELAY_MS, [this] { onFirstGameHandler(); });
}

void UIGame::initDisplay() {
    _isFinish = false;
    _uiMc = Attach::getMovieClip(ART_NAME);
    _root->addChild(_uiMc);
    _smokeMc = _uiMc->childByNameAs<rt::Clip>("smokeMc");
    _foodMc = _uiMc->childByNameAs<rt::Clip>("foodMc");
    if (_foodMc) _foodMc->stopAt(MyGamesettings::CookingType);
    // The frames run the other way round from the cooking screens: here the angel side is frame 2
    // and the other side frame 1.
    _uiMc->stopAt(onAngelSide() ? 2 : 1);
    if (rt::Stage* stage = _uiMc->stage()) {
        stage->setFocus(nullptr);
        // Held weakly, so the screen does not keep the stage alive; each use locks it first and
        // skips the work if it is gone.
        _stage = stage->self<rt::DisplayObject>();
    }
}

void UIGame::initBtn() {
    AbstractScreen::initBtn();
    _normalBtnNameArr = {_pauseBtnName, _helpBtnName};
    getAllNormalBtn(_uiMc);
}

void UIGame::initGame() {
    const bool angel = onAngelSide();
    _loadBar = rt::make<LoadBar>(_uiMc->childByNameAs<rt::Clip>(angel ? "angelBarMc" : "devilBarMc"));
    _loadBar->addEventListener(EventGame::ENTER_PROCESS_SUPER, this, &UIGame::onEnterSuperHandler);
    _loadBar->addEventListener(EventGame::EXIT_PROCESS_SUPER, this, &UIGame::onExitSuperHandler);
    _loadBar->addEventListener(EventGame::GAME_WIN, this, &UIGame::onGameWinHandler);
    _loadBar->addEventListener(EventGame::TIME_OVER, this, &UIGame::onTimeOverHandler);
    _loadBar->addEventListener(EventCookAction::STOP_fAST_CUE, this, &UIGame::onStopFastCueHandler);
    // The hit area lies inside the bar's clip, so it can be looked up only once the bar of the
    // chosen side is built.
    _hitMc = _loadBar->mc()->childByNameAs<rt::Clip>("hitMc");
    // The shadow belongs to the opposite side: an angel player gets "angelBarMc" with
    // "shadowDemonMc".
    _energyShadow = rt::make<EnergyShadow>(_uiMc->childByNameAs<rt::Clip>(angel ? "shadowDemonMc" : "shadowAngelMc"));
    _cook = rt::make<Cook>(_uiMc->childByNameAs<rt::Clip>("cookMc"));
    _rascal = rt::make<Rascal>(_uiMc->childByNameAs<rt::Clip>("rascalMc"));
    // Both managers are handed the parts made above, so they are built last.
    _gameManager = rt::make<GameManager>(_uiMc, _loadBar, _energyShadow);
    _gameLogicManager = rt::make<GameLogicManager>(_rascal, _cook, _smokeMc);
}

void UIGame::initEvent() {
    _uiMc->addEventListener(rt::events::CLICK, this, &UIGame::onClickHandler);
    if (_hitMc) _hitMc->addEventListener(rt::events::MOUSE_DOWN, this, &UIGame::onHitDownHandler);
    // Remembered from this moment, so removeEvent takes off exactly what was added, even if the
    // setting changes during the game.
    _isCheat = Root::isCheat();
    if (auto stage = _stage.lock()) {
        // On the stage and not on the hit area, so letting go after sliding off the bar still
        // finishes the quiz.
        stage->addEventListener(rt::events::MOUSE_UP, this, &UIGame::onStageUpHandler);
        if (_isCheat) stage->addEventListener(rt::events::KEY_DOWN, this, &UIGame::onKeyDownHandler);
    }
    _gameLogicManager->addEventListener(EventGame::CATCH, this, &UIGame::onCatchHandler);
    _gameLogicManager->addEventListener(EventCookAction::NEXT_ACTION, this, &UIGame::onNextActionHandler);
}

void UIGame::removeEvent() {
    if (_uiMc) _uiMc->removeEventListener(rt::events::CLICK, this, &UIGame::onClickHandler);
    if (_hitMc) _hitMc->removeEventListener(rt::events::MOUSE_DOWN, this, &UIGame::onHitDownHandler);
    if (auto stage = _stage.lock()) {
        stage->removeEventListener(rt::events::MOUSE_UP, this, &UIGame::onStageUpHandler);
        if (_isCheat) stage->removeEventListener(rt::events::KEY_DOWN, this, &UIGame::onKeyDownHandler);
    }
    if (_gameLogicManager) {
        _gameLogicManager->removeEventListener(EventGame::CATCH, this, &UIGame::onCatchHandler);
        _gameLogicManager->removeEventListener(EventCookAction::NEXT_ACTION, this, &UIGame::onNextActionHandler);
    }
}

// --- Input ---

void UIGame::onClickHandler(rt::MouseEvent& event) {
    const auto* target = event.targetAs<rt::DisplayObject>();
    if (!target) return;
    if (target->name() == _pauseBtnName) openPauseWin();
    else if (target->name() == _helpBtnName) openHelpWin();
}

void UIGame::onHitDownHandler(rt::MouseEvent&) {
    if (_isFinish) return;
    // The figures go first because a catch can come out of this very call, through onCatchHandler.
    _gameLogicManager->startQuiz();
    // A catch right here has ended the game, and GameManager's own flag now
    // keeps the bars still.
    if (isDestroyed()) return;
    _gameManager->startQuiz();
}

// Hears any release on the stage, so both finishQuiz calls also come when the press was elsewhere,
// for example on a button.
void UIGame::onStageUpHandler(rt::MouseEvent&) {
    if (_isFinish) return;
    _gameLogicManager->finishQuiz();
    _gameManager->finishQuiz();
}

// Ends the game as a win at once; hooked up only when the cheat setting was on at the start.
void UIGame::onKeyDownHandler(rt::KeyboardEvent& event) {
    if (event.keyCode == SPACE_KEY && !_isFinish) gameWin();
}

// --- What the bars and the cook tell ---

void UIGame::onEnterSuperHandler(EventGame&) { _gameLogicManager->isProcessSuper(true); }

void UIGame::onExitSuperHandler(EventGame&) { _gameLogicManager->isProcessSuper(false); }

// The bar has ended the fast cue, so the cook moves on with false and without asking the bar
// again.
void UIGame::onStopFastCueHandler(EventCookAction&) { _gameLogicManager->cookNextAction(false); }

// The cook's side asks what comes next, and the bar decides whether it is to be the fast cue.
void UIGame::onNextActionHandler(EventCookAction&) { _gameLogicManager->cookNextAction(_loadBar->checkstartFastCue()); }

void UIGame::onGameWinHandler(EventGame&) {
    if (!_isFinish) gameWin();
}

void UIGame::onCatchHandler(EventGame&) {
    if (!_isFinish) gameCatch();
}

void UIGame::onTimeOverHandler(EventGame&) {
    if (!_isFinish) timeOver();
}

void UIGame::onFirstGameHandler() {
    _firstGameDelayId = 0;
    if (isDestroyed() || !Data::userProfile || !Data::userProfile->isFirstQuiz) return;
    // openHelpWin also pauses the game, which has already been running for the length of the first
    // delay.
    openHelpWin(true);
    // Saved straight away, so the window does not open by itself again for this profile.
    Data::userProfile->isFirstQuiz = false;
    Data::saveUserProfile();
}

// --- Endings ---

void UIGame::beginEnding(const char* endSound) {
    // Silence comes before the end sound; the other way round, stopAllSound would cut it off.
    PlaySounds::instance()->stopAllSound();
    if (endSound) PlaySounds::instance()->playSound(endSound);
    PlaySounds::instance()->pauseMusic();
    // Set before stopProcess, so an event raised while the bars stop finds the game already
    // finished and starts no second ending.
    _isFinish = true;
    _gameManager->stopProcess();
}

void UIGame::gameWin() {
    beginEnding(PlaySounds::SOUND_FINISH_QUIZ);
    _gameLogicManager->gameWin();
    // The bar's game time is what the rating is worked out from, so it is read while the bar still
    // exists.
    GameDataManager::Instance().gameRating(_loadBar->gameTime());
    GameDataManager::Instance().sendAward();
    GoogleManager::instance().sendFinishConcentration();
    startEndDelay(EventUI::GAME_COMPLETE, false);
}

void UIGame::gameCatch() {
    beginEnding(PlaySounds::SOUND_CATCH);
    if (Data::userProfile) {
        ++Data::userProfile->caughtTime;
        Data::saveUserProfile();
        // The count is raised first: the tenth catch makes it 10 and calls sendAward_3, and so
        // does each later one.
        if (Data::userProfile->caughtTime >= CATCH_AWARD_COUNT) AwardManager::instance().sendAward_3();
    }
    // The true travels in the event and marks this game over as a catch.
    startEndDelay(EventUI::GAME_OVER, true);
}

// Has no end sound and no delay, unlike the other two endings.
void UIGame::timeOver() {
    beginEnding(nullptr);
    _gameLogicManager->gameWin();
    // The screen manager replaces this screen inside the dispatch.
    changeScreen(EventUI::GAME_OVER);
}

void UIGame::startEndDelay(const std::string& type, bool isBeCatch) {
    // The type is captured by value, because the caller's string may be gone when the delay ends.
    _endDelayId = rt::delay(this, END_DELAY_MS, [this, type, isBeCatch] {
        // Cleared first, so the destroy that runs inside the dispatch does not try to cancel the
        // delay being served.
        _endDelayId = 0;
        if (isDestroyed()) return;
        const auto root = _root;  // held: this screen is destroyed inside the dispatch
        EventUI event(type, isBeCatch);
        root->dispatchEvent(event);
    });
}

// --- Pause ---

void UIGame::pauseGame() {
    if (_gameManager) _gameManager->pauseGame();
    if (_gameLogicManager) _gameLogicManager->pauseGame();
}

void UIGame::continueGame() {
    if (_gameManager) _gameManager->continueGame();
    if (_gameLogicManager) _gameLogicManager->continueGame();
}

void UIGame::updateGame() {
    // "time over" destroys this screen inside the bars' step; nothing after it runs.
    const auto keep = self();
    // The local pointer keeps the manager alive through its own step: a time over in there runs
    // destroy, which resets _gameManager.
    if (auto manager = _gameManager) manager->updateGame();
    if (isDestroyed()) return;
    if (auto logic = _gameLogicManager) logic->updateGame();
}

// --- The window ---

void UIGame::openHelpWin(bool isFirstQuiz) {
    // A window already open is closed first, so there is one at a time; the game is then paused
    // until an answer continues it.
    closePopWin();
    pauseGame();
    openPopWin(rt::make<HowToPlayWin>(_root, isFirstQuiz), {continueOn(EventPopWin::PRESS_OK)});
}

void UIGame::openPauseWin() {
    closePopWin();
    pauseGame();
    openPopWin(rt::make<PauseWin>(_root),
               {continueOn(EventPopWin::PRESS_OK), continueAndChangeScreen(EventUI::LEVEL_MAP),
                continueAndChangeScreen(EventUI::MAINMENU)});
}

// Pairs an event type of the window with its reaction: the game goes on and the window closes.
AbstractScreen::PopWinAnswer UIGame::continueOn(const std::string& type) {
    return {type, [this](rt::Event&) {
                continueGame();
                closePopWin();
            }};
}

// One string does two jobs: it is the event the window sends and the screen then asked for.
// LEVEL_MAP from the window thus becomes changeScreen(LEVEL_MAP).
AbstractScreen::PopWinAnswer UIGame::continueAndChangeScreen(const std::string& type) {
    return {type, [this, type](rt::Event&) {
                continueGame();
                closePopWin();
                changeScreen(type);
            }};
}

// --- Teardown ---

void UIGame::destroy() {
    if (isDestroyed()) return;
    // An id of 0 means no delay is waiting. Both delays call back into this screen, so they are
    // stopped before anything is taken apart.
    if (_firstGameDelayId != 0) rt::cancelDelay(_firstGameDelayId);
    if (_endDelayId != 0) rt::cancelDelay(_endDelayId);
    _firstGameDelayId = 0;
    _endDelayId = 0;
    closePopWin();
    // Needs the hit area, the logic manager and the art, so it runs before any of them is
    // released.
    removeEvent();
    removeBtn();
    // The managers go before the cook, the rascal, the bar and the shadow they were built with.
    if (_gameManager) _gameManager->destroy();
    if (_gameLogicManager) _gameLogicManager->destroy();
    if (_cook) _cook->destroy();
    if (_rascal) _rascal->destroy();
    if (_loadBar) {
        // Takes off the five listeners added in initGame before the bar is destroyed; a listener
        // added there needs its line here too.
        _loadBar->removeEventListener(EventGame::ENTER_PROCESS_SUPER, this, &UIGame::onEnterSuperHandler);
        _loadBar->removeEventListener(EventGame::EXIT_PROCESS_SUPER, this, &UIGame::onExitSuperHandler);
        _loadBar->removeEventListener(EventGame::GAME_WIN, this, &UIGame::onGameWinHandler);
        _loadBar->removeEventListener(EventGame::TIME_OVER, this, &UIGame::onTimeOverHandler);
        _loadBar->removeEventListener(EventCookAction::STOP_fAST_CUE, this, &UIGame::onStopFastCueHandler);
        _loadBar->destroy();
    }
    if (_energyShadow) _energyShadow->destroy();
    _gameManager.reset();
    _gameLogicManager.reset();
    _cook.reset();
    _rascal.reset();
    _loadBar.reset();
    _energyShadow.reset();
    _hitMc.reset();
    if (_uiMc) {
        // The art leaves the root before it is destroyed, which is why _root is let go only
        // afterwards.
        if (_root) _root->removeChild(_uiMc);
        _uiMc->destroy();
        _uiMc.reset();
    }
    _smokeMc.reset();
    _foodMc.reset();
    _root.reset();
    screenDestroyed();
}

}  // namespace mirel

/*
 * Creates the cook's behaviour and the two controllers and links them to the smoke clip and to
 * outside listeners. Starting and finishing a quiz change the catch flag, the rascal's action and
 * the smoke together, so the three stay in step. Events from the cook's controller are sent on
 * from this object, a catch only after the smoke is hidden and the rascal told.
 */
#include "game/logic/game/GameLogicManager.h"

#include "game/events/EventCookAction.h"
#include "game/events/EventGame.h"
#include "game/logic/game/Cook.h"
#include "game/logic/game/CookAIAction.h"
#include "game/logic/game/CookController.h"
#include "game/logic/game/Rascal.h"
#include "game/logic/game/RascalController.h"

namespace mirel {

GameLogicManager::GameLogicManager(std::shared_ptr<Rascal> rascal, std::shared_ptr<Cook> cook,
                                   std::shared_ptr<rt::Clip> smokeMc)
    : _rascal(std::move(rascal)), _cook(std::move(cook)), _smokeMc(std::move(smokeMc)) {}

void GameLogicManager::init() {
    rt::EventDispatcher::init();
    _cookAI = rt::make<CookAIAction>();
    _cookController = rt::make<CookController>(_cook, _cookAI);
    _rascal->normal();
    _rascalController = rt::make<RascalController>(_rascal);
    showSmoke(false);
    // Building the controller has already started the cook cooking, before this listener exists;
    // no catch is lost, because the catch flag is still false then.
    _cookController->addEventListener(EventGame::CATCH, this, &GameLogicManager::onCatchHandler);
    _cookController->addEventListener(EventCookAction::NEXT_ACTION, this, &GameLogicManager::onNextActionHandler);
}

void GameLogicManager::showSmoke(bool visible) {
    if (_smokeMc) _smokeMc->setVisible(visible);
}

void GameLogicManager::startQuiz() {
    // The flag goes first because cought() does nothing without it. The check goes last because a
    // catch hides the smoke, which a later showSmoke(true) would bring back.
    _cookController->isCatch(true);
    _rascal->quiz();
    showSmoke(true);
    checkCatch();
}

void GameLogicManager::checkCatch() {
    const std::string& action = _cook->currAction();
    // During a distraction the start of the mischief goes unseen; a turn-back is left to the
    // controller's catch window.
    if (action == Cook::COOKING || action == Cook::FAST_CUE || action == Cook::THINKING) _cookController->cought();
}

void GameLogicManager::finishQuiz() {
    _cookController->isCatch(false);
    _rascal->normal();
    showSmoke(false);
}

void GameLogicManager::onCatchHandler(EventGame& event) {
    const auto keep = self();
    showSmoke(false);
    _rascalController->beCatch();
    dispatchEvent(event);
}

void GameLogicManager::onNextActionHandler(EventCookAction& event) {
    const auto keep = self();
    dispatchEvent(event);
}

void GameLogicManager::cookNextAction(bool isFastCue) { _cookController->nextAction(isFastCue); }

void GameLogicManager::gameWin() {
    _cookController->gameWin();
    _rascalController->gameWin();
    showSmoke(false);
}

void GameLogicManager::isProcessSuper(bool value) { _cookAI->isProcessSuper(value); }

void GameLogicManager::updateGame() {
    const auto keep = self();
    // The local copy keeps the controller alive through its own update, even if a listener
    // destroys this manager and resets the member.
    if (auto cook = _cookController) cook->updateGame();
    if (isDestroyed()) return;
    if (auto rascal = _rascalController) rascal->updateGame();
}

void GameLogicManager::pauseGame() {
    _cookController->pauseGame();
    _rascalController->pauseGame();
}

void GameLogicManager::continueGame() {
    _cookController->continueGame();
    _rascalController->continueGame();
}

void GameLogicManager::destroy() {
    if (isDestroyed()) return;
    // The controller goes before the behaviour, since its destroy() still removes its listeners
    // from it. The cook, the rascal and the smoke were handed in from outside and are only let go.
    if (_cookController) {
        _cookController->removeEventListener(EventGame::CATCH, this, &GameLogicManager::onCatchHandler);
        _cookController->removeEventListener(EventCookAction::NEXT_ACTION, this,
                                             &GameLogicManager::onNextActionHandler);
        _cookController->destroy();
    }
    if (_cookAI) _cookAI->destroy();
    if (_rascalController) _rascalController->destroy();
    _cookController.reset();
    _cookAI.reset();
    _rascalController.reset();
    _cook.reset();
    _rascal.reset();
    _smokeMc.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel

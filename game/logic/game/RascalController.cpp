/*
 * Hears the end of each rascal animation and lets the rascal's current action decide between
 * another loop and a stop, while ticks, pause and resume pass straight through to the rascal.
 */
#include "game/logic/game/RascalController.h"

#include "game/events/EventCharacter.h"
#include "game/logic/game/Rascal.h"

namespace mirel {

void RascalController::init() {
    rt::EventDispatcher::init();
    _rascal->addEventListener(EventCharacter::FINISH_ACTION, this, &RascalController::onFinishActionHandler);
}

void RascalController::onFinishActionHandler(EventCharacter&) {
    const std::string& action = _rascal->currAction();
    // Looping through nextAction() means that each round of mischief draws cream or sugar anew.
    if (action == Rascal::NORMAL || action == Rascal::QUIZ) _rascal->nextAction();
    else _rascal->stopAction();
}

void RascalController::updateGame() {
    if (_rascal) _rascal->updateGame();
}

void RascalController::pauseGame() {
    if (_rascal) _rascal->pauseGame();
}

void RascalController::continueGame() {
    if (_rascal) _rascal->continueGame();
}

// Must come before destroy(), which drops the rascal.
void RascalController::gameWin() { _rascal->win(); }

void RascalController::beCatch() { _rascal->beCatched(); }

void RascalController::destroy() {
    if (isDestroyed()) return;
    // The listener goes while the rascal is still held.
    if (_rascal)
        _rascal->removeEventListener(EventCharacter::FINISH_ACTION, this, &RascalController::onFinishActionHandler);
    _rascal.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel

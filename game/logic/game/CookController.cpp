/*
 * Joins the behaviour to the cook's clip: behaviour events choose an animation, and the end of an
 * animation replays it, holds it or, after a turn-back, sends a next-action event. A turn-back
 * does not move the behaviour on by itself; that takes a call to nextAction(false). The catch
 * flag, the catch window and the behaviour's finish flag decide together whether a tick catches
 * the rascal, and cought carries the catch out.
 */
#include "game/logic/game/CookController.h"

#include "game/Root.h"
#include "game/events/EventCharacter.h"
#include "game/events/EventCookAction.h"
#include "game/events/EventGame.h"
#include "game/logic/game/Cook.h"
#include "game/logic/game/CookAIAction.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"

namespace mirel {

int CookController::catchGrace() { return 1 * Root::GAME_FRAMERATE; }

CookController::CookController(std::shared_ptr<Cook> cook, std::shared_ptr<CookAIAction> ai)
    : _cook(std::move(cook)), _ai(std::move(ai)) {}

void CookController::init() {
    rt::EventDispatcher::init();
    _isNoCatch = Root::isNoCatch();
    _ai->addEventListener(EventCookAction::START_COOKING, this, &CookController::onStartCookingHandler);
    _ai->addEventListener(EventCookAction::START_THINK, this, &CookController::onStartThinkHandler);
    _ai->addEventListener(EventCookAction::START_THINK_ACTION, this, &CookController::onStartThinkActionHandler);
    _ai->addEventListener(EventCookAction::START_BACK, this, &CookController::onStartBackHandler);
    _cook->addEventListener(EventCharacter::FINISH_ACTION, this, &CookController::onCookFinishHandler);
    // Comes after the listeners are added, since it sends its first event at once and the cook
    // would otherwise get no opening animation.
    _ai->startCooking();
}

void CookController::onStartCookingHandler(EventCookAction&) {
    _cook->cooking();
    // Tested after cooking(), so that on a catch the "cought" animation replaces the cooking one.
    cought();
}

void CookController::onStartThinkHandler(EventCookAction&) { _cook->think(_ai->thinkAction()); }

void CookController::onStartThinkActionHandler(EventCookAction&) {
    switch (_ai->thinkAction()) {
        case 1: _cook->makePhone(); break;
        case 2: _cook->readMagazines(); break;
        case 3: _cook->drinkCoffee(); break;
        default: throw rt::Error("wrong cookaction" + std::to_string(_ai->thinkAction()));
    }
}

void CookController::onStartBackHandler(EventCookAction& event) {
    const int item = _ai->thinkAction();
    if (event.isTrueBack()) {
        if (item == 1) _cook->makePhoneBackTrue();
        else if (item == 2) _cook->readMagazinesBackTrue();
        else _cook->drinkCoffeeBackTrue();
    } else {
        if (item == 1) _cook->makePhoneBackHalf();
        else if (item == 2) _cook->readMagazinesBackHalf();
        else _cook->drinkCoffeeBackHalf();
    }
    // The count starts afresh for each turn-back; a value left from an earlier one would open the
    // window too soon.
    _backCount = 0;
    _isBackCounting = true;
}

void CookController::onCookFinishHandler(EventCharacter&) {
    const std::string& action = _cook->currAction();
    if (action == Cook::BACK || action == Cook::HALF_BACK) {
        // Closed during the cook's own update, before updateGame tests the window, so the tick
        // that ends the turn-back catches nobody.
        _isCatchWindow = false;
        _isBackCounting = false;
        rt::log("cook: turn-back over");
        EventCookAction event(EventCookAction::NEXT_ACTION);
        dispatchEvent(event);
    } else if (action == Cook::FINISH) {
        _cook->stop();
    } else {
        // The behaviour, not the clip, ends these actions, so a short animation repeats until the
        // next state arrives.
        _cook->nextAction();
    }
}

void CookController::updateGame() {
    // Listeners called during the updates may destroy this controller; the reference keeps the
    // object alive for the isDestroyed tests.
    const auto keep = self();
    if (_ai) _ai->updateGame();
    if (isDestroyed()) return;
    if (_cook) _cook->updateGame();
    if (isDestroyed()) return;
    if (_isBackCounting) {
        ++_backCount;
        if (_backCount > catchGrace() && !_isCatchWindow) {
            _isCatchWindow = true;
            rt::log("cook: looking");
        }
    }
    // The finish flag lets the catch go out once although the window stays open: cought sets it,
    // and the next tick skips the test.
    if (_ai && !_ai->isFinishGame() && _isCatchWindow) {
        _isBackCounting = false;
        cought();
    }
}

void CookController::pauseGame() {
    if (_ai) _ai->pauseGame();
    if (_cook) _cook->pauseGame();
}

void CookController::continueGame() {
    if (_ai) _ai->continueGame();
    if (_cook) _cook->continueGame();
}

void CookController::nextAction(bool isFastCue) {
    if (!isFastCue) {
        _ai->finishCurrAction();
        return;
    }
    _ai->fastCue();
    _cook->surprise();
}

void CookController::cought() {
    if (!_isCatch || _isNoCatch) return;
    _cook->cought();
    _ai->isFinishGame(true);
    EventGame event(EventGame::CATCH);
    dispatchEvent(event);
}

void CookController::gameWin() {
    _ai->isFinishGame(true);
    _cook->gameFinish();
}

void CookController::destroy() {
    if (isDestroyed()) return;
    if (_ai) {
        _ai->removeEventListener(EventCookAction::START_COOKING, this, &CookController::onStartCookingHandler);
        _ai->removeEventListener(EventCookAction::START_THINK, this, &CookController::onStartThinkHandler);
        _ai->removeEventListener(EventCookAction::START_THINK_ACTION, this, &CookController::onStartThinkActionHandler);
        _ai->removeEventListener(EventCookAction::START_BACK, this, &CookController::onStartBackHandler);
    }
    if (_cook) _cook->removeEventListener(EventCharacter::FINISH_ACTION, this, &CookController::onCookFinishHandler);
    _cook.reset();
    _ai.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel

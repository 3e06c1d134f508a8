/*
 * Steps a random state machine by counting ticks and announces new states as events. The timed
 * states set their play time, clear the count and store the state before they send, so a listener
 * that reads back the state or the item finds the new one. Two things lead updateGame to
 * nextAction: the count reaching the play time, or a pending finish request.
 */
#include "game/logic/game/CookAIAction.h"

#include <cmath>

#include "game/Root.h"
#include "game/events/EventCookAction.h"
#include "game/logic/game/RandomDraw.h"
#include "runtime/core/Log.h"

namespace mirel {

namespace {

// Trims the six fixed decimals for the log: 1.500000 becomes 1.5, and 2.000000 becomes "2." and
// then 2. The point stops the trimming before it reaches a whole number's own zeros.
[[nodiscard]] std::string seconds(double time) {
    std::string text = std::to_string(time);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

double CookAIAction::cookingTime(int drawn) {
    if (drawn < 40) return 2;
    if (drawn < 75) return 3;
    if (drawn < 90) return 4;
    return 5;
}

int CookAIAction::thinkItem(int drawn) {
    if (drawn < 30) return 1;
    if (drawn < 80) return 2;
    return 3;
}

// The draw here has 80 values, not 100, so 50 of them give 1 s, 25 give 1.5 s and 5 give 2 s.
double CookAIAction::thinkingTime(int drawn) {
    if (drawn < 50) return 1;
    if (drawn < 75) return 1.5;
    return 2;
}

double CookAIAction::distractionTime(int drawn, bool isProcessSuper) {
    if (isProcessSuper) return drawn < 60 ? 2 : 0;
    if (drawn < 10) return 2;
    if (drawn < 35) return 4;
    if (drawn < 70) return 6;
    if (drawn < 85) return 8;
    return 0;
}

void CookAIAction::startCooking() {
    _playTime = cookingTime(draw::floorOver(100));
    _count = 0;
    _currAction = COOKING;
    rt::log("cook: cooking for " + seconds(_playTime) + " s");
    send(EventCookAction::START_COOKING);
}

void CookAIAction::startThink() {
    _thinkAction = thinkItem(draw::floorOver(100));
    _playTime = thinkingTime(draw::floorOver(80));
    _count = 0;
    _currAction = THINKING;
    send(EventCookAction::START_THINK);
}

void CookAIAction::startThinkAction(double time) {
    _playTime = time;
    _count = 0;
    _currAction = THINKING_ACTION;
    send(EventCookAction::START_THINK_ACTION);
}

void CookAIAction::afterThink() {
    const double time = distractionTime(draw::floorOver(100), _isProcessSuper);
    // Zero means that the thought comes to nothing: a draw of 85 or more, or of 60 or more in the
    // super zone, goes straight back to cooking.
    if (time == 0) {
        rt::log("cook: no distraction");
        startCooking();
        return;
    }
    rt::log("cook: distraction " + std::to_string(_thinkAction) + " for " + seconds(time) + " s");
    startThinkAction(time);
}

void CookAIAction::turnBack() {
    rt::log("cook: turns back");
    // The count and the play time stay: only finishCurrAction() ends a turn-back.
    if (draw::ceilOver100() < 75) {
        _currAction = HALF_BACK;
        rt::log("cook: half back");
        send(EventCookAction::START_BACK, false);
    } else {
        _currAction = BACK;
        rt::log("cook: true back");
        send(EventCookAction::START_BACK, true);
    }
}

void CookAIAction::afterTrueBack() {
    // The same distraction again, and at least a short one.
    const double time = distractionTime(draw::floorOver(100), _isProcessSuper);
    startThinkAction(time == 0 ? 2 : time);
}

void CookAIAction::afterHalfBack() {
    if (draw::ceilOver100() < 55) {
        rt::log("cook: back to cooking");
        startCooking();
    } else {
        rt::log("cook: thinks again");
        startThink();
    }
}

void CookAIAction::nextAction() {
    if (_currAction == COOKING) startThink();
    else if (_currAction == THINKING) afterThink();
    else if (_currAction == THINKING_ACTION) turnBack();
    else if (_currAction == BACK) afterTrueBack();
    else if (_currAction == HALF_BACK) afterHalfBack();
    else if (_currAction == FAST_CUE) startCooking();
}

void CookAIAction::updateGame() {
    if (_isPause) return;
    ++_count;
    const auto playTicks = static_cast<int>(std::lround(_playTime * Root::GAME_FRAMERATE));
    // The count is tested for equality, so a distraction of 2 s that runs out at tick 60 does not
    // fire again at 61 while the turn-back waits for its finish request.
    if (!_isFinishGame && (_count == playTicks || _isFinishAction)) {
        // Cleared before the transition, so a request made by a listener during it lasts until the
        // next tick.
        _isFinishAction = false;
        nextAction();
    }
}

void CookAIAction::send(const std::string& type, bool isTrueBack) {
    EventCookAction event(type, isTrueBack);
    dispatchEvent(event);
}

}  // namespace mirel

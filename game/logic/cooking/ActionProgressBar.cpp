/*
 * Keeps the fill as a frame number and shows it on the clip after each change. The held flag
 * decides the direction: stirring moves raise the fill while it is set, ticks lower it while it is
 * not. Without a clip the total is 1, so the first increaseProgress() already finishes.
 */
#include "game/logic/cooking/ActionProgressBar.h"

#include <algorithm>

#include "game/events/EventProgressBar.h"

namespace mirel {

ActionProgressBar::ActionProgressBar(std::shared_ptr<rt::Clip> progressMc) : _progressMc(std::move(progressMc)) {
    showFrame();
}

void ActionProgressBar::increaseProgress() {
    // With 20 frames the counter runs 1, 7, 13, 19, 25; the last move sends 1.25 and then 1.
    if (_isMuoseDown && _currPro < total()) {
        _currPro += _barSpeed;
        showFrame();
        dispatchEvent(EventProgressBar(EventProgressBar::UPDATE, static_cast<double>(_currPro) / total()));
    }
    if (_currPro >= total()) {
        _isFinishProgress = true;
        dispatchEvent(EventProgressBar(EventProgressBar::UPDATE, 1.0));
    }
}

void ActionProgressBar::reset() {
    _currPro = 1;
    _isMuoseDown = false;
    _isFinishProgress = false;
    showFrame();
}

void ActionProgressBar::show() {
    if (_progressMc) _progressMc->setVisible(true);
}

void ActionProgressBar::hide() {
    if (_progressMc) _progressMc->setVisible(false);
}

void ActionProgressBar::updateGame() {
    if (_isPause) return;
    if (!_isMuoseDown && _currPro > 1) {
        _currPro = std::max(1, _currPro - _reducSpeed);
        showFrame();
    }
}

void ActionProgressBar::destroy() {
    _progressMc.reset();
    rt::EventDispatcher::destroy();
}

void ActionProgressBar::showFrame() {
    // A counter past the last frame shows the last frame.
    if (_progressMc) _progressMc->stopAt(_currPro);
}

}  // namespace mirel

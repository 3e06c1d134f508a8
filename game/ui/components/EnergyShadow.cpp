/*
 * Moves the bar by the held state and turns its two ends into boost events, each sent once per
 * change through a pair of flags.
 */
#include "game/ui/components/EnergyShadow.h"

#include "game/events/EventGame.h"

namespace mirel {

EnergyShadow::EnergyShadow(std::shared_ptr<rt::Clip> barMc) {
    _barMc = std::move(barMc);
    _forwardStep = 2;
    _forwardInterval = 2;
    _backwardStep = 6;
    _backwardInterval = 1;
}

void EnergyShadow::init() {
    AbstractLoadBar::init();
    if (_barMc) _barMc->stopAt(1);
}

void EnergyShadow::updateGame() {
    if (_isPause || _isStop || !_barMc) return;
    // A listener may tear this object down during dispatch; the reference keeps it alive until the
    // tick returns.
    const auto keep = self();
    if (_isMouseDown) {
        forward();
        if (!_isSendBoost && _barMc->currentFrame() == _barMc->totalFrames()) {
            _isSendBoost = true;
            _isSendExit = false;
            EventGame event(EventGame::ENTER_BOOST);
            dispatchEvent(event);
        }
    } else {
        backward();
        // Once an exit has been sent, a press let go before the bar is full sends nothing.
        if (!_isSendExit) {
            _isSendExit = true;
            _isSendBoost = false;
            EventGame event(EventGame::EXIT_BOOST);
            dispatchEvent(event);
        }
    }
}

}  // namespace mirel

#include "game/logic/game/AbstractCharacter.h"

#include "game/events/EventCharacter.h"

namespace mirel {

void AbstractCharacter::playAnimation(const std::string& startLabel, std::optional<std::string> endLabel) {
    _startLabel = startLabel;
    _endLabel = endLabel ? *endLabel : startLabel + " end";
    _isStart = true;
    if (_mc) _mc->playFrom(startLabel);
}

void AbstractCharacter::updateGame() {
    // Tested while paused too: a clip frozen by the pause stands inside its
    // stretch, and one started during the pause (whose end frame's own stop
    // may already have halted it) must still end there.
    if (!_mc || !_isStart) return;
    if (_mc->currentLabel() != _endLabel) return;
    _isStart = false;
    _mc->stop();
    EventCharacter event(EventCharacter::FINISH_ACTION);
    dispatchEvent(event);
}

void AbstractCharacter::destroy() {
    if (isDestroyed()) return;
    _mc.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel

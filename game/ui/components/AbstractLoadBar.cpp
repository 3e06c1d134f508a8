/*
 * Paces a clip's frame with two separate tick counters, one for each direction.
 */
#include "game/ui/components/AbstractLoadBar.h"

#include <algorithm>

namespace mirel {

bool AbstractLoadBar::forward() {
    ++_forwardCount;
    // The tick has already been counted, even without a clip.
    if (!_barMc || _forwardCount % _forwardInterval != 0) return false;
    // From frame 98 of 100, a step of 5 gives 103, which is cut to 100.
    _barMc->stopAt(std::min(_barMc->currentFrame() + _forwardStep, _barMc->totalFrames()));
    return true;
}

bool AbstractLoadBar::backward() {
    ++_backwardCount;
    if (!_barMc || _backwardCount % _backwardInterval != 0) return false;
    _barMc->stopAt(std::max(_barMc->currentFrame() - _backwardStep, 1));
    return true;
}

void AbstractLoadBar::destroy() {
    if (isDestroyed()) return;
    _barMc.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel

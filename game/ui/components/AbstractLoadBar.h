#pragma once
// The frame-stepping base of the naughty game's two bars: the fill is a
// clip's frame, 1 empty to the last frame full. Held ticks and released ticks
// are each counted over the whole game, never reset; a step comes on every
// tick whose count is a multiple of its interval. Never built directly.
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace mirel {

class AbstractLoadBar : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    void isMouseDown(bool value) { _isMouseDown = value; }
    [[nodiscard]] bool isMouseDown() const { return _isMouseDown; }
    void pauseGame() override { _isPause = true; }
    void continueGame() override { _isPause = false; }
    // Stops the bar for good.
    void stopProcess() { _isStop = true; }
    void destroy() override;

    [[nodiscard]] bool isPause() const { return _isPause; }
    [[nodiscard]] bool isStop() const { return _isStop; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& barMc() const { return _barMc; }
    // The fill clip's frame, 0 once the bar has let go of it.
    [[nodiscard]] int frame() const { return _barMc ? _barMc->currentFrame() : 0; }
    [[nodiscard]] int forwardCount() const { return _forwardCount; }
    [[nodiscard]] int backwardCount() const { return _backwardCount; }

protected:
    AbstractLoadBar() = default;
    // The held count rises; on a multiple of the interval the fill moves up
    // by the step, to the last frame at most. Whether it stepped.
    bool forward();
    // The released count rises; on a multiple of the interval the fill moves
    // down by the step, to frame 1 at least. Whether it stepped.
    bool backward();

    std::shared_ptr<rt::Clip> _barMc;  // the fill clip
    int _forwardCount = 0;
    int _forwardInterval = 1;
    int _forwardStep = 1;
    int _backwardCount = 0;
    int _backwardInterval = 1;
    int _backwardStep = 1;
    bool _isMouseDown = false;
    bool _isPause = false;
    bool _isStop = false;
};

}  // namespace mirel

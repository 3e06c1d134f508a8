#pragma once
// The book flip: a page-turn animation clip stepped one frame a tick by the
// screen that owns it (the level map on a side switch, the cook book on a page
// turn). Idle, the clip stands hidden at frame 1.
//
// play() shows the clip at frame 1 (forward) or its last frame (backward);
// each updateGame() then steps one frame, and once the far end is reached the
// flip ends: the clip goes back to frame 1, hidden, and "finish book effect"
// (EventLevelUp) is dispatched on the flip. Forward, a clip of N frames shows
// frames 1 to N − 1 and ends on the (N − 1)th tick after play(); its last
// frame is never on screen. A play() during a flip starts it again.
//
// pauseGame() holds a running flip where it stands until continueGame().
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace mirel {

class BookEffect : public rt::EventDispatcher, public IUpdate, public IDestroyable {
public:
    explicit BookEffect(std::shared_ptr<rt::Clip> bookMc);
    void init() override;

    // isSequential: true forward (the level map and the cook book always turn forward).
    void play(bool isSequential);
    void updateGame() override;
    void pauseGame() override { _isPause = true; }
    void continueGame() override { _isPause = false; }
    // Drops the clip; it stays in the art.
    void destroy() override;

    [[nodiscard]] bool isPlay() const { return _isPlay; }
    [[nodiscard]] bool isSequential() const { return _isSequential; }

private:
    void finish();

    std::shared_ptr<rt::Clip> _bookMc;
    bool _isPlay = false;
    bool _isSequential = true;
    bool _isPause = false;
};

}  // namespace mirel

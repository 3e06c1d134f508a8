#pragma once
// The stirring bar on the cooking screen's progress clip: held stirring moves
// fill it, every tick without the button held drains it. Its fill is the clip's
// frame number; each rise is told with EventProgressBar "update".
//
// The current stirring scene sets isMouseDown on every stage press and
// release, calls increaseProgress on every stage move of its stirring phase and
// reads isFinishProgress right after; the cooking manager ticks it.
#include <memory>

#include "game/IDestroyable.h"
#include "game/IUpdate.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace mirel {

class ActionProgressBar : public rt::EventDispatcher, public IDestroyable, public IUpdate {
public:
    // Frames added per held stirring move.
    static constexpr int BAR_SPEED = 6;
    // Frames taken away per tick while the button is up.
    static constexpr int REDUC_SPEED = 8;

    explicit ActionProgressBar(std::shared_ptr<rt::Clip> progressMc);

    [[nodiscard]] bool isMouseDown() const { return _isMuoseDown; }
    void isMouseDown(bool value) { _isMuoseDown = value; }
    // True from the move that reached the total until reset().
    [[nodiscard]] bool isFinishProgress() const { return _isFinishProgress; }

    // One stirring move: while held and below the total, 6 frames more and an
    // "update" with the fraction; then, held or not, once at or past the total,
    // finished and an "update" of exactly 1.
    void increaseProgress();
    // Empty, not held, not finished; the pause flag stays.
    void reset();
    void show();
    void hide();

    // Drains 8 frames, down to frame 1, unless paused or held. Sends nothing.
    void updateGame() override;
    void pauseGame() override { _isPause = true; }
    void continueGame() override { _isPause = false; }

    // Lets go of the progress clip; whoever listens removes its own listeners.
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<rt::Clip>& progressMc() const { return _progressMc; }
    // The fill counter, a frame number from 1; it may pass the last frame by up to 5.
    [[nodiscard]] int currPro() const { return _currPro; }
    [[nodiscard]] bool isPause() const { return _isPause; }

private:
    [[nodiscard]] int total() const { return _progressMc ? _progressMc->totalFrames() : 1; }
    void showFrame();

    std::shared_ptr<rt::Clip> _progressMc;
    int _currPro = 1;  // never below 1
    int _barSpeed = BAR_SPEED;
    int _reducSpeed = REDUC_SPEED;
    bool _isMuoseDown = false;
    bool _isFinishProgress = false;  // cleared only by reset()
    bool _isPause = false;
};

}  // namespace mirel

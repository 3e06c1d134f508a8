/*
 * Turns pointer events into frame changes. Each mouse handler names a frame of the enabled set and
 * show shifts it when the button is disabled, so enable_ decides which set is seen while the
 * handlers stay the same. init adds the listeners, and the button's own removal from the stage
 * takes them off together.
 */
#include "game/utils/ExtButton.h"

#include "runtime/display/DisplayObject.h"

namespace mirel::utils {

void ExtButton::init() {
    rt::Clip::init();
    stop();
    setHandCursor(true);
    // The button answers as one piece, whatever clips its artwork holds.
    setMouseChildren(false);
    enable_ = true;
    addEventListener(rt::events::ROLL_OVER, this, &ExtButton::onRollOverHandler);
    addEventListener(rt::events::ROLL_OUT, this, &ExtButton::onRollOutHandler);
    addEventListener(rt::events::MOUSE_DOWN, this, &ExtButton::onMouseDownHandler);
    addEventListener(rt::events::MOUSE_UP, this, &ExtButton::onMouseUpHandler);
    addEventListener(rt::events::REMOVED_FROM_STAGE, this, &ExtButton::onRemovedHandler);
}

void ExtButton::setEnable(bool on) {
    // Repeating a call is harmless: setEnable(false) on frame 2 goes to 5, and a second one finds
    // 5 outside 1 to 3 and stays.
    const int frame = currentFrame();
    if (on && frame >= 4 && frame <= 6) stopAt(frame - 3);
    if (!on && frame >= 1 && frame <= 3) stopAt(frame + 3);
    enable_ = on;
}

void ExtButton::show(int enabledFrame) { stopAt(enable_ ? enabledFrame : enabledFrame + 3); }

void ExtButton::onRollOverHandler(rt::MouseEvent&) { show(2); }
void ExtButton::onRollOutHandler(rt::MouseEvent&) { show(1); }
void ExtButton::onMouseDownHandler(rt::MouseEvent&) { show(3); }
void ExtButton::onMouseUpHandler(rt::MouseEvent&) { show(2); }

void ExtButton::onRemovedHandler(rt::Event& event) {
    // Only its own removal, not one bubbling from inside (it has no listening children).
    if (event.target() != this) return;
    removeListeners();
}

void ExtButton::removeListeners() {
    removeEventListener(rt::events::ROLL_OVER, this, &ExtButton::onRollOverHandler);
    removeEventListener(rt::events::ROLL_OUT, this, &ExtButton::onRollOutHandler);
    removeEventListener(rt::events::MOUSE_DOWN, this, &ExtButton::onMouseDownHandler);
    removeEventListener(rt::events::MOUSE_UP, this, &ExtButton::onMouseUpHandler);
    removeEventListener(rt::events::REMOVED_FROM_STAGE, this, &ExtButton::onRemovedHandler);
}

}  // namespace mirel::utils

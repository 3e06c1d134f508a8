/*
 * Drives a link clip's frames and click from mouse events. construct sets the resting look,
 * initEvent adds the listeners and delEvent removes the same five, so a listener added to one
 * belongs in the other too. A click ends in open, which the derived piece supplies.
 */
#include "game/display/LinkPiece.h"

#include "game/display/BindingDisplayEvent.h"

namespace mirel {

void LinkPiece::construct() {
    stopAt(1);
    setHandCursor(true);
    setMouseChildren(false);
}

void LinkPiece::initEvent() {
    stopListeningForArrival();
    listenForRemoval();
    addEventListener(rt::events::ROLL_OVER, this, &LinkPiece::onRollOver);
    addEventListener(rt::events::ROLL_OUT, this, &LinkPiece::onRollOut);
    addEventListener(rt::events::MOUSE_DOWN, this, &LinkPiece::onMouseDown);
    addEventListener(rt::events::MOUSE_UP, this, &LinkPiece::onMouseUp);
    addEventListener(rt::events::CLICK, this, &LinkPiece::onClick);
}

// The announcement comes last, so observers hear of the teardown once the mouse listeners are off.
void LinkPiece::delEvent() {
    stopListeningForArrival();
    stopListeningForRemoval();
    removeEventListener(rt::events::ROLL_OVER, this, &LinkPiece::onRollOver);
    removeEventListener(rt::events::ROLL_OUT, this, &LinkPiece::onRollOut);
    removeEventListener(rt::events::MOUSE_DOWN, this, &LinkPiece::onMouseDown);
    removeEventListener(rt::events::MOUSE_UP, this, &LinkPiece::onMouseUp);
    removeEventListener(rt::events::CLICK, this, &LinkPiece::onClick);
    announce(BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT);
}

void LinkPiece::onRollOver(rt::MouseEvent&) { stopAt(2); }
void LinkPiece::onRollOut(rt::MouseEvent&) { stopAt(1); }
void LinkPiece::onMouseDown(rt::MouseEvent&) { stopAt(3); }
// Returns to the over frame, not frame 1; onRollOut brings frame 1 back.
void LinkPiece::onMouseUp(rt::MouseEvent&) { stopAt(2); }
void LinkPiece::onClick(rt::MouseEvent&) { open(); }

}  // namespace mirel

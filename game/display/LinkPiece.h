#pragma once
// What the copyright mark and the portal's link button share: a three-frame
// clip (1 up and out, 2 over and after release, 3 down) with a hand cursor and
// mouse-deaf children, shown on frame 1 when built and on roll-out, opening its
// link on a click while it is on the stage. It keeps its frame when torn down.
#include "game/display/AbstractBindingDisplay.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class LinkPiece : public AbstractBindingDisplay {
public:
    void initEvent() override;
    void delEvent() override;

protected:
    void construct() override;
    // Opens the piece's link.
    virtual void open() = 0;

private:
    void onRollOver(rt::MouseEvent& event);
    void onRollOut(rt::MouseEvent& event);
    void onMouseDown(rt::MouseEvent& event);
    void onMouseUp(rt::MouseEvent& event);
    void onClick(rt::MouseEvent& event);
};

}  // namespace mirel

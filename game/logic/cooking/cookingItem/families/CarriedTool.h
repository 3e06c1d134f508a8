#pragma once
// The carried-tool family: a tool that a click picks up, that follows the
// pointer while it is carried, that hides while it is applied to a target and
// that goes back to its place when the scene is done with it.
//
// CarriedTool<Derived> gives the three family steps; the member says how it
// is carried with a few constants (each member stays its own class):
//
//   class ItemCream final : public CarriedTool<ItemCream> {
//   public:
//       static constexpr const char* PICK_SOUND = PlaySounds::SOUND_PICK_ITEM;  // nullptr: silent
//       static constexpr int HELD_FRAME = 2;          // or HELD_LABEL = "2start"
//       static constexpr bool RAISED = true;          // on top of its siblings while carried
//       static constexpr double OFFSET_X = 20, OFFSET_Y = -20;  // from the pointer
//       static constexpr bool PLACE_BEFORE_DRAG = false;
//       static constexpr const char* USE_SOUND = PlaySounds::SOUND_ADD_SAUCE;  // nullptr: silent
//       ...
//   };
//
// pickTool(): the pick sound, the held frame, shown, the tool and its children
// deaf to the mouse (the pointer reaches the targets under it), the arrow
// hidden, raised where the member says so, and dragged (not centred) with the
// tool at the pointer plus the offset in its container's coordinates. The
// report of the pick is the member's own.
// useTool(): the use sound and hidden; the drag goes on, so a later pick
// continues from the pointer.
// returnTool(): back to its depth if raised, the drag stopped, and reset():
// home, frame 1, disarmed, shown, not a mouse target.
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

template <class Derived>
class CarriedTool : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void pickTool() {
        if constexpr (Derived::PICK_SOUND != nullptr) PlaySounds::instance()->playSound(Derived::PICK_SOUND);
        if constexpr (requires { Derived::HELD_LABEL; }) _item->stopAt(Derived::HELD_LABEL);
        else _item->stopAt(Derived::HELD_FRAME);
        _item->setVisible(true);
        _item->setMouseEnabled(false);
        _item->setMouseChildren(false);
        hideStepArrow();
        if constexpr (Derived::RAISED) setTopLevel();
        if constexpr (Derived::PLACE_BEFORE_DRAG) {
            placeAtPointer();
            _item->startDrag();
        } else {
            _item->startDrag();
            placeAtPointer();
        }
    }

    void useTool() {
        if constexpr (Derived::USE_SOUND != nullptr) PlaySounds::instance()->playSound(Derived::USE_SOUND);
        _item->setVisible(false);
    }

    void returnTool() {
        if constexpr (Derived::RAISED) returnLevel();
        _item->stopDrag();
        reset();
    }

    // The tool at the pointer plus the member's offset, in its container's coordinates.
    void placeAtPointer() {
        const rt::Container* parent = _item->parent();
        if (!parent) return;
        _item->setPosition(parent->mouseX() + Derived::OFFSET_X, parent->mouseY() + Derived::OFFSET_Y);
    }
};

}  // namespace mirel

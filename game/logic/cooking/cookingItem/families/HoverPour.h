#pragma once
// The hover-pour family: a target (a paper cup, a mould, a pudding) over which
// the player brings a carried tool. While the target is armed it passes its
// pointer-over and pointer-out on, as plain mouse events dispatched on the
// item object itself, so its scene can show a pouring preview while the tool
// hovers over it; a click pours.
//
// HoverPourTarget<Derived> is the target's side; each member stays its own
// class over it:
//
//   class ItemCake final : public HoverPourTarget<ItemCake> { ... };
//
// listenHover/unlistenHover are the scene's side: the scene listens on the
// target item when it arms it and stops when the target's pour is done.
// Adding a listener that is already there adds nothing.
#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

template <class Derived>
class HoverPourTarget : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;

protected:
    void onOverHandler(rt::MouseEvent& event) override {
        AbstractCookingItem::onOverHandler(event);
        if (!_isClick) return;
        rt::MouseEvent over(rt::events::MOUSE_OVER, false);
        dispatchEvent(over);
    }
    void onOutHandler(rt::MouseEvent& event) override {
        AbstractCookingItem::onOutHandler(event);
        if (!_isClick) return;
        rt::MouseEvent out(rt::events::MOUSE_OUT, false);
        dispatchEvent(out);
    }
};

template <class Scene>
void listenHover(AbstractCookingItem& target, Scene* scene, void (Scene::*onOver)(rt::MouseEvent&),
                 void (Scene::*onOut)(rt::MouseEvent&)) {
    target.addEventListener(rt::events::MOUSE_OVER, scene, onOver);
    target.addEventListener(rt::events::MOUSE_OUT, scene, onOut);
}

template <class Scene>
void unlistenHover(AbstractCookingItem& target, Scene* scene, void (Scene::*onOver)(rt::MouseEvent&),
                   void (Scene::*onOut)(rt::MouseEvent&)) {
    target.removeEventListener(rt::events::MOUSE_OVER, scene, onOver);
    target.removeEventListener(rt::events::MOUSE_OUT, scene, onOut);
}

}  // namespace mirel

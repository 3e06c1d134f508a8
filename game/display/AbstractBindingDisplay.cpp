/*
 * Drives a display piece through its life by stage events and reports each step to the shared
 * manager. The base arms only the arrival listener; an initEvent override has to arm the removal
 * listener, or the removal handler never runs. In both handlers the announcement goes out before
 * the piece's own hook.
 */
#include "game/display/AbstractBindingDisplay.h"

#include <typeinfo>

#include "game/display/BindingDisplayEvent.h"
#include "game/display/BindingDisplayManager.h"
#include "runtime/core/Error.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

void AbstractBindingDisplay::init() {
    rt::Clip::init();
    // The exact type is compared, so only a bare base object is refused and subclasses pass.
    if (typeid(*this) == typeid(AbstractBindingDisplay)) throw rt::ArgumentError("can't be constructed");
    construct();
    listenForArrival();
    announce(BindingDisplayEvent::BINDING_DISPLAY_INIT);
}

void AbstractBindingDisplay::announce(const std::string& type) {
    BindingDisplayEvent event(type, self<AbstractBindingDisplay>(), displayType());
    BindingDisplayManager::Instance()->dispatchEvent(event);
}

void AbstractBindingDisplay::listenForArrival() {
    addEventListener(rt::events::ADDED_TO_STAGE, this, &AbstractBindingDisplay::onAddedToStage);
}

void AbstractBindingDisplay::stopListeningForArrival() {
    removeEventListener(rt::events::ADDED_TO_STAGE, this, &AbstractBindingDisplay::onAddedToStage);
}

void AbstractBindingDisplay::listenForRemoval() {
    addEventListener(rt::events::REMOVED_FROM_STAGE, this, &AbstractBindingDisplay::onRemovedFromStage);
}

void AbstractBindingDisplay::stopListeningForRemoval() {
    removeEventListener(rt::events::REMOVED_FROM_STAGE, this, &AbstractBindingDisplay::onRemovedFromStage);
}

void AbstractBindingDisplay::onAddedToStage(rt::Event& event) {
    // Events aimed at another object, such as a child, must not start this piece.
    if (event.target() != this) return;
    announce(BindingDisplayEvent::BINDING_DISPLAY_ADDED_TO_STAGE);
    initEvent();
}

void AbstractBindingDisplay::onRemovedFromStage(rt::Event& event) {
    if (event.target() != this) return;
    announce(BindingDisplayEvent::BINDING_DISPLAY_REMOVE_TO_STAGE);
    delEvent();
    // Re-arming comes after delEvent, so the tear-down is finished before a new arrival can be
    // heard.
    if (_reInitWhenAddToStage && rearmsOnArrival()) listenForArrival();
}

}  // namespace mirel

/*
 * Creates the shared channel on first request; after reset the next request makes a new one, so
 * earlier listeners must be added again.
 */
#include "game/localization/Dispatcher.h"

#include "runtime/core/Event.h"

namespace mirel {

rt::EventDispatcher& Dispatcher::dispatcher() {
    if (!_dispatcher) _dispatcher = rt::make<rt::EventDispatcher>();
    return *_dispatcher;
}

void Dispatcher::langChanged() {
    rt::Event event(LANGUAGE_CHANGED);
    dispatcher().dispatchEvent(event);
}

void Dispatcher::reset() {
    if (_dispatcher) _dispatcher->destroy();
    _dispatcher.reset();
}

}  // namespace mirel

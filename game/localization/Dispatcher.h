#pragma once
// The language change channel of the portal pieces: the language chooser
// announces "languageChanged" here after a new country is set; the translated
// texts, the logo and the context menu entry listen.
//
// Listen with the listener's own object as receiver (a member function) or as
// the owner of a ListenerToken, never with a lambda that captures a raw pointer:
// the channel lives for the whole run, and a destroyed receiver or owner is
// never called.
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/EventDispatcher.h"

namespace mirel {

class Dispatcher final : public IDestroyable {
public:
    static inline const std::string VERSION = "v1.12.201108231900";
    static inline const std::string LANGUAGE_CHANGED = "languageChanged";

    // The one channel, for the whole run.
    [[nodiscard]] static rt::EventDispatcher& dispatcher();
    // Announces a plain "languageChanged" event on it.
    static void langChanged();

    void destroy() override {}

    // A fresh channel without listeners (tests).
    static void reset();

private:
    static inline std::shared_ptr<rt::EventDispatcher> _dispatcher;
};

}  // namespace mirel

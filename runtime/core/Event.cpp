/*
 * Builds the text form of events: each toString() hands its class name and extra fields to
 * formatToString(), which writes the fields shared by all events first.
 */
#include "runtime/core/Event.h"

namespace rt {

std::string Event::formatToString(const std::string& className,
                                  std::initializer_list<std::pair<std::string, std::string>> fields) const {
    // The phase appears as its number: 2 at the target, 0 for an event not yet dispatched.
    std::string s = "[" + className + " type=" + quote(type_) + " bubbles=" + (bubbles_ ? "true" : "false") +
                    " cancelable=" + (cancelable_ ? "true" : "false") +
                    " eventPhase=" + std::to_string(static_cast<int>(phase_));
    for (const auto& [name, value] : fields) s += " " + name + "=" + value;
    return s + "]";
}

std::string Event::toString() const { return formatToString("Event", {}); }

std::string ErrorEvent::toString() const { return formatToString("ErrorEvent", {{"text", quote(text)}}); }

std::string StatusEvent::toString() const {
    return formatToString("StatusEvent", {{"code", quote(code)}, {"level", quote(level)}});
}

}  // namespace rt

#pragma once
// The answer of a pop-up window, dispatched on the window itself: the screen
// that opened the window listens there and closes it.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventPopWin : public rt::Event {
public:
    // The help window's ok and the pause window's resume.
    static inline const std::string PRESS_OK = "press ok";
    // Sent only by the upload confirmation window.
    static inline const std::string PRESS_CANCEL = "press cancel";

    explicit EventPopWin(std::string type) : rt::Event(std::move(type), false, false) {}

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventPopWin>(*this); }
    [[nodiscard]] std::string toString() const override;
};

}  // namespace mirel

#pragma once
// The food window's answer, dispatched on the window itself: the level map
// listens there.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventChooseModeWin : public rt::Event {
public:
    static inline const std::string COOKING_MODE = "cooking mode";
    static inline const std::string NAUGHTY_MODE = "naughty mode";
    static inline const std::string BACK = "back";

    explicit EventChooseModeWin(std::string type) : rt::Event(std::move(type), false, false) {}

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<EventChooseModeWin>(*this);
    }
    [[nodiscard]] std::string toString() const override;
};

}  // namespace mirel

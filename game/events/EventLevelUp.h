#pragma once
// The end of a book flip, dispatched by the flip on itself.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventLevelUp : public rt::Event {
public:
    static inline const std::string FINISH_BOOK_EFFECT = "finish book effect";

    explicit EventLevelUp(std::string type) : rt::Event(std::move(type), false, false) {}

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventLevelUp>(*this); }
    [[nodiscard]] std::string toString() const override;
};

}  // namespace mirel

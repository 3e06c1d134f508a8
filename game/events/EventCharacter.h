/*
 * Carries nothing but a type string, with both base flags set to false. The clone copies the
 * concrete class, so a copy is still an EventCharacter and prints as one.
 */
#pragma once
// A character's animation has reached its end label.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventCharacter : public rt::Event {
public:
    static inline const std::string FINISH_ACTION = "finish action";

    explicit EventCharacter(std::string type) : rt::Event(std::move(type), false, false) {}

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventCharacter>(*this); }
    [[nodiscard]] std::string toString() const override;
};

}  // namespace mirel

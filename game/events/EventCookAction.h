#pragma once
// What the cook does next: the cook's behaviour announces each new state, the
// cook's controller announces the end of a turn-back, and the mischief bar the
// end of the fast cue. A copy keeps isTrueBack.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventCookAction : public rt::Event {
public:
    static inline const std::string START_COOKING = "start cooking";
    static inline const std::string START_THINK = "start think";
    static inline const std::string START_THINK_ACTION = "start think action";
    // isTrueBack: true for the full turn, false for the glance over the shoulder.
    static inline const std::string START_BACK = "start back";
    // The cook's turn-back animation has ended.
    static inline const std::string NEXT_ACTION = "next action";
    // The mischief bar fell below 0.7 during the fast cue.
    static inline const std::string STOP_fAST_CUE = "stop fast cue";

    explicit EventCookAction(std::string type, bool isTrueBack = true)
        : rt::Event(std::move(type), false, false), isTrueBack_(isTrueBack) {}

    [[nodiscard]] bool isTrueBack() const { return isTrueBack_; }

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventCookAction>(*this); }
    [[nodiscard]] std::string toString() const override;

private:
    bool isTrueBack_;
};

}  // namespace mirel

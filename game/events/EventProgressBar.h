#pragma once
// The stirring bar's report of a rise: the fill as a fraction of the bar's
// total. The move that fills the bar sends two, the fraction (which may pass 1)
// and then exactly 1.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventProgressBar : public rt::Event {
public:
    static inline const std::string UPDATE = "update";

    EventProgressBar(std::string type, double currProgress);

    [[nodiscard]] double currProgress() const { return currProgress_; }

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<EventProgressBar>(*this);
    }
    [[nodiscard]] std::string toString() const override;

private:
    double currProgress_;
};

}  // namespace mirel

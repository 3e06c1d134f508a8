#pragma once
// The naughty game's own events: the energy bar's boost, the mischief bar's
// super zone, its win and its clock's end, and the cook's catch. Managers pass
// received ones on, and a copy keeps the type.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventGame : public rt::Event {
public:
    // The energy bar is full while the mouse is held.
    static inline const std::string ENTER_BOOST = "enter boost";
    // The first released tick after a boost began, and the game's first released tick.
    static inline const std::string EXIT_BOOST = "exit boost";
    // The mischief bar's fill rises above, or falls below, 0.67.
    static inline const std::string ENTER_PROCESS_SUPER = "enter process super";
    static inline const std::string EXIT_PROCESS_SUPER = "exit process super";
    // A held tick leaves the mischief bar full.
    static inline const std::string GAME_WIN = "game win";
    // The clock reaches zero.
    static inline const std::string TIME_OVER = "time over";
    // The cook sees the mischief.
    static inline const std::string CATCH = "catch";

    explicit EventGame(std::string type) : rt::Event(std::move(type), false, false) {}

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventGame>(*this); }
    [[nodiscard]] std::string toString() const override;
};

}  // namespace mirel

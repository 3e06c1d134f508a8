#pragma once
// The screen-switch event. The screen manager hears it only when it is
// dispatched on the game container "GameMc" itself: it does not bubble. A
// window answers on itself; the screen that opened it dispatches the same event
// again on "GameMc", and that copy keeps the type and isBeCatch.
#include <array>
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventUI : public rt::Event {
public:
    static inline const std::string GAME = "game";
    static inline const std::string MAINMENU = "main menu";
    static inline const std::string SELECT_CHARACTER = "select chatacter";
    static inline const std::string LEVEL_MAP = "level map";
    static inline const std::string COOKING = "cooking";
    static inline const std::string COOKING_COMPLETE = "cooking complete";
    static inline const std::string COOK_BOOK = "cook book";
    static inline const std::string GAME_OVER = "game over";
    static inline const std::string GAME_COMPLETE = "game complete";

    // Every screen switch, in the order above.
    [[nodiscard]] static const std::array<std::string, 9>& allTypes();

    // isBeCatch matters to "game over" only: true when the rascal was caught,
    // false when the time ran out.
    explicit EventUI(std::string type, bool isBeCatch = false);

    [[nodiscard]] bool isBeCatch() const { return isBeCatch_; }

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventUI>(*this); }
    [[nodiscard]] std::string toString() const override;

private:
    bool isBeCatch_;
};

}  // namespace mirel

#pragma once
// The cooking engine's event. It does not bubble and cannot be cancelled.
//
//   "finish action"  an item (or the stroke gesture) on itself, with the action
//                    code in pram; heard by the scene that owns it while that
//                    scene is armed
//   "change scene"   a scene on itself at the end of its last step; heard by
//                    the recipe driver
//   "finish cooking" the recipe driver when the last scene ends; the cooking
//                    manager dispatches it again on itself for the cooking screen
//
// A copy (as a dispatcher makes when a received event is dispatched again)
// keeps the type and pram.
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventCooking : public rt::Event {
public:
    static inline const std::string FINISH_ACTION = "finish action";
    static inline const std::string CHANGE_SCENE = "change scene";
    static inline const std::string FINISH_COOKING = "finish cooking";

    explicit EventCooking(std::string type, std::optional<std::string> pram = std::nullopt);

    // The action code of a "finish action"; none for the other two types.
    // Compare it with the code tables' constants: pram() == CookingActionDonut::ADD_ITEM.
    [[nodiscard]] const std::optional<std::string>& pram() const { return pram_; }

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventCooking>(*this); }
    [[nodiscard]] std::string toString() const override;

private:
    std::optional<std::string> pram_;
};

}  // namespace mirel

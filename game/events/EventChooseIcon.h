#pragma once
// A food chosen on a food row: dispatched by the chooser on itself when one of
// its open food buttons is clicked.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace mirel {

class EventChooseIcon : public rt::Event {
public:
    static inline const std::string PRESS_FOOD_ICON = "press food icon";

    // index: the food number, 1 donut … 6 cocktail; iconType: the row's side.
    EventChooseIcon(std::string type, int index, std::string iconType)
        : rt::Event(std::move(type), false, false), _index(index), _iconType(std::move(iconType)) {}

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] const std::string& iconType() const { return _iconType; }

    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<EventChooseIcon>(*this); }
    [[nodiscard]] std::string toString() const override;

private:
    int _index;
    std::string _iconType;
};

}  // namespace mirel

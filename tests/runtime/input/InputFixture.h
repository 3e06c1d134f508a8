#pragma once
// A stage with an input driver, sprites drawn by code, and a journal of the
// events objects hear.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/display/Input.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace rt::test {

// A named sprite with a filled rectangle (fill alpha as given) at x, y.
inline std::shared_ptr<Sprite> box(std::string name, double x, double y, double w, double h, double fillAlpha = 1) {
    auto s = make<Sprite>();
    s->setName(std::move(name));
    s->setPosition(x, y);
    s->graphics().beginFill(0x88AA44, fillAlpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// The name an object goes by in expectations: its name, "stage", or "none".
inline std::string nameOf(const DisplayObject* o) {
    if (!o) return "none";
    if (dynamic_cast<const Stage*>(o)) return "stage";
    return o->name();
}
inline std::string nameOf(const std::shared_ptr<InteractiveObject>& o) { return nameOf(o.get()); }

// Lines "listener: type @target" (the target only when it is not the listener).
struct Journal {
    std::vector<std::string> lines;

    void watch(const std::shared_ptr<DisplayObject>& object, const std::vector<std::string>& types) {
        DisplayObject* o = object.get();
        for (const auto& type : types) {
            o->addEventListener(type, ListenerToken("journal"), [this, o](Event& e) {
                std::string line = nameOf(o) + ": " + e.type();
                auto* target = dynamic_cast<DisplayObject*>(e.target());
                if (target != o) line += " @" + nameOf(target);
                lines.push_back(line);
            });
        }
    }
    // Hands the lines over and starts afresh.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

inline const std::vector<std::string> kButtonEvents = {events::MOUSE_DOWN, events::MOUSE_UP, events::CLICK,
                                                       events::DOUBLE_CLICK};
inline const std::vector<std::string> kHoverEvents = {events::MOUSE_OVER, events::MOUSE_OUT, events::ROLL_OVER,
                                                      events::ROLL_OUT};

class InputTest : public ::testing::Test {
protected:
    void clickAt(double x, double y) {
        input.mouseMove(x, y);
        input.mouseDown();
        input.mouseUp();
    }

    std::shared_ptr<Stage> stage = make<Stage>();
    InputDriver input{stage};
    Journal journal;
};

}  // namespace rt::test

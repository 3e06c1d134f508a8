#pragma once
// The events of the pointer and the keyboard, and typed text.
//
// Mouse events bubble except roll-over and roll-out, which follow a whole
// subtree and go only to the object they name. Key events go to the focus and
// bubble to the stage.
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace rt {

class InteractiveObject;

namespace events {
inline const std::string CLICK = "click";
inline const std::string DOUBLE_CLICK = "doubleClick";
inline const std::string MOUSE_DOWN = "mouseDown";
inline const std::string MOUSE_UP = "mouseUp";
inline const std::string MOUSE_MOVE = "mouseMove";
inline const std::string MOUSE_OVER = "mouseOver";
inline const std::string MOUSE_OUT = "mouseOut";
inline const std::string ROLL_OVER = "rollOver";
inline const std::string ROLL_OUT = "rollOut";
inline const std::string MOUSE_WHEEL = "mouseWheel";
inline const std::string KEY_DOWN = "keyDown";
inline const std::string KEY_UP = "keyUp";
inline const std::string TEXT_INPUT = "textInput";
}  // namespace events

class MouseEvent : public Event {
public:
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    double stageX = 0;
    double stageY = 0;
    // The pointer in the space of the object the event was sent to.
    double localX = 0;
    double localY = 0;
    bool buttonDown = false;
    bool ctrlKey = false;
    bool shiftKey = false;
    // Wheel steps: positive away from the user.
    int delta = 0;
    // Over and roll-over: the object the pointer came from; out and roll-out:
    // the one it went to. Null for none.
    std::shared_ptr<InteractiveObject> relatedObject;

    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }
    [[nodiscard]] std::string toString() const override;
};

class KeyboardEvent : public Event {
public:
    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // Upper-case ASCII for letters, 48–57 for digits, Enter 13, Space 32,
    // Backspace 8, Shift 16, Ctrl 17, Caps Lock 20.
    int keyCode = 0;
    // The character made (Shift and Caps Lock applied); 0 for keys making none.
    int charCode = 0;
    bool ctrlKey = false;
    bool shiftKey = false;

    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }
    [[nodiscard]] std::string toString() const override;
};

// Text typed into an input field (UTF-8), sent before it is inserted;
// preventing its default keeps it out.
class TextEvent : public Event {
public:
    explicit TextEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "")
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}

    std::string text;

    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<TextEvent>(*this); }
    [[nodiscard]] std::string toString() const override;
};

}  // namespace rt

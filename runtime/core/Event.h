#pragma once
// Events: a type, bubbling, the target and current target, the phase, and a
// virtual clone(). Every event class overrides clone() to copy its own fields:
// dispatching an event that already has a target dispatches its clone.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    [[nodiscard]] const std::string& type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] bool cancelable() const { return cancelable_; }
    [[nodiscard]] EventDispatcher* target() const { return target_; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return currentTarget_; }
    [[nodiscard]] EventPhase eventPhase() const { return phase_; }
    // Shared pointer to the target, when it is owned by one.
    [[nodiscard]] std::shared_ptr<EventDispatcher> targetRef() const { return targetRef_.lock(); }
    template <class T>
    [[nodiscard]] T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T>
    [[nodiscard]] T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    [[nodiscard]] bool isDefaultPrevented() const { return prevented_; }
    [[nodiscard]] bool hasBeenDispatched() const { return dispatched_; }

    [[nodiscard]] virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }
    // The text form: [Class type="…" bubbles=false cancelable=false eventPhase=2 …].
    [[nodiscard]] virtual std::string toString() const;

    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

protected:
    // Builds the text form from the class name and extra fields, each already
    // written as it should appear (strings quoted by quote()).
    [[nodiscard]] std::string formatToString(const std::string& className,
                                             std::initializer_list<std::pair<std::string, std::string>> fields) const;
    [[nodiscard]] static std::string quote(const std::string& s) { return "\"" + s + "\""; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    std::weak_ptr<EventDispatcher> targetRef_;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
    bool dispatched_ = false;
};

// Events carrying a message: error and failure notices.
class ErrorEvent : public Event {
public:
    static inline const std::string ERROR = "error";
    ErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "")
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}
    std::string text;
    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<ErrorEvent>(*this); }
    [[nodiscard]] std::string toString() const override;
};

// Status reports (a pending store flush's outcome, for one).
class StatusEvent : public Event {
public:
    static inline const std::string STATUS = "status";
    StatusEvent(std::string type, std::string code, std::string level)
        : Event(std::move(type)), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<StatusEvent>(*this); }
    [[nodiscard]] std::string toString() const override;
};

// Names of the runtime's own event types.
namespace events {
inline const std::string COMPLETE = "complete";
inline const std::string CHANGE = "change";
inline const std::string SELECT = "select";
inline const std::string TIMER = "timer";
inline const std::string TIMER_COMPLETE = "timer-complete";
inline const std::string SOUND_COMPLETE = "sound-complete";
inline const std::string UNCAUGHT_ERROR = "uncaught-error";
}  // namespace events

}  // namespace rt

#pragma once
// The virtual clock, timers and one-shot delays.
//
// Time is counted in whole units of 1/3 ms; a tick is 100 units (1000/30 ms),
// so 3000 ms is exactly 90 ticks. Time advances only by ticks. Step (1) of a
// tick fires every due timer and delay by due time, then creation order; those
// started during step (1) fire in a later tick, even at 0 ms.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace rt {

using Units = std::int64_t;
inline constexpr Units kUnitsPerMs = 3;
inline constexpr Units kUnitsPerTick = 100;

[[nodiscard]] Units msToUnits(double ms);
[[nodiscard]] double unitsToMs(Units units);
// Whole ticks that cover a duration (ceil): 3000 ms -> 90, 0.8 s -> 24.
[[nodiscard]] std::int64_t msToTicks(double ms);

class Timer;

class Clock {
public:
    static Clock& instance();

    [[nodiscard]] Units now() const { return now_; }
    [[nodiscard]] double nowMs() const { return unitsToMs(now_); }
    [[nodiscard]] std::int64_t ticks() const { return ticks_; }

    // Moves the clock one tick forward (no firing).
    void advanceTick();
    // Step (1): fires what is due at the current time.
    void fireDue();
    // advanceTick() then fireDue(): enough for code that has no display.
    void tick();

    // Runs a delay's callback after `ms`; the owner is held weakly and a delay
    // does nothing once its owner is destroyed or freed. Owner may be null.
    std::uint64_t delay(Object* owner, double ms, std::function<void()> callback);
    void cancelDelay(std::uint64_t id);
    void cancelDelays(const Object* owner);
    [[nodiscard]] std::size_t pendingDelays() const { return delays_.size(); }

    // Forgets every timer and delay and sets the time to 0 (tests, a new run).
    void reset();

private:
    friend class Timer;
    Clock() = default;
    // A timer's next firing.
    void schedule(Timer& timer, Units due, std::uint64_t armSeq);
    std::uint64_t nextSeq() { return ++seq_; }
    struct Entry {
        Units due;
        std::uint64_t order;   // creation order of the timer or delay
        std::uint64_t armSeq;  // when it was started: later than the step's start means "next tick"
        std::uint64_t generation;
        std::uint64_t delayId;  // 0 for a timer
        std::weak_ptr<Timer> timer;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    struct Delay {
        std::uint64_t order;
        const Object* ownerKey;
        bool hasOwner;
        std::weak_ptr<Object> owner;
        std::function<void()> callback;
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    std::unordered_map<std::uint64_t, Delay> delays_;
    Units now_ = 0;
    std::int64_t ticks_ = 0;
    std::uint64_t seq_ = 0;
    std::uint64_t nextDelayId_ = 0;
    bool firing_ = false;
};

// Shorthands for the clock's delays.
std::uint64_t delay(Object* owner, double ms, std::function<void()> callback);
inline std::uint64_t delay(const std::shared_ptr<Object>& owner, double ms, std::function<void()> callback) {
    return delay(owner.get(), ms, std::move(callback));
}
void cancelDelay(std::uint64_t id);
void cancelDelays(const Object* owner);

// A repeating or counted timer: "timer" at every firing, "timer-complete" after
// the last of repeatCount (0 = endless). The clock does not keep it alive.
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();
    [[nodiscard]] int currentCount() const { return count_; }
    [[nodiscard]] bool running() const { return running_; }
    // How many timers are running (started, not stopped, finished or freed).
    [[nodiscard]] static std::size_t runningCount();
    [[nodiscard]] double delay() const { return delayMs_; }
    void setDelay(double ms);
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }

    void destroy() override;

private:
    friend class Clock;
    void fire(Units due, std::uint64_t armSeq);
    void setRunning(bool running);
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    std::uint64_t order_;
    std::uint64_t generation_ = 0;
};

// Each firing of a timer or delay, each input dispatch and each frame's
// callbacks run through this boundary. The hosts install a handler that logs
// and reports an escaping exception so that only the faulty handler ends; by
// default exceptions propagate.
using BoundaryHandler = std::function<void(const std::function<void()>&)>;
void setBoundary(BoundaryHandler handler);
void atBoundary(const std::function<void()>& work);

}  // namespace rt

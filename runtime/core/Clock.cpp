/*
 * Runs timers and delays on a virtual time that moves only when it is advanced, one fixed tick at
 * a time. Both kinds of work wait in one queue, and fireDue() pops the entries whose time has
 * come. Cancelling never searches that queue: a stopped timer changes its generation and a
 * cancelled delay leaves the delay map, so the old entry is dropped when popped. Sequence numbers
 * tell work booked before a firing pass from work started during it.
 */
#include "runtime/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace rt {

Units msToUnits(double ms) {
    // Out-of-range durations saturate (far enough that no run reaches them, near
    // enough that adding them to the time cannot overflow); NaN counts as 0.
    constexpr double kFarthest = 0x1.0p62;
    const double units = ms * static_cast<double>(kUnitsPerMs);
    if (std::isnan(units)) return 0;
    if (units >= kFarthest) return static_cast<Units>(kFarthest);
    if (units <= -kFarthest) return -static_cast<Units>(kFarthest);
    return static_cast<Units>(std::llround(units));
}
double unitsToMs(Units units) { return static_cast<double>(units) / static_cast<double>(kUnitsPerMs); }
std::int64_t msToTicks(double ms) {
    const Units u = msToUnits(ms);
    // Rounds a positive time up, so a wait never ends early: one unit past a whole tick counts as
    // another full tick.
    return (u + kUnitsPerTick - 1) / kUnitsPerTick;
}

namespace {
BoundaryHandler& boundary() {
    static BoundaryHandler handler;
    return handler;
}
}  // namespace

void setBoundary(BoundaryHandler handler) { boundary() = std::move(handler); }
void atBoundary(const std::function<void()>& work) {
    // With no handler set, the work runs directly.
    if (boundary()) boundary()(work);
    else work();
}

Clock& Clock::instance() {
    static Clock clock;
    static const bool hooked = [] {
        // Destroying an object drops the delays it owns. The static flag makes the hook register
        // once, on first use of the clock.
        Object::addDestroyHook([](Object& o) { Clock::instance().cancelDelays(&o); });
        return true;
    }();
    (void)hooked;
    return clock;
}

void Clock::advanceTick() {
    now_ += kUnitsPerTick;
    ++ticks_;
}

void Clock::tick() {
    advanceTick();
    fireDue();
}

// The sequence and delay id counters run on, so an id from before the reset cannot cancel a later
// delay.
void Clock::reset() {
    queue_ = {};
    delays_.clear();
    now_ = 0;
    ticks_ = 0;
}

// The entry holds the timer weakly and records its current generation, so a later stop or restart
// makes it stale.
void Clock::schedule(Timer& timer, Units due, std::uint64_t armSeq) {
    queue_.push(Entry{due, timer.order_, armSeq, timer.generation_, 0,
                      std::dynamic_pointer_cast<Timer>(timer.weak_from_this().lock())});
}

std::uint64_t Clock::delay(Object* owner, double ms, std::function<void()> callback) {
    std::weak_ptr<Object> weakOwner;
    if (owner) {
        // An owner not yet held (in its constructor) could never be called back.
        weakOwner = owner->weak_from_this();
        if (weakOwner.expired()) throw Error("a delay's owner must be owned by a shared_ptr (start delays in init())");
    }
    const std::uint64_t id = ++nextDelayId_;
    Delay d{nextSeq(), owner, owner != nullptr, std::move(weakOwner), std::move(callback)};
    const std::uint64_t order = d.order;
    delays_.emplace(id, std::move(d));
    // A negative wait is due at once, but still needs a firing pass. The fresh order number
    // doubles as the arming number, so a delay of 0 started inside a callback waits for the next
    // pass.
    queue_.push(Entry{now_ + std::max<Units>(0, msToUnits(ms)), order, order, 0, id, {}});
    return id;
}

void Clock::cancelDelay(std::uint64_t id) { delays_.erase(id); }

void Clock::cancelDelays(const Object* owner) {
    if (!owner) return;
    for (auto it = delays_.begin(); it != delays_.end();)
        it = it->second.ownerKey == owner ? delays_.erase(it) : std::next(it);
}

void Clock::fireDue() {
    // A handler that advances the clock gets back here without firing anything; the outer loop
    // picks up what became due, as it reads the time afresh.
    if (firing_) return;
    firing_ = true;
    const std::uint64_t stepStart = seq_;
    std::vector<Entry> deferred;
    struct Reset {
        Clock& c;
        std::vector<Entry>& deferred;
        // Runs on an exception too: deferred entries return to the queue and firing is possible
        // again. Due entries not yet reached are still queued.
        ~Reset() {
            for (auto& e : deferred) c.queue_.push(std::move(e));
            c.firing_ = false;
        }
    } reset{*this, deferred};

    while (!queue_.empty() && queue_.top().due <= now_) {
        Entry entry = queue_.top();
        queue_.pop();
        // Work started during this pass waits for the next, even if already due, so callbacks that
        // keep starting zero delays cannot hold the loop forever.
        if (entry.armSeq > stepStart) {
            deferred.push_back(std::move(entry));
            continue;
        }
        if (entry.delayId == 0) {
            auto timer = entry.timer.lock();
            if (!timer || !timer->running_ || timer->generation_ != entry.generation || timer->isDestroyed()) continue;
            atBoundary([&] { timer->fire(entry.due, entry.armSeq); });
        } else {
            auto found = delays_.find(entry.delayId);
            if (found == delays_.end()) continue;
            // Taken out of the map before the call, so the callback may cancel its own id or all
            // its owner's delays without destroying itself while it runs.
            Delay d = std::move(found->second);
            delays_.erase(found);
            std::shared_ptr<Object> hold;
            // The flag tells a delay that never had an owner, which still fires, from one whose
            // owner is gone, which is skipped.
            if (d.hasOwner) {
                hold = d.owner.lock();
                if (!hold || hold->isDestroyed()) continue;
            }
            atBoundary(d.callback);
        }
    }
}

std::uint64_t delay(Object* owner, double ms, std::function<void()> callback) {
    return Clock::instance().delay(owner, ms, std::move(callback));
}
void cancelDelay(std::uint64_t id) { Clock::instance().cancelDelay(id); }
void cancelDelays(const Object* owner) { Clock::instance().cancelDelays(owner); }

// ---- Timer ----

namespace {
std::size_t gRunningTimers = 0;
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delayMs_(delayMs), repeatCount_(repeatCount), order_(Clock::instance().nextSeq()) {}

Timer::~Timer() { setRunning(false); }

std::size_t Timer::runningCount() { return gRunningTimers; }

void Timer::setRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    if (running) ++gRunningTimers;
    else --gRunningTimers;
}

// A running timer starts its wait over: 600 ms into a 1000 ms wait, setting 500 makes it fire 500
// ms from now. The firing count is kept.
void Timer::setDelay(double ms) {
    delayMs_ = ms;
    if (running_) {
        stop();
        start();
    }
}

void Timer::start() {
    if (running_ || isDestroyed()) return;
    // The clock holds timers weakly: one that no shared_ptr holds would never fire.
    if (weak_from_this().expired()) throw Error("a timer must be owned by a shared_ptr (make it with rt::make)");
    setRunning(true);
    ++generation_;
    auto& clock = Clock::instance();
    // At least one unit, because a repeat step of 0 would stay due and never let the firing loop
    // end.
    const Units step = std::max<Units>(1, msToUnits(delayMs_));
    clock.schedule(*this, clock.now() + step, clock.nextSeq());
}

void Timer::stop() {
    if (!running_) return;
    setRunning(false);
    ++generation_;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::destroy() {
    if (isDestroyed()) return;
    stop();
    EventDispatcher::destroy();
}

void Timer::fire(Units due, std::uint64_t armSeq) {
    auto hold = self<Timer>();
    ++count_;
    // A repeat count of 3 ends on the third firing; 0 or less never ends. Since stopping keeps the
    // count, starting a finished timer without reset() gives a single further firing.
    const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    // The next firing is booked before the handlers run, so a handler that
    // throws does not stop the timer; one that stops it makes the booking stale.
    if (!last) Clock::instance().schedule(*this, due + std::max<Units>(1, msToUnits(delayMs_)), armSeq);
    const std::uint64_t generation = generation_;
    // After the last firing the timer ends even when a handler throws: nothing
    // more is booked, and a timer left "running" could never be started again.
    auto finish = [&] {
        // A changed generation means a handler stopped or restarted the timer, so that new state
        // is left alone and no completion event follows.
        if (!last || !running_ || generation_ != generation) return false;
        setRunning(false);
        ++generation_;
        return true;
    };
    try {
        dispatchEvent(Event(events::TIMER));
    } catch (...) {
        finish();
        throw;
    }
    if (finish()) dispatchEvent(Event(events::TIMER_COMPLETE));
}

}  // namespace rt

#pragma once
// What every host runs a document with: the boundary around handlers, the
// start, and the steps of one tick. The headless host and the window host
// differ only in what drives the ticks (a script, or the wall clock) and in
// how a frame is shown.
//
// The start. start() runs the document's building; an exception there
// propagates to the caller. The start may last longer (until the game's main
// class has been built, possibly inside a tick): then pass StartEnd::ByCall
// and call endStart() at that moment. While the start lasts, an exception from
// any handler propagates out of the tick or input call that ran it.
//
// Once the start is over, every input dispatch, timer or delay firing, frame
// action of a playing clip, enter-frame listener, tween completion and sound
// completion is a boundary: an exception escaping it is written to the
// developer log (its message unchanged), sent as an ErrorEvent
// "uncaught-error" on the stage, and the tick goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {

class Stage;

class Ticker {
public:
    enum class StartEnd { WhenBuilt, ByCall };

    // Installs the boundary handler (one ticker at a time).
    explicit Ticker(std::shared_ptr<Stage> stage);
    // Removes the boundary handler.
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // Runs `build` (which puts the document on the stage); exceptions propagate.
    void start(const std::function<void(Stage&)>& build, StartEnd end = StartEnd::WhenBuilt);
    void endStart() { startIsOver_ = true; }
    [[nodiscard]] bool startIsOver() const { return startIsOver_; }
    // How many exceptions escaped a handler while the start lasted: each is
    // the document itself failing to start (the host's own errors, such as a
    // frame that cannot be written, do not count).
    [[nodiscard]] int startFailures() const { return startFailures_; }

    // Steps (1) to (4) of a tick: the clock moves one tick and due timers,
    // delays and sound completions fire; playing clips advance; enter-frame
    // listeners run; tweens step; the dragged sprite goes to the pointer. The
    // host then draws the frame and calls InputDriver::endOfTick().
    void step();
    // Ticks stepped since the ticker was made.
    [[nodiscard]] std::int64_t ticks() const { return ticks_; }

private:
    void runBoundary(const std::function<void()>& work);
    void reportUncaught(const std::string& message);

    std::shared_ptr<Stage> stage_;
    std::int64_t ticks_ = 0;
    bool startIsOver_ = false;
    int startFailures_ = 0;
    int reporting_ = 0;  // nesting of uncaught-error dispatches under way
};

}  // namespace rt

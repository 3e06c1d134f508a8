#include "runtime/host/Ticker.h"

#include <exception>

#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"

namespace rt {

Ticker::Ticker(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {
    setBoundary([this](const std::function<void()>& work) { runBoundary(work); });
}

Ticker::~Ticker() { setBoundary(nullptr); }

void Ticker::start(const std::function<void(Stage&)>& build, StartEnd end) {
    build(*stage_);
    if (end == StartEnd::WhenBuilt) endStart();
}

void Ticker::step() {
    ++ticks_;
    Clock& clock = Clock::instance();
    clock.advanceTick();
    clock.fireDue();     // timers, delays, sound completions
    Clip::advanceAll();  // playing clips, their frame actions
    DisplayObject::broadcastEnterFrame();
    Tweens::instance().step();
    InputDriver::placeDragged();
}

void Ticker::runBoundary(const std::function<void()>& work) {
    if (!startIsOver_) {
        try {
            work();
        } catch (...) {
            ++startFailures_;  // a start-up error ends the program
            throw;
        }
        return;
    }
    try {
        work();
    } catch (const std::exception& e) {
        reportUncaught(e.what());
    } catch (...) {
        reportUncaught("an exception that carries no message");
    }
}

void Ticker::reportUncaught(const std::string& message) {
    log(message);
    // A listener of the report that fails in turn is only logged: reporting it
    // again could go on for ever.
    if (reporting_ > 0) return;
    ++reporting_;
    try {
        ErrorEvent event(events::UNCAUGHT_ERROR, false, false, message);
        stage_->dispatchEvent(event);
    } catch (const std::exception& e) {
        log(e.what());
    } catch (...) {
        log("an exception that carries no message");
    }
    --reporting_;
}

}  // namespace rt

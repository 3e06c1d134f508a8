// The core's hot paths: one dispatch reaching many listeners (the enter-frame
// and mouse-move cases), and a minute of play with thousands of timers and
// delays falling due.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

namespace {

class Dispatcher : public rt::EventDispatcher {};

class Receiver : public rt::Object {
public:
    void onTick(rt::Event&) { ++calls; }
    std::int64_t calls = 0;
};

// One dispatch on one dispatcher with `range(0)` member-function listeners.
void BM_DispatchToListeners(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    auto dispatcher = rt::make<Dispatcher>();
    std::vector<std::shared_ptr<Receiver>> receivers;
    for (int i = 0; i < count; ++i) {
        receivers.push_back(rt::make<Receiver>());
        dispatcher->addEventListener("tick", receivers.back().get(), &Receiver::onTick);
    }
    for (auto _ : state) dispatcher->dispatchEvent(rt::Event("tick"));
    std::int64_t calls = 0;
    for (const auto& r : receivers) calls += r->calls;
    state.SetItemsProcessed(calls);  // listener calls
}
BENCHMARK(BM_DispatchToListeners)->Arg(100);

// The same with lambda listeners identified by tokens.
void BM_DispatchToTokenListeners(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    auto dispatcher = rt::make<Dispatcher>();
    std::int64_t calls = 0;
    for (int i = 0; i < count; ++i)
        dispatcher->addEventListener("tick", rt::ListenerToken(std::to_string(i)), [&calls](rt::Event&) { ++calls; });
    for (auto _ : state) dispatcher->dispatchEvent(rt::Event("tick"));
    state.SetItemsProcessed(calls);
}
BENCHMARK(BM_DispatchToTokenListeners)->Arg(100);

// 10,000 timers and delays (half endless timers of 0.5 to 5 s, half one-shot
// delays spread over the minute), run for a simulated minute: 1800 ticks.
void BM_TimersAndDelaysOverAMinute(benchmark::State& state) {
    constexpr int kTimers = 5000;
    constexpr int kDelays = 5000;
    constexpr int kTicks = 1800;
    auto& clock = rt::Clock::instance();
    std::int64_t firings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clock.reset();
        std::vector<std::shared_ptr<rt::Timer>> timers;
        timers.reserve(kTimers);
        for (int i = 0; i < kTimers; ++i) {
            auto timer = rt::make<rt::Timer>(500.0 + (i % 451) * 10.0);
            timer->addEventListener(rt::events::TIMER, rt::ListenerToken("count"),
                                    [&firings](rt::Event&) { ++firings; });
            timer->start();
            timers.push_back(std::move(timer));
        }
        for (int i = 0; i < kDelays; ++i) rt::delay(nullptr, (i * 7919) % 60000, [&firings] { ++firings; });
        state.ResumeTiming();

        for (int t = 0; t < kTicks; ++t) clock.tick();

        state.PauseTiming();
        timers.clear();
        clock.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(firings);  // timer and delay firings
    state.counters["firings/run"] =
        benchmark::Counter(static_cast<double>(firings) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TimersAndDelaysOverAMinute)->Unit(benchmark::kMillisecond);

}  // namespace

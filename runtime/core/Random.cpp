/*
 * Draws come from one shared state: values queued by injectRandom go out first, unchanged and in
 * order, and the engine advances only when the queue is empty. Seeding empties the queue too, so a
 * test that does both must seed before it injects.
 */
#include "runtime/core/Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace rt {

namespace {
struct State {
    std::mt19937_64 engine{static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::deque<double> injected;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

double random() {
    auto& s = state();
    if (!s.injected.empty()) {
        const double v = s.injected.front();
        s.injected.pop_front();
        return v;
    }
    return randomFromBits(s.engine());
}

double randomFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

void seedRandom(std::uint64_t seed) {
    state().engine.seed(seed);
    state().injected.clear();
}

void injectRandom(std::vector<double> values) {
    for (double v : values) state().injected.push_back(v);
}

}  // namespace rt

#pragma once
// PCM rendered once, on first need, from a checked recipe; and the renderer
// that does it on a thread of its own, in the order the sounds are needed.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/audio/Synth.h"

namespace rt {

class LazyPcm {
public:
    explicit LazyPcm(SoundRecipe recipe) : recipe_(std::move(recipe)) {}

    // The PCM once rendered, else null. Any thread; never changes once there.
    [[nodiscard]] const std::vector<float>* pcm() const {
        return ready_.load(std::memory_order_acquire) ? &samples_ : nullptr;
    }
    [[nodiscard]] std::size_t sampleCount() const { return recipe_.sampleCount(); }
    // Renders the PCM unless it is there already. Any thread; a second caller
    // waits for the first.
    void render();

private:
    SoundRecipe recipe_;
    std::mutex mutex_;
    std::vector<float> samples_;
    std::atomic<bool> ready_{false};
};

// Renders the queued sounds on a worker thread once started: those hurried
// first (the mixer hurries a sound played before its PCM is there), in the
// order they were hurried, then the others in the order they were queued.
// Only the window host starts it, when its audio device opens: a silent run
// renders nothing.
class SoundRenderer {
public:
    static SoundRenderer& instance();

    // Queues PCM to render once started; the queue does not keep it alive.
    void add(const std::shared_ptr<LazyPcm>& pcm);
    // Puts PCM at the front of the queue, behind PCM hurried before it.
    void hurry(const std::shared_ptr<LazyPcm>& pcm);
    // Starts the worker (harmless once started).
    void start();
    // Blocks until every queued PCM is rendered; starts the worker if need be.
    void finish();

    SoundRenderer(const SoundRenderer&) = delete;
    SoundRenderer& operator=(const SoundRenderer&) = delete;
    ~SoundRenderer();

private:
    SoundRenderer() = default;
    void work();
    std::shared_ptr<LazyPcm> next();  // under mutex_: the next PCM still to render, or null

    std::mutex mutex_;
    std::condition_variable wake_;  // work queued, or the end
    std::condition_variable idle_;  // the queue ran empty
    std::deque<std::weak_ptr<LazyPcm>> hurried_;
    std::deque<std::weak_ptr<LazyPcm>> queued_;
    bool busy_ = false;  // the worker is rendering
    bool ending_ = false;
    std::thread worker_;
};

}  // namespace rt

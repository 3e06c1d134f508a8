/*
 * Supplies a sound's samples, rendering synthesized ones at most once on a background thread.
 * SoundRenderer's add and hurry put weak references into two queues under its mutex_, and the
 * worker takes them through next, hurried ones first. Rendering runs outside that lock, and
 * LazyPcm publishes the result through ready_, which readers poll without blocking. Nothing queued
 * is rendered until start or finish has launched the worker.
 */
#include "runtime/audio/LazyPcm.h"

#include <algorithm>
#include <utility>

#include "runtime/audio/SoundData.h"

namespace rt {

// Null means a lazy sound is not rendered yet; a sound without a recipe returns its own samples at
// once.
const std::vector<float>* SoundData::pcm() const { return lazy ? lazy->pcm() : &samples; }

std::size_t SoundData::sampleCount() const { return lazy ? lazy->sampleCount() : samples.size(); }

void LazyPcm::render() {
    if (pcm()) return;
    std::lock_guard lock(mutex_);
    // A caller that waited on the lock finds the work done here. Relaxed order is enough because
    // the mutex already orders the two callers.
    if (ready_.load(std::memory_order_relaxed)) return;
    try {
        samples_ = Synth::render(recipe_);
    } catch (...) {
        // Out of memory: silence keeps the plays behind this one from waiting for ever.
        samples_.assign(recipe_.sampleCount(), 0.0F);
    }
    // Must come after samples_ is filled: the release pairs with the acquire in pcm(), so a reader
    // that sees true also sees the finished samples.
    ready_.store(true, std::memory_order_release);
}

SoundRenderer& SoundRenderer::instance() {
    static SoundRenderer renderer;
    return renderer;
}

SoundRenderer::~SoundRenderer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        ending_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SoundRenderer::add(const std::shared_ptr<LazyPcm>& pcm) {
    if (!pcm || pcm->pcm()) return;
    {
        std::lock_guard lock(mutex_);
        // A silent run never empties the queue: now and then it forgets the
        // sounds of libraries let go of.
        if (queued_.size() >= 256 && queued_.size() % 256 == 0)
            std::erase_if(queued_, [](const std::weak_ptr<LazyPcm>& w) { return w.expired(); });
        queued_.push_back(pcm);
    }
    wake_.notify_all();
}

void SoundRenderer::hurry(const std::shared_ptr<LazyPcm>& pcm) {
    if (!pcm || pcm->pcm()) return;
    {
        std::lock_guard lock(mutex_);
        const bool already = std::any_of(hurried_.begin(), hurried_.end(),
                                         [&](const std::weak_ptr<LazyPcm>& w) { return w.lock() == pcm; });
        if (!already) hurried_.push_back(pcm);
    }
    wake_.notify_all();
}

void SoundRenderer::start() {
    std::lock_guard lock(mutex_);
    if (!worker_.joinable() && !ending_) worker_ = std::thread([this] { work(); });
}

void SoundRenderer::finish() {
    start();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && hurried_.empty() && queued_.empty(); });
}

std::shared_ptr<LazyPcm> SoundRenderer::next() {
    for (auto* queue : {&hurried_, &queued_}) {
        while (!queue->empty()) {
            auto pcm = queue->front().lock();
            queue->pop_front();
            // Drops entries whose sound is gone or already rendered, so one both queued and
            // hurried is rendered once.
            if (pcm && !pcm->pcm()) return pcm;
        }
    }
    return nullptr;
}

void SoundRenderer::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<LazyPcm> pcm = next();
        if (!pcm) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return ending_ || !hurried_.empty() || !queued_.empty(); });
            if (ending_) return;
            continue;
        }
        busy_ = true;
        // Unlocked while rendering, so add and hurry need not wait for a whole sound.
        lock.unlock();
        pcm->render();
        pcm.reset();  // let go of it outside the lock
        lock.lock();
        busy_ = false;
        if (ending_) return;
    }
}

}  // namespace rt

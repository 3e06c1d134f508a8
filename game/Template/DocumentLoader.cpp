/*
 * Plays the part of the document's loading, either complete from the start or advanced by a timer
 * through a plan of steps. now_ holds the current state, from which the getters read, and both
 * ways end in announceWhenAllIn(), which sends "complete" a single time.
 */
#include "game/Template/DocumentLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "runtime/assets/AssetLibrary.h"

namespace mirel {

namespace {

// One tick at 30 a second, about 33.3 ms.
constexpr double kTickMs = 1000.0 / 30.0;

// The bytes of every file under the asset folder: what the program loads.
std::int64_t assetPackSize() {
    namespace fs = std::filesystem;
    const fs::path folder =
        rt::AssetLibrary::hasMain() ? rt::AssetLibrary::main()->folder() : fs::path(MARVESTA_ASSET_DIR);
    std::int64_t bytes = 0;
    // Error codes replace exceptions, so a missing or unreadable folder ends the count instead of
    // the start.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const auto size = it->file_size(sizeError);
            if (!sizeError) bytes += static_cast<std::int64_t>(size);
        }
    }
    // At least 1, so an empty folder still leaves a total to divide by.
    return std::max<std::int64_t>(bytes, 1);
}

}  // namespace

std::shared_ptr<DocumentLoader> DocumentLoader::loadedAtOnce(int totalFrames, std::int64_t bytesTotal) {
    return rt::make<DocumentLoader>(totalFrames, bytesTotal, std::vector<Progress>{});
}

std::shared_ptr<DocumentLoader> DocumentLoader::forProgram() { return loadedAtOnce(3, assetPackSize()); }

std::shared_ptr<DocumentLoader> DocumentLoader::streaming(int totalFrames, std::int64_t bytesTotal,
                                                          std::vector<Progress> steps) {
    // An empty plan would mean loaded at once to the constructor, so a stream gets one starting
    // step.
    if (steps.empty()) steps.push_back(Progress{});
    return rt::make<DocumentLoader>(totalFrames, bytesTotal, std::move(steps));
}

DocumentLoader::DocumentLoader(int totalFrames, std::int64_t bytesTotal, std::vector<Progress> steps)
    : totalFrames_(std::max(1, totalFrames)),
      bytesTotal_(std::max<std::int64_t>(0, bytesTotal)),
      steps_(std::move(steps)) {
    now_ = steps_.empty() ? Progress{totalFrames_, bytesTotal_} : steps_.front();
}

void DocumentLoader::init() {
    rt::EventDispatcher::init();
    if (allIn()) {
        // Already there: announced in step (1) of the next tick, as a loader does.
        rt::delay(this, 0, [this] { announceWhenAllIn(); });
        return;
    }
    if (next_ < steps_.size()) {
        stream_ = rt::make<rt::Timer>(kTickMs);
        stream_->addEventListener(rt::events::TIMER, this, &DocumentLoader::onTimerHandler);
        stream_->start();
    }
}

void DocumentLoader::destroy() {
    if (isDestroyed()) return;
    if (stream_) {
        stream_->destroy();
        stream_.reset();
    }
    rt::EventDispatcher::destroy();
}

void DocumentLoader::onTimerHandler(rt::Event&) {
    // steps_[0] was taken by the constructor, so the first tick takes steps_[1]. If the last step
    // is not all in, the timer stops and no "complete" follows.
    if (next_ < steps_.size()) now_ = steps_[next_++];
    if (next_ >= steps_.size() && stream_) stream_->stop();
    announceWhenAllIn();
}

void DocumentLoader::announceWhenAllIn() {
    if (complete_ || !allIn()) return;
    // Set before sending, so listeners already see isComplete() true and a nested call sends
    // nothing.
    complete_ = true;
    if (stream_) stream_->stop();
    rt::Event complete(rt::events::COMPLETE);
    dispatchEvent(complete);
}

double DocumentLoader::loadedFraction() const {
    if (bytesTotal_ <= 0) return complete_ ? 1.0 : 0.0;
    return static_cast<double>(now_.bytesLoaded) / static_cast<double>(bytesTotal_);
}

int DocumentLoader::loadedPercent() const {
    if (bytesTotal_ <= 0) return complete_ ? 100 : 0;
    // Rounded down, so 999 of 1000 bytes shows 99 and 100 waits for the last byte.
    return static_cast<int>(
        std::floor(100.0 * static_cast<double>(now_.bytesLoaded) / static_cast<double>(bytesTotal_)));
}

}  // namespace mirel

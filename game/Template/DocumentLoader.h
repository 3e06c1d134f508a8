#pragma once
// The document's own loading, as the start-up reads it: frames loaded of the
// total, bytes loaded of the total, and one "complete" when everything is in.
//
// The program's document is loaded at once: every frame and byte is there
// from the start, and "complete" comes in step (1) of the first tick. Tests
// make it stream instead: each tick (step 1) takes the next step of a plan,
// and "complete" comes in the tick whose step has every frame and byte in.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"

namespace mirel {

class DocumentLoader : public rt::EventDispatcher {
public:
    struct Progress {
        int framesLoaded = 1;
        std::int64_t bytesLoaded = 0;
    };

    // Everything loaded at once.
    [[nodiscard]] static std::shared_ptr<DocumentLoader> loadedAtOnce(int totalFrames, std::int64_t bytesTotal);
    // The program's own document: three frames, the asset pack's size in bytes.
    [[nodiscard]] static std::shared_ptr<DocumentLoader> forProgram();
    // A stream: it stands on steps[0] (one frame and no byte when empty) and
    // moves one step further each tick; after the last step it stays there.
    [[nodiscard]] static std::shared_ptr<DocumentLoader> streaming(int totalFrames, std::int64_t bytesTotal,
                                                                   std::vector<Progress> steps);

    DocumentLoader(int totalFrames, std::int64_t bytesTotal, std::vector<Progress> steps);
    void init() override;
    void destroy() override;

    [[nodiscard]] int framesLoaded() const { return now_.framesLoaded; }
    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    [[nodiscard]] std::int64_t bytesLoaded() const { return now_.bytesLoaded; }
    [[nodiscard]] std::int64_t bytesTotal() const { return bytesTotal_; }
    // Set when "complete" has been sent.
    [[nodiscard]] bool isComplete() const { return complete_; }

    // The loaded share of the bytes. With a total of 0 bytes there is nothing
    // to divide by: 0 until the document is complete, 1 from then on.
    [[nodiscard]] double loadedFraction() const;
    // Whole percent as the loading text shows it: floor(100 × loaded / total),
    // with the same rule for a total of 0 bytes.
    [[nodiscard]] int loadedPercent() const;

private:
    void onTimerHandler(rt::Event& event);
    [[nodiscard]] bool allIn() const { return now_.framesLoaded >= totalFrames_ && now_.bytesLoaded >= bytesTotal_; }
    void announceWhenAllIn();

    int totalFrames_;
    std::int64_t bytesTotal_;
    std::vector<Progress> steps_;  // empty: loaded at once
    std::size_t next_ = 1;         // the step the next tick takes
    Progress now_;
    bool complete_ = false;  // "complete" is sent once
    std::shared_ptr<rt::Timer> stream_;
};

}  // namespace mirel

#pragma once
// Pictures of drawings made on a worker thread, ahead of the frame that shows
// them. Internal to the renderer.
//
// The renderer asks for the pictures of what is about to come into view (a
// screen about to be built, a scene about to slide in); the worker renders each
// from a librsvg document of its own, exactly as the frame would, and the
// renderer takes the finished ones into its cache at the start of a frame. A
// picture not finished by then is simply drawn the usual way: the main thread
// never waits for the worker.
#include <cairo.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {
class SvgDrawing;
}

namespace rt::detail {

// A rectangle of whole pixels, [x0, x1) × [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] bool contains(const PixelRect& r) const {
        return r.isEmpty() || (r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1);
    }
    [[nodiscard]] PixelRect intersected(const PixelRect& r) const {
        return {std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
    }
    [[nodiscard]] PixelRect moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A drawing rendered through one linear transform: `surface` shows the
// drawing's (0, 0) at pixel (−originX, −originY). `opaque` is a rectangle of
// the picture's pixels that are all fully opaque (empty when none was found):
// whatever lies beneath it on a frame is hidden by it.
struct CachedDrawing {
    cairo_surface_t* surface = nullptr;
    int originX = 0;
    int originY = 0;
    int width = 0;
    int height = 0;
    PixelRect opaque;
    std::uint64_t serial = 0;  // the cache's own number for this picture, never given twice
};

// Pictures smaller than this are not searched for an opaque rectangle: what
// they could hide is too small to be worth it.
constexpr long long kOpaqueSearchPixels = 128 * 128;

// A large rectangle of fully opaque pixels of a premultiplied ARGB32 image
// (not always the largest there is, but every pixel in it is opaque).
[[nodiscard]] PixelRect opaqueRectOf(cairo_surface_t* image);

// Larger pictures are drawn directly, never cached.
constexpr long long kMaxCachedPixels = 4ll << 20;

// Renders the drawing through `linear` (its translation ignored) into a picture
// of its own; nothing when the picture would be too large or cannot be made.
[[nodiscard]] std::optional<CachedDrawing> renderPicture(const SvgDrawing& svg, const Matrix& linear,
                                                         cairo_antialias_t antialias);

class PictureMaker {
public:
    struct Job {
        std::shared_ptr<const Drawing> holder;  // the cache's key and owner
        std::shared_ptr<const SvgDrawing> svg;  // the same object, as a drawing of SVG
        Matrix linear;
        cairo_antialias_t antialias = CAIRO_ANTIALIAS_BEST;
    };
    struct Made {
        Job job;
        std::optional<CachedDrawing> picture;  // none: too large to cache
    };

    PictureMaker() = default;
    // Stops the worker after the picture it is making; pictures not taken are freed.
    ~PictureMaker();
    PictureMaker(const PictureMaker&) = delete;
    PictureMaker& operator=(const PictureMaker&) = delete;

    // Queues the jobs after those already asked for, or with `first` before
    // them (what is already on the stage); the worker starts on the first job.
    void ask(std::vector<Job> jobs, bool first = false);
    // The pictures finished since the last call, in the order they were asked for.
    [[nodiscard]] std::vector<Made> takeMade();
    // Waits until every job asked for is finished (tests, and shots that must
    // not depend on the worker's speed).
    void waitUntilDone();

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> queue_;
    std::vector<Made> made_;
    std::size_t working_ = 0;  // jobs taken off the queue and not yet in made_
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rt::detail

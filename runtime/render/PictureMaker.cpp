/*
 * Renders SVG drawings into ARGB32 pictures on one background thread, and finds in the larger ones
 * a rectangle of fully opaque pixels. Jobs enter through ask, run takes them one at a time and
 * calls renderPicture, and the results wait in made_ until takeMade. The queue, the results, the
 * working count and the stop flag are shared under mutex_, which the worker releases while it
 * renders. Whoever takes a picture also takes over its surface.
 */
#include "runtime/render/PictureMaker.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <exception>

#include "runtime/assets/SvgDrawing.h"

namespace rt::detail {

// Works in two passes: each row is reduced to one opaque run, then rectangles are grown downwards
// from each top row. Null data, an empty size or a format other than ARGB32 gives an empty
// rectangle.
PixelRect opaqueRectOf(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    if (!data || w <= 0 || h <= 0 || cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return {};
    // Each row's longest run of opaque pixels.
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t all = 0xFFFFFFFFu;  // a row opaque from end to end is the common case, and quick to see
        for (int x = 0; x < w; ++x) all &= row[x];
        // The AND keeps 0xFF in its top byte only if every pixel of the row has it there; a single
        // alpha of 0xFE brings the value below 0xFF000000.
        if (all >= 0xFF000000u) {
            runs[static_cast<std::size_t>(y)] = {0, w};
            continue;
        }
        int best0 = 0, best1 = 0;
        for (int x = 0; x < w;) {
            while (x < w && row[x] < 0xFF000000u) ++x;
            const int start = x;
            while (x < w && row[x] >= 0xFF000000u) ++x;
            // Strictly longer, so the leftmost of equal runs stays. A row with no opaque pixel
            // keeps {0, 0}, which no rectangle can cross.
            if (x - start > best1 - best0) best0 = start, best1 = x;
        }
        runs[static_cast<std::size_t>(y)] = {best0, best1};
    }
    // The largest rectangle made of whole runs of rows, each narrowed to what
    // all its rows share.
    PixelRect best;
    long long bestArea = 0;
    for (int top = 0; top < h; ++top) {
        int x0 = runs[static_cast<std::size_t>(top)].first, x1 = runs[static_cast<std::size_t>(top)].second;
        for (int bottom = top; bottom < h && x1 > x0; ++bottom) {
            x0 = std::max(x0, runs[static_cast<std::size_t>(bottom)].first);
            x1 = std::min(x1, runs[static_cast<std::size_t>(bottom)].second);
            if (x1 <= x0) break;
            // Even kept at this width down to the last row, the area would not beat the best. With
            // runs {0, 10}, {2, 10}, {2, 10}, top 0 gives 10, 16, then 24; top 1 could reach 8 * 2
            // = 16 at most and stops.
            if (static_cast<long long>(x1 - x0) * (h - top) <= bestArea) break;  // cannot do better from here
            const long long area = static_cast<long long>(x1 - x0) * (bottom + 1 - top);
            if (area > bestArea) {
                bestArea = area;
                best = {x0, top, x1, bottom + 1};
            }
        }
    }
    return best;
}

std::optional<CachedDrawing> renderPicture(const SvgDrawing& svg, const Matrix& linear, cairo_antialias_t antialias) {
    const Matrix through{linear.a, linear.b, linear.c, linear.d, 0, 0};
    const Rect b = through.transformBox(svg.bounds());
    // Whole pixels with a spare one on each side: a box from 2.3 to 10.6 gives left 1 and right
    // 12, so width 11 and originX 1.
    const double left = std::floor(b.left()) - 1, top = std::floor(b.top()) - 1;
    const double right = std::ceil(b.right()) + 1, bottom = std::ceil(b.bottom()) + 1;
    // The negated test also turns away NaN bounds, and the size limit is checked in double, before
    // width and height are cast to int.
    if (!(right - left > 0 && bottom - top > 0) ||
        (right - left) * (bottom - top) > static_cast<double>(kMaxCachedPixels))
        return std::nullopt;
    CachedDrawing c;
    c.originX = static_cast<int>(left);
    c.originY = static_cast<int>(top);
    c.width = static_cast<int>(right - left);
    c.height = static_cast<int>(bottom - top);
    c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    if (cairo_surface_status(c.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(c.surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(c.surface);
    cairo_set_antialias(cr, antialias);
    // cairo applies the latest transform to points first, so the drawing goes through `linear` and
    // is then shifted, which puts the point (left, top) at pixel (0, 0).
    cairo_translate(cr, -left, -top);
    cairo_matrix_t m;
    cairo_matrix_init(&m, linear.a, linear.b, linear.c, linear.d, 0, 0);
    cairo_transform(cr, &m);
    svg.render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(c.surface);
    if (static_cast<long long>(c.width) * c.height >= kOpaqueSearchPixels) c.opaque = opaqueRectOf(c.surface);
    return c;
}

PictureMaker::~PictureMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined with the mutex released, as the worker needs it to finish, and before made_ is freed,
    // as the worker may still add its last picture.
    if (worker_.joinable()) worker_.join();
    for (Made& made : made_)
        if (made.picture) cairo_surface_destroy(made.picture->surface);
}

void PictureMaker::ask(std::vector<Job> jobs, bool first) {
    if (jobs.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (first) {
            // The batch keeps its own order: a, b put before a waiting c, d gives a, b, c, d.
            queue_.insert(queue_.begin(), std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
        } else {
            for (Job& job : jobs) queue_.push_back(std::move(job));
        }
        // Started once and kept for later calls; the new thread blocks on mutex_ in run until this
        // block ends.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

std::vector<PictureMaker::Made> PictureMaker::takeMade() {
    std::lock_guard lock(mutex_);
    return std::exchange(made_, {});
}

void PictureMaker::waitUntilDone() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a job leaves it before it is rendered, and run raises working_
    // under the same lock as that pop.
    done_.wait(lock, [this] { return queue_.empty() && working_ == 0; });
}

void PictureMaker::run() {
    // Below the game's own thread: a busy machine gives the frame its time first.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    // Each drawing's own document for this thread, kept while work goes on.
    // (The original is held weakly: an address can be a new drawing's later.)
    std::map<const SvgDrawing*, std::pair<std::weak_ptr<const SvgDrawing>, std::shared_ptr<SvgDrawing>>> copies;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++working_;
        lock.unlock();

        Made made{std::move(job), std::nullopt};
        try {
            auto& [original, copy] = copies[made.job.svg.get()];
            if (!copy || original.lock() != made.job.svg) {
                original = made.job.svg;
                copy = made.job.svg->copyForThread();
            }
            made.picture = renderPicture(*copy, made.job.linear, made.job.antialias);
        } catch (const std::exception&) {
            // A document that cannot be read again is drawn the usual way.
        }

        lock.lock();
        --working_;
        // Pushed even without a picture, so the job comes back to the asker either way.
        made_.push_back(std::move(made));
        if (queue_.empty()) {
            // Released so that ask and takeMade need not wait for the clearing and trimming.
            lock.unlock();
            copies.clear();  // the documents go once the work is done,
            malloc_trim(0);  // and the memory they took goes back to the system
            lock.lock();
            // Checked again, since ask may have queued more while the lock was free; the signal
            // then waits for a later turn.
            if (queue_.empty() && working_ == 0) done_.notify_all();
        }
    }
}

}  // namespace rt::detail

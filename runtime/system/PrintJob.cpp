/*
 * Turns an area of a sprite into a bitmap and writes it as a one-page PDF. The order is fixed:
 * start() must have been accepted before a page is added, and send() needs that page. Both ways of
 * adding a page end in addPageScaled(), which draws at once, so later changes to the sprite do not
 * reach the paper. send() then copies the stored pixels into a cairo image, builds the PDF in
 * memory and only then touches the disk. Positions are in points, measured from the printable page
 * while drawing and from the paper once stored.
 */
#include "runtime/system/PrintJob.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/store/Store.h"
#include "runtime/system/FileOut.h"
#include "runtime/system/Modal.h"

namespace rt {

namespace {

// (612 - 540) / 2 and (792 - 720) / 2 both give 36 points.
constexpr double kMarginX = (PrintJob::kPaperWidth - PrintJob::kPageWidth) / 2;
constexpr double kMarginY = (PrintJob::kPaperHeight - PrintJob::kPageHeight) / 2;

std::vector<PrintedPage>& printed() {
    static std::vector<PrintedPage> pages;
    return pages;
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Cairo delivers the PDF in pieces. `closure` is the vector given when the surface was made, and
// it must live until the surface is finished.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool PrintJob::start() {
    if (started_) return accepted_;
    // Set before asking: if the dialog throws, a later call returns false and does not ask again.
    started_ = true;
    // Nothing can answer (a headless run given no answer): the player did not print.
    if (!modalAnswerAvailable()) return accepted_ = false;
    const ModalDialog dialog{
        "print", "Print",
        "Print one page on US Letter paper? It is saved as a PDF file in " + printFolder().string() + "."};
    accepted_ = runModal(dialog) == ModalAnswer::Ok;
    return accepted_;
}

void PrintJob::addPage(const DisplayObject& sprite, const Rect& area) { addPageScaled(sprite, area, 1, {0, 0}); }

void PrintJob::addFittedPage(const DisplayObject& sprite, const Rect& area) {
    // Checked here as well as in addPageScaled(), because the scale below divides by the area's
    // sides.
    if (area.isEmpty() || !finite(area)) throw Error("print: the page's area is empty");
    // The smaller ratio keeps the whole area on the page. For 1080 × 720 the ratios are 0.5 and 1,
    // so it prints at 540 × 360, moved down by (720 - 360) / 2 = 180 points.
    const double scale = std::min(kPageWidth / area.width, kPageHeight / area.height);
    addPageScaled(sprite, area, scale,
                  {(kPageWidth - area.width * scale) / 2, (kPageHeight - area.height * scale) / 2});
}

void PrintJob::addPageScaled(const DisplayObject& sprite, const Rect& area, double scale, Point at) {
    if (!started_ || !accepted_) throw Error("print: the job was not started");
    if (page_) throw Error("print: the job takes one page");
    if (area.isEmpty() || !finite(area)) throw Error("print: the page's area is empty");
    // What of the area lands on the printable page, in points from its top-left.
    const Rect onPage =
        Rect{at.x, at.y, area.width * scale, area.height * scale}.intersection(Rect{0, 0, kPageWidth, kPageHeight});

    const double ppp = kPixelsPerPoint;
    // Rounding up keeps a partly covered last pixel: a width of 100.3 points needs 200.6 pixels
    // and gets 201. The bitmap starts opaque white, so bare parts of the sprite print as paper.
    BitmapData bitmap(std::ceil(onPage.width * ppp), std::ceil(onPage.height * ppp), false, 0xFFFFFFFF);
    // Sprite space -> bitmap pixels: the area's corner to `at`, then the part cut off left and above.
    const Matrix toPixels{scale * ppp,
                          0,
                          0,
                          scale * ppp,
                          (at.x - onPage.x - area.x * scale) * ppp,
                          (at.y - onPage.y - area.y * scale) * ppp};
    // For addPage() with an area at (10, 20), the matrix doubles coordinates and shifts by (-20,
    // -40), which puts that corner on pixel (0, 0).
    drawInto(bitmap, sprite, toPixels,
             Rect{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())}, true);
    page_ = Page{bitmap.pixels(), bitmap.width(), bitmap.height(),
                 Rect{kMarginX + onPage.x, kMarginY + onPage.y, onPage.width, onPage.height}};
}

std::filesystem::path PrintJob::send() {
    if (!page_) throw Error("print: the job has no page");
    const Page& page = *page_;

    // RGB24 keeps each pixel in 32 bits and ignores the top byte, so the ARGB words can be copied
    // unchanged.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.pixelWidth, page.pixelHeight);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        throw Error("print: no memory for the page");
    }
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Copied row by row, since cairo's stride may be longer than a row of pixels.
    for (int y = 0; y < page.pixelHeight; ++y)
        std::copy_n(page.pixels.data() + static_cast<std::size_t>(y) * page.pixelWidth, page.pixelWidth,
                    reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride));
    // Cairo must be told that the pixels were changed behind its back, as it may hold a cached
    // copy.
    cairo_surface_mark_dirty(image);

    std::vector<std::uint8_t> pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, &pdf, kPaperWidth, kPaperHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, page.onPaper.x, page.onPaper.y);
    // From here one unit is one bitmap pixel: 1080 pixels across 540 points give a factor of 0.5.
    cairo_scale(cr, page.onPaper.width / page.pixelWidth, page.onPaper.height / page.pixelHeight);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_show_page(cr);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes the end of the PDF through appendBytes(), so `pdf` is complete only after
    // this. The status is read before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    cairo_surface_destroy(image);
    if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS)
        throw Error(std::string("print: the PDF could not be made: ") +
                    cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : finished));

    const std::filesystem::path file = writeNewFile(printFolder(), "print", ".pdf", pdf);
    printed().push_back({file, Rect{0, 0, kPaperWidth, kPaperHeight}, page.onPaper, page.pixelWidth, page.pixelHeight});
    // Comes last because `page` refers into page_. If anything above throws, the page stays and
    // send() can be called again.
    page_.reset();
    return file;
}

std::optional<std::filesystem::path> printCurrentFrame(const Stage& stage) {
    PrintJob job;
    if (!job.start()) {
        log("print: not printed");
        return std::nullopt;
    }
    // The area is checked only after the player's OK, so a stage without size throws here.
    job.addFittedPage(stage, Rect{0, 0, stage.stageWidth(), stage.stageHeight()});
    const std::filesystem::path file = job.send();
    log("print: the frame went to " + file.string());
    return file;
}

const std::vector<PrintedPage>& printedPages() { return printed(); }
void clearPrintedPages() { printed().clear(); }

// Worked out on each call, both for the dialog's text and for the file itself.
std::filesystem::path printFolder() { return Store::instance().dataDirectory() / "prints"; }

}  // namespace rt

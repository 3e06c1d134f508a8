#pragma once
// Printing: one page on US Letter paper, written as a PDF file into the data
// directory's "prints" folder.
//
//   PrintJob job;
//   if (job.start()) {             // the print dialog (OK / Cancel)
//       job.addPage(sprite, area); // the area of the sprite, as a bitmap
//       job.send();                // writes the PDF
//   }
//
// start() asks through the runtime's modal dialog (Modal.h), so no tick, timer
// or input runs until the player answers; a run with no dialog to show and no
// scripted answer (headless, nothing given) counts as a cancel.
//
// The paper is 612 × 792 pt with a printable page of 540 × 720 pt in its
// middle (36 pt margins). A page's area is given in the sprite's own
// coordinates, one unit a point: its top-left goes to the printable page's
// top-left and whatever lies beyond the printable page is cut off. The page is
// always printed as a bitmap, drawn at kPixelsPerPoint.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class PrintJob {
public:
    static constexpr double kPaperWidth = 612;
    static constexpr double kPaperHeight = 792;
    static constexpr double kPageWidth = 540;
    static constexpr double kPageHeight = 720;
    static constexpr double kPixelsPerPoint = 2;  // 144 dpi

    PrintJob() = default;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Shows the print dialog; true when the player said OK. A job starts once:
    // a second call answers as the first did, without asking again.
    [[nodiscard]] bool start();
    [[nodiscard]] bool started() const { return started_; }

    // The printable page and the paper, in points (valid before start too).
    [[nodiscard]] double pageWidth() const { return kPageWidth; }
    [[nodiscard]] double pageHeight() const { return kPageHeight; }
    [[nodiscard]] double paperWidth() const { return kPaperWidth; }
    [[nodiscard]] double paperHeight() const { return kPaperHeight; }

    // Draws `area` of `sprite` (its own coordinates, its own transform left
    // aside) as the job's one page. Throws Error when the job was not started,
    // already has its page, or the area is empty or not finite.
    void addPage(const DisplayObject& sprite, const Rect& area);
    // The same, with the area scaled to fit the printable page and centred on it.
    void addFittedPage(const DisplayObject& sprite, const Rect& area);

    // Writes the page as a one-page PDF under a new name in the prints folder
    // and returns the file. Throws Error when there is no page or the file
    // cannot be written.
    std::filesystem::path send();

private:
    void addPageScaled(const DisplayObject& sprite, const Rect& area, double scale, Point at);

    bool started_ = false;
    bool accepted_ = false;
    struct Page {
        std::vector<std::uint32_t> pixels;  // opaque ARGB, row by row
        int pixelWidth = 0;
        int pixelHeight = 0;
        Rect onPaper;  // where the bitmap lies on the paper, in points
    };
    std::optional<Page> page_;
};

class Stage;

// The context menu's "Print...": asks as start() does, then prints the stage
// as it stands now (the current frame) fitted to the printable page and
// centred, without changing anything on the display tree. Returns the PDF
// file, or std::nullopt when the player did not print; logs which. Throws as
// the steps do.
std::optional<std::filesystem::path> printCurrentFrame(const Stage& stage);

// What was printed since the last reset (newest last), for tests and tools.
struct PrintedPage {
    std::filesystem::path file;
    Rect paper;    // 0, 0, 612, 792
    Rect onPaper;  // the printed bitmap's place on the paper, in points
    int pixelWidth = 0;
    int pixelHeight = 0;
};
[[nodiscard]] const std::vector<PrintedPage>& printedPages();
void clearPrintedPages();

// The folder the PDF files go to: "prints" in the local store's data directory.
[[nodiscard]] std::filesystem::path printFolder();

}  // namespace rt

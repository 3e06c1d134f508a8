#pragma once
// Reading printed PDF files back, as a person would see them: poppler's
// pdfinfo for the page size and count, pdftoppm for the page's pixels
// (Debian's poppler-utils, installed by scripts/install-deps.sh).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct PdfInfo {
    int pages = 0;
    double widthPt = 0;
    double heightPt = 0;
};
// Throws std::runtime_error when pdfinfo cannot read the file.
[[nodiscard]] PdfInfo pdfInfo(const std::filesystem::path& pdf);

// Page 1 at `dpi` (72: one pixel a point), RGB.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    [[nodiscard]] std::uint32_t at(int x, int y) const;  // 0xRRGGBB
};
[[nodiscard]] Raster rasterisePdf(const std::filesystem::path& pdf, int dpi = 72);

// The box of the pixels that are not (nearly) white: x, y, width, height.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
[[nodiscard]] std::optional<PixelBox> inkBox(const Raster& raster);
// Whether a page's ink box is `want`, each edge within `tolerance` pixels
// (a page drawn at 144 dpi and read at 72 is a pixel off at most where its
// edges fall on whole points). No ink is a failure.
[[nodiscard]] ::testing::AssertionResult inkNear(const std::optional<PixelBox>& ink, const PixelBox& want,
                                                 double tolerance = 1);

// The files in a folder, by name (none when it is missing).
[[nodiscard]] std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);

}  // namespace test_support

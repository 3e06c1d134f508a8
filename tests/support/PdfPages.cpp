/*
 * Measures printed PDFs by running poppler's command-line tools and parsing what they write.
 * pdfInfo and rasterisePdf each send a tool's standard output to a file in their own temporary
 * directory, then read that file back whole. A Raster holds packed RGB bytes that inkBox scans
 * through Raster::at, and inkNear compares the resulting box with the wanted one. A tool that
 * fails surfaces as an exception, a blank page as an empty optional, and a mismatch as a failed
 * assertion that prints both boxes.
 */
#include "tests/support/PdfPages.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/TempDir.h"

extern char** environ;

namespace test_support {

namespace {

// Runs a tool with its standard output into `out`; throws unless it exits 0.
void runTool(std::vector<std::string> args, const std::filesystem::path& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers borrow the strings' own buffers, so args must stay unchanged until the spawn;
    // the null added after them ends the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself; when it is not zero there is no child to wait
    // for.
    if (spawned != 0) throw std::runtime_error(args[0] + " cannot be started (is poppler-utils installed?)");
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {}
    // A child killed by a signal has no exit code, so WIFEXITED is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

PdfInfo pdfInfo(const std::filesystem::path& pdf) {
    TempDir temp("pdfinfo");
    runTool({"pdfinfo", pdf.string()}, temp.path() / "info.txt");
    PdfInfo info;
    std::istringstream lines(readAll(temp.path() / "info.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Pages:", 0) == 0) info.pages = std::stoi(line.substr(6));
        if (line.rfind("Page size:", 0) == 0) {
            // Skips the ten characters of the label; "595 x 842 pts" then gives 595, the word "x"
            // and 842, and the rest is ignored.
            std::istringstream size(line.substr(10));
            std::string by;
            size >> info.widthPt >> by >> info.heightPt;
        }
    }
    return info;
}

std::uint32_t Raster::at(int x, int y) const {
    // Rows lie one after another without padding, three bytes a pixel: in a raster 10 wide, (2, 1)
    // starts at byte (10 + 2) * 3 = 36. Coordinates are not range-checked.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

Raster rasterisePdf(const std::filesystem::path& pdf, int dpi) {
    TempDir temp("pdftoppm");
    runTool({"pdftoppm", "-r", std::to_string(dpi), "-f", "1", "-l", "1", pdf.string()}, temp.path() / "page.ppm");
    const std::string data = readAll(temp.path() / "page.ppm");
    std::istringstream in(data);
    std::string magic;
    int maxValue = 0;
    Raster raster;
    in >> magic >> raster.width >> raster.height >> maxValue;
    if (magic != "P6" || maxValue != 255) throw std::runtime_error("pdftoppm gave no 8-bit PPM");
    in.get();  // the one blank after the header
    raster.rgb.resize(static_cast<std::size_t>(raster.width) * raster.height * 3);
    in.read(reinterpret_cast<char*>(raster.rgb.data()), static_cast<std::streamsize>(raster.rgb.size()));
    return raster;
}

std::optional<PixelBox> inkBox(const Raster& raster) {
    // The box starts inside out, so the first inked pixel sets all four edges, and right stays -1
    // if there is none.
    int left = raster.width, top = raster.height, right = -1, bottom = -1;
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x) {
            const std::uint32_t c = raster.at(x, y);
            // All three channels must exceed 240: 0xF1F1F1 is white, while 0xFFFFF0 counts as ink.
            const bool white = ((c >> 16) & 0xFF) > 240 && ((c >> 8) & 0xFF) > 240 && (c & 0xFF) > 240;
            if (white) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return std::nullopt;
    // Both edges are inked pixels, hence the 1: columns 10 to 19 are 10 wide.
    return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

::testing::AssertionResult inkNear(const std::optional<PixelBox>& ink, const PixelBox& want, double tolerance) {
    const auto text = [](const PixelBox& b) {
        return "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.width) + " x " +
               std::to_string(b.height) + ")";
    };
    if (!ink) return ::testing::AssertionFailure() << "the page is blank, not " << text(want);
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(ink->x, want.x) && near(ink->y, want.y) && near(ink->width, want.width) && near(ink->height, want.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ink at " << text(*ink) << ", not " << text(want);
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a missing folder yields an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps results repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace test_support

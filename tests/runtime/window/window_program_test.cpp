// The marvesta program in a real window on a virtual X server: it shows the
// game as the headless host draws it, takes a click through the server,
// stays small, and ends normally when closed or told to end.
#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/runtime/window/WindowFixture.h"
#include "tests/runtime/window/XServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using windowtest::Child;
using windowtest::VirtualDisplay;
using windowtest::waitFor;

// A point of the game's first screen where a click changes what is drawn
// (the sound switch of the main menu).
constexpr int kClickX = 160;
constexpr int kClickY = 445;
constexpr long kResidentLimitKb = 150 * 1024;
#ifdef MARVESTA_SANITIZED
// AddressSanitizer's shadow memory, red zones and bigger code roughly double
// it, and more where the sound worker renders every sound of the library into
// instrumented buffers (316 MB seen): the plain build keeps the real limit.
constexpr long kResidentLimitHereKb = 3 * kResidentLimitKb;
#else
constexpr long kResidentLimitHereKb = kResidentLimitKb;
#endif

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// 660 x 480 pixels as 0xRRGGBB.
using Image = std::vector<std::uint32_t>;
constexpr int kW = 660;
constexpr int kH = 480;

Image readPng(const fs::path& file) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    Image pixels;
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(png) == kW &&
        cairo_image_surface_get_height(png) == kH) {
        cairo_surface_flush(png);
        const unsigned char* data = cairo_image_surface_get_data(png);
        const int stride = cairo_image_surface_get_stride(png);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                std::uint32_t p = 0;
                std::memcpy(&p, data + y * stride + x * 4, 4);
                pixels.push_back(p & 0xFFFFFF);  // the frames are opaque
            }
    }
    cairo_surface_destroy(png);
    return pixels;
}

bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > 8 || d < -8) return false;
    }
    return true;
}

// The share of pixels of `a` that match `b`, among those where `where` holds.
double matching(const Image& a, const Image& b, const std::function<bool(std::size_t)>& where = {}) {
    std::size_t counted = 0, same = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (where && !where(i)) continue;
        ++counted;
        if (near(a[i], b[i])) ++same;
    }
    return counted ? static_cast<double>(same) / static_cast<double>(counted) : 0;
}

class WindowProgram : public ::testing::Test {
protected:
    void SetUp() override {
        windowtest::startServer(x_, 1400, 1000);
        if (!x_) return;
    }
    void TearDown() override {
        program_.reset();
        x_.reset();
    }

    // Runs marvesta headless, driven by `script`, in a folder of its own.
    void runHeadless(const std::string& name, const std::string& script) {
        const fs::path folder = dir_ / name;
        fs::create_directories(folder);
        std::ofstream(folder / "script.txt") << script;
        const std::string command = "'" + std::string(MARVESTA_BINARY) + "' --headless --control --data-dir '" +
                                    folder.string() + "' < '" + (folder / "script.txt").string() + "' > '" +
                                    (folder / "out.txt").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << readAll(folder / "out.txt");
    }

    // Starts marvesta on the virtual display and waits for its window.
    void startProgram(const std::vector<std::string>& env = {}) {
        std::vector<std::string> all = {"DISPLAY=" + x_->name(), "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"};
        all.insert(all.end(), env.begin(), env.end());
        program_ = Child::spawn({MARVESTA_BINARY, "--data-dir", (dir_ / "window").string()}, all, dir_ / "output.txt");
        ASSERT_TRUE(program_) << "cannot start " << MARVESTA_BINARY;
        ASSERT_TRUE(waitFor([&] { return (window_ = x_->findWindow("MARVESTA")) != 0 || program_->poll(); }, 30s))
            << "no window came up";
        ASSERT_NE(window_, 0u) << "marvesta ended: " << readAll(dir_ / "output.txt");
    }

    [[nodiscard]] Image screenshot() const {
        Image pixels;
        XImage* image = XGetImage(x_->x(), window_, 0, 0, kW, kH, AllPlanes, ZPixmap);
        if (!image) return pixels;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
        XDestroyImage(image);
        return pixels;
    }
    // Waits until the window matches `reference` on at least `share` of the pixels where `where` holds.
    bool showsLike(const Image& reference, double share, const std::function<bool(std::size_t)>& where = {}) {
        return waitFor([&] { return matching(screenshot(), reference, where) >= share; }, 20s);
    }

    test_support::TempDir folder_{"window"};
    fs::path dir_ = folder_.path();
    std::unique_ptr<VirtualDisplay> x_;
    std::unique_ptr<Child> program_;
    Window window_ = 0;
};

TEST_F(WindowProgram, ShowsTheGameAsTheHeadlessHostDrawsItAndAClickThroughTheServerDoesTheSame) {
    // What the game shows, and what a click there changes, drawn headless.
    runHeadless("before", "tick 60\nshot " + (dir_ / "before.png").string() + "\nquit\n");
    runHeadless("after", "tick 60\nclick " + std::to_string(kClickX) + " " + std::to_string(kClickY) +
                             "\ntick 60\nshot " + (dir_ / "after.png").string() + "\nquit\n");
    const Image before = readPng(dir_ / "before.png");
    const Image after = readPng(dir_ / "after.png");
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kW * kH));
    ASSERT_EQ(after.size(), before.size());
    auto changedByTheClick = [&](std::size_t i) { return !near(before[i], after[i]); };
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += changedByTheClick(i) ? 1 : 0;
    ASSERT_GT(changed, 50u) << "a click at (" << kClickX << ", " << kClickY
                            << ") changes nothing on the game's first screen any more";

    // With the GPU renderer SDL picks. The system GL driver, unloaded at exit,
    // leaves allocations the leak checker cannot tell from ours: not checked here.
    // The pointer waits off the window, as it is nowhere in the headless run.
    x_->moveTo(5, 5);
    startProgram({"ASAN_OPTIONS=detect_leaks=0"});
    const auto box = x_->boxOf(window_);
    EXPECT_EQ(box.width, kW);
    EXPECT_EQ(box.height, kH);
    EXPECT_TRUE(showsLike(before, 0.97)) << "the window does not show the game's first screen: "
                                         << matching(screenshot(), before) << " of the pixels match";

    x_->moveTo(box.x + kClickX, box.y + kClickY);
    std::this_thread::sleep_for(150ms);
    x_->press(true);
    std::this_thread::sleep_for(150ms);
    x_->press(false);
    EXPECT_TRUE(showsLike(after, 0.9, changedByTheClick))
        << "the click's effect does not show: " << matching(screenshot(), after, changedByTheClick)
        << " of the changed pixels match";
    EXPECT_TRUE(showsLike(after, 0.97));

    // Closing the window is a normal exit.
    x_->askToClose(window_);
    EXPECT_EQ(program_->waitExit(30s), std::optional<int>(0)) << readAll(dir_ / "output.txt");
}

TEST_F(WindowProgram, StaysUnder150MegabytesWithTheGameOnScreenAndEndsNormallyOnSigterm) {
    // SDL's software renderer: the window host's own memory, without a GL
    // driver's (Xvfb's is a CPU rasteriser that maps LLVM, some 85 MB more).
    // Under AddressSanitizer, a small quarantine of freed memory: it is the
    // checker's, not the program's.
    startProgram({"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:quarantine_size_mb=16"});
    std::this_thread::sleep_for(3s);
    ASSERT_FALSE(program_->poll()) << readAll(dir_ / "output.txt");
    const long residentKb = program_->residentKb();
    RecordProperty("resident_kb", static_cast<int>(residentKb));
    std::printf("window host resident memory: %.1f MB\n", static_cast<double>(residentKb) / 1024.0);
    EXPECT_GT(residentKb, 0);
    EXPECT_LT(residentKb, kResidentLimitHereKb);

    kill(program_->pid(), SIGTERM);
    EXPECT_EQ(program_->waitExit(30s), std::optional<int>(128 + SIGTERM)) << readAll(dir_ / "output.txt");
}

TEST_F(WindowProgram, AskedForSoftwareDrawingAloneItMapsNoGlLibrary) {
    // SDL_RENDER_DRIVER alone, as the README tells players without a GPU: a GL
    // driver would add some 85 MB for nothing.
    startProgram({"SDL_RENDER_DRIVER=software", "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16"});
    std::this_thread::sleep_for(3s);
    ASSERT_FALSE(program_->poll()) << readAll(dir_ / "output.txt");
    std::vector<std::string> gl;
    std::ifstream maps("/proc/" + std::to_string(program_->pid()) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::string file = line.substr(line.find_last_of(' ') + 1);
        for (const char* part : {"libGL", "libEGL", "libgallium", "_dri.so", "libLLVM", "libglapi"})
            if (file.find(part) != std::string::npos && std::find(gl.begin(), gl.end(), file) == gl.end())
                gl.push_back(file);
    }
    EXPECT_THAT(gl, ::testing::IsEmpty());
    EXPECT_LT(program_->residentKb(), kResidentLimitHereKb);
    kill(program_->pid(), SIGTERM);
    EXPECT_EQ(program_->waitExit(30s), std::optional<int>(128 + SIGTERM)) << readAll(dir_ / "output.txt");
}

TEST(WindowProgramWithoutDisplay, SaysSoAndPointsToHeadless) {
    const test_support::TempDir temp("window");
    const fs::path dir = temp.path();
    // The X driver asked for, or none: SDL would fall back to a driver that
    // shows nothing, and the game would run unseen for ever.
    for (const std::vector<std::string>& driver :
         {std::vector<std::string>{"SDL_VIDEODRIVER=x11"}, std::vector<std::string>{"-u", "SDL_VIDEODRIVER"}}) {
        SCOPED_TRACE(driver.back());
        std::vector<std::string> command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
        command.insert(command.end(), driver.begin(), driver.end());
        command.insert(command.end(), {MARVESTA_BINARY, "--data-dir", dir.string()});
        auto program = Child::spawn(command, {"SDL_AUDIODRIVER=dummy"}, dir / "output.txt");
        ASSERT_TRUE(program);
        EXPECT_EQ(program->waitExit(30s), std::optional<int>(1));
        const std::string said = readAll(dir / "output.txt");
        EXPECT_THAT(said, ::testing::HasSubstr("no display"));
        EXPECT_THAT(said, ::testing::HasSubstr("run it with --headless"));
    }
}

}  // namespace

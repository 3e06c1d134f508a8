// Without a display: the window host refuses SDL's stand-in drivers unless a
// run asks for one, and a window test that cannot start its X server fails
// where one is expected.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/runtime/window/WindowFixture.h"
#include "tests/runtime/window/XServer.h"

namespace {

// Sets an environment variable (or removes it, for none) for one scope.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value) setenv(name_.c_str(), value->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ~EnvironmentVariable() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

class NoDisplay : public windowtest::WindowTest {
protected:
    // No display of any kind for this test.
    EnvironmentVariable display_{"DISPLAY", std::nullopt};
    EnvironmentVariable wayland_{"WAYLAND_DISPLAY", std::nullopt};
};

struct DriverCase {
    const char* story;
    std::optional<std::string> asked;  // SDL_VIDEODRIVER
    bool opens;
};

class StandInDrivers : public NoDisplay, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(StandInDrivers, OpenOnlyWhenTheRunAsksForOne) {
    EnvironmentVariable driver("SDL_VIDEODRIVER", GetParam().asked);
    // SDL's own drawing: a GL driver, unloaded at exit, leaves allocations the
    // leak checker cannot tell from ours.
    EnvironmentVariable renderer("SDL_RENDER_DRIVER", "software");
    EnvironmentVariable acceleration("SDL_FRAMEBUFFER_ACCELERATION", "0");
    if (GetParam().opens) {
        EXPECT_NO_THROW(open());
        return;
    }
    try {
        open();
        ADD_FAILURE() << "a window nobody sees was opened on \"" << SDL_GetCurrentVideoDriver() << "\"";
    } catch (const rt::WindowError& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("no display")) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Window, StandInDrivers,
                         ::testing::Values(DriverCase{"nothing asked: no display", std::nullopt, false},
                                           DriverCase{"offscreen asked", "offscreen", true},
                                           DriverCase{"dummy asked", "dummy", true},
                                           DriverCase{"asked in a list, any case", "x11,OFFSCREEN", true}),
                         [](const auto& info) {
                             std::string name = info.param.story;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// As the window tests start their server, with no Xvfb to be found.
void startServerWithEmptyPath() {
    EnvironmentVariable path("PATH", "/nonexistent-marvesta-path");
    std::unique_ptr<windowtest::VirtualDisplay> x;
    windowtest::startServer(x, 100, 100);
}

TEST(XServerStart, AWindowTestThatCannotStartItsServerFailsWhereOneIsExpected) {
    if (!windowtest::serverExpected()) GTEST_SKIP() << "this machine is not expected to have Xvfb";
    EXPECT_FATAL_FAILURE(startServerWithEmptyPath(), "no virtual X server: Xvfb cannot be started");
}

}  // namespace

// The window host's loop: ticks at the pace of the wall clock, and a normal
// end however the player ends it, with the store written.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/store/Store.h"
#include "runtime/system/Viewer.h"
#include "tests/runtime/window/WindowFixture.h"

namespace {

using namespace std::chrono_literals;

class WindowLoop : public windowtest::WindowTest {};

TEST_F(WindowLoop, TicksFollowTheWallClockAtThirtyASecondEachAThirtiethOfASecondOfVirtualTime) {
    open(660, 480, 15);
    int enterFrames = 0;
    host().start([&](rt::Stage& s) {
        s.addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("count"), [&](rt::Event&) { ++enterFrames; });
    });
    const auto began = std::chrono::steady_clock::now();
    host().run();
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(host().ticks(), 15);
    EXPECT_EQ(enterFrames, 15);
    EXPECT_EQ(rt::Clock::instance().now(), 15 * rt::kUnitsPerTick);
    // Never faster than the wall clock (a slow machine may take longer).
    EXPECT_GE(took, 15 * 1000ms / 30 - 40ms);
}

TEST_F(WindowLoop, AMachineThatFellBehindCatchesUpAFewTicksAndDropsTheRest) {
    open();
    std::vector<std::chrono::steady_clock::time_point> at;
    host().start([&](rt::Stage& s) {
        s.addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("slow"), [&](rt::Event&) {
            at.push_back(std::chrono::steady_clock::now());
            // The first five ticks take 200 ms each: a second behind, 30 ticks' worth.
            if (at.size() <= 5) std::this_thread::sleep_for(200ms);
            if (at.size() == 25) host().quit();
        });
    });
    host().run();
    ASSERT_EQ(at.size(), 25u);
    // Ticks right after one another (not a tick apart): the catch-up. Only the
    // run that follows the slow ticks counts: a busy machine that stalls later
    // on is rightly caught up again, a few ticks at a time.
    int backToBack = 0;
    for (std::size_t i = 6; i < at.size() && at[i] - at[i - 1] < 10ms; ++i) ++backToBack;
    EXPECT_LE(backToBack, rt::SdlHost::kMaxCatchUp - 1);
}

struct Ending {
    const char* what;
    std::function<void()> end;  // run once the loop is running
    friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.what; }
};

class Endings : public WindowLoop, public ::testing::WithParamInterface<Ending> {
protected:
    void TearDown() override {
        WindowLoop::TearDown();
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
};

TEST_P(Endings, FlushTheStoreAndCloseTheSoundDevice) {
    open();
    std::shared_ptr<rt::Record> record;
    host().start([&](rt::Stage& s) {
        // A record of its own: the store keeps the records it opened for the whole run.
        record = rt::Store::instance().open(std::string("ending by ") + GetParam().what);
        ASSERT_TRUE(record);
        // Changed on the first tick and never flushed by the game.
        rt::delay(nullptr, 0, [&] { record->set("lastProfileName", "player"); });
        s.addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("end"), [&](rt::Event&) {
            if (host().ticks() == 2) GetParam().end();
        });
    });
    rt::HeadlessHost::installExitSignals();
    host().run();
    EXPECT_LT(host().ticks(), 10) << "the loop went on";
    ASSERT_TRUE(std::filesystem::exists(record->file()));
    std::ifstream in(record->file());
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(written.find("\"player\""), std::string::npos) << written;
    EXPECT_FALSE(host().audioOpen());
}

INSTANTIATE_TEST_SUITE_P(Window, Endings,
                         ::testing::Values(Ending{"the window closed",
                                                  [] {
                                                      SDL_Event quit{};
                                                      quit.type = SDL_QUIT;
                                                      SDL_PushEvent(&quit);
                                                  }},
                                           Ending{"SIGINT", [] { std::raise(SIGINT); }},
                                           Ending{"SIGTERM", [] { std::raise(SIGTERM); }}));

TEST_F(WindowLoop, FullScreenSwitchesTheWindowToTheDesktopsFullScreen) {
    open();
    rt::setFullScreen(true);
    EXPECT_TRUE(SDL_GetWindowFlags(host().window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    rt::setFullScreen(false);
    EXPECT_FALSE(SDL_GetWindowFlags(host().window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

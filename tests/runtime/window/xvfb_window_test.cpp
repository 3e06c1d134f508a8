// The window host in a real window on a virtual X server: a player moves,
// presses and releases the mouse through the server and sees the result.
#include <gtest/gtest.h>

#include <atomic>

#include "runtime/display/Input.h"
#include "runtime/system/Modal.h"
#include "tests/runtime/window/WindowFixture.h"
#include "tests/runtime/window/XServer.h"

namespace {

using namespace std::chrono_literals;
using windowtest::VirtualDisplay;

constexpr std::uint32_t kGround = 0x2A9D8F;
constexpr std::uint32_t kButton = 0xE9C46A;
constexpr std::uint32_t kClicked = 0xE76F51;

bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > 3 || d < -3) return false;
    }
    return true;
}

class XvfbWindow : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        windowtest::startServer(x_, 1400, 1000);
        if (!x_) return;
        setenv("DISPLAY", x_->name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // SDL's own drawing: the system's GL driver, unloaded at exit, leaves
        // allocations the leak checker cannot tell from ours.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    void TearDown() override {
        WindowTest::TearDown();
        x_.reset();
        for (const char* name : {"DISPLAY", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) unsetenv(name);
    }

    // A ground and a button that changes colour at each click.
    void openDocument() {
        open();
        host().start([this](rt::Stage& s) {
            auto ground = windowtest::boxSprite("ground", 0, 0, 660, 480);
            ground->graphics().clear();
            ground->graphics().beginFill(kGround);
            ground->graphics().drawRect(0, 0, 660, 480);
            ground->graphics().endFill();
            s.addChild(ground);
            button_ = windowtest::boxSprite("button", 200, 200, 100, 60);
            button_->setHandCursor(true);
            paint(kButton);
            button_->addEventListener(rt::events::CLICK, rt::ListenerToken("clicked"), [this](rt::Event&) {
                ++clicks_;
                paint(clicks_ % 2 ? kClicked : kButton);
            });
            s.addChild(button_);
            s.addEventListener(rt::events::MOUSE_UP, rt::ListenerToken("up"), [this](rt::Event&) { ++ups_; });
        });
        ASSERT_TRUE(windowtest::waitFor(
            [&] {
                pump(50ms);
                return (window_ = x_->findWindow("MARVESTA")) != 0;
            },
            20s));
    }
    void paint(std::uint32_t colour) {
        button_->graphics().clear();
        button_->graphics().beginFill(colour);
        button_->graphics().drawRect(0, 0, 100, 60);
        button_->graphics().endFill();
    }

    // The host's loop, run by hand: the window's events as they come, a tick every 33 ms.
    void pump(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        do {
            SDL_Event event;
            while (SDL_PollEvent(&event)) host().handle(event);
            host().tick();
            std::this_thread::sleep_for(33ms);
        } while (std::chrono::steady_clock::now() < end);
    }
    // Runs the loop until the window's pixel shows the colour.
    bool shows(int x, int y, std::uint32_t colour) {
        return windowtest::waitFor(
            [&] {
                pump(33ms);
                return near(x_->pixel(window_, x, y), colour);
            },
            10s);
    }
    [[nodiscard]] std::pair<int, int> screenPoint(double windowX, double windowY) const {
        const auto box = x_->boxOf(window_);
        return {box.x + static_cast<int>(windowX), box.y + static_cast<int>(windowY)};
    }
    void clickAt(double windowX, double windowY) {
        const auto [sx, sy] = screenPoint(windowX, windowY);
        x_->moveTo(sx, sy);
        pump(100ms);
        x_->press(true);
        pump(100ms);
        x_->press(false);
        pump(100ms);
    }

    std::unique_ptr<VirtualDisplay> x_;
    Window window_ = 0;
    std::shared_ptr<rt::Sprite> button_;
    int clicks_ = 0;
    int ups_ = 0;
};

TEST_F(XvfbWindow, APlayerSeesTheStageClicksItAndKeepsClickingWhenTheWindowIsResized) {
    openDocument();
    const auto box = x_->boxOf(window_);
    EXPECT_EQ(box.width, 660);
    EXPECT_EQ(box.height, 480);
    ASSERT_TRUE(shows(50, 50, kGround)) << std::hex << x_->pixel(window_, 50, 50);
    ASSERT_TRUE(shows(250, 230, kButton)) << std::hex << x_->pixel(window_, 250, 230);

    clickAt(250, 230);
    EXPECT_EQ(clicks_, 1);
    EXPECT_TRUE(host().handCursorShown());
    EXPECT_TRUE(shows(250, 230, kClicked)) << std::hex << x_->pixel(window_, 250, 230);

    // 1320 x 600: bars 247 wide on either side, the stage 1.25 times as large.
    x_->resize(window_, 1320, 600);
    ASSERT_TRUE(windowtest::waitFor(
        [&] {
            pump(33ms);
            return host().view().destination().width == 825;
        },
        10s));
    EXPECT_TRUE(shows(100, 300, 0x000000)) << std::hex << x_->pixel(window_, 100, 300);
    EXPECT_TRUE(shows(247 + 40, 300, kGround)) << std::hex << x_->pixel(window_, 247 + 40, 300);
    clickAt(247 + 250 * 1.25, 230 * 1.25);
    EXPECT_EQ(clicks_, 2);
    EXPECT_TRUE(shows(247 + 250 * 1.25, 230 * 1.25, kButton)) << std::hex << x_->pixel(window_, 559, 287);
}

TEST_F(XvfbWindow, AReleaseOutsideTheWindowStillReachesTheStageWithoutAClick) {
    openDocument();
    ASSERT_TRUE(shows(250, 230, kButton));
    const auto [bx, by] = screenPoint(250, 230);
    x_->moveTo(bx, by);
    pump(100ms);
    x_->press(true);
    pump(100ms);
    EXPECT_TRUE(host().input().buttonDown());
    const int upsBefore = ups_;
    x_->moveTo(5, 5);  // the screen's corner, far from the window
    pump(100ms);
    x_->press(false);
    pump(150ms);
    EXPECT_EQ(ups_, upsBefore + 1);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(host().input().buttonDown());

    // And the next click is an ordinary one.
    clickAt(250, 230);
    EXPECT_EQ(clicks_, 1);
}

}  // namespace

namespace {

TEST_F(XvfbWindow, ARightClickShowsTheContextMenuOverTheStageAndAClickElsewhereTakesItAway) {
    openDocument();
    ASSERT_TRUE(shows(450, 100, kGround));
    const auto [sx, sy] = screenPoint(440, 90);
    x_->moveTo(sx, sy);
    pump(100ms);
    XTestFakeButtonEvent(x_->x(), 3, True, CurrentTime);
    XTestFakeButtonEvent(x_->x(), 3, False, CurrentTime);
    XSync(x_->x(), False);
    pump(100ms);
    ASSERT_TRUE(host().menu().isOpen());
    // The menu's light ground, just below and right of the pointer, where the stage was.
    EXPECT_TRUE(shows(450, 100, 0xF7F7F7)) << std::hex << x_->pixel(window_, 450, 100);
    clickAt(100, 400);
    EXPECT_FALSE(host().menu().isOpen());
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(shows(450, 100, kGround)) << std::hex << x_->pixel(window_, 450, 100);
}

struct DialogCase {
    const char* what;
    KeySym key;
    rt::ModalAnswer answer;
    friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.what; }
};

class Dialogs : public XvfbWindow, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(Dialogs, WaitForThePlayersAnswerWhileNoTickRuns) {
    openDocument();
    const std::string display = x_->name();
    const KeySym key = GetParam().key;
    // The player, on a connection of their own: finds the dialog, points at it
    // and presses the key (or, should the key not reach it, closes it). SDL
    // shows the dialog from a forked process: the player touches X only once
    // that fork is behind, so that it holds none of Xlib's locks at the fork.
    std::atomic<bool> forced = false;  // the key did not answer: the dialog was closed by other means
    std::thread player([display, key, &forced] {
        std::this_thread::sleep_for(1500ms);
        Display* x = XOpenDisplay(display.c_str());
        if (!x) return;
        Window dialog = 0;
        windowtest::waitFor([&] { return (dialog = windowtest::findWindow(x, "Print")) != 0; }, 20s);
        if (!dialog) {
            forced = true;
            windowtest::killForkedCopies();  // the dialog never came: end the wait rather than hang
        }
        if (dialog) {
            XWindowAttributes attributes{};
            XGetWindowAttributes(x, dialog, &attributes);
            int sx = 0, sy = 0;
            Window child = 0;
            XTranslateCoordinates(x, dialog, DefaultRootWindow(x), attributes.width / 2, 4, &sx, &sy, &child);
            XTestFakeMotionEvent(x, -1, sx, sy, CurrentTime);
            XSetInputFocus(x, dialog, RevertToParent, CurrentTime);  // what a window manager would do
            XSync(x, False);
            std::this_thread::sleep_for(200ms);
            const KeyCode code = XKeysymToKeycode(x, key);
            XTestFakeKeyEvent(x, code, True, CurrentTime);
            XTestFakeKeyEvent(x, code, False, CurrentTime);
            XSync(x, False);
            if (!windowtest::waitFor([&] { return windowtest::findWindow(x, "Print") == 0; }, 5s)) {
                forced = true;
                XEvent close{};
                close.xclient.type = ClientMessage;
                close.xclient.window = dialog;
                close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
                close.xclient.format = 32;
                close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
                XSendEvent(x, dialog, False, NoEventMask, &close);
                XSync(x, False);
            }
        }
        XCloseDisplay(x);
    });
    const std::int64_t ticks = host().ticks();
    const rt::ModalAnswer answer = rt::runModal({"print", "Print", "Print the kitchen?"});
    player.join();
    EXPECT_FALSE(forced) << "the dialog did not show or did not take the key";
    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(host().ticks(), ticks);
}

INSTANTIATE_TEST_SUITE_P(Window, Dialogs,
                         ::testing::Values(DialogCase{"Enter answers OK", XK_Return, rt::ModalAnswer::Ok},
                                           DialogCase{"Escape answers Cancel", XK_Escape, rt::ModalAnswer::Cancel}));

}  // namespace

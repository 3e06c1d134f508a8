#pragma once
// The window host: the document in a real window at 30 ticks a second of wall
// time, with the mouse, the keyboard, the cursor and the sound device.
//
// The window ("MARVESTA", resizable) shows the 660 x 480 stage scaled to fit,
// its aspect ratio kept, with bars where the shapes differ; the finished frame
// is scaled as a texture, never drawn again at another size. Pointer positions
// are mapped to stage coordinates.
//
// Ticks follow the wall clock, each still 1000/30 ms of virtual time. A
// machine that falls behind runs at most kMaxCatchUp ticks at once and then
// drops the rest; the frame is drawn after the last of them.
//
// Input is dispatched as it arrives, at the last tick's time, except motion:
// at most one move goes out a tick. Later motion only keeps its latest
// position, which goes out before the next press, release, key or tick.
// While the left button is held the mouse is captured, so its release arrives
// even outside the window: off the stage it is a release outside (a stage
// mouse up, no click). Losing the focus with the button held counts as a
// release outside too. Leaving the window with no button held leaves nothing
// under the pointer (out and roll-outs).
//
// A right click opens the context menu over the stage; a click chooses an
// entry; Escape or a click elsewhere closes it. While it is open the stage
// hears no mouse or keys; ticks go on. Its zoom entries zoom the window's
// view of the stage.
//
// Modal dialogs are SDL message boxes with OK and Cancel: the call waits
// for the player and no tick runs meanwhile. Full screen is the desktop's.
// Closing the window, quit() and SIGINT or SIGTERM end the loop normally:
// the store is flushed and the sound device closed.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/host/Ticker.h"
#include "runtime/window/MenuOverlay.h"
#include "runtime/window/StageView.h"

namespace rt {

class AudioOutput;
class InputDriver;
class Renderer;
class Stage;

struct WindowOptions {
    // The store's folder; none keeps the store's default.
    std::optional<std::filesystem::path> dataDir{};
    std::string title = "MARVESTA";
    // The window's first size (window coordinates).
    int width = 660;
    int height = 480;
    // Ends the run after this many ticks (tests); none runs until the window closes.
    std::optional<std::int64_t> maxTicks{};
};

// The window could not be opened (no display): what() says why.
class WindowError : public Error {
public:
    using Error::Error;
};

class SdlHost {
public:
    using StartEnd = Ticker::StartEnd;
    static constexpr int kTicksPerSecond = 30;
    static constexpr int kMaxCatchUp = 3;

    // Opens the window and the sound device (one host at a time). Throws
    // WindowError when no window can be opened, and when SDL finds only a
    // driver that shows nothing ("offscreen", "dummy") that SDL_VIDEODRIVER
    // does not ask for.
    explicit SdlHost(WindowOptions options = {});
    // Tears the stage down, closes the sound device and the window (the store
    // is flushed by run() or finish(), at a normal end only).
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    [[nodiscard]] const std::shared_ptr<Stage>& stage() const { return stage_; }
    [[nodiscard]] InputDriver& input() { return *input_; }

    // --- The start (as on the headless host) ---
    void start(const std::function<void(Stage&)>& build, StartEnd end = StartEnd::WhenBuilt);
    void endStart() { ticker_.endStart(); }
    [[nodiscard]] bool startIsOver() const { return ticker_.startIsOver(); }

    // --- Running ---
    // Runs until the window is closed, quit() is called, an exit signal arrives
    // or maxTicks have run; then finish(). A start-up error propagates.
    void run();
    // Asks run() to end after the event or tick under way.
    void quit() { quitting_ = true; }
    [[nodiscard]] std::int64_t ticks() const { return ticker_.ticks(); }

    // Flushes every store record with unwritten changes and closes the sound
    // device. Returns how many records were written; later calls write what
    // changed since.
    std::size_t finish();

    // --- What the loop does, one piece at a time (public for tests) ---
    // One window event, as the loop handles it.
    void handle(const SDL_Event& event);
    // One tick: the held move, the tick's steps, the frame drawn and shown,
    // then the check under a still pointer.
    void tick();
    // Shows the last drawn frame again (and the menu over it).
    void present();
    // Frames shown since the window opened: a tick whose frame came out as the
    // one shown before shows nothing new; an expose, a resize and the menu do.
    [[nodiscard]] std::uint64_t presents() const { return presents_; }

    // --- State ---
    [[nodiscard]] bool audioOpen() const;
    [[nodiscard]] const StageView& view() const { return view_; }
    [[nodiscard]] const MenuOverlay& menu() const { return menu_; }
    [[nodiscard]] bool handCursorShown() const { return handShown_; }
    [[nodiscard]] SDL_Window* window() const { return window_; }

private:
    void stepAndDraw(bool draw);
    // Draws the stage and uploads the frame when it differs from the one
    // uploaded before; returns whether it did.
    bool drawFrame();
    void flushMove();
    // Moves the pointer to a window point first when it lies elsewhere.
    void moveTo(double windowX, double windowY);
    void onButtonDown(const SDL_MouseButtonEvent& button);
    void onButtonUp(const SDL_MouseButtonEvent& button);
    void onWindowEvent(const SDL_WindowEvent& window);
    void onKey(const SDL_KeyboardEvent& key);
    void releaseHeldButton();
    void checkButtonAfterModal();
    void openMenu(Point windowPoint);
    void chooseFromMenu(int index);
    void updateCursor();
    void updateWindowSize();
    [[nodiscard]] bool insideWindow(double windowX, double windowY) const;

    // SDL's side, made in this order and torn down in reverse.
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* gpu_ = nullptr;
    SDL_Texture* frameTexture_ = nullptr;  // the stage's last frame, 660 x 480
    SDL_Texture* menuTexture_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    std::unique_ptr<AudioOutput> audio_;

    std::shared_ptr<Stage> stage_;
    std::unique_ptr<InputDriver> input_;
    Ticker ticker_;
    std::unique_ptr<Renderer> renderer_;
    StageView view_;
    MenuOverlay menu_;

    std::optional<std::int64_t> maxTicks_;
    bool quitting_ = false;
    std::optional<Point> heldMove_;  // the latest motion not yet dispatched (stage coordinates)
    bool leftHeld_ = false;          // a left press went to the stage and its release has not
    bool menuPress_ = false;         // a press went to the open menu
    std::uint64_t modalsSeen_ = 0;   // modalsClosed() when last looked: a dialog since may have taken a release
    bool handShown_ = false;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    std::vector<unsigned char> shownPixels_;  // the frame last uploaded, as drawn
    std::uint64_t presents_ = 0;
};

}  // namespace rt

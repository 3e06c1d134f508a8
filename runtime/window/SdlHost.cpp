/*
 * Runs a stage in an SDL window: it feeds events to the input driver, steps the ticker at a fixed
 * rate, and shows the rendered frame with the context menu on top. run() waits for events between
 * ticks and hands them to handle(); each tick goes through stepAndDraw(). drawFrame() refreshes
 * the frame's texture, while present() puts that texture and an open menu into the window, so it
 * can be called without a new render. Pointer moves are held back and merged, and other input must
 * flush the held move first to keep events in order.
 */
#include "runtime/window/SdlHost.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <exception>
#include <string_view>

#include "runtime/audio/Mixer.h"
#include "runtime/core/Log.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Renderer.h"
#include "runtime/store/Store.h"
#include "runtime/system/Links.h"
#include "runtime/system/Modal.h"
#include "runtime/system/PrintJob.h"
#include "runtime/system/System.h"
#include "runtime/system/Viewer.h"
#include "runtime/window/AudioOutput.h"
#include "runtime/window/KeyCodes.h"

namespace rt {

namespace {

constexpr int kWheelLinesPerNotch = 3;

std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

bool sameWord(std::string_view a, std::string_view b) {
    // tolower() is undefined for negative values other than EOF, hence the casts to unsigned char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether the hint (one name or a comma-separated list: SDL_VIDEODRIVER,
// SDL_RENDER_DRIVER) names the driver.
bool driverAskedFor(std::string_view driver, const char* hint = SDL_HINT_VIDEODRIVER) {
    // SDL also takes hints from environment variables of the same name; a hint that is not set
    // gives null and counts as an empty list.
    const char* asked = SDL_GetHint(hint);
    std::string_view list = asked ? asked : "";
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // Without a comma, find() gives npos and substr() takes the rest of the list, so
        // "x11,dummy" is compared as "x11" and then as "dummy".
        if (sameWord(list.substr(0, comma), driver)) return true;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return false;
}

// SDL's stand-ins for a display: they open "windows" that nobody sees.
bool showsNothing(std::string_view driver) { return sameWord(driver, "offscreen") || sameWord(driver, "dummy"); }

}  // namespace

SdlHost::SdlHost(WindowOptions options)
    : stage_(make<Stage>()),
      input_(std::make_unique<InputDriver>(stage_)),
      ticker_(stage_),
      view_(Stage::kWidth, Stage::kHeight),
      maxTicks_(options.maxTicks) {
    setTimeSource(TimeSource::Real);
    setLinkOpener(LinkOpener::Window);
    if (options.dataDir) Store::instance().setDataDirectory(*options.dataDir);
    Store::instance().startSyncThread();

    // SIGINT and SIGTERM are the program's own (they end the loop normally).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The first click on a window that is not focused still reaches the stage.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The signal hint has to be set before this call, because SDL reads it while starting up.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowError(sdlError("cannot open a window"));
    // Without a display SDL falls back to a driver that shows nothing: the game
    // would run unseen for ever. Only a run that asks for one gets it.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && showsNothing(driver) && !driverAskedFor(driver)) {
        SDL_Quit();
        throw WindowError(std::string("no display: SDL found only its \"") + driver +
                          "\" video driver, which shows nothing");
    }
    sdlStarted_ = true;
    // SDL's software renderer draws into the window's framebuffer, which SDL
    // would show through a GL texture where it can: the whole GL stack mapped
    // for one copy. A run that asks for software drawing gets none of it.
    if (driverAskedFor("software", SDL_HINT_RENDER_DRIVER) && !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // From here on the destructor is not run for a throw: tear down by hand.
    auto fail = [this](const std::string& what) {
        // The message is built before the teardown, since the SDL calls below may replace the text
        // SDL_GetError() returns.
        const WindowError error(sdlError(what));
        if (gpu_) SDL_DestroyRenderer(gpu_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw error;
    };
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("cannot open a window");
    // With no flags SDL picks the renderer it prefers; the software one is asked for by name if
    // that fails.
    gpu_ = SDL_CreateRenderer(window_, -1, 0);
    if (!gpu_) gpu_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!gpu_) fail("cannot draw into the window");
    // The frame is scaled smoothly to the window's size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the scale hint when a texture is created, so the hint must come first. ARGB8888
    // has the same layout in memory as cairo's 32-bit surfaces, so drawFrame() uploads the pixels
    // without converting them.
    frameTexture_ = SDL_CreateTexture(gpu_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
    if (!frameTexture_) fail("cannot make the frame's texture");
    // The frame is the bottom layer, so its pixels replace what is there and their alpha is
    // ignored.
    SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (arrow_) SDL_SetCursor(arrow_);
    // Gives the view its window size before anything is mapped or presented.
    updateWindowSize();

    // Made before the document: the renderer installs the text measurer.
    renderer_ = std::make_unique<Renderer>(static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
    audio_ = std::make_unique<AudioOutput>();

    // Takes the present count as the starting point, so that checkButtonAfterModal() reacts just
    // to dialogs closed from now on.
    modalsSeen_ = modalsClosed();
    // The message box blocks until it is answered, and the loop does not tick meanwhile. The menu
    // is therefore closed and the window presented first, or a dead menu would stay visible behind
    // the dialog.
    setModalHandler([this](const ModalDialog& dialog) {
        menu_.close();
        present();
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
        };
        const std::string title = dialog.title.empty() ? "MARVESTA" : dialog.title;
        const std::string message = dialog.message.empty() ? dialog.kind : dialog.message;
        const SDL_MessageBoxData box{
            SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), message.c_str(), 2, buttons, nullptr};
        // Starts as Cancel, and any result but button 1 counts as Cancel, which covers a box
        // closed without pressing a button.
        int chosen = 0;
        const bool shown = SDL_ShowMessageBox(&box, &chosen) == 0;
        if (!shown) {
            log(sdlError("cannot show the " + dialog.kind + " dialog"));
            return ModalAnswer::Cancel;
        }
        return chosen == 1 ? ModalAnswer::Ok : ModalAnswer::Cancel;
    });
    setFullScreenHandler([this](bool fullScreen) {
        SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Updates the sizes at once, so pointer positions map correctly without waiting for the
        // size event.
        updateWindowSize();
    });
    // The zoom items change just the view, not the frame; chooseFromMenu() presents after the
    // choice, which makes the new view visible.
    input_->setBuiltInMenuHandler([this](BuiltInMenuItem item) {
        switch (item) {
            case BuiltInMenuItem::ZoomIn: view_.zoomIn(input_->pointer()); break;
            case BuiltInMenuItem::ZoomOut: view_.zoomOut(); break;
            case BuiltInMenuItem::ShowAll: view_.showAll(); break;
            case BuiltInMenuItem::Print: (void)printCurrentFrame(*stage_); break;
            default: break;  // quality: the stage already has it
        }
    });
    SDL_StartTextInput();
    drawFrame();
    present();
}

SdlHost::~SdlHost() {
    // No flush here: that belongs to a normal end (run(), finish()), not to a
    // start that failed.
    setModalHandler(nullptr);
    setFullScreenHandler(nullptr);
    input_->setBuiltInMenuHandler(nullptr);
    // An exception leaving a destructor would end the program, so failures of the stage are logged
    // and the teardown goes on.
    try {
        stage_->destroy();
    } catch (const std::exception& e) {
        log(e.what());
    } catch (...) {
        log("an unknown exception while the stage was torn down");
    }
    // Closing the audio device calls SDL, so it comes before SDL_Quit(). Below, textures go before
    // their renderer and the renderer before its window.
    audio_.reset();
    if (menuTexture_) SDL_DestroyTexture(menuTexture_);
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (gpu_) SDL_DestroyRenderer(gpu_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

void SdlHost::start(const std::function<void(Stage&)>& build, StartEnd end) {
    ticker_.start(build, end);
    updateCursor();
    // The result is ignored and present() runs regardless, so the window shows the started stage
    // even if its pixels equal the previous frame.
    drawFrame();
    present();
}

bool SdlHost::audioOpen() const { return audio_ && audio_->isOpen(); }

// --- Running ---

namespace {
// The time before a tick that idle work may start in.
constexpr auto kIdleWorkRoom = std::chrono::milliseconds(12);
}  // namespace

void SdlHost::run() {
    using Clock = std::chrono::steady_clock;
    // Whole nanoseconds, rounded down: 30 ticks a second give 33,333,333.
    constexpr auto period = std::chrono::nanoseconds(1'000'000'000 / kTicksPerSecond);
    auto due = Clock::now() + period;
    while (!quitting_ && !HeadlessHost::exitSignal()) {
        if (maxTicks_ && ticks() >= *maxTicks_) break;
        auto now = Clock::now();
        if (now < due) {
            // Time to spare before the next tick: the renderer loads a font
            // the next screen needs (a few milliseconds).
            if (due - now > kIdleWorkRoom && renderer_->prepareWhileIdle()) continue;
            // Rounded up: a remainder of 0.4 ms cut to 0 would make the wait return at once and
            // the loop spin until the tick is due.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now);
            SDL_Event event;
            // The wait ends at the first event; the inner loop then empties the queue, so a burst
            // of events is handled before the clock is looked at again.
            if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count()))) {
                handle(event);
                while (!quitting_ && SDL_PollEvent(&event)) handle(event);
            }
            checkButtonAfterModal();
            continue;
        }
        int ran = 0;
        // Runs late ticks back to back, up to kMaxCatchUp. Due times advance by whole periods, so
        // small delays do not add up.
        while (now >= due && ran < kMaxCatchUp && !quitting_ && !(maxTicks_ && ticks() >= *maxTicks_)) {
            due += period;
            ++ran;
            // A tick is drawn if the next one is not due yet or the limit is reached. When 80 ms
            // late with a period of 33 ms, three ticks are due, and the first two are stepped
            // without drawing if the limit allows three.
            const bool last = ran == kMaxCatchUp || Clock::now() < due;
            stepAndDraw(last);
            now = Clock::now();
        }
        // Too far behind: the missed ticks are dropped, not run later.
        if (now >= due) due = now + period;
        checkButtonAfterModal();
    }
    finish();
}

std::size_t SdlHost::finish() {
    // The store is flushed before the audio closes, and its count is what the caller gets back.
    const std::size_t written = Store::instance().flushAllAtExit();
    if (audio_) audio_->close();
    return written;
}

void SdlHost::tick() { stepAndDraw(true); }

void SdlHost::stepAndDraw(bool draw) {
    // The held pointer move goes in first, so this tick's code sees the latest position. The
    // cursor is checked last, because the step may have put something else under a pointer that
    // did not move.
    flushMove();
    ticker_.step();
    if (draw && drawFrame()) present();
    input_->endOfTick();
    updateCursor();
}

bool SdlHost::drawFrame() {
    renderer_->render(*stage_);
    countFrame();
    cairo_surface_t* frame = renderer_->surface();
    // cairo must finish pending drawing before its pixel memory is read directly.
    cairo_surface_flush(frame);
    const unsigned char* pixels = cairo_image_surface_get_data(frame);
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(frame)) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(frame));
    // A still screen makes the same frame tick after tick: nothing to upload or show.
    if (shownPixels_.size() == bytes && std::equal(pixels, pixels + bytes, shownPixels_.begin())) return false;
    // Kept for the next comparison. It starts out empty, so the first frame differs in size and is
    // uploaded.
    shownPixels_.assign(pixels, pixels + bytes);
    SDL_UpdateTexture(frameTexture_, nullptr, pixels, cairo_image_surface_get_stride(frame));
    return true;
}

void SdlHost::present() {
    int pixelsW = 0;
    int pixelsH = 0;
    // On a high-density display the output has more pixels than the window has units: 1600 pixels
    // for 800 units give a ratio of 2. If the size cannot be read, the window's own size stands in
    // and the ratio is 1.
    if (SDL_GetRendererOutputSize(gpu_, &pixelsW, &pixelsH) != 0 || pixelsW <= 0) {
        pixelsW = windowWidth_;
        pixelsH = windowHeight_;
    }
    const double ratioX = static_cast<double>(pixelsW) / std::max(windowWidth_, 1);
    const double ratioY = static_cast<double>(pixelsH) / std::max(windowHeight_, 1);

    SDL_SetRenderDrawColor(gpu_, 0, 0, 0, 255);
    // Clears to black, which stays visible wherever the view's destination does not cover the
    // window.
    SDL_RenderClear(gpu_);
    const Rect shown = view_.shown();
    const Rect to = view_.destination();
    const SDL_Rect source{static_cast<int>(shown.x), static_cast<int>(shown.y), static_cast<int>(shown.width),
                          static_cast<int>(shown.height)};
    const SDL_FRect target{static_cast<float>(to.x * ratioX), static_cast<float>(to.y * ratioY),
                           static_cast<float>(to.width * ratioX), static_cast<float>(to.height * ratioY)};
    SDL_RenderCopyF(gpu_, frameTexture_, &source, &target);

    if (menu_.isOpen()) {
        // Read before image(), which clears the flag; asked afterwards, it would say nothing
        // changed and the texture would keep the old look.
        const bool restale = menu_.stale();
        cairo_surface_t* image = menu_.image(ratioX);
        const int w = cairo_image_surface_get_width(image);
        const int h = cairo_image_surface_get_height(image);
        int tw = 0;
        int th = 0;
        if (menuTexture_) SDL_QueryTexture(menuTexture_, nullptr, nullptr, &tw, &th);
        if (!menuTexture_ || tw != w || th != h) {
            if (menuTexture_) SDL_DestroyTexture(menuTexture_);
            menuTexture_ = SDL_CreateTexture(gpu_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        }
        if (menuTexture_) {
            // tw and th still hold the old texture's size, or 0 when there was none, so a texture
            // just created is filled as well.
            if (restale || tw != w || th != h)
                SDL_UpdateTexture(menuTexture_, nullptr, cairo_image_surface_get_data(image),
                                  cairo_image_surface_get_stride(image));
            const Rect box = menu_.bounds();
            // Width and height come from the image in pixels, so the menu is copied one to one and
            // its text stays sharp.
            const SDL_FRect at{static_cast<float>(box.x * ratioX), static_cast<float>(box.y * ratioY),
                               static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(gpu_, menuTexture_, nullptr, &at);
        }
    }
    SDL_RenderPresent(gpu_);
    ++presents_;
}

// --- Events ---

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == SDL_GetWindowID(window_)) onWindowEvent(event.window);
            break;
        case SDL_MOUSEMOTION:
            if (menu_.isOpen()) {
                // An open menu takes the pointer for itself: the stage sees no move, and the
                // window is presented just when the highlight changes.
                if (menu_.hover({static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)})) present();
            } else {
                // Overwrites a move still held, so many motions between two ticks reach the stage
                // as one, at the last position.
                heldMove_ = view_.toStage(event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN: onButtonDown(event.button); break;
        case SDL_MOUSEBUTTONUP: onButtonUp(event.button); break;
        case SDL_MOUSEWHEEL: {
            if (menu_.isOpen()) break;
            int notches = event.wheel.y;
            // With flipped ("natural") scrolling SDL reports the opposite sign; turning it back
            // gives the stage one direction. Two notches then make 6 lines.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches == 0) break;
            flushMove();
            input_->wheel(notches * kWheelLinesPerNotch);
            updateCursor();
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_TEXTINPUT:
            if (menu_.isOpen()) break;
            flushMove();
            input_->textInput(event.text.text);
            updateCursor();
            break;
        default: break;
    }
}

void SdlHost::flushMove() {
    if (!heldMove_) return;
    const Point to = *heldMove_;
    // Emptied before the move is delivered, so a flush reached from inside mouseMove() finds
    // nothing to send twice.
    heldMove_.reset();
    input_->mouseMove(to.x, to.y);
    updateCursor();
}

void SdlHost::moveTo(double windowX, double windowY) {
    flushMove();
    const Point to = view_.toStage(windowX, windowY);
    // Skips a move to where the pointer already is, unless the input has no target; then the move
    // is sent even for the same point.
    if (to == input_->pointer() && input_->target()) return;
    input_->mouseMove(to.x, to.y);
}

void SdlHost::onButtonDown(const SDL_MouseButtonEvent& button) {
    const Point at{static_cast<double>(button.x), static_cast<double>(button.y)};
    if (menu_.isOpen()) {
        if (menu_.entryAt(at)) {
            // A press on an entry only arms the menu; the choice is made on release, in
            // onButtonUp().
            menuPress_ = true;
        } else {
            menu_.close();  // a press elsewhere only closes the menu
            present();
        }
        return;
    }
    if (button.button == SDL_BUTTON_LEFT) {
        if (leftHeld_) return;
        // The pointer is moved first, so the press acts on what lies under it. The button is
        // marked as held before mouseDown(), so a dialog opened by the press leaves
        // checkButtonAfterModal() a correct state to check.
        moveTo(at.x, at.y);
        leftHeld_ = true;
        // Capture keeps mouse events coming while the pointer is outside the window, so a release
        // out there is still reported.
        SDL_CaptureMouse(SDL_TRUE);
        input_->mouseDown();
        updateCursor();
    } else if (button.button == SDL_BUTTON_RIGHT && !leftHeld_) {
        moveTo(at.x, at.y);
        updateCursor();
        openMenu(at);
    }
}

void SdlHost::onButtonUp(const SDL_MouseButtonEvent& button) {
    const Point at{static_cast<double>(button.x), static_cast<double>(button.y)};
    if (menu_.isOpen()) {
        // The release of the right button that opened the menu arrives here unarmed and is
        // ignored; otherwise it could choose an entry at once.
        if (!menuPress_) return;
        menuPress_ = false;
        // The entry under the release counts, even if the press was on another one. A release off
        // the entries chooses nothing and leaves the menu open.
        if (const auto entry = menu_.entryAt(at)) chooseFromMenu(*entry);
        return;
    }
    menuPress_ = false;
    if (button.button != SDL_BUTTON_LEFT || !leftHeld_) return;
    // Both tests are needed: a captured pointer can be outside the window, and a point inside the
    // window can be off the stage.
    if (view_.onStage(at.x, at.y) && insideWindow(at.x, at.y)) {
        moveTo(at.x, at.y);
        leftHeld_ = false;
        SDL_CaptureMouse(SDL_FALSE);
        input_->mouseUp();
        updateCursor();
        return;
    }
    flushMove();
    releaseHeldButton();
    // Beside the stage but still inside the window, the button is released outside while the
    // pointer is not reported as gone.
    if (!insideWindow(at.x, at.y)) input_->pointerLeft();
    updateCursor();
}

void SdlHost::releaseHeldButton() {
    leftHeld_ = false;
    SDL_CaptureMouse(SDL_FALSE);
    input_->releaseOutside();
}

void SdlHost::checkButtonAfterModal() {
    if (modalsClosed() == modalsSeen_) return;
    modalsSeen_ = modalsClosed();
    // The dialog may have taken the release of the button held when it opened.
    if (leftHeld_ && !(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
        flushMove();
        releaseHeldButton();
        updateCursor();
    }
}

void SdlHost::onWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The menu was placed for the old window size, so it is closed rather than moved. The
            // stage's frame has a fixed size, so present() can show it again without rendering.
            menu_.close();
            updateWindowSize();
            present();
            break;
        case SDL_WINDOWEVENT_EXPOSED: present(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (menu_.isOpen()) {
                menu_.close();
                present();
            }
            // A window without focus may miss the release, so the press is ended here as a release
            // outside.
            if (leftHeld_) {
                flushMove();
                releaseHeldButton();
                updateCursor();
            }
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // During a drag the captured pointer still belongs to the stage, so leaving the window
            // is not reported until the release, in onButtonUp().
            if (leftHeld_ || menu_.isOpen()) break;
            flushMove();
            input_->pointerLeft();
            updateCursor();
            break;
        case SDL_WINDOWEVENT_CLOSE: quitting_ = true; break;
        default: break;
    }
}

void SdlHost::onKey(const SDL_KeyboardEvent& key) {
    if (menu_.isOpen()) {
        // An open menu swallows the keyboard: Escape closes it, and no key reaches the stage.
        if (key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_ESCAPE) {
            menu_.close();
            present();
        }
        return;
    }
    const KeyStroke stroke = keyStrokeFor(key.keysym.sym, key.keysym.mod);
    if (stroke.keyCode == 0) return;
    flushMove();
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    if (key.type == SDL_KEYDOWN) input_->keyDown(stroke.keyCode, stroke.charCode, ctrl, shift);
    else input_->keyUp(stroke.keyCode, stroke.charCode, ctrl, shift);
    updateCursor();
}

// --- The context menu ---

void SdlHost::openMenu(Point windowPoint) {
    const auto menu = input_->contextMenuAtPointer();
    // Without a custom menu the count is 0, so the overlay draws no separator.
    const int custom = menu ? static_cast<int>(menu->customItems().size()) : 0;
    menu_.open(input_->contextMenuItems(), custom, windowPoint, windowWidth_, windowHeight_);
    menuPress_ = false;
    // updateCursor() does nothing while the menu is open, so the arrow is set here. Clearing
    // handShown_ with it lets the next update after closing bring the hand back.
    if (arrow_) SDL_SetCursor(arrow_);
    handShown_ = false;
    present();
}

void SdlHost::chooseFromMenu(int index) {
    // Closed before the choice runs, so that whatever it presents no longer shows the menu and
    // updateCursor() works again.
    menu_.close();
    try {
        input_->selectContextMenu(index);
    } catch (const Error& e) {
        log(e.what());  // the menu changed under the pointer meanwhile
    }
    updateCursor();
    present();
}

// --- Window state ---

void SdlHost::updateCursor() {
    if (menu_.isOpen()) return;
    const bool hand = input_->handCursor();
    // SDL is called on a change only, as this runs after each tick and most input. A cursor that
    // could not be created leaves the current one in place.
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* cursor = hand ? hand_ : arrow_) SDL_SetCursor(cursor);
}

void SdlHost::updateWindowSize() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    view_.setWindowSize(windowWidth_, windowHeight_);
}

bool SdlHost::insideWindow(double windowX, double windowY) const {
    // The far edges are outside: in an 800 wide window x 799 is in and 800 is out.
    return windowX >= 0 && windowY >= 0 && windowX < windowWidth_ && windowY < windowHeight_;
}

}  // namespace rt

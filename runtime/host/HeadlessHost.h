#pragma once
// The headless host: runs the document without a display, as many ticks as it
// is asked for and as fast as it can, takes scripted input at stage
// coordinates, and draws a frame only when one is asked for (a PNG).
//
// A run repeats exactly: the random generator gets a fixed seed, local time
// counts from a fixed start on the virtual clock, the mixer is silent (it logs
// plays, stops and volume changes), links are only recorded and the store
// lives in the data directory given.
//
// The start. start() runs the document's start (its building, frame 1's
// script); an exception there propagates to the caller, which prints it and
// ends the program. The start may last longer than start() itself (until the
// game's main class has been built, possibly inside a tick): then pass
// StartEnd::ByCall and call endStart() at that moment. While the start lasts,
// an exception from any handler propagates out of the tick or input call.
//
// Once the start is over, every input dispatch, timer or delay firing, frame
// action of a playing clip, enter-frame listener, tween completion and sound
// completion is a boundary: an exception escaping it is written to the
// developer log (its message, unchanged), sent as an ErrorEvent
// "uncaught-error" (rt::events::UNCAUGHT_ERROR, the message in `text`) on the
// stage, and the tick goes on.
//
// Input calls are dispatched at once, in call order, at the last tick's time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/host/Ticker.h"
#include "runtime/system/Modal.h"

namespace rt {

class InputDriver;
class Stage;
class FrameWriter;

struct HeadlessOptions {
    // The store's folder; none keeps the store's default.
    std::optional<std::filesystem::path> dataDir{};
    std::uint64_t seed = 20120727;
};

// Where `pointOf` found an object reachable, or why it is not.
struct PointLookup {
    std::optional<Point> point;
    std::string error;
    explicit operator bool() const { return point.has_value(); }
};

class HeadlessHost {
public:
    using StartEnd = Ticker::StartEnd;

    // Makes the stage and installs the boundary handler (one host at a time).
    explicit HeadlessHost(HeadlessOptions options = {});
    // Removes the boundary handler.
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    [[nodiscard]] const std::shared_ptr<Stage>& stage() const { return stage_; }
    [[nodiscard]] InputDriver& input() { return *input_; }

    // --- The start ---
    // Runs `build` (which puts the document on the stage); exceptions propagate.
    void start(const std::function<void(Stage&)>& build, StartEnd end = StartEnd::WhenBuilt);
    void endStart() { ticker_->endStart(); }
    [[nodiscard]] bool startIsOver() const { return ticker_->startIsOver(); }
    // Handlers that failed while the start lasted (see Ticker::startFailures).
    [[nodiscard]] int startFailures() const { return ticker_->startFailures(); }

    // --- Ticks ---
    // Runs n ticks; stops early when an exit signal has arrived.
    void tick(std::int64_t n = 1);
    // Ticks since the host was made.
    [[nodiscard]] std::int64_t ticks() const { return ticker_->ticks(); }

    // --- Scripted input (stage coordinates) ---
    void move(double x, double y);
    void down();
    void up();
    // Move there, press, release.
    void click(double x, double y);
    void click(Point p) { click(p.x, p.y); }
    // Clicks at the point pointOf(path) finds; throws rt::Error when the path
    // names nothing or the object cannot be reached.
    void clickOn(std::string_view path);
    void wheel(int delta);
    // A press and release of one key.
    void key(int keyCode, int charCode, bool ctrl = false, bool shift = false);
    void keyDown(int keyCode, int charCode, bool ctrl = false, bool shift = false);
    void keyUp(int keyCode, int charCode, bool ctrl = false, bool shift = false);
    // Types text as a player would: for each ASCII character a key down, the
    // typed character, a key up (Shift pressed around upper-case letters;
    // '\n' is Enter, without typed text); other characters arrive as typed
    // text only. Key codes: letters upper-case ASCII, digits 48-57, space 32,
    // other ASCII characters their own code.
    void type(std::string_view utf8);
    // Chooses entry i of the context menu under the pointer; throws
    // ArgumentError when there is none.
    void selectContextMenu(int index);
    // The answer the next modal dialog gets (queued, first in first used).
    void answerModal(ModalAnswer answer);

    // --- Looking at the tree ---
    [[nodiscard]] PathLookup find(std::string_view path) const;
    // A stage point at which a hit test reaches the object (it or a descendant
    // is the target; for a shape or bitmap, its container is, over the shape):
    // the reachable point nearest the centre of its stage bounds, on whole
    // coordinates where it can. An error when it is hidden, off the stage,
    // covered or deaf.
    [[nodiscard]] PointLookup pointOf(std::string_view path) const;
    [[nodiscard]] PointLookup pointOf(const DisplayObject& object) const;

    // --- Frames ---
    // Whether this build has a renderer (headless frames need one).
    [[nodiscard]] static bool canDraw();
    // Draws the stage as it is now and writes it as PNG; throws rt::Error
    // naming the file when it cannot.
    void writeFrame(const std::filesystem::path& file);

    // --- Exit ---
    // Flushes every store record with unwritten changes (normal exit, the last
    // headless tick, quit, SIGINT and SIGTERM). Returns how many were written.
    std::size_t finish();

    // SIGINT and SIGTERM only set a flag; the loops check it and end normally.
    static void installExitSignals();
    // The signal that asked the program to end, or 0.
    [[nodiscard]] static int exitSignal();
    // Forgets an arrived signal (tests).
    static void clearExitSignal();

private:
    void oneTick();

    std::shared_ptr<Stage> stage_;
    std::unique_ptr<InputDriver> input_;
    std::unique_ptr<FrameWriter> frames_;  // none in a build without a renderer
    std::unique_ptr<Ticker> ticker_;       // the boundary, the start and the tick's steps
};

}  // namespace rt

/*
 * Ties one stage to a Ticker, an InputDriver and, where a renderer exists, a FrameWriter, which
 * work on the stage held in stage_. A tick steps the ticker and then lets the input driver settle,
 * while scripted input goes straight to the input driver. clickOn turns a path into an object,
 * searches for a point where the input driver's own hit test reaches it, and sends a plain move,
 * press and release there. The clock, random generator, mixer, link opener and store are reached
 * through globals, so the constructor sets them up before it makes the stage.
 */
#include "runtime/host/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <exception>
#include <vector>

#include "runtime/audio/Mixer.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Frame.h"
#include "runtime/store/Store.h"
#include "runtime/system/Links.h"
#include "runtime/system/PrintJob.h"
#include "runtime/system/System.h"

namespace rt {

namespace {

// The handler only stores the signal's number, because little else is allowed inside a signal
// handler; ordinary code polls it through exitSignal().
volatile std::sig_atomic_t gExitSignal = 0;

extern "C" void onExitSignal(int signal) { gExitSignal = signal; }

constexpr int kShiftKey = 16;
constexpr int kEnterKey = 13;

}  // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options) {
    seedRandom(options.seed);
    setTimeSource(TimeSource::Virtual);
    setStartTime(kDefaultStartTime);
    setLinkOpener(LinkOpener::Headless);
    Mixer::instance().setSilent(true);
    // Set before the sync thread starts, so that the thread does not begin with the default folder
    // when another was given.
    if (options.dataDir) Store::instance().setDataDirectory(*options.dataDir);
    Store::instance().startSyncThread();

    stage_ = make<Stage>();
    input_ = std::make_unique<InputDriver>(stage_);
    // The raw pointer stays valid: stage_ is declared before input_, so it is destroyed after it.
    input_->setBuiltInMenuHandler([stage = stage_.get()](BuiltInMenuItem item) {
        if (item == BuiltInMenuItem::Print) (void)printCurrentFrame(*stage);
    });
    // Made now, not at the first frame: the renderer installs the text measurer,
    // and text must measure the same before and after a screenshot.
    if (FrameWriter::available()) frames_ = std::make_unique<FrameWriter>();
    ticker_ = std::make_unique<Ticker>(stage_);  // installs the boundary
}

HeadlessHost::~HeadlessHost() {
    // The boundary reports failures by dispatching on the stage, so it has to go before the stage
    // is torn down.
    ticker_.reset();  // removes the boundary
    // An exception that left the destructor would end the program through std::terminate, so it is
    // logged instead.
    try {
        stage_->destroy();
    } catch (const std::exception& e) {
        log(e.what());
    } catch (...) {
        log("an unknown exception while the stage was torn down");
    }
}

// --- The start ---

void HeadlessHost::start(const std::function<void(Stage&)>& build, StartEnd end) { ticker_->start(build, end); }

// --- Ticks ---

void HeadlessHost::tick(std::int64_t n) {
    // The signal is checked before each tick: one under way is completed, and a signal already
    // pending means that no tick runs.
    for (std::int64_t i = 0; i < n && !exitSignal(); ++i) oneTick();
}

void HeadlessHost::oneTick() {
    ticker_->step();
    // Headless, a frame is drawn only when one is asked for (writeFrame).
    input_->endOfTick();  // over/out, roll and cursor under a still pointer
}

// --- Scripted input ---

void HeadlessHost::move(double x, double y) { input_->mouseMove(x, y); }
void HeadlessHost::down() { input_->mouseDown(); }
void HeadlessHost::up() { input_->mouseUp(); }

void HeadlessHost::click(double x, double y) {
    // Press and release carry no coordinates, so the pointer has to be moved first.
    move(x, y);
    down();
    up();
}

void HeadlessHost::clickOn(std::string_view path) {
    const PointLookup at = pointOf(path);
    if (!at) throw Error(at.error);
    click(*at.point);
}

void HeadlessHost::wheel(int delta) { input_->wheel(delta); }

void HeadlessHost::keyDown(int keyCode, int charCode, bool ctrl, bool shift) {
    input_->keyDown(keyCode, charCode, ctrl, shift);
}
void HeadlessHost::keyUp(int keyCode, int charCode, bool ctrl, bool shift) {
    input_->keyUp(keyCode, charCode, ctrl, shift);
}
void HeadlessHost::key(int keyCode, int charCode, bool ctrl, bool shift) {
    keyDown(keyCode, charCode, ctrl, shift);
    keyUp(keyCode, charCode, ctrl, shift);
}

void HeadlessHost::type(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8::sequenceLength(utf8, i);
        const std::string piece(utf8.substr(i, n));
        i += n;
        // The first byte decides: in UTF-8 a byte below 0x80 is a whole ASCII character, while "é"
        // (0xC3 0xA9) goes out as one two-byte text input.
        const auto c = static_cast<unsigned char>(piece[0]);
        if (c >= 0x80) {
            input_->textInput(piece);
        } else if (c == '\n' || c == '\r') {
            key(kEnterKey, kEnterKey);
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters are keys without text: a tab is key 9 with character 9.
            key(c, c);
        } else if (c >= 'A' && c <= 'Z') {
            keyDown(kShiftKey, 0, false, true);
            keyDown(c, c, false, true);
            input_->textInput(piece);
            keyUp(c, c, false, true);
            // Shift's own release reports shift as false, since the key is no longer held.
            keyUp(kShiftKey, 0, false, false);
        } else {
            // 'a' becomes key 65 with character 97; '1' is 49 for both.
            const int code = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
            keyDown(code, c);
            input_->textInput(piece);
            keyUp(code, c);
        }
    }
}

void HeadlessHost::selectContextMenu(int index) { input_->selectContextMenu(index); }

void HeadlessHost::answerModal(ModalAnswer answer) { scriptModalAnswer(answer); }

// --- Looking at the tree ---

PathLookup HeadlessHost::find(std::string_view path) const { return resolvePath(stage_, path); }

PointLookup HeadlessHost::pointOf(std::string_view path) const {
    const PathLookup found = find(path);
    if (!found) return {std::nullopt, found.error};
    return pointOf(*found.object);
}

PointLookup HeadlessHost::pointOf(const DisplayObject& object) const {
    const std::string named = "\"" + displayPath(object) + "\"";
    if (object.stage() != stage_.get() && &object != stage_.get())
        return {std::nullopt, named + " is not on the stage"};
    const Rect stageArea{0, 0, stage_->stageWidth(), stage_->stageHeight()};
    // The stage skips the tests below and gets its centre, rounded down: 801 by 600 gives (400,
    // 300).
    if (&object == stage_.get()) return {Point{std::floor(stageArea.width / 2), std::floor(stageArea.height / 2)}, {}};

    // One hidden ancestor is enough to hide the object, so the walk goes up to the root.
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) return {std::nullopt, named + " is hidden"};
    const InteractiveObject* interactive = object.asInteractive();
    const Container* container = object.asContainer();
    // A container that ignores the mouse itself can still be reached through its children, so it
    // is deaf only when mouseChildren is off too.
    if (interactive && !interactive->mouseEnabled() && (!container || !container->mouseChildren()))
        return {std::nullopt, named + " is deaf: it does not take the mouse"};
    const Rect box = object.getBounds(nullptr);
    if (box.isEmpty()) return {std::nullopt, named + " has nothing to hit"};
    const Rect area = box.intersection(stageArea);
    if (area.isEmpty()) return {std::nullopt, named + " lies outside the stage"};

    const DisplayObject* stageObject = stage_.get();
    auto reaches = [&](Point p) {
        const auto target = input_->hitTarget(p);
        const DisplayObject* hit = target.get();
        if (!hit) return false;
        if (interactive) return hit == &object || (container && container->contains(hit));
        // A shape or bitmap counts for its container, where the point lies on it.
        const Container* holder = hit->asContainer();
        // The stage contains everything on it, so a hit on the stage itself counts only for its
        // direct children; otherwise any nested shape would seem reached.
        return holder && holder->contains(&object) && (hit != stageObject || object.parent() == stageObject) &&
               object.hitTestPoint(p, true);
    };

    // A grid over the part on the stage, tried from the centre outwards; whole
    // coordinates where they stay inside.
    const Point centre{area.x + area.width / 2, area.y + area.height / 2};
    // About one sample per unit, at most 64 each way, which bounds the search at 4097 hit tests: a
    // width of 10.2 gives 11 columns, one of 300 gives 64.
    const int cols = std::clamp(static_cast<int>(std::ceil(area.width)), 1, 64);
    const int rows = std::clamp(static_cast<int>(std::ceil(area.height)), 1, 64);
    std::vector<Point> candidates;
    candidates.reserve(static_cast<std::size_t>(cols * rows) + 1);
    auto add = [&](Point p) {
        // Rounding can leave a thin area: for x from 10.6 to 10.9 the centre 10.75 rounds to 11,
        // so the fraction is kept.
        const Point whole{std::round(p.x), std::round(p.y)};
        candidates.push_back(area.contains(whole) ? whole : p);
    };
    add(centre);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            add({area.x + (c + 0.5) * area.width / cols, area.y + (r + 0.5) * area.height / rows});
    auto distance = [&](Point p) { return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y); };
    // Squared distances order the points just as well as real ones. Ties keep the order in which
    // they were added, so a repeated run picks the same point.
    std::stable_sort(candidates.begin(), candidates.end(), [&](Point a, Point b) { return distance(a) < distance(b); });
    for (const Point& p : candidates)
        if (reaches(p)) return {p, {}};
    return {std::nullopt, named + " cannot be reached: it is covered, or nothing of it takes the mouse"};
}

// --- Frames ---

bool HeadlessHost::canDraw() { return FrameWriter::available(); }

void HeadlessHost::writeFrame(const std::filesystem::path& file) {
    // frames_ is still empty here only if no renderer was available when the host was made.
    if (!frames_) frames_ = std::make_unique<FrameWriter>();
    frames_->write(*stage_, file);
    countFrame();
}

// --- Exit ---

std::size_t HeadlessHost::finish() { return Store::instance().flushAllAtExit(); }

void HeadlessHost::installExitSignals() {
    // The struct keyword is needed because sigaction also names the function called below.
    struct sigaction action {};
    action.sa_handler = onExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocking read of the control mode returns
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int HeadlessHost::exitSignal() { return gExitSignal; }
void HeadlessHost::clearExitSignal() { gExitSignal = 0; }

}  // namespace rt

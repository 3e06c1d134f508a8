/*
 * Prints or saves a live display container by borrowing it: its place is logged, it is moved into
 * temporary sprites that turn, scale and clip it, and a PutBack guard returns it when the work
 * ends. A print passes through setBound(), processPicSize(), setRequestBound() and setBackdrop()
 * in that order, because each works on the box or sprite the one before it produced. _printJob and
 * _stage are set for the length of one print, and the helpers that read the page size need the job
 * to have started. Saving takes a shorter path of its own and uses neither.
 */
#include "game/uploadTool/PrintTool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "game/Main.h"
#include "game/Trace.h"
#include "runtime/core/Error.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/Encode.h"
#include "runtime/render/Renderer.h"
#include "runtime/system/FileOut.h"
#include "runtime/system/SaveDialog.h"
#include "runtime/system/System.h"

namespace mirel {

namespace {

// The one place the singleton is kept, shared by instance() and destroy(); the static is built on
// the first call.
std::shared_ptr<PrintTool>& holder() {
    static std::shared_ptr<PrintTool> tool;
    return tool;
}

// Whether a box counts as upright: int(height / width) > 0, that is, at least as high as wide.
bool upright(double width, double height) { return std::trunc(height / width) > 0; }

// Both sides are divisors later on, so a zero, negative, infinite or NaN size has to be turned
// away before upright() or a scale is worked out.
bool usableBox(double width, double height) {
    return width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height);
}

// Puts the container back as it was when the object goes, however the work
// between ends (a throw included).
class PutBack {
public:
    PutBack(std::shared_ptr<rt::Container> sprite, PrintTool::McInfo info,
            void (*comeback)(const std::shared_ptr<rt::Container>&, const PrintTool::McInfo&))
        : sprite_(std::move(sprite)), info_(std::move(info)), comeback_(comeback) {}
    ~PutBack() {
        // A destructor that lets an exception out ends the program, so a failure to put the
        // container back is logged here instead.
        try {
            comeback_(sprite_, info_);
        } catch (const std::exception& e) {
            Trace("MFW", "cannot put the picture back:", e.what());
        }
    }
    PutBack(const PutBack&) = delete;
    PutBack& operator=(const PutBack&) = delete;

private:
    // An owning pointer: the container stays alive even while it is out of its parent and the
    // temporary sprites around it are released.
    std::shared_ptr<rt::Container> sprite_;
    PrintTool::McInfo info_;
    void (*comeback_)(const std::shared_ptr<rt::Container>&, const PrintTool::McInfo&);
};

}  // namespace

const std::shared_ptr<PrintTool>& PrintTool::instance() {
    auto& tool = holder();
    if (!tool) tool = rt::make<PrintTool>(Token{});
    return tool;
}

void PrintTool::destroy() {
    _printJob.reset();
    _stage.reset();
    // Comes last, because it may release the last reference to this object. The comparison keeps a
    // tool that was already replaced from dropping its successor.
    if (holder().get() == this) holder().reset();
}

// --- The container's state ---

PrintTool::McInfo PrintTool::logMcInfo(const rt::Container& sprite) {
    McInfo info;
    info.x = sprite.x();
    info.y = sprite.y();
    info.filters = sprite.filters();
    info.mask = sprite.mask();
    if (rt::Container* parent = sprite.parent()) {
        // Held by an owning pointer, so the parent cannot vanish while the container is away from
        // it.
        info.parent = parent->self<rt::Container>();
        info.index = parent->childIndex(&sprite);
    }
    return info;
}

void PrintTool::comebackMc(const std::shared_ptr<rt::Container>& sprite, const McInfo& info) {
    sprite->setX(info.x);
    sprite->setY(info.y);
    sprite->setFilters(info.filters);
    if (info.mask) sprite->setMask(info.mask);
    if (info.parent) {
        info.parent->addChildAt(sprite, info.index);
    } else if (rt::Container* holder = sprite->parent()) {
        // It had no parent: it leaves the print's holders and stands alone again.
        holder->removeChild(sprite.get());
    }
}

std::shared_ptr<rt::Stage> PrintTool::stageFor(const rt::Container& sprite) const {
    if (rt::Stage* own = sprite.stage()) return own->self<rt::Stage>();
    // Not on a stage (the share dialog's print button makes a new container): the game's stage.
    if (const auto main = Main::instance()) return main->stage();
    return nullptr;
}

// --- Printing ---

void PrintTool::printPicBySprite(const std::shared_ptr<rt::Container>& sprite, std::optional<rt::Rect> rect,
                                 const Callback& onSuccess, const Callback& onFailure) {
    if (!sprite) throw rt::ArgumentError("printPicBySprite needs a container");
    // Place and stage are both read before anything moves: once the container sits in the print's
    // sprites, its own parent and stage can no longer be found from it.
    const McInfo info = logMcInfo(*sprite);
    _stage = stageFor(*sprite);
    _printJob = std::make_unique<rt::PrintJob>();
    if (!_printJob->start()) {
        // Job and stage are dropped before the callback, so a callback that starts another print
        // finds the tool idle.
        _printJob.reset();
        _stage.reset();
        if (onFailure) onFailure();
        return;
    }

    bool printed = false;
    {
        // The guard's block closes before the callbacks below, so they already see the container
        // back in its parent.
        const PutBack putBack(sprite, info, &PrintTool::comebackMc);
        std::shared_ptr<rt::Sprite> page;
        try {
            const rt::Rect box = setBound(*sprite, rect);
            double boxWidth = box.width;
            double boxHeight = box.height;
            const auto scaled = processPicSize(sprite, boxWidth, boxHeight);
            Page built = setRequestBound(scaled, boxWidth, boxHeight);
            page = built.sprite;
            setBackdrop(*page);
            // Index 0 puts the page behind everything else on the stage. It is taken off again
            // below, after a failed print too.
            if (_stage) _stage->addChildAt(page, 0);

            const double pageWidth = _printJob->pageWidth();
            const double pageHeight = _printJob->pageHeight();
            // The page sprite has the picture's middle at its origin, so the printed area starts
            // at minus half its size: a page of 600 × 800 gives the rectangle from (-300, -400),
            // 600 wide and 800 high.
            const rt::Rect area =
                _centerIf ? rt::Rect{-pageWidth / 2, -pageHeight / 2, pageWidth, pageHeight}
                          : rt::Rect{-built.boxWidth / 2, -built.boxHeight / 2, built.boxWidth, built.boxHeight};
            bool added = false;
            // A refused page is caught on its own: printed stays false, the page still leaves the
            // stage and onFailure is called.
            try {
                _printJob->addPage(*page, area);
                added = true;
            } catch (const std::exception&) {
                Trace("MFW", "addPage异常");
            }
            if (added) {
                (void)_printJob->send();
                printed = true;
            }
        } catch (const std::exception& e) {
            Trace("MFW", "print failed:", e.what());
        }
        if (page) {
            if (rt::Container* parent = page->parent()) parent->removeChild(page.get());
        }
    }
    _printJob.reset();
    _stage.reset();
    if (printed) {
        if (onSuccess) onSuccess();
    } else if (onFailure) {
        onFailure();
    }
}

// Moves the container so that the middle of the box falls on its parent's origin, which makes the
// later turn and scale work around the picture's middle. A box at (10, 20) of 100 × 60 gives x =
// -10 - 50 = -60 and y = -20 - 30 = -50. The box is returned as it was, in the container's own
// coordinates.
rt::Rect PrintTool::setBound(rt::Container& sprite, const std::optional<rt::Rect>& rect) {
    const rt::Rect box = rect ? *rect : sprite.localBounds();
    sprite.setX(-box.x - box.width / 2);
    sprite.setY(-box.y - box.height / 2);
    return box;
}

// Wraps the container in a holder that carries turn and scale, and updates the box to the size it
// will have on the page. For a box of 400 × 200 on an upright page of 500 × 700, the holder turns
// and the box becomes 200 × 400; the scale is the smaller of 500 / 200 = 2.5 and 700 / 400 = 1.75,
// and the box ends as 350 × 700.
std::shared_ptr<rt::Sprite> PrintTool::processPicSize(const std::shared_ptr<rt::Container>& sprite, double& boxWidth,
                                                      double& boxHeight) const {
    if (!usableBox(boxWidth, boxHeight)) throw rt::Error("the picture has nothing to print");
    auto holder = rt::make<rt::Sprite>();
    holder->addChild(sprite);
    const bool pageUpright = std::trunc(_printJob->pageHeight() / _printJob->paperWidth()) > 0;
    if (_matchIf && pageUpright != upright(boxWidth, boxHeight)) {
        holder->setRotation(-90);
        // A quarter turn exchanges the sides, and the scale below has to be measured on the turned
        // box.
        std::swap(boxWidth, boxHeight);
    }
    const double scale =
        _keepSizeIf ? 1.0 : std::min(_printJob->pageWidth() / boxWidth, _printJob->pageHeight() / boxHeight);
    holder->setScaleX(scale);
    holder->setScaleY(scale);
    boxWidth *= scale;
    boxHeight *= scale;
    return holder;
}

// Cuts the picture to its box, by a clip rectangle or by drawing it into a bitmap of that size.
// Both need the box to start at (0, 0), so the centred holder is first shifted by half the box and
// the result is shifted back: 350 × 700 goes to (175, 350), then to (-175, -350).
PrintTool::Page PrintTool::setRequestBound(const std::shared_ptr<rt::Sprite>& holder, double boxWidth,
                                           double boxHeight) const {
    auto inner = rt::make<rt::Sprite>();
    inner->addChild(holder);
    inner->setPosition(boxWidth / 2, boxHeight / 2);
    auto clipHolder = rt::make<rt::Sprite>();
    clipHolder->addChild(inner);
    const rt::Rect box{0, 0, boxWidth, boxHeight};

    auto page = rt::make<rt::Sprite>();
    if (!_printByBitmapIf) {
        clipHolder->setClipRect(box);
        clipHolder->setPosition(-boxWidth / 2, -boxHeight / 2);
        page->addChild(clipHolder);
    } else {
        // The bitmap is opaque and starts out white, so parts the picture leaves empty print
        // white.
        auto data = std::make_shared<rt::BitmapData>(boxWidth, boxHeight, false, 0xFFFFFFFF);
        rt::drawInto(*data, *clipHolder, {}, box, true);
        auto bitmap = rt::make<rt::Bitmap>(data, true);
        bitmap->setPosition(-boxWidth / 2, -boxHeight / 2);
        page->addChild(bitmap);
    }
    return {page, boxWidth, boxHeight};
}

void PrintTool::setBackdrop(rt::Sprite& page) const {
    const double pageWidth = _printJob->pageWidth();
    const double pageHeight = _printJob->pageHeight();
    auto backdrop = rt::make<rt::Shape>();
    backdrop->graphics().beginFill(0xFFFFFF);
    // Twice the page in both directions around the origin: for 600 × 800 it reaches from (-600,
    // -800) to (600, 800), well past the printed area. As child 0 it lies behind the picture.
    backdrop->graphics().drawRect(-pageWidth, -pageHeight, pageWidth * 2, pageHeight * 2);
    backdrop->graphics().endFill();
    page.addChildAt(backdrop, 0);
}

// --- Saving ---

std::optional<int> PrintTool::majorVersionOf(const std::string& runtimeVersion) {
    // Splits at white space: "WIN 11,2,0" leaves "11,2,0" as the second word and 11 as the result.
    // A text of one word has no version; a second word without a comma is taken whole.
    std::istringstream words(runtimeVersion);
    std::string platform, numbers;
    if (!(words >> platform >> numbers)) return std::nullopt;
    const std::string major = numbers.substr(0, numbers.find(','));
    // std::stoi would read "11beta" as 11, so a non-digit is refused first. The separate test for
    // empty is needed because all_of holds for an empty range.
    if (major.empty() || !std::all_of(major.begin(), major.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    try {
        return std::stoi(major);
    } catch (const std::exception&) {
        return std::nullopt;  // too long to be a version
    }
}

bool PrintTool::checkSave() const {
    const auto major = majorVersionOf(rt::runtimeVersion());
    // A version that cannot be read counts as too old.
    if (major && *major >= SAVA_VERSION_MIN) return true;
    Trace("MFW", "this version of the runtime (" + rt::runtimeVersion() + ") cannot save a file: version " +
                     std::to_string(SAVA_VERSION_MIN) + " or later is needed");
    return false;
}

std::string PrintTool::proposedSaveName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    // For "looks/party" this is "party"; a name ending in a slash leaves an empty part, which
    // falls back to the default name.
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    return (rt::isPlainFileName(last) ? last : std::string("dressup")) + ".jpg";
}

void PrintTool::saveAsJpeg(const std::shared_ptr<rt::Container>& sprite, std::optional<rt::Rect> rect,
                           const std::string& name, double width, double height) {
    if (!sprite) throw rt::ArgumentError("saveAsJpeg needs a container");
    if (!checkSave()) return;
    const rt::Rect box = rect ? *rect : sprite->localBounds();
    // Tested while the container is still untouched, so this return has nothing to put back.
    if (!usableBox(box.width, box.height)) {
        Trace("MFW", "nothing to save: the picture is empty");
        return;
    }
    const McInfo info = logMcInfo(*sprite);
    std::vector<std::uint8_t> bytes;
    {
        const PutBack putBack(sprite, info, &PrintTool::comebackMc);
        // Here the box's top left corner goes to the origin, not its middle as in a print: nothing
        // is turned, and the bitmap starts at (0, 0).
        sprite->setX(-box.x);
        sprite->setY(-box.y);
        auto holder = rt::make<rt::Sprite>();
        holder->addChild(sprite);
        // The smaller ratio keeps the whole box inside: 512 × 256 into 1024 × 768 gives the
        // smaller of 2 and 3, and a picture of 1024 × 512.
        const double scale = std::min(width / box.width, height / box.height);
        holder->setScaleX(scale);
        holder->setScaleY(scale);
        rt::BitmapData picture(box.width * scale, box.height * scale, false, 0xFFFFFFFF);
        auto outer = rt::make<rt::Sprite>();
        outer->addChild(holder);
        outer->setFilters(info.filters);
        rt::drawInto(picture, *outer, {}, rt::Rect{0, 0, box.width * scale, box.height * scale}, true);
        if (picture.isEmpty()) {
            Trace("MFW", "nothing to save: the picture is smaller than a pixel");
            // The guard's destructor runs on this way out as well, so the container returns to its
            // place.
            return;
        }
        bytes = rt::encodeJpeg(picture, 100);
    }
    try {
        // Reached once the guard's block has closed, so the container is already back while the
        // player chooses a file. A failure is logged and not passed on to the caller.
        const auto file = rt::saveFileAs(bytes, proposedSaveName(name));
        if (file) Trace("MFW", "picture saved as", file->string());
    } catch (const std::exception& e) {
        Trace("MFW", "the picture could not be saved:", e.what());
    }
}

}  // namespace mirel

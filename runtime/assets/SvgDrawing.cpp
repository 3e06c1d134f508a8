#include "runtime/assets/SvgDrawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <thread>

#include "runtime/core/Error.h"

namespace rt {

namespace {

// Rows rendered above and below a band of the hit mask and thrown away.
constexpr int kTileBorder = 8;

std::atomic<std::size_t> bandsRendered{0};

struct GErrorText {
    GError* error = nullptr;
    ~GErrorText() {
        if (error != nullptr) g_error_free(error);
    }
    [[nodiscard]] std::string text() const {
        std::string message = error != nullptr ? error->message : "unknown error";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        return message;
    }
};

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

HandlePtr parseHandle(const std::string& id, const std::string& text) {
    GErrorText err;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &err.error);
    if (handle == nullptr) throw Error("Drawing \"" + id + "\" is not valid SVG: " + err.text());
    return HandlePtr(handle);
}

std::string serialise(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// Opacity properties that can make a painted shape invisible yet still part of
// the hit shape.
bool isOpacityProperty(const std::string& name) {
    return name == "opacity" || name == "fill-opacity" || name == "stroke-opacity" || name == "stop-opacity";
}

// A paint whose colour itself is transparent; painted black in the hit copy.
bool isTransparentPaint(std::string value) {
    value.erase(0, value.find_first_not_of(" \t\n\r"));
    for (auto& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value.rfind("transparent", 0) == 0 || value.rfind("rgba(", 0) == 0 || value.rfind("hsla(", 0) == 0;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\n\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\n\r");
    return s.substr(b, e - b + 1);
}

// Rewrites a style attribute's declarations the same way as the attributes.
std::string opaqueStyle(const std::string& style) {
    std::string out;
    std::size_t start = 0;
    while (start <= style.size()) {
        auto end = style.find(';', start);
        if (end == std::string::npos) end = style.size();
        const std::string decl = style.substr(start, end - start);
        const auto colon = decl.find(':');
        if (colon != std::string::npos) {
            const std::string name = trim(decl.substr(0, colon));
            const std::string value = decl.substr(colon + 1);
            if (isOpacityProperty(name)) {
                out += name + ":1;";
            } else if ((name == "fill" || name == "stroke") && isTransparentPaint(value)) {
                out += name + ":#000;";
            } else {
                out += decl + ";";
            }
        } else if (!trim(decl).empty()) {
            out += decl + ";";
        }
        start = end + 1;
    }
    return out;
}

void makeOpaque(pugi::xml_node node) {
    for (pugi::xml_attribute attr = node.first_attribute(); attr; attr = attr.next_attribute()) {
        const std::string name = attr.name();
        if (isOpacityProperty(name)) {
            attr.set_value("1");
        } else if ((name == "fill" || name == "stroke") && isTransparentPaint(attr.value())) {
            attr.set_value("#000");
        } else if (name == "style") {
            attr.set_value(opaqueStyle(attr.value()).c_str());
        }
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) makeOpaque(child);
    }
}

// A number attribute as librsvg reads a plain length (no unit or "px"); none
// when it is anything else.
std::optional<double> plainLength(const pugi::xml_attribute& attr, double absent) {
    if (!attr) return absent;
    std::string text = trim(attr.value());
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool isHexColour(const std::string& value) {
    if (value.size() != 4 && value.size() != 7) return false;
    if (value[0] != '#') return false;
    return std::all_of(value.begin() + 1, value.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A gradient whose every stop is an opaque colour paints every point opaque.
bool isOpaqueGradient(const pugi::xml_node& gradient) {
    const std::string kind = gradient.name();
    if (kind != "linearGradient" && kind != "radialGradient") return false;
    if (gradient.attribute("href") || gradient.attribute("xlink:href") || gradient.attribute("style") ||
        gradient.attribute("class"))
        return false;
    int stops = 0;
    for (pugi::xml_node stop = gradient.first_child(); stop; stop = stop.next_sibling()) {
        if (stop.type() != pugi::node_element) continue;
        if (std::string(stop.name()) != "stop") return false;
        for (pugi::xml_attribute attr = stop.first_attribute(); attr; attr = attr.next_attribute()) {
            const std::string name = attr.name();
            if (name == "stop-color") {
                if (!isHexColour(trim(attr.value()))) return false;
            } else if (name != "offset" && name != "stop-opacity" && name != "id") {
                return false;
            }
        }
        ++stops;
    }
    return stops > 0;
}

// The one element of that id; none when there is none or more than one.
pugi::xml_node elementWithId(const pugi::xml_node& root, const std::string& id) {
    pugi::xml_node found;
    int count = 0;
    root.find_node([&](const pugi::xml_node& n) {
        if (n.type() == pugi::node_element && id == n.attribute("id").value() && ++count == 1) found = n;
        return false;
    });
    return count == 1 ? found : pugi::xml_node();
}

// Where the rectangles, circles and ellipses drawn straight on the document's
// root, filled with an opaque colour or gradient, surely cover (a rectangle
// less its rounded corners, the square inside a circle), clipped to the
// viewport: every
// point inside one is covered by the document's hit shape. Anything that
// might move, clip, hide or thin one leaves it out.
std::vector<Rect> solidRectsOf(const pugi::xml_node& root, Rect viewport) {
    std::vector<Rect> solids;
    if (std::string(root.name()) != "svg") return solids;
    // A viewBox is the viewport, and may clip; without one, a root without a
    // size draws wherever its shapes reach (a drawing written as bare shapes).
    std::optional<Rect> clip;
    if (const pugi::xml_attribute viewBox = root.attribute("viewBox")) {
        std::string text = viewBox.value();
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream numbers(text);
        double x = 0, y = 0, w = 0, h = 0;
        if (!(numbers >> x >> y >> w >> h) || x != viewport.x || y != viewport.y || w != viewport.width ||
            h != viewport.height)
            return solids;
        clip = viewport;
    } else if (root.attribute("width") || root.attribute("height")) {
        return solids;
    }
    std::string rootFill = "#000";
    for (pugi::xml_attribute attr = root.first_attribute(); attr; attr = attr.next_attribute()) {
        const std::string name = attr.name();
        if (name == "fill") rootFill = trim(attr.value());
        else if (name != "xmlns" && name.rfind("xmlns:", 0) != 0 && name != "width" && name != "height" &&
                 name != "viewBox" && name != "version" && name != "id" && name != "preserveAspectRatio" &&
                 name.rfind("stroke", 0) != 0 && name.rfind("font", 0) != 0 && name != "opacity")
            return solids;
    }
    for (pugi::xml_node shape = root.first_child(); shape; shape = shape.next_sibling()) {
        const std::string kind = shape.name();
        const bool isRect = kind == "rect", isCircle = kind == "circle", isEllipse = kind == "ellipse";
        if (!isRect && !isCircle && !isEllipse) continue;
        std::string fill = rootFill;
        bool plain = true;
        for (pugi::xml_attribute attr = shape.first_attribute(); attr && plain; attr = attr.next_attribute()) {
            const std::string name = attr.name();
            if (name == "fill") fill = trim(attr.value());
            else
                plain = name == "id" || name == "fill-rule" || name == "opacity" || name == "fill-opacity" ||
                        name.rfind("stroke", 0) == 0 ||
                        (isRect && (name == "x" || name == "y" || name == "width" || name == "height" || name == "rx" ||
                                    name == "ry")) ||
                        (!isRect && (name == "cx" || name == "cy")) || (isCircle && name == "r") ||
                        (isEllipse && (name == "rx" || name == "ry"));
        }
        if (!plain) continue;
        bool opaque = isHexColour(fill);
        if (!opaque && fill.size() > 6 && fill.rfind("url(#", 0) == 0 && fill.back() == ')')
            opaque = isOpaqueGradient(elementWithId(root, fill.substr(5, fill.size() - 6)));
        if (!opaque) continue;
        std::vector<Rect> parts;
        if (isRect) {
            const auto x = plainLength(shape.attribute("x"), 0), y = plainLength(shape.attribute("y"), 0);
            const auto w = plainLength(shape.attribute("width"), -1), h = plainLength(shape.attribute("height"), -1);
            const auto rx = plainLength(shape.attribute("rx"), 0), ry = plainLength(shape.attribute("ry"), 0);
            if (!x || !y || !w || !h || !rx || !ry || !(*w > 0 && *h > 0) || *rx < 0 || *ry < 0) continue;
            // Rounded corners: the cross between them is covered. A radius not
            // given is the other one; each is at most half its side.
            const double across = std::min(*w / 2, shape.attribute("rx") ? *rx : *ry);
            const double down = std::min(*h / 2, shape.attribute("ry") ? *ry : *rx);
            parts = {Rect{*x + across, *y, *w - 2 * across, *h}, Rect{*x, *y + down, *w, *h - 2 * down}};
        } else {
            // The square inside a circle (the rectangle inside an ellipse), half a
            // unit in from its curve, which is drawn in short straight pieces.
            const auto cx = plainLength(shape.attribute("cx"), 0), cy = plainLength(shape.attribute("cy"), 0);
            const auto rx = plainLength(shape.attribute(isCircle ? "r" : "rx"), -1);
            const auto ry = plainLength(shape.attribute(isCircle ? "r" : "ry"), -1);
            if (!cx || !cy || !rx || !ry || !(*rx > 0 && *ry > 0)) continue;
            const double halfWidth = *rx / std::sqrt(2.0) - 0.5, halfHeight = *ry / std::sqrt(2.0) - 0.5;
            if (halfWidth > 0 && halfHeight > 0)
                parts = {Rect{*cx - halfWidth, *cy - halfHeight, 2 * halfWidth, 2 * halfHeight}};
        }
        for (const Rect part : parts) {
            double left = part.left(), top = part.top(), right = part.right(), bottom = part.bottom();
            if (clip) {
                left = std::max(left, clip->left());
                top = std::max(top, clip->top());
                right = std::min(right, clip->right());
                bottom = std::min(bottom, clip->bottom());
            }
            if (right > left && bottom > top) solids.push_back({left, top, right - left, bottom - top});
        }
    }
    return solids;
}

std::string formatNumber(double v) {
    std::ostringstream out;
    out.precision(17);
    out << v;
    return out.str();
}

}  // namespace

struct SvgDrawing::Handle {
    HandlePtr rsvg;
    // The document text the handle was made from (shared with the copies made
    // for other threads); the hit copy starts from it.
    std::shared_ptr<const std::string> text;
    // The text with the root sized to its viewBox, when it said another size;
    // null when the text is drawn as it is.
    std::shared_ptr<const std::string> resized;
    [[nodiscard]] const std::string& document() const { return resized ? *resized : *text; }
};

// A mask asked of the worker, and the copy of the drawing it is made in: set
// up on the drawing's thread (its document not parsed yet), worked on by the
// worker alone until Ready, read by the drawing's thread after it.
struct SvgDrawing::MaskAhead {
    enum State { Waiting, Working, Ready, Dropped };
    std::atomic<int> state{Waiting};
    std::shared_ptr<SvgDrawing> made;
};

// One thread making hit masks, the oldest asked first. A drawing takes what it
// made only if it is ready at the drawing's first hit test; a drawing that
// starts its mask sooner drops its job.
class HitMaskWorker {
public:
    static HitMaskWorker& instance() {
        static HitMaskWorker worker;
        return worker;
    }
    HitMaskWorker(const HitMaskWorker&) = delete;
    HitMaskWorker& operator=(const HitMaskWorker&) = delete;
    ~HitMaskWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void ask(std::shared_ptr<SvgDrawing::MaskAhead> job) {
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
            jobs_.push_back(std::move(job));
            // A screen's drawings are asked for one after another: the
            // worker is woken once, and takes them all when it wakes.
            wake = sleeping_;
            sleeping_ = false;
        }
        if (wake) wake_.notify_one();
    }
    void finish() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    HitMaskWorker() = default;
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            while (!stop_ && jobs_.empty()) {
                sleeping_ = true;
                wake_.wait(lock);
            }
            sleeping_ = false;
            if (stop_) return;
            std::deque<std::shared_ptr<SvgDrawing::MaskAhead>> taken;
            taken.swap(jobs_);
            busy_ = true;
            lock.unlock();
            for (auto& job : taken) {
                if (!stop_) make(*job);
                job.reset();
            }
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }
    static void make(SvgDrawing::MaskAhead& job) {
        int waiting = SvgDrawing::MaskAhead::Waiting;
        if (!job.state.compare_exchange_strong(waiting, SvgDrawing::MaskAhead::Working)) return;
        try {
            job.made->makeMaskAhead();
        } catch (...) {
            // Left to the drawing's own first hit test, which meets the same fault.
            job.made.reset();
            job.state.store(SvgDrawing::MaskAhead::Dropped);
            return;
        }
        int working = SvgDrawing::MaskAhead::Working;
        if (!job.state.compare_exchange_strong(working, SvgDrawing::MaskAhead::Ready, std::memory_order_acq_rel))
            job.made.reset();
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::shared_ptr<SvgDrawing::MaskAhead>> jobs_;
    bool busy_ = false;
    bool sleeping_ = false;          // waiting for a job: the next one wakes it
    std::atomic<bool> stop_{false};  // also read between the jobs of a batch
    std::thread thread_;
};

std::shared_ptr<SvgDrawing> SvgDrawing::fromSvg(std::string id, std::string svgText) {
    return fromSvg(std::move(id), std::move(svgText), true);
}

std::shared_ptr<SvgDrawing> SvgDrawing::fromSvg(std::string id, std::string svgText, bool checkNow) {
    return std::make_shared<SvgDrawing>(Key{}, std::move(id), std::move(svgText), checkNow);
}

std::shared_ptr<SvgDrawing> SvgDrawing::fromSnippet(std::string id, const std::string& elements, bool checkNow) {
    std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">" + elements + "</svg>";
    return fromSvg(std::move(id), std::move(text), checkNow);
}

SvgDrawing::SvgDrawing(Key, std::string id, std::string svgText, bool checkNow)
    : id_(std::move(id)), handle_(std::make_shared<Handle>()) {
    handle_->text = std::make_shared<const std::string>(std::move(svgText));
    if (checkNow) check();
}

void SvgDrawing::check() {
    // librsvg checks the text and reads the viewBox; no base file is set, so a
    // drawing loads nothing from outside itself.
    const std::string& text = *handle_->text;
    HandlePtr rsvg = parseHandle(id_, text);
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(rsvg.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);

    // The hit shape's opaque copy is made with pugixml: a text it cannot read
    // is refused here rather than left without a hit shape.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) throw Error("Drawing \"" + id_ + "\" is not valid SVG: " + parsed.description());

    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        // A viewBox's user units are the drawing's units: a viewport of the
        // viewBox's own place and size maps them 1:1 once the document is as
        // large as its viewBox. Most art says no other size and is drawn as it
        // is; a root of another width or height is resized in a copy.
        auto sameSize = [](gboolean given, const RsvgLength& length, double size) {
            return !given || (length.unit == RSVG_UNIT_PX && length.length == size);
        };
        if (!sameSize(hasWidth, width, viewBox.width) || !sameSize(hasHeight, height, viewBox.height)) {
            pugi::xml_node root = doc.document_element();
            const std::string w = formatNumber(viewBox.width), h = formatNumber(viewBox.height);
            (root.attribute("width") ? root.attribute("width") : root.append_attribute("width")).set_value(w.c_str());
            (root.attribute("height") ? root.attribute("height") : root.append_attribute("height"))
                .set_value(h.c_str());
            handle_->resized = std::make_shared<const std::string>(serialise(doc));
            rsvg = parseHandle(id_, *handle_->resized);
        }
        viewX_ = viewBox.x;
        viewY_ = viewBox.y;
        viewWidth_ = viewBox.width;
        viewHeight_ = viewBox.height;
    } else {
        // Without a viewBox user units are pixels from the viewport's corner
        // whatever its size.
        viewX_ = 0;
        viewY_ = 0;
        viewWidth_ = 100;
        viewHeight_ = 100;
    }
    handle_->rsvg = std::move(rsvg);

    const RsvgRectangle viewport{viewX_, viewY_, viewWidth_, viewHeight_};
    RsvgRectangle ink{}, logical{};
    GErrorText err;
    if (!rsvg_handle_get_geometry_for_layer(handle_->rsvg.get(), nullptr, &viewport, &ink, &logical, &err.error)) {
        throw Error("Drawing \"" + id_ + "\" cannot be measured: " + err.text());
    }
    if (ink.width > 0 && ink.height > 0) bounds_ = Rect{ink.x, ink.y, ink.width, ink.height};
}

void SvgDrawing::adoptCheckOf(const SvgDrawing& same) {
    handle_ = same.handle_;
    viewX_ = same.viewX_;
    viewY_ = same.viewY_;
    viewWidth_ = same.viewWidth_;
    viewHeight_ = same.viewHeight_;
    bounds_ = same.bounds_;
}

SvgDrawing::~SvgDrawing() {
    if (ahead_) ahead_->state.store(MaskAhead::Dropped);
}

const std::string& SvgDrawing::svgText() const { return *handle_->text; }

std::shared_ptr<SvgDrawing> SvgDrawing::copyOfTexts() const {
    auto copy = std::make_shared<SvgDrawing>(Key{}, id_, std::string(), false);
    copy->handle_->text = handle_->text;
    copy->handle_->resized = handle_->resized;
    copy->viewX_ = viewX_;
    copy->viewY_ = viewY_;
    copy->viewWidth_ = viewWidth_;
    copy->viewHeight_ = viewHeight_;
    copy->bounds_ = bounds_;
    return copy;
}

std::shared_ptr<SvgDrawing> SvgDrawing::copyForThread() const {
    auto copy = copyOfTexts();
    copy->handle_->rsvg = parseHandle(id_, handle_->document());
    return copy;
}

void SvgDrawing::render(cairo_t* cr) const {
    const RsvgRectangle viewport{viewX_, viewY_, viewWidth_, viewHeight_};
    cairo_save(cr);
    GErrorText err;
    // The document measured fine at load, so a failure here only loses this drawing's pixels.
    (void)rsvg_handle_render_document(handle_->rsvg.get(), cr, &viewport, &err.error);
    cairo_restore(cr);
}

void SvgDrawing::hitShapeComesSoon() const {
    if (maskStarted_ || ahead_ || madeAhead_ || !handle_->text) return;
    // A drawing that holds text is left to its first hit test: laying the text
    // out on the worker would give that thread fonts of its own, about a
    // megabyte kept for the whole run.
    if (handle_->document().find("<text") != std::string::npos) return;
    const MaskGrid grid = maskGridFor(bounds_);
    if (grid.width <= 0 || grid.height <= 0 ||
        static_cast<long long>(grid.width) * static_cast<long long>(grid.height) > kMaxMaskAheadCells)
        return;
    auto job = std::make_shared<MaskAhead>();
    job->made = copyOfTexts();
    job->made->madeAhead_ = true;
    job->made->tileCells_ = tileCells_;
    job->made->solidRectsAnswer_ = solidRectsAnswer_;
    ahead_ = job;
    HitMaskWorker::instance().ask(std::move(job));
}

void SvgDrawing::finishHitMasksAhead() { HitMaskWorker::instance().finish(); }

std::size_t SvgDrawing::hitBandsRendered() { return bandsRendered.load(); }

// On the worker, in the drawing's copy (which shares only its texts): the
// mask started and every band made that a plain opaque shape does not answer
// whole, from a document of the copy's own.
void SvgDrawing::makeMaskAhead() {
    startHitMask();
    if (unreadable_ || maskWidth_ <= 0 || maskHeight_ <= 0) return;
    // A plain drawing is tested against its own document.
    if (!mayHide_) handle_->rsvg = parseHandle(id_, handle_->document());
    const int bands = (maskHeight_ + tileSide_ - 1) / tileSide_;
    for (int band = 0; band < bands; ++band) {
        // A band every cell of which one solid shape covers is never looked at.
        const double top = maskY_ + band * tileSide_ * maskCell_;
        const double bottom = maskY_ + std::min(maskHeight_, (band + 1) * tileSide_) * maskCell_;
        const double left = maskX_, right = maskX_ + maskWidth_ * maskCell_;
        const bool answered = std::any_of(solidRects_.begin(), solidRects_.end(), [&](const Rect& r) {
            return r.left() <= left && r.top() <= top && right <= r.right() && bottom <= r.bottom();
        });
        if (!answered) (void)hitBand(band);
    }
    // Its documents are let go here: freeing one on the drawing's thread, at
    // its first hit test, would cost about what was saved.
    opaqueHandle_.reset();
    opaqueTried_ = false;
    handle_->rsvg.reset();
}

// Takes the mask the worker made, if it is ready and made as this drawing's
// own would be; else the job is dropped and the mask is made here.
bool SvgDrawing::takeMaskAhead() const {
    if (!ahead_) return false;
    const std::shared_ptr<MaskAhead> job = std::move(ahead_);
    ahead_.reset();
    if (job->state.exchange(MaskAhead::Dropped, std::memory_order_acq_rel) != MaskAhead::Ready) return false;
    SvgDrawing& made = *job->made;
    if (made.tileCells_ != tileCells_ || made.solidRectsAnswer_ != solidRectsAnswer_) return false;
    maskStarted_ = true;
    maskX_ = made.maskX_;
    maskY_ = made.maskY_;
    maskCell_ = made.maskCell_;
    maskWidth_ = made.maskWidth_;
    maskHeight_ = made.maskHeight_;
    tileSide_ = made.tileSide_;
    mayHide_ = made.mayHide_;
    unreadable_ = made.unreadable_;
    solidRects_ = std::move(made.solidRects_);
    tiles_ = std::move(made.tiles_);
    // A band left out is made here, from this drawing's own documents.
    opaqueTried_ = false;
    opaqueHandle_.reset();
    return true;
}

bool SvgDrawing::hits(Point local) const {
    if (!maskStarted_ && !takeMaskAhead()) startHitMask();
    if (unreadable_ || maskWidth_ <= 0 || maskHeight_ <= 0) return false;
    const double fx = std::floor((local.x - maskX_) / maskCell_);
    const double fy = std::floor((local.y - maskY_) / maskCell_);
    if (!(fx >= 0 && fy >= 0 && fx < maskWidth_ && fy < maskHeight_)) return false;
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    // A cell wholly inside an opaque rectangle is fully covered, and what is
    // painted over it only adds cover, so it is hit as its band would say.
    const Rect cell{maskX_ + fx * maskCell_, maskY_ + fy * maskCell_, maskCell_, maskCell_};
    for (const Rect& solid : solidRects_)
        if (solid.left() <= cell.left() && solid.top() <= cell.top() && cell.right() <= solid.right() &&
            cell.bottom() <= solid.bottom())
            return true;
    const HitTile& band = hitBand(y / tileSide_);
    if (band.bits.empty()) return false;
    const std::size_t bit =
        static_cast<std::size_t>(y % tileSide_) * static_cast<std::size_t>(maskWidth_) + static_cast<std::size_t>(x);
    return ((band.bits[bit / 64] >> (bit % 64)) & 1U) != 0;
}

Rect SvgDrawing::hitBounds() const {
    const MaskGrid grid = maskGridFor(bounds_);
    return {grid.x, grid.y, grid.width * grid.cell, grid.height * grid.cell};
}

SvgDrawing::MaskGrid SvgDrawing::maskGridFor(Rect bounds) {
    MaskGrid grid;
    if (bounds.isEmpty()) return grid;
    const double left = std::floor(bounds.left()), top = std::floor(bounds.top());
    const double width = std::ceil(bounds.right()) - left, height = std::ceil(bounds.bottom()) - top;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height) ||
        !(width > 0 && height > 0))
        return grid;
    // One unit a cell while the drawing fits the budget, else the smallest whole
    // number of units a side that makes it fit (in cells of both sides too).
    const double budget = static_cast<double>(kMaxMaskPixels);
    double cell = std::max({1.0, std::ceil(std::sqrt(width) * std::sqrt(height) / std::sqrt(budget)),
                            std::ceil(width / kMaxMaskSide), std::ceil(height / kMaxMaskSide)});
    while (std::ceil(width / cell) * std::ceil(height / cell) > budget) cell += std::max(1.0, std::floor(cell / 16));
    grid.x = left;
    grid.y = top;
    grid.cell = cell;
    grid.width = static_cast<int>(std::ceil(width / cell));
    grid.height = static_cast<int>(std::ceil(height / cell));
    return grid;
}

void SvgDrawing::startHitMask() const {
    maskStarted_ = true;
    const MaskGrid grid = maskGridFor(bounds_);
    if (grid.width <= 0 || grid.height <= 0) return;

    // The hit shape is drawn at full opacity. A drawing that says nothing of
    // opacity or transparent paint is drawn so already, and tests against its
    // own document; the others against an opaque copy, made with the first band.
    std::string lower = handle_->document();
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    mayHide_ = lower.find("opacity") != std::string::npos || lower.find("transparent") != std::string::npos ||
               lower.find("rgba") != std::string::npos || lower.find("hsla") != std::string::npos;
    pugi::xml_document doc;
    const std::string& text = handle_->document();
    const bool parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (mayHide_ && !parsed) {  // the opaque copy is made from the parsed text: nothing is hit
        unreadable_ = true;
        return;
    }

    maskX_ = grid.x;
    maskY_ = grid.y;
    maskCell_ = grid.cell;
    maskWidth_ = grid.width;
    maskHeight_ = grid.height;
    // A filter may spread a shape's pixels onto its neighbours', so such a
    // drawing's cells are only right when rendered all together.
    const bool spreads = lower.find("filter") != std::string::npos;
    tileSide_ = (tileCells_ <= 0 || spreads) ? maskHeight_ : tileCells_;
    // Style sheets and colours that may be see-through can hide a rectangle's
    // paint, so such documents answer every cell from their bands.
    const bool plainPaint = lower.find("<style") == std::string::npos &&
                            lower.find("transparent") == std::string::npos && lower.find("rgba") == std::string::npos &&
                            lower.find("hsla") == std::string::npos && lower.find("currentcolor") == std::string::npos;
    if (solidRectsAnswer_ && plainPaint && parsed)
        solidRects_ = solidRectsOf(doc.document_element(), Rect{viewX_, viewY_, viewWidth_, viewHeight_});
}

void SvgDrawing::makeOpaqueHandle() const {
    opaqueTried_ = true;
    if (!mayHide_) {
        opaqueHandle_ = std::shared_ptr<void>(handle_, handle_->rsvg.get());
        return;
    }
    pugi::xml_document doc;
    const std::string& text = handle_->document();
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default)) {
        unreadable_ = true;
        return;
    }
    makeOpaque(doc.document_element());
    // Style sheets can hide shapes too; an important rule of our own outranks them.
    doc.document_element()
        .append_child("style")
        .append_child(pugi::node_pcdata)
        .set_value(
            "*{opacity:1 !important;fill-opacity:1 !important;stroke-opacity:1 !important;stop-opacity:1 "
            "!important}");
    unreadable_ = true;  // until the copy parses
    HandlePtr handle = parseHandle(id_, serialise(doc));
    opaqueHandle_ = std::shared_ptr<void>(handle.release(), [](void* h) { g_object_unref(h); });
    unreadable_ = false;
}

const SvgDrawing::HitTile& SvgDrawing::hitBand(int band) const {
    auto [it, made] = tiles_.try_emplace(band);
    HitTile& tile = it->second;
    if (!made) return tile;
    if (!opaqueTried_) makeOpaqueHandle();
    if (opaqueHandle_ == nullptr) return tile;
    if (!madeAhead_) ++bandsRendered;

    // A band spans the mask's whole width, so no shape is cut at its left or
    // right, and is rendered with a few rows more above and below it. Cutting
    // shapes at a picture's top and bottom keeps each edge's line as it is, so
    // the rows kept are rasterised exactly as in a mask made whole.
    const int first = band * tileSide_;
    const int height = std::min(tileSide_, maskHeight_ - first);
    const int top = first - std::min(kTileBorder, first);
    const int bottom = std::min(maskHeight_, first + height + kTileBorder);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, maskWidth_, bottom - top);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return tile;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 0, -static_cast<double>(top));
    // A coarse mask draws the drawing shrunk: each pixel is one cell of the grid.
    cairo_scale(cr, 1.0 / maskCell_, 1.0 / maskCell_);
    cairo_translate(cr, -maskX_, -maskY_);
    const RsvgRectangle viewport{viewX_, viewY_, viewWidth_, viewHeight_};
    GErrorText err;
    (void)rsvg_handle_render_document(static_cast<RsvgHandle*>(opaqueHandle_.get()), cr, &viewport, &err.error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // A cell counts when the shapes cover at least half of it.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = maskWidth_;
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    tile.bits.assign((cells + 63) / 64, 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(first + y - top) * stride;
        const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            if (row[x] < 128) continue;
            const std::size_t bit = start + static_cast<std::size_t>(x);
            tile.bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    cairo_surface_destroy(surface);
    return tile;
}

}  // namespace rt

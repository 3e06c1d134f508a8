#include "runtime/render/Renderer.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/core/Error.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Encode.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Pixels.h"
#include "runtime/render/Text.h"

namespace rt {

namespace {

StageQuality qualityOf(const DisplayObject& object) {
    const Stage* stage = dynamic_cast<const Stage*>(&object);
    if (!stage) stage = object.stage();
    return stage ? stage->qualityLevel() : StageQuality::High;
}

const DisplayObject& topOf(const DisplayObject& object) {
    const DisplayObject* top = &object;
    while (top->parent()) top = top->parent();
    return *top;
}

// Pictures made ahead are kept this many frames even unused: the screen they
// were made for may come a while later (30 s at 30 frames a second).
constexpr std::uint64_t kHoldFrames = 900;

// A frame that took less of the thread than this can take a font's loading after it.
constexpr double kFontFrameMs = 1.0;
// At most this many drawings wait to be drawn unseen while idle (the newest).
constexpr std::size_t kToWarm = 1024;
// At most this many text fields wait to be laid out and drawn unseen (the newest).
constexpr std::size_t kTextsAhead = 256;

// Drops the oldest of a list of what comes beyond its newest `kept`.
template <class T>
void keepNewest(std::vector<T>& list, std::size_t kept) {
    if (list.size() > kept) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kept));
}

// This thread's CPU time, in ms.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct SurfaceHolder {
    cairo_surface_t* surface;
    ~SurfaceHolder() { cairo_surface_destroy(surface); }
};

// Draws the field's text through `device` as a frame would, onto a picture of
// its own that nobody sees: Pango's and cairo's caches keep what it used.
void drawUnseen(const TextField& field, const detail::TextLayout& layout, Matrix device) {
    if (device.isTranslation()) {  // as the frame draws it, at whole pixels
        device.tx = std::floor(device.tx + 0.5);
        device.ty = std::floor(device.ty + 0.5);
    }
    const Rect box = device.transformBox(Rect{0, 0, field.boxWidth(), field.boxHeight()});
    if (!(box.width > 0 && box.height > 0) || !(std::abs(box.left()) < 1e6 && std::abs(box.top()) < 1e6)) return;
    const double left = std::floor(box.left()), top = std::floor(box.top());
    const int width = std::clamp(static_cast<int>(std::ceil(box.right() - left)) + 1, 1, 2048);
    const int height = std::clamp(static_cast<int>(std::ceil(box.bottom() - top)) + 1, 1, 2048);
    const SurfaceHolder unseen{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    cairo_t* cr = cairo_create(unseen.surface);
    cairo_matrix_t m;
    cairo_matrix_init(&m, device.a, device.b, device.c, device.d, device.tx - left, device.ty - top);
    cairo_set_matrix(cr, &m);
    detail::drawText(cr, field, layout, 1.0);
    cairo_destroy(cr);
}

}  // namespace

Renderer::Renderer(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      caches_(std::make_unique<detail::RenderCaches>()),
      painter_(std::make_unique<detail::Painter>(surface_, *caches_)),
      maker_(std::make_unique<detail::PictureMaker>()) {
    installTextMeasurer();
}

Renderer::~Renderer() {
    maker_.reset();
    painter_.reset();
    caches_.reset();
    cairo_surface_destroy(surface_);
}

void Renderer::render(const DisplayObject& root, std::uint32_t background) {
    caches_->beginFrame();
    takePicturesMade();
    painter_->collectMasks(topOf(root));
    painter_->setQuality(qualityOf(root));

    painter_->beginFrame(background);
    const Matrix parent = root.parent() ? root.parent()->concatenatedMatrix() : Matrix{};
    painter_->drawChild(root, parent);
    painter_->endFrame();
    cairo_surface_flush(surface_);
    // What comes into view soon: its pictures are asked of the worker. The
    // objects on the stage are walked now, at their transforms now, and come
    // before art not built yet; the art is walked when the host next has time
    // to spare, or else after the next frame.
    if (const auto* stage = dynamic_cast<const Stage*>(&root)) {
        std::vector<detail::PictureMaker::Job> onStage;
        std::vector<detail::TextComing> texts;
        for (const auto& weak : stage->takeComingIntoView())
            if (const auto object = weak.lock(); object && object->stage() == stage)
                painter_->picturesAhead(*object, onStage, &texts);
        keepTextsComing(std::move(texts));
        maker_->ask(std::move(onStage), true);
        walkArtComing();
        for (auto& coming : stage->takeArtComingIntoView()) artComing_.push_back(std::move(coming));
        keepNewest(artComing_, Stage::kKeptAnnouncements);
        // Fonts load on this thread (its Pango is the frame's): one after a
        // frame that took little of the thread since the last one ended (its
        // tick and its drawing), as loading one takes a few milliseconds.
        if (!fontsAhead_.empty() && threadCpuMs() - lastFrameEnd_ < kFontFrameMs) loadOneFont();
    }
    caches_->endFrame();
    frameStale_ = true;
    // Timed only while fonts wait (the clock read is a system call): the
    // first frame after they are asked for counts as a slow one.
    if (!fontsAhead_.empty()) lastFrameEnd_ = threadCpuMs();
}

std::shared_ptr<BitmapData> Renderer::plainCopy(const DisplayObject& root, std::uint32_t background) {
    const SurfaceHolder holder{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)};
    caches_->setPeeking(true);
    {
        detail::Painter painter(holder.surface, *caches_);
        painter.collectMasks(topOf(root));
        painter.setQuality(qualityOf(root));
        painter.beginFrame(background, true);
        painter.drawChild(root, root.parent() ? root.parent()->concatenatedMatrix() : Matrix{});
        painter.endFrame();
    }
    caches_->setPeeking(false);
    cairo_surface_flush(holder.surface);
    auto copy = make<BitmapData>(width_, height_, true, 0);
    detail::downloadPixels(holder.surface, *copy);
    return copy;
}

void Renderer::takePicturesMade() {
    std::vector<detail::PictureMaker::Made> made = maker_->takeMade();
    for (const auto& m : made)
        if (m.picture && m.job.svg) toWarm_.push_back(m.job.svg);
    while (toWarm_.size() > kToWarm) toWarm_.pop_front();
    caches_->adopt(std::move(made), kHoldFrames);
}

bool Renderer::walkArtComing() {
    if (artComing_.empty()) return false;
    std::vector<detail::PictureMaker::Job> art;
    std::vector<detail::TextComing> texts;
    for (const auto& coming : std::exchange(artComing_, {})) {
        if (!coming.symbols) continue;
        const std::size_t before = texts.size();
        painter_->picturesAhead(*coming.symbols, coming.name, coming.where, art, &fontsAhead_, &texts);
        for (std::size_t i = before; i < texts.size(); ++i) texts[i].symbols = coming.symbols;
    }
    keepTextsComing(std::move(texts));
    maker_->ask(std::move(art));
    return true;
}

void Renderer::keepTextsComing(std::vector<detail::TextComing> texts) {
    for (auto& text : texts) textsComing_.push_back(std::move(text));
    keepNewest(textsComing_, kTextsAhead);
}

bool Renderer::loadOneFont() {
    while (!fontsAhead_.empty()) {
        const TextFormat format = fontsAhead_.front();
        fontsAhead_.erase(fontsAhead_.begin());
        if (detail::prepareFont(format)) return true;
    }
    return false;
}

bool Renderer::prepareOneText() {
    while (!textsComing_.empty()) {
        const detail::TextComing coming = std::move(textsComing_.front());
        textsComing_.erase(textsComing_.begin());
        std::shared_ptr<const TextField> field = std::dynamic_pointer_cast<const TextField>(coming.field.lock());
        const detail::TextLayout* layout = nullptr;
        if (field) {  // on the stage: its own layout is made
            if (field->text().empty()) continue;
            layout = &caches_->text(*field, false);
        } else if (coming.symbols && coming.symbol && coming.placement) {
            // Built as the art builds it, and laid out for the field built later.
            try {
                field = std::dynamic_pointer_cast<const TextField>(
                    coming.symbols->buildPlacement(*coming.placement, coming.placement->first));
            } catch (const std::exception&) {
                continue;
            }
            if (!field || field->text().empty()) continue;
            layout = &caches_->textAhead(*field, kHoldFrames);
        } else {
            continue;
        }
        drawUnseen(*field, *layout, coming.device);
        return true;
    }
    return false;
}

bool Renderer::prepareWhileIdle() {
    const bool walked = walkArtComing();  // quick beside the rest
    if (loadOneFont()) return true;
    if (prepareOneText()) return true;
    if (warmed_.size() > 4096) std::erase_if(warmed_, [](const auto& w) { return w.second.expired(); });
    while (!toWarm_.empty()) {
        const std::shared_ptr<const SvgDrawing> svg = toWarm_.front().lock();
        toWarm_.pop_front();
        if (!svg) continue;
        auto [it, fresh] = warmed_.try_emplace(svg.get(), svg);
        if (!fresh && !it->second.expired()) continue;
        it->second = svg;
        // Drawn where nothing shows: only the document's first use is paid.
        const SurfaceHolder unseen{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)};
        cairo_t* cr = cairo_create(unseen.surface);
        const Rect b = svg->bounds();
        const double fit = 1.0 / std::max({1.0, b.width, b.height});  // all of it in view, so all of it is used
        cairo_scale(cr, fit, fit);
        cairo_translate(cr, -b.x, -b.y);
        svg->render(cr);
        cairo_destroy(cr);
        return true;
    }
    return walked;
}

const BitmapData& Renderer::frame() const {
    if (!frame_) frame_ = make<BitmapData>(width_, height_, true, 0);
    if (frameStale_) {
        detail::downloadPixels(surface_, *frame_);
        frameStale_ = false;
    }
    return *frame_;
}

std::uint64_t Renderer::directDrawings() const { return caches_->counts().directDrawings; }
std::uint64_t Renderer::cachedDrawings() const { return caches_->counts().cachedDrawings; }
std::uint64_t Renderer::picturesMadeInFrames() const { return caches_->counts().madeDrawings; }
std::uint64_t Renderer::textsLaidOutInFrames() const { return caches_->counts().laidOutTexts; }
std::uint64_t Renderer::picturePixelsCopied() const { return caches_->counts().copiedPixels; }
std::uint64_t Renderer::picturePixelsBlended() const { return caches_->counts().blendedPixels; }
std::size_t Renderer::cachedTransforms() const { return caches_->drawingEntries(); }

void Renderer::finishPicturesAhead() {
    walkArtComing();
    maker_->waitUntilDone();
    takePicturesMade();
}

void Renderer::writePng(const std::string& path) const { writePngFile(surface_, path); }

void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, std::optional<Rect> clip,
              bool smoothing) {
    if (target.isEmpty() || (clip && clip->isEmpty())) return;
    const SurfaceHolder holder{detail::surfaceFromBitmap(target)};
    cairo_surface_t* surface = holder.surface;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return;
    const int stride = cairo_image_surface_get_stride(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    const std::vector<unsigned char> before(data, data + static_cast<std::ptrdiff_t>(stride) * target.height());
    {
        detail::RenderCaches caches;
        detail::Painter painter(surface, caches);
        caches.beginFrame();
        painter.collectMasks(topOf(source));
        painter.setQuality(qualityOf(source));
        painter.setForceSmoothing(smoothing);
        if (clip) {
            cairo_rectangle(painter.context(), clip->x, clip->y, clip->width, clip->height);
            cairo_clip(painter.context());
        }
        painter.drawAsRoot(source, matrix);
    }
    cairo_surface_flush(surface);
    // Only pixels the drawing changed are written back, so the rest keep their
    // straight-alpha values exactly.
    const bool opaque = !target.transparent();
    for (int y = 0; y < target.height(); ++y) {
        const auto offset = static_cast<std::ptrdiff_t>(y) * stride;
        const auto* now = reinterpret_cast<const std::uint32_t*>(data + offset);
        const auto* was = reinterpret_cast<const std::uint32_t*>(before.data() + offset);
        if (std::equal(now, now + target.width(), was)) continue;
        std::uint32_t* out = target.mutableRow(y);
        for (int x = 0; x < target.width(); ++x) {
            if (now[x] == was[x]) continue;
            out[x] = opaque ? (now[x] | 0xFF000000u) : detail::unpremultiply(now[x]);
        }
    }
}

}  // namespace rt

/*
 * Draws a tree of display objects onto a cairo image surface, using caches of rendered drawings,
 * uploaded bitmaps and laid-out texts. In a frame that is not plain, the walk down the tree
 * records operations instead of drawing; the end of the frame compares them with the last frame's
 * and replays what touches the changed region. On replay, pictures that land on whole pixels are
 * held back as blits, so a flush can leave out what later opaque ones hide. Masks, filters and
 * group fades go through pooled layers. Masks must be collected before the walk.
 */
#include "runtime/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <pixman.h>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/Pixels.h"

namespace rt::detail {

namespace {

constexpr std::uint64_t kKeepFrames = 150;          // entries unused this long are dropped
constexpr std::uint64_t kSweepEvery = 30;           // frames between sweeps
// 256u << 20 is 268,435,456 bytes. The total is compared with it at the end of a frame, not when a
// picture is made, so a single frame may go beyond it for a while.
constexpr std::size_t kDrawingBudget = 256u << 20;  // bytes of cached drawing surfaces

// NaN is tested first because std::clamp would hand it back unchanged; as 0 it makes the object
// invisible instead of spreading through the alpha products.
double clamp01(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }

// Whether cairo can draw through the matrix (finite and invertible).
bool drawable(const Matrix& m) {
    // The determinant is the factor by which areas grow, so the limit of 1e-12 is passed by a
    // uniform scale just above 0.000001. A NaN or infinity in the linear part makes the
    // determinant non-finite, which leaves just tx and ty to be tested on their own.
    const double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3. Two objects a whole number of pixels apart therefore stay that far apart when they cross the
// origin.
double wholePixel(double v) { return std::floor(v + 0.5); }

// A clip of up to this many frames has the pictures of all its frames made
// ahead: it most likely shows states, not an animation.
constexpr int kStateFrames = SymbolLibrary::kStateFrames;

// The linear part a drawing's picture is made at: a mirrored axis-aligned
// drawing shares the picture of its unmirrored scale.
Matrix pictureLinear(const Matrix& device) {
    // A device scale of -2 by 1 gives the key 2 by 1, and drawSvg puts the mirroring back with a
    // factor of -1 when it blits. Turned or skewed matrices keep their signs, as their pictures
    // are made already turned. The translation is dropped in both cases, so moving a drawing does
    // not ask for another picture.
    const bool axisAligned = device.b == 0 && device.c == 0;
    return axisAligned ? Matrix{std::abs(device.a), 0, 0, std::abs(device.d), 0, 0}
                       : Matrix{device.a, device.b, device.c, device.d, 0, 0};
}

// Whether a picture blitted so lands at whole pixels, as it is: such a blit
// is held back.
bool heldWhole(double tx, double ty, double fx, double fy, bool resample, double alpha) {
    // There is no test here that tx and ty are whole: drawSvg rounds them or sets resample, and
    // this relies on it. The limit of 1e9 keeps the later casts to int in range and also turns NaN
    // away, since a comparison with NaN is false.
    return alpha >= 1 && fx == 1 && fy == 1 && !resample && std::abs(tx) < 1e9 && std::abs(ty) < 1e9;
}

// Neither scaled nor turned: shown at the drawing's own size.
bool isOwnSize(const Matrix& linear) { return linear.a == 1 && linear.b == 0 && linear.c == 0 && linear.d == 1; }

// A pure translation lands on whole pixels, so tweened positions stay crisp
// and blit without resampling.
Matrix snapped(const Matrix& m) {
    // Text, graphics, bitmaps and clip rectangles all go through this, so a clip and the content
    // it cuts are rounded alike. A translation of 10.4 becomes 10; a matrix that scales or turns
    // keeps its fraction.
    if (!m.isTranslation()) return m;
    Matrix s = m;
    s.tx = wholePixel(m.tx);
    s.ty = wholePixel(m.ty);
    return s;
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &c);
}

// Fills the path with the source, faded by alpha.
void fillFaded(cairo_t* cr, double alpha) {
    // cairo_fill has no opacity of its own, so a faded fill turns the path into a clip and paints
    // through it. The save and restore keep that clip from narrowing later drawing. The path is
    // used up either way.
    if (alpha >= 1) {
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    // The top byte of rgb is ignored; opacity comes from alpha alone. 0xFF8000 gives red 1, green
    // 128/255 and blue 0.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// The half-width of a glow's box blur, in pixels.
int blurRadius(double blur) { return std::isfinite(blur) ? std::clamp(static_cast<int>(blur / 2), 0, 127) : 0; }
// Kept within 1 to 15, so a quality of 0 still blurs once. drawLayered multiplies this by
// blurRadius to size its region, so both places have to use the same two functions or the glow
// would be cut off at its edge.
int blurPasses(int quality) { return std::clamp(quality, 1, 15); }

// A box blur of n samples `step` bytes apart, reading outside as 0.
void boxBlurLine(unsigned char* data, std::ptrdiff_t step, int n, int r, std::vector<std::uint16_t>& line) {
    // Keeps a running sum of the window instead of adding it up anew for each sample, so the cost
    // does not grow with the radius. The samples are copied first because the results overwrite
    // them while the sum still needs the old values. With r = 1, the samples 0, 0, 90, 0, 0 become
    // 0, 30, 30, 30, 0. A radius of 0 leaves the line as it was.
    if (r <= 0 || n <= 0) return;
    line.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) line[static_cast<std::size_t>(i)] = data[i * step];
    const int window = 2 * r + 1;
    int sum = 0;
    for (int k = 0; k <= r && k < n; ++k) sum += line[static_cast<std::size_t>(k)];
    for (int i = 0; i < n; ++i) {
        // Adding half the window before dividing rounds to the nearest value. The divisor stays
        // the full window at the ends of the line too, which is what makes samples outside count
        // as 0.
        data[i * step] = static_cast<unsigned char>((sum + window / 2) / window);
        if (i + r + 1 < n) sum += line[static_cast<std::size_t>(i + r + 1)];
        if (i - r >= 0) sum -= line[static_cast<std::size_t>(i - r)];
    }
}

// Goes through the whole subtree, hidden children included. An object that is its own mask is left
// out, or it would vanish from the walk. The pointers own nothing, so the list holds good only
// while the masks live, and a mask shared by two objects is listed twice, which a search does not
// mind.
void collect(const DisplayObject& object, std::vector<const DisplayObject*>& masks) {
    if (auto mask = object.mask(); mask && mask.get() != &object) masks.push_back(mask.get());
    if (const Container* c = object.asContainer())
        for (const auto& child : c->children()) collect(*child, masks);
}

}  // namespace

// --- Caches ---

std::size_t RenderCaches::DrawingKeyHash::operator()(const DrawingKey& k) const {
    // The mixing depends on the order of the values, so scales of 2 by 1 and 1 by 2 do not end up
    // at the same hash just for holding the same numbers.
    std::size_t h = std::hash<const void*>{}(k.drawing);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (double v : {k.a, k.b, k.c, k.d}) mix(std::hash<double>{}(v));
    mix(static_cast<std::size_t>(k.antialias));
    return h;
}

RenderCaches::~RenderCaches() {
    for (auto& [key, entry] : bitmaps_) cairo_surface_destroy(entry.surface);
    for (auto& [key, entry] : drawings_) release(entry);
}

// Gives back exactly the bytes that were added when the picture was stored: stride times height,
// row padding included. Both sums must stay the same or drawingBytes_ drifts. Setting the surface
// to null makes a second call do nothing.
void RenderCaches::release(DrawingEntry& entry) {
    if (!entry.cached.surface) return;
    drawingBytes_ -= static_cast<std::size_t>(cairo_image_surface_get_stride(entry.cached.surface)) *
                     static_cast<std::size_t>(entry.cached.height);
    cairo_surface_destroy(entry.cached.surface);
    entry.cached.surface = nullptr;
}

// Bitmaps, drawings and texts are swept on frames divisible by kSweepEvery, or at once when the
// drawings exceed their budget. Recorded operations point at cached pictures without holding a
// reference, so this must not run between the recording of a frame and its replay.
void RenderCaches::endFrame() {
    const bool overBudget = drawingBytes_ > kDrawingBudget;
    if (frame_ % kSweepEvery != 0 && !overBudget) return;
    // An entry last used in frame 10 is stale from frame 161 on, as 10 + 150 < 161, and goes in
    // the regular sweep at frame 180. One whose owner is gone does not wait for that: any sweep
    // takes it.
    auto stale = [this](std::uint64_t lastFrame, bool freed) { return freed || lastFrame + kKeepFrames < frame_; };
    for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
        if (!stale(it->second.lastFrame, it->second.owner.expired())) {
            ++it;
            continue;
        }
        cairo_surface_destroy(it->second.surface);
        it = bitmaps_.erase(it);
    }
    for (auto it = drawings_.begin(); it != drawings_.end();) {
        DrawingEntry& e = it->second;
        // A picture made ahead may wait longer than kKeepFrames to be shown for the first time;
        // heldUntil protects it from going stale, provided its drawing still lives.
        const bool held = e.heldUntil > frame_ && !e.owner.expired();
        // Over budget, each drawing not used in this very frame is dropped, held or not. Those of
        // the current frame stay even if they alone exceed the budget, since dropping them would
        // mean making them again in the next frame.
        if ((held || !stale(e.lastFrame, e.owner.expired())) && !(overBudget && e.lastFrame != frame_)) {
            ++it;
            continue;
        }
        release(e);
        it = drawings_.erase(it);
    }
    std::erase_if(texts_, [&](const auto& item) { return stale(item.second.lastFrame, item.second.owner.expired()); });
    std::erase_if(textsAhead_, [this](const TextAhead& t) { return t.heldUntil < frame_; });
}

cairo_surface_t* RenderCaches::bitmapSurface(const std::shared_ptr<BitmapData>& data) {
    // The key is a bare address, which a new bitmap may get after an old one is freed. The weak
    // owner tells the two apart: if it has expired, the surface belongs to a bitmap that is gone,
    // whatever its size. The surface returned stays the cache's own; the caller must not destroy
    // it.
    BitmapEntry& e = bitmaps_[data.get()];
    if (e.surface && (e.owner.expired() || cairo_image_surface_get_width(e.surface) != data->width() ||
                      cairo_image_surface_get_height(e.surface) != data->height() ||
                      cairo_image_surface_get_format(e.surface) != formatFor(*data))) {
        cairo_surface_destroy(e.surface);
        e.surface = nullptr;
    }
    if (!e.surface) {
        cairo_surface_t* s = surfaceFromBitmap(*data);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            // The entry goes with the failed surface, so no entry is left without one and the next
            // call tries again. The reference e is dead after the erase, hence the immediate
            // return.
            cairo_surface_destroy(s);
            bitmaps_.erase(data.get());
            return nullptr;
        }
        e.surface = s;
        e.owner = data;
        e.version = data->version();
    } else if (e.version != data->version()) {
        // Same size and format but newer pixels: the surface is filled again in place, which
        // spares allocating one for each change of a bitmap that is drawn into often.
        uploadPixels(*data, e.surface);
        e.version = data->version();
    }
    e.lastFrame = frame_;
    return e.surface;
}

RenderCaches::DrawingEntry& RenderCaches::entryFor(const std::shared_ptr<const Drawing>& holder, const Matrix& linear,
                                                   cairo_antialias_t antialias) {
    auto [it, inserted] = drawings_.try_emplace(
        DrawingKey{holder.get(), linear.a, linear.b, linear.c, linear.d, static_cast<int>(antialias)});
    DrawingEntry& e = it->second;
    // A new entry has an empty weak pointer, which also counts as expired, so both cases take this
    // path. The old picture must be released before the entry is overwritten, or its surface would
    // leak and its bytes stay counted. Setting lastFrame keeps an entry that has only been asked
    // for from being swept as stale straight away.
    if (e.owner.expired()) {  // new, or left by a freed drawing at the same address
        release(e);
        e = DrawingEntry{};
        e.owner = holder;
        e.lastFrame = frame_;
    }
    return e;
}

const CachedDrawing* RenderCaches::drawing(const std::shared_ptr<const Drawing>& holder, const SvgDrawing& svg,
                                           const Matrix& linear, cairo_antialias_t antialias) {
    // A peek looks without leaving a trace: no entry is made, no use is noted and no picture is
    // rendered.
    if (peeking_) {
        const auto it = drawings_.find(
            DrawingKey{holder.get(), linear.a, linear.b, linear.c, linear.d, static_cast<int>(antialias)});
        return it != drawings_.end() && it->second.cached.surface && !it->second.owner.expired() ? &it->second.cached
                                                                                                 : nullptr;
    }
    DrawingEntry& e = entryFor(holder, linear, antialias);
    e.lastFrame = frame_;
    if (e.cached.surface) return &e.cached;
    if (e.tooLarge) return nullptr;
    // At other than its own size a drawing gets a picture from the second request on; for the
    // first the caller draws it directly. A drawing that is being scaled has a new matrix each
    // frame, and would otherwise fill the cache with pictures shown once. At scale 1.5 the first
    // call counts 1 and returns null, and the second counts 2 and renders.
    if (!isOwnSize(linear) && ++e.requests < 2) return nullptr;

    ++counts_.madeDrawings;
    const std::optional<CachedDrawing> made = renderPicture(svg, linear, antialias);
    if (!made) {
        // Remembered for as long as the entry lives, so a picture that cannot be made is not tried
        // again in each frame.
        e.tooLarge = true;
        return nullptr;
    }
    e.cached = *made;
    // Serials are never reused, unlike addresses, so two recorded operations with the same serial
    // are sure to show the same picture.
    e.cached.serial = ++serials_;
    drawingBytes_ += static_cast<std::size_t>(cairo_image_surface_get_stride(made->surface)) *
                     static_cast<std::size_t>(made->height);
    return &e.cached;
}

// Returns true once for a picture that is still to be made, so it is not queued twice while it is
// in the making. adopt clears the mark when the result comes back. The entry created here has no
// surface yet and works as a placeholder.
bool RenderCaches::markAsked(const std::shared_ptr<const Drawing>& holder, const Matrix& linear,
                             cairo_antialias_t antialias) {
    DrawingEntry& e = entryFor(holder, linear, antialias);
    if (e.cached.surface || e.tooLarge || e.asked) return false;
    e.asked = true;
    return true;
}

// Takes over the surfaces of the finished pictures: each is either stored in its entry or
// destroyed here.
void RenderCaches::adopt(std::vector<PictureMaker::Made> made, std::uint64_t holdFrames) {
    for (PictureMaker::Made& m : made) {
        const PictureMaker::Job& job = m.job;
        DrawingEntry& e = entryFor(job.holder, job.linear, job.antialias);
        e.asked = false;
        // The maximum keeps a later, shorter hold from cutting an earlier one short: held until
        // frame 500, an adoption in frame 100 with a hold of 60 leaves it at 500.
        e.heldUntil = std::max(e.heldUntil, frame_ + holdFrames);
        if (e.cached.surface || e.tooLarge || !m.picture) {  // made here meanwhile, or too large
            // A job without a picture marks the entry as too large, unless a frame has rendered
            // one in the meantime: a picture that exists proves that it can be made.
            if (!m.picture) e.tooLarge = !e.cached.surface;
            if (m.picture) cairo_surface_destroy(m.picture->surface);
            continue;
        }
        e.cached = *m.picture;
        e.cached.serial = ++serials_;
        drawingBytes_ += static_cast<std::size_t>(cairo_image_surface_get_stride(e.cached.surface)) *
                         static_cast<std::size_t>(e.cached.height);
    }
}

// Gathers what a layout is made from. The wrap width is the box less a gutter on each side, and
// not below 0 for a box narrower than its two gutters.
RenderCaches::TextInput RenderCaches::TextInput::of(const TextField& field) {
    return {field.paragraphs(), field.format(), field.wordWrap(),
            std::max(0.0, field.boxWidth() - 2 * TextField::kGutter)};
}

// The form of std::equal with four iterators also compares the lengths, so a list that merely
// begins like the other one does not match.
bool RenderCaches::TextInput::sameAs(const TextInput& o) const {
    return format == o.format && wordWrap == o.wordWrap && wrapWidth == o.wrapWidth &&
           std::equal(
               paragraphs.begin(), paragraphs.end(), o.paragraphs.begin(), o.paragraphs.end(),
               [](const TextParagraph& a, const TextParagraph& b) { return a.text == b.text && a.colour == b.colour; });
}

// Finds the layout in three steps: the entry as it is if the field's version has not moved, the
// same layout if the version moved but the input is equal, and otherwise one laid out ahead for
// equal input or a new one. inFrame affects the counters alone.
const TextLayout& RenderCaches::text(const TextField& field, bool inFrame) {
    inFrame = inFrame && !peeking_;
    std::weak_ptr<const Object> owner = field.weak_from_this();
    if (owner.expired()) {  // not held by a shared_ptr: nothing to key a cache entry on
        if (inFrame) ++counts_.laidOutTexts;
        // The scratch layout is shared by all fields not held by a shared_ptr, so the reference
        // returned is good only until the next such field is laid out.
        scratchText_.layOut(TextInput::of(field).view());
        return scratchText_;
    }
    TextEntry& e = texts_[&field];
    // An expired owner means that another field once lived at this address. Its input must not be
    // compared with, since its layout is not this field's to keep.
    const bool fresh = !e.layout || e.owner.expired();
    if (fresh || e.version != field.version()) {
        TextInput input = TextInput::of(field);
        if (fresh || !input.sameAs(e.input)) {
            // Layouts made ahead are matched by content, not by field, because the field may not
            // have existed when the layout was made. A match is moved out and its queue entry
            // removed, so each serves one field.
            const auto ahead = std::find_if(textsAhead_.begin(), textsAhead_.end(),
                                            [&](const TextAhead& t) { return t.input.sameAs(input); });
            if (ahead != textsAhead_.end()) {
                e.layout = std::move(ahead->layout);
                textsAhead_.erase(ahead);
            } else {
                if (!e.layout) e.layout = std::make_unique<TextLayout>();
                if (inFrame) ++counts_.laidOutTexts;
                e.layout->layOut(input.view());
            }
            e.input = std::move(input);
        }
        e.owner = std::move(owner);
        // Noted even when the layout was kept, so an unchanged text is not compared again until
        // the version moves once more.
        e.version = field.version();
    }
    e.lastFrame = frame_;
    return *e.layout;
}

// Lays out a text before its field is drawn and queues the result for text() to pick up. At most
// 64 wait at a time: with 64 queued, the next one pushes out the oldest. The reference is good
// until the layout is dropped, so it should be used at once.
const TextLayout& RenderCaches::textAhead(const TextField& field, std::uint64_t holdFrames) {
    constexpr std::size_t kLayoutsAhead = 64;
    std::erase_if(textsAhead_, [this](const TextAhead& t) { return t.heldUntil < frame_; });
    while (textsAhead_.size() >= kLayoutsAhead) textsAhead_.pop_front();
    TextAhead& t = textsAhead_.emplace_back(TextAhead{TextInput::of(field), std::make_unique<TextLayout>(), 0});
    t.heldUntil = frame_ + holdFrames;
    t.layout->layOut(t.input.view());
    return *t.layout;
}

// --- Painter ---

Painter::Painter(cairo_surface_t* target, RenderCaches& caches)
    : cr_(cairo_create(target)),
      width_(cairo_image_surface_get_width(target)),
      height_(cairo_image_surface_get_height(target)),
      caches_(caches) {
    prepare(cr_);
}

// Frees the pooled layers, whose contexts and surfaces are plain handles, and then the context of
// the frame.
Painter::~Painter() {
    for (auto* layers : {&colourLayers_, &alphaLayers_}) {
        for (Layer& layer : *layers) {
            cairo_destroy(layer.cr);
            cairo_surface_destroy(layer.surface);
        }
    }
    cairo_destroy(cr_);
}

// These settings live in each context and the code that draws strokes and fills does not set them
// again, so each new layer has to pass through here as well. A layer left out would draw with
// cairo's own caps and joins.
void Painter::prepare(cairo_t* cr) const {
    cairo_set_antialias(cr, antialias_);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void Painter::setQuality(StageQuality quality) {
    const cairo_antialias_t antialias = quality == StageQuality::High     ? CAIRO_ANTIALIAS_BEST
                                        : quality == StageQuality::Medium ? CAIRO_ANTIALIAS_GOOD
                                                                          : CAIRO_ANTIALIAS_NONE;
    // At low quality, scaled bitmaps are sampled to the nearest pixel and turned pictures are
    // moved to whole pixels, besides losing anti-aliasing. Pictures are cached by their antialias
    // value, so those of the previous quality are not mistaken for the new ones.
    smoothAllowed_ = quality != StageQuality::Low;
    if (antialias == antialias_) return;
    antialias_ = antialias;
    prepare(cr_);
    for (const auto* layers : {&colourLayers_, &alphaLayers_})
        for (const Layer& layer : *layers) prepare(layer.cr);
}

// Must run before the tree is drawn or looked through for pictures ahead: isMask goes by this
// list, and a mask missing from it would be drawn as an ordinary object.
void Painter::collectMasks(const DisplayObject& top) {
    masks_.clear();
    collect(top, masks_);
}

bool Painter::isMask(const DisplayObject& object) const {
    return std::find(masks_.begin(), masks_.end(), &object) != masks_.end();
}

void Painter::drawChild(const DisplayObject& object, const Matrix& parentDevice) {
    drawChild(cr_, object, parentDevice, 1.0, false);
}

// Draws the object at exactly the device matrix given: unlike drawChild, it applies neither the
// object's own matrix nor its alpha, and does not ask whether it is visible.
void Painter::drawAsRoot(const DisplayObject& object, const Matrix& device) {
    drawObject(cr_, object, device, 1.0, false);
}

void Painter::beginFrame(std::uint32_t background, bool plain) {
    // A new background shows wherever nothing covers it, which no recorded operation would reveal,
    // so the comparison with the last frame is called off and the whole frame is drawn.
    if (background != lastBackground_) lastValid_ = false;
    background_ = lastBackground_ = background;
    clearHeld_ = true;
    holding_ = true;
    // A plain frame neither records nor holds back: the background is painted at once by the flush
    // below and each object is drawn as it is met.
    holdAllowed_ = !plain;
    recording_ = !plain;
    ops_.clear();
    covers_.clear();
    clips_.clear();
    if (plain) flush();
}

bool Painter::Op::sameAs(const Op& o) const {
    // An operation of kind Other is never equal, not even to itself. It refers to a live object
    // whose content may have changed with no number here to show it, so it is redrawn within its
    // bounds each frame. Pictures compare by serial and placement, clips by their numbers.
    if (kind != o.kind || kind == Other) return false;
    return serial == o.serial && std::equal(std::begin(key), std::end(key), std::begin(o.key));
}

// Three results: null when the whole frame must be drawn, an empty region when nothing changed,
// and otherwise the boxes to draw again. The caller destroys the region.
cairo_region_t* Painter::changedSinceLastFrame() const {
    if (!lastValid_) return nullptr;
    cairo_region_t* changed = cairo_region_create();
    auto add = [&](const Op& op) {
        if (op.kind == Op::ClipIn || op.kind == Op::ClipOut) return false;  // changes what all inside it show
        const cairo_rectangle_int_t box{op.bounds.x0, op.bounds.y0, op.bounds.x1 - op.bounds.x0,
                                        op.bounds.y1 - op.bounds.y0};
        if (!op.bounds.isEmpty()) cairo_region_union_rectangle(changed, &box);
        return true;
    };
    bool known = true;
    if (ops_.size() == lastOps_.size()) {
        // Side by side: what differs is redrawn where it was and where it is.
        for (std::size_t i = 0; i < ops_.size() && known; ++i)
            if (!ops_[i].sameAs(lastOps_[i])) known = add(ops_[i]) && add(lastOps_[i]);
    } else {
        // What both share at their start and at their end stays; the rest is redrawn.
        std::size_t head = 0, tail = 0;
        const std::size_t shorter = std::min(ops_.size(), lastOps_.size());
        while (head < shorter && ops_[head].sameAs(lastOps_[head])) ++head;
        // The bound keeps the common end from counting an operation already taken by the common
        // start. Going from A A to A A A, the start takes two, nothing is left for the end, and
        // only the third A is redrawn. Going from A B C to A X B C, the start is A, the end is B
        // C, and only the box of X is added.
        while (tail < shorter - head && ops_[ops_.size() - 1 - tail].sameAs(lastOps_[lastOps_.size() - 1 - tail]))
            ++tail;
        for (std::size_t i = head; i + tail < ops_.size() && known; ++i) known = add(ops_[i]);
        for (std::size_t i = head; i + tail < lastOps_.size() && known; ++i) known = add(lastOps_[i]);
    }
    if (!known) {
        cairo_region_destroy(changed);
        return nullptr;
    }
    return changed;
}

// Replays the recorded frame: all of it, the part that changed, or nothing. The operations run in
// the order in which they were recorded, which is from back to front.
void Painter::endFrame() {
    if (recording_) {
        // Must be off before the replay, since the draw functions run again and would record
        // themselves instead of drawing. The clip stack is emptied for a like reason: the replayed
        // clips push onto it again.
        recording_ = false;
        cairo_region_t* changed = changedSinceLastFrame();
        holding_ = true;
        clearHeld_ = true;
        clips_.clear();
        if (!changed) {
            // The index is a member because coveredLater reads it during a flush to tell which
            // opaque pictures are still to come. After the loop it is past the end, so the last
            // flush expects nothing more.
            for (drawing_ = 0; drawing_ < ops_.size(); ++drawing_) ops_[drawing_].draw();
            flush();
        } else if (!cairo_region_is_empty(changed)) {
            // Only what changed is drawn again, every part that touches it clipped to it.
            redrawn_ = changed;
            // The saved state holds the clip to the changed region. Pictures drawn through cairo
            // are bounded by it; held blits bypass it, which is why redrawn_ carries the same
            // region into flush.
            cairo_save(cr_);
            cairo_identity_matrix(cr_);
            for (int i = 0; i < cairo_region_num_rectangles(changed); ++i) {
                cairo_rectangle_int_t box;
                cairo_region_get_rectangle(changed, i, &box);
                cairo_rectangle(cr_, box.x, box.y, box.width, box.height);
            }
            cairo_clip(cr_);
            for (drawing_ = 0; drawing_ < ops_.size(); ++drawing_) {
                const Op& op = ops_[drawing_];
                const cairo_rectangle_int_t box{op.bounds.x0, op.bounds.y0, op.bounds.x1 - op.bounds.x0,
                                                op.bounds.y1 - op.bounds.y0};
                // Clips are replayed even where they touch nothing, because each ClipIn needs its
                // ClipOut: leaving one out would unbalance cairo's save and restore and the clip
                // stack.
                if (op.kind == Op::ClipIn || op.kind == Op::ClipOut ||
                    (!op.bounds.isEmpty() &&
                     cairo_region_contains_rectangle(changed, &box) != CAIRO_REGION_OVERLAP_OUT))
                    op.draw();
            }
            // Must come before redrawn_ is cleared, or the blits still held would be painted
            // outside the changed region too, over parts that are not redrawn.
            flush();
            cairo_restore(cr_);
            redrawn_ = nullptr;
        } else {
            holding_ = clearHeld_ = false;  // the frame shows just what the last one showed
        }
        if (changed) cairo_region_destroy(changed);
        covers_.clear();
        lastOps_.clear();
        for (Op& op : ops_) {
            // The function refers to objects and cached surfaces that may be gone by the next
            // frame. Kind, serial, key and bounds are all that the comparison needs.
            op.draw = nullptr;
            lastOps_.push_back(std::move(op));
        }
        ops_.clear();
        lastValid_ = true;
    } else {
        flush();
        // Nothing was recorded, so there is no list that describes what the surface now shows; the
        // next frame has to be drawn in full.
        lastValid_ = false;
    }
    holdAllowed_ = false;
}

PixelRect Painter::boundsOf(const Rect& box) const {
    // A pixel of anti-aliasing to spare on each side.
    auto low = [](double v) { return static_cast<int>(std::clamp(std::floor(v) - 1, -1e6, 1e6)); };
    // A box from 10.2 to 20.2 becomes 9 to 22: rounded outwards, then widened by one. The clamp to
    // a million keeps far-off values within the range of int.
    auto high = [](double v) { return static_cast<int>(std::clamp(std::ceil(v) + 1, -1e6, 1e6)); };
    // Written with a negation so that NaN also counts as unusable. The whole frame is then taken
    // as the bounds, which costs a larger redraw but misses nothing.
    if (!(box.width >= 0) || !(box.height >= 0)) return PixelRect{0, 0, width_, height_};
    return PixelRect{low(box.left()), low(box.top()), high(box.right()), high(box.bottom())}.intersected(
        PixelRect{0, 0, width_, height_});
}

// The opaque areas of pictures that come after the operation now being replayed, as a region the
// caller destroys. covers_ is in recording order, so the search runs from the back and stops at
// the first entry that is not later.
cairo_region_t* Painter::coveredLater() const {
    if (covers_.empty() || covers_.back().first <= drawing_) return cairo_region_create();
    std::vector<cairo_rectangle_int_t> boxes;
    for (auto it = covers_.rbegin(); it != covers_.rend() && it->first > drawing_; ++it)
        boxes.push_back({it->second.x0, it->second.y0, it->second.x1 - it->second.x0, it->second.y1 - it->second.y0});
    return cairo_region_create_rectangles(boxes.data(), static_cast<int>(boxes.size()));
}

// The part of a picture that falls inside the frame and the current clip. No value means that the
// clip cannot be expressed as a whole-pixel rectangle, or leaves no room, and the picture has to
// go through cairo; an empty rectangle means that nothing of it would show.
std::optional<PixelRect> Painter::placeOnFrame(const CachedDrawing& picture, int x, int y) const {
    const PixelRect target{0, 0, width_, height_};
    const PixelRect clip = clips_.empty() ? target : clips_.back().value_or(PixelRect{});
    if (clip.isEmpty() && !clips_.empty()) return std::nullopt;  // a clip of other shapes is in force
    return PixelRect{0, 0, picture.width, picture.height}.moved(x, y).intersected(clip);
}

// True means that the picture is dealt with and the caller must not draw it; false means that the
// caller has to. Only blits onto the frame itself are held, since a layer is read as soon as it
// has been drawn.
bool Painter::holdBack(cairo_t* cr, const CachedDrawing& picture, int x, int y) {
    if (cr != cr_ || !holdAllowed_) return false;
    const std::optional<PixelRect> within = placeOnFrame(picture, x, y);
    if (!within) return false;
    const PixelRect place = *within;
    if (place.isEmpty()) return true;  // nothing of it lands on the frame
    const PixelRect opaque = picture.opaque.moved(x, y).intersected(place);
    if (!opaque.isEmpty()) {
        // What it hides is never drawn.
        std::erase_if(held_, [&](const Blit& b) {
            // Only blits hidden completely are dropped here; one covered in part stays and is cut
            // down in flush. Dropping is right because whatever is held lies beneath the new
            // picture.
            if (!opaque.contains(b.place)) return false;
            cairo_surface_destroy(b.surface);
            return true;
        });
        // With the whole frame covered by opaque pixels, the background would not show anywhere
        // and need not be painted.
        if (opaque == PixelRect{0, 0, width_, height_}) clearHeld_ = false;
    }
    // The reference keeps the pixels alive even if the cache lets the picture go before the flush,
    // which gives it back.
    held_.push_back(Blit{cairo_surface_reference(picture.surface), x, y, place, opaque});
    holding_ = true;
    return true;
}

namespace {
cairo_region_t* regionOf(const PixelRect& r) {
    // The sizes are kept from going below 0, so an inverted rectangle becomes an empty region. The
    // caller destroys the result.
    const cairo_rectangle_int_t box{r.x0, r.y0, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0)};
    return cairo_region_create_rectangle(&box);
}

// The pixels of an image surface, for compositing straight through pixman
// (what cairo itself composites with): null for a format it is not made for.
pixman_image_t* pixelsOf(cairo_surface_t* image) {
    const cairo_format_t format = cairo_image_surface_get_format(image);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
    // The pixman image uses the surface's own memory, without a copy and without a reference, so
    // the surface has to outlive it.
    return pixman_image_create_bits(format == CAIRO_FORMAT_ARGB32 ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8,
                                    cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
                                    reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image)),
                                    cairo_image_surface_get_stride(image));
}

// Composites the region's rectangles of `source` (its top left pixel at x, y)
// onto `target` through the operator, one rectangle at a time, as a cairo
// fill of them would but without making a path of them first.
// Adds the pixels composited to `count`.
void compositeRegion(pixman_image_t* target, pixman_image_t* source, int x, int y, const cairo_region_t* region,
                     pixman_op_t op, std::uint64_t& count) {
    const int n = cairo_region_num_rectangles(region);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t box;
        cairo_region_get_rectangle(region, i, &box);
        // Region boxes are in frame coordinates and are shifted back into the source: for a blit
        // at 100, 50, the box starting at 110, 60 reads the source from 10, 10.
        pixman_image_composite32(op, source, nullptr, target, box.x - x, box.y - y, 0, 0, box.x, box.y, box.width,
                                 box.height);
        count += static_cast<std::uint64_t>(box.width) * static_cast<std::uint64_t>(box.height);
    }
}

// Fills the region's rectangles with the source, through the operator.
void fillRegion(cairo_t* cr, const cairo_region_t* region, cairo_operator_t op) {
    // The boxes of a region do not overlap, so one fill touches each pixel once. The operator
    // stays set on the context; flush undoes it with its final restore.
    const int n = cairo_region_num_rectangles(region);
    if (n == 0) return;
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t box;
        cairo_region_get_rectangle(region, i, &box);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    }
    cairo_set_operator(cr, op);
    cairo_fill(cr);
}
}  // namespace

// Puts the held background and blits onto the frame in two passes: from the top down to find what
// remains visible of each, then from the bottom up to draw it. Drawing that cannot be held back
// must come after a flush, or the older pictures would land on top of it.
void Painter::flush() {
    holding_ = false;
    if (!clearHeld_ && held_.empty()) return;
    cairo_t* cr = cr_;
    // What each blit leaves to be seen: its place less the opaque parts of
    // those above it, held or still to come in the frame, which hide
    // whatever they cover (what lies between is drawn over by them too).
    cairo_region_t* hidden = coveredLater();
    std::vector<cairo_region_t*> seen(held_.size());
    for (std::size_t i = held_.size(); i-- > 0;) {
        // If the upper of two blits is opaque from 40 to 100 and the lower spans 0 to 100, the
        // lower keeps 0 to 40. The box of an opaque part is added to hidden only after its own
        // blit is worked out, so that it does not hide itself.
        seen[i] = regionOf(held_[i].place);
        cairo_region_subtract(seen[i], hidden);
        if (redrawn_) cairo_region_intersect(seen[i], redrawn_);
        if (!held_[i].opaque.isEmpty()) {
            const cairo_rectangle_int_t box{held_[i].opaque.x0, held_[i].opaque.y0,
                                            held_[i].opaque.x1 - held_[i].opaque.x0,
                                            held_[i].opaque.y1 - held_[i].opaque.y0};
            cairo_region_union_rectangle(hidden, &box);
        }
    }
    // Each blit carries the clip it was met in; the background is unclipped.
    cairo_save(cr);
    // The clip was already taken into account when each place was computed, and the one in force
    // now may belong to another object than those held.
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    if (clearHeld_) {
        clearHeld_ = false;
        const std::uint32_t b = background_;
        cairo_set_source_rgba(cr, ((b >> 16) & 0xFF) / 255.0, ((b >> 8) & 0xFF) / 255.0, (b & 0xFF) / 255.0,
                              (b >> 24) / 255.0);
        cairo_region_t* background = regionOf(PixelRect{0, 0, width_, height_});
        cairo_region_subtract(background, hidden);
        if (redrawn_) cairo_region_intersect(background, redrawn_);
        // The source operator replaces the old pixels, so a background with an alpha below 255
        // does not let the previous frame shine through.
        fillRegion(cr, background, CAIRO_OPERATOR_SOURCE);
        cairo_region_destroy(background);
    }
    cairo_surface_t* frame = cairo_get_target(cr);
    // cairo must finish its own drawing before the pixels are written directly, and be told of the
    // change by cairo_surface_mark_dirty afterwards.
    cairo_surface_flush(frame);
    pixman_image_t* target = held_.empty() ? nullptr : pixelsOf(frame);
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const Blit& b = held_[i];
        if (!cairo_region_is_empty(seen[i])) {
            // Where it is opaque it is copied, as blending would leave it.
            cairo_region_t* copied = regionOf(b.opaque);
            cairo_region_intersect(copied, seen[i]);
            // What remains in seen is the part that is not known to be opaque; it is blended,
            // which has to read the frame as well.
            cairo_region_subtract(seen[i], copied);
            cairo_surface_flush(b.surface);
            if (pixman_image_t* source = target ? pixelsOf(b.surface) : nullptr) {
                compositeRegion(target, source, b.x, b.y, copied, PIXMAN_OP_SRC, caches_.counts().copiedPixels);
                compositeRegion(target, source, b.x, b.y, seen[i], PIXMAN_OP_OVER, caches_.counts().blendedPixels);
                pixman_image_unref(source);
            } else {
                cairo_set_source_surface(cr, b.surface, b.x, b.y);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                fillRegion(cr, copied, CAIRO_OPERATOR_SOURCE);
                fillRegion(cr, seen[i], CAIRO_OPERATOR_OVER);
                // The next blit may write to the pixels directly again, so what cairo has just
                // drawn must be in memory by then.
                cairo_surface_flush(frame);
            }
            cairo_region_destroy(copied);
        }
        cairo_region_destroy(seen[i]);
        cairo_surface_destroy(b.surface);
    }
    if (target) {
        pixman_image_unref(target);
        cairo_surface_mark_dirty(frame);
    }
    cairo_region_destroy(hidden);
    held_.clear();
    cairo_restore(cr);
}

void Painter::askPicture(const std::shared_ptr<const Drawing>& drawing, const Matrix& device,
                         std::vector<PictureMaker::Job>& jobs, long long* budget) {
    // Jobs are made for SVG drawings only. An empty one, or one under a matrix that cannot be
    // drawn through, would not be shown by the frame either.
    auto svg = std::dynamic_pointer_cast<const SvgDrawing>(drawing);
    if (!svg || svg->bounds().isEmpty() || !drawable(device)) return;
    const Matrix linear = pictureLinear(device);
    long long pixels = 0;
    if (budget) {
        const Rect box = linear.transformBox(svg->bounds());
        // Estimated from the box plus 3 pixels each way: 100 by 50 counts as 103 by 53, or 5459.
        // The upper limit keeps the value within the range of the integer for huge scales.
        pixels = static_cast<long long>(std::min(1e12, (box.width + 3) * (box.height + 3)));
        if (pixels > *budget) return;
    }
    // Comes after the budget test, so a picture refused for its size is not marked as asked for
    // and may still be queued later. The budget is charged only for pictures that are really
    // queued.
    if (!caches_.markAsked(drawing, linear, antialias_)) return;
    jobs.push_back(PictureMaker::Job{drawing, std::move(svg), linear, antialias_});
    if (budget) *budget -= pixels;
}

namespace {

Matrix poseMatrix(const Keyframe& pose) {
    return Matrix::fromTransform(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation);
}

// Pixels of the pictures of a longer clip's still poses (below) made ahead
// for one announcement at most: a long animation holds many poses, and their
// pictures wait in memory until shown (this is 1 MB of them).
constexpr long long kHeldPixelsAhead = 256 * 1024;

// Whether two poses show a drawing through the same picture: the same scale
// and turn, wherever they place it and however faded.
bool sameLook(const Keyframe& a, const Keyframe& b) {
    return a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation;
}

// The poses of a longer clip's placement that hold still over a run of its
// frames (a keyframe that does not tween on, or tweens only its place or its
// alpha, which leave its picture as it is, shown two frames or more), each
// once by its scale and turn: a jump to a label shows the child at one of
// them at once. Poses that scale or turn change every frame and are left to
// the frames.
std::vector<Keyframe> heldPoses(const Placement& placement) {
    std::vector<Keyframe> held;
    const auto& keys = placement.keys;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const Keyframe& key = keys[k];
        if (key.frame < placement.first || key.frame > placement.last) continue;
        if (key.tween && k + 1 < keys.size() && !sameLook(key, keys[k + 1])) continue;
        // A key holds until the frame before the next one. With keys at 5 and 9 that do not tween
        // and a placement that ends at 20, the first stands from 5 to 8 and the second from 9 to
        // 20. With keys at 5 and 6, the first ends where it starts and is skipped.
        const int until = k + 1 < keys.size() ? keys[k + 1].frame - 1 : placement.last;
        if (until <= key.frame) continue;  // shown for one frame only
        const bool seen = std::any_of(held.begin(), held.end(), [&](const Keyframe& h) { return sameLook(h, key); });
        if (!seen) held.push_back(key);
    }
    return held;
}

}  // namespace

void Painter::picturesAhead(const DisplayObject& object, std::vector<PictureMaker::Job>& jobs,
                            std::vector<TextComing>* texts) {
    // The device transform as a frame multiplies it, from the top down.
    std::vector<const DisplayObject*> chain;
    // Pictures are looked up by the exact numbers of their matrix. Multiplying in another order
    // could differ in the last bit, and the frame would then not find the picture made here.
    for (const DisplayObject* o = &object; o; o = o->parent()) chain.push_back(o);
    Matrix device;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) device = device * (*it)->matrix();
    // One budget for the whole walk: the still poses of all longer clips beneath the object share
    // it, while drawings that stand there now are not limited.
    long long held = kHeldPixelsAhead;
    std::function<void(const DisplayObject&, const Matrix&)> walk = [&](const DisplayObject& o, const Matrix& m) {
        // Hidden objects and masks are passed over with all that is in them, as the frame itself
        // would do.
        if (!o.visible() || isMask(o)) return;
        if (const auto* shape = dynamic_cast<const Shape*>(&o))
            if (const auto& drawing = shape->drawing()) askPicture(drawing, m, jobs);
        if (const auto* field = dynamic_cast<const TextField*>(&o); field && texts && !field->text().empty())
            texts->push_back(TextComing{field->weak_from_this(), nullptr, nullptr, nullptr, m});
        // A longer clip's drawings that stand still on its other frames.
        if (const auto* clip = dynamic_cast<const Clip*>(&o);
            clip && clip->symbol() && clip->symbol()->totalFrames > kStateFrames)
            for (const Placement* placement : clip->symbol()->placementsByDepth())
                if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&placement->content);
                    drawing && *drawing)
                    for (const Keyframe& pose : heldPoses(*placement))
                        askPicture(*drawing, m * poseMatrix(pose), jobs, &held);
        if (const Container* c = o.asContainer())
            for (const auto& child : c->children()) walk(*child, m * child->matrix());
    };
    walk(object, device);
}

void Painter::picturesAhead(const SymbolLibrary& symbols, const std::string& name, const Matrix& where,
                            std::vector<PictureMaker::Job>& jobs, std::vector<TextFormat>* fonts,
                            std::vector<TextComing>* texts) {
    // The symbol's first frame as it is built, each child posed for frame 1;
    // of a clip of a few frames (a button's states, a piece the game shows
    // at one frame or another) every frame, each child as it first shows; of
    // a longer clip also each child where it stands still on later frames.
    std::vector<const Symbol*> open;  // a symbol placed inside itself is walked once
    long long held = kHeldPixelsAhead;
    // `still`: under a pose held on a later frame of a longer clip.
    std::function<void(const std::shared_ptr<const Symbol>&, const Matrix&, bool)> walk =
        [&](const std::shared_ptr<const Symbol>& shared, const Matrix& m, bool still) {
            const Symbol& symbol = *shared;
            // The list holds the symbols being walked right now, not those seen before: a symbol
            // placed twice side by side is walked both times, as its two places may need different
            // pictures, while one nested in itself ends here.
            if (std::find(open.begin(), open.end(), &symbol) != open.end()) return;
            open.push_back(&symbol);
            const bool everyFrame = symbol.totalFrames <= kStateFrames;
            for (const Placement* placement : symbol.placementsByDepth()) {
                std::vector<Keyframe> poses;
                // In a short clip, a child that first appears on frame 3 is posed for frame 3. In
                // a longer clip, such a child is reached through its held poses alone.
                if (placement->first == 1 || everyFrame) poses.push_back(poseAt(*placement, placement->first));
                if (!everyFrame)
                    for (const Keyframe& pose : heldPoses(*placement))
                        if (poses.empty() || !sameLook(pose, poses[0])) poses.push_back(pose);
                for (std::size_t p = 0; p < poses.size(); ++p) {
                    const Matrix device = m * poseMatrix(poses[p]);
                    // True for what is not on show when the symbol first appears; such drawings
                    // are charged to the budget, and the first frame is not. The flag is passed
                    // down, so all that is nested in a later pose counts as later too.
                    const bool later = still || (!everyFrame && (p > 0 || placement->first != 1));
                    if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&placement->content)) {
                        if (*drawing) askPicture(*drawing, device, jobs, later ? &held : nullptr);
                    } else if (const auto* text = std::get_if<TextFieldSpec>(&placement->content)) {
                        if (fonts) fonts->push_back(text->format);
                        if (texts && !text->text.empty())
                            texts->push_back(TextComing{{}, nullptr, shared, placement, device});
                    } else if (const auto* ref = std::get_if<SymbolRef>(&placement->content)) {
                        if (const auto child = symbols.find(ref->name)) walk(child, device, later);
                    }
                }
            }
            open.pop_back();
        };
    if (const auto symbol = symbols.find(name)) walk(symbol, where, false);
}

void Painter::drawChild(cairo_t* cr, const DisplayObject& child, const Matrix& parentDevice, double parentAlpha,
                        bool maskMode) {
    if (!child.visible()) return;
    if (!masks_.empty() && isMask(child)) return;
    // Alpha multiplies on the way down: a child at 0.5 in a parent at 0.5 is drawn at 0.25. A mask
    // works by shape alone, so alpha is 1 throughout it. At 0 the whole subtree is skipped.
    const double alpha = maskMode ? 1.0 : parentAlpha * clamp01(child.alpha());
    if (!(alpha > 0)) return;
    drawObject(cr, child, parentDevice * child.matrix(), alpha, maskMode);
}

int Painter::drawnParts(const DisplayObject& object) const {
    int parts = 0;
    if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        parts = (shape->drawing() ? 1 : 0) + static_cast<int>(shape->graphics().items().size());
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        parts = static_cast<int>(sprite->graphics().items().size());
    } else if (!object.isContainer()) {
        parts = 1;  // a bitmap or a text field
    }
    if (const Container* c = object.asContainer()) {
        for (const auto& child : c->children()) {
            if (parts > 1) break;
            if (child->visible() && !isMask(*child)) ++parts;
        }
    }
    return parts;
}

void Painter::drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha, bool maskMode) {
    if (!drawable(device)) return;
    // Inside a mask, further masks, filters and fades are not applied. An object named as its own
    // mask is drawn as if it had none.
    if (!maskMode) {
        const std::shared_ptr<DisplayObject> mask = object.mask();
        const DisplayObject* maskObject = mask && mask.get() != &object ? mask.get() : nullptr;
        if (maskObject || object.hasFilters() || (alpha < 1 && drawnParts(object) > 1)) {
            drawLayered(cr, object, device, alpha, maskObject);
            return;
        }
    }
    drawContent(cr, object, device, alpha, maskMode);
}

Painter::IntRect Painter::deviceClip(cairo_t* cr) const {
    cairo_matrix_t saved;
    // cairo gives the clip in the coordinates of the current matrix, so the matrix is set aside to
    // get it in pixels and put back after. The result is rounded outwards and kept within the
    // frame; it may be empty.
    cairo_get_matrix(cr, &saved);
    cairo_identity_matrix(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_matrix(cr, &saved);
    IntRect r;
    r.x0 = std::max(0, static_cast<int>(std::floor(x1)));
    r.y0 = std::max(0, static_cast<int>(std::floor(y1)));
    r.x1 = std::min(width_, static_cast<int>(std::ceil(x2)));
    r.y1 = std::min(height_, static_cast<int>(std::ceil(y2)));
    return r;
}

Painter::Layer Painter::pushLayer(bool alphaOnly) {
    auto& layers = alphaOnly ? alphaLayers_ : colourLayers_;
    auto& depth = alphaOnly ? alphaDepth_ : colourDepth_;
    // Layers are the size of the frame and kept for reuse, one stack for colour and one for alpha,
    // growing only when nesting goes deeper than before. A layer still holds what was last drawn
    // in it, so users clear the region they need. It is returned by value, which keeps it usable
    // when a nested call makes the vector grow. Each push needs its pop.
    if (depth == layers.size()) {
        Layer layer;
        layer.surface = cairo_image_surface_create(alphaOnly ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, width_, height_);
        layer.cr = cairo_create(layer.surface);
        prepare(layer.cr);
        layers.push_back(layer);
    }
    return layers[depth++];
}

void Painter::popLayer(bool alphaOnly) { --(alphaOnly ? alphaDepth_ : colourDepth_); }

namespace {
// Sets the region of a layer to transparent.
void clearRegion(cairo_surface_t* surface, int x0, int y0, int x1, int y1) {
    // Clears only the region about to be used, which costs far less than a whole frame for a small
    // object. The region must lie within the surface, as the writes are not checked against its
    // size.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int bytes = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    for (int y = y0; y < y1; ++y)
        std::memset(data + static_cast<std::ptrdiff_t>(y) * stride + x0 * bytes, 0,
                    static_cast<std::size_t>((x1 - x0) * bytes));
    cairo_surface_mark_dirty_rectangle(surface, x0, y0, x1 - x0, y1 - y0);
}
}  // namespace

// Draws the object by itself at full opacity, adds its glows, and then puts the result onto the
// target once through the mask or the alpha.
void Painter::drawLayered(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha,
                          const DisplayObject* mask) {
    const Rect local = object.localBounds();
    if (local.isEmpty()) return;
    const Rect box = device.transformBox(local);
    double spreadX = 1, spreadY = 1;  // anti-aliasing may reach a pixel beyond the box
    for (const GlowFilter& f : object.filters()) {
        // Each pass of the blur reaches one radius further: a blur of 6 at quality 3 spreads 3
        // pixels three times, so 9, and 10 with the one for anti-aliasing. The filters add up
        // because each glow is made from the result of the one before.
        spreadX += blurRadius(f.blurX) * blurPasses(f.quality);
        spreadY += blurRadius(f.blurY) * blurPasses(f.quality);
    }
    const IntRect clip = deviceClip(cr);
    IntRect region;
    region.x0 = std::max(clip.x0, static_cast<int>(std::max(-1e9, std::floor(box.left() - spreadX))));
    region.y0 = std::max(clip.y0, static_cast<int>(std::max(-1e9, std::floor(box.top() - spreadY))));
    region.x1 = std::min(clip.x1, static_cast<int>(std::min(1e9, std::ceil(box.right() + spreadX))));
    region.y1 = std::min(clip.y1, static_cast<int>(std::min(1e9, std::ceil(box.bottom() + spreadY))));
    if (region.isEmpty()) return;
    const int w = region.x1 - region.x0, h = region.y1 - region.y0;
    if (recording(cr)) {
        // Recorded as a single operation with its inner parts left for the replay. The object and
        // the mask are captured by address, so they must live until the end of the frame.
        record(Op{Op::Other,
                  0,
                  {},
                  PixelRect{region.x0, region.y0, region.x1, region.y1},
                  [this, &object, device, alpha, mask] { drawLayered(cr_, object, device, alpha, mask); }});
        return;
    }
    flushBefore(cr);

    const Layer layer = pushLayer(false);
    clearRegion(layer.surface, region.x0, region.y0, region.x1, region.y1);
    cairo_save(layer.cr);
    cairo_rectangle(layer.cr, region.x0, region.y0, w, h);
    cairo_clip(layer.cr);
    // Alpha is 1 here because the fade is applied when the layer is put onto the target; passing
    // it on would fade the parts twice and show them through each other.
    drawContent(layer.cr, object, device, 1.0, false);
    cairo_restore(layer.cr);
    for (const GlowFilter& f : object.filters()) applyGlow(layer, region, f);

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, region.x0, region.y0, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, layer.surface, 0, 0);
    if (mask) {
        // The mask's own place on the stage, seen from this object's place here.
        const Matrix maskDevice = device * object.concatenatedMatrix().inverted() * mask->concatenatedMatrix();
        const Layer shape = pushLayer(true);
        clearRegion(shape.surface, region.x0, region.y0, region.x1, region.y1);
        // A mask scaled to nothing is not drawn and its layer stays clear, so nothing of the
        // object shows.
        if (drawable(maskDevice)) {
            cairo_save(shape.cr);
            cairo_rectangle(shape.cr, region.x0, region.y0, w, h);
            cairo_clip(shape.cr);
            drawContent(shape.cr, *mask, maskDevice, 1.0, true);
            cairo_restore(shape.cr);
        }
        // cairo_mask_surface takes no opacity, so the fade is worked into the mask itself: a
        // coverage of 200 at alpha 0.5 becomes 100.
        if (alpha < 1) {
            cairo_surface_flush(shape.surface);
            unsigned char* data = cairo_image_surface_get_data(shape.surface);
            const int stride = cairo_image_surface_get_stride(shape.surface);
            for (int y = region.y0; y < region.y1; ++y) {
                unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
                for (int x = region.x0; x < region.x1; ++x)
                    row[x] = static_cast<unsigned char>(std::lround(row[x] * alpha));
            }
            cairo_surface_mark_dirty_rectangle(shape.surface, region.x0, region.y0, w, h);
        }
        cairo_mask_surface(cr, shape.surface, 0, 0);
        popLayer(true);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    popLayer(false);
}

// Takes the alpha of the layer as a shape, blurs it in a second layer and paints the glow's colour
// through it beneath the content.
void Painter::applyGlow(const Layer& layer, const IntRect& region, const GlowFilter& glow) {
    const int w = region.x1 - region.x0, h = region.y1 - region.y0;
    const Layer spread = pushLayer(true);
    cairo_surface_flush(layer.surface);
    cairo_surface_flush(spread.surface);
    const unsigned char* colour = cairo_image_surface_get_data(layer.surface);
    const int colourStride = cairo_image_surface_get_stride(layer.surface);
    unsigned char* data = cairo_image_surface_get_data(spread.surface);
    const int stride = cairo_image_surface_get_stride(spread.surface);

    // The content's coverage, blurred.
    for (int y = region.y0; y < region.y1; ++y) {
        // The top byte of an ARGB32 pixel is its alpha; the colours of the content play no part in
        // the glow.
        const auto* in = reinterpret_cast<const std::uint32_t*>(colour + static_cast<std::ptrdiff_t>(y) * colourStride);
        unsigned char* out = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = region.x0; x < region.x1; ++x) out[x] = static_cast<unsigned char>(in[x] >> 24);
    }
    const int passes = blurPasses(glow.quality);
    const int rx = blurRadius(glow.blurX), ry = blurRadius(glow.blurY);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = region.y0; y < region.y1; ++y)
            boxBlurLine(data + static_cast<std::ptrdiff_t>(y) * stride + region.x0, 1, w, rx, blurLine_);
        for (int x = region.x0; x < region.x1; ++x)
            boxBlurLine(data + static_cast<std::ptrdiff_t>(region.y0) * stride + x, stride, h, ry, blurLine_);
    }
    // Strength thickens the glow; its alpha fades it.
    const double strength = std::isfinite(glow.strength) ? std::max(0.0, glow.strength) : 0.0;
    const double fade = clamp01(glow.alpha);
    for (int y = region.y0; y < region.y1; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        // The limit of 255 comes before the fade: a coverage of 200 at strength 2 is cut to 255
        // and, at alpha 0.5, ends at 128. Fading first would let a strong glow come out brighter
        // than its alpha allows.
        for (int x = region.x0; x < region.x1; ++x)
            row[x] = static_cast<unsigned char>(std::lround(std::min(255.0, row[x] * strength) * fade));
    }
    cairo_surface_mark_dirty_rectangle(spread.surface, region.x0, region.y0, w, h);

    // The glow goes beneath the content.
    cairo_save(layer.cr);
    cairo_identity_matrix(layer.cr);
    cairo_rectangle(layer.cr, region.x0, region.y0, w, h);
    cairo_clip(layer.cr);
    // This operator paints only where the content leaves room, so the glow can be added after the
    // content has been drawn. The colour is fully opaque because the fade is already in the mask.
    cairo_set_operator(layer.cr, CAIRO_OPERATOR_DEST_OVER);
    setColour(layer.cr, glow.colour, 1.0);
    cairo_mask_surface(layer.cr, spread.surface, 0, 0);
    cairo_restore(layer.cr);
    popLayer(true);
}

void Painter::clipIn(cairo_t* cr, const Matrix& device, const Rect& clip) {
    // The stack mirrors cairo's clip for the frame's context as whole-pixel rectangles, so held
    // blits can be cut without asking cairo. Clips on layers are not tracked, and clipOut makes
    // the same distinction.
    if (cr == cr_) clips_.push_back(frameClip(snapped(device), clip));
    cairo_save(cr);
    setMatrix(cr, snapped(device));
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
}

void Painter::clipOut(cairo_t* cr) {
    cairo_restore(cr);
    if (cr == cr_) clips_.pop_back();
}

std::optional<PixelRect> Painter::frameClip(const Matrix& device, const Rect& clip) const {
    // Whole pixels when the rectangle lands on them exactly; else nothing.
    if (!clips_.empty() && !clips_.back()) return std::nullopt;
    if (device.b != 0 || device.c != 0) return std::nullopt;
    // With a scale of 2, an x of 10.5 and a translation of 3, the edge is at 24 and counts as
    // whole. With a scale of 1.5 and an x of 1 it is at 4.5 and does not. A negative scale swaps
    // the edges, hence the minimum and maximum below.
    const double xa = device.a * clip.x + device.tx, xb = device.a * (clip.x + clip.width) + device.tx;
    const double ya = device.d * clip.y + device.ty, yb = device.d * (clip.y + clip.height) + device.ty;
    const double x0 = std::min(xa, xb), x1 = std::max(xa, xb), y0 = std::min(ya, yb), y1 = std::max(ya, yb);
    for (double v : {x0, x1, y0, y1})
        if (!(std::abs(v) < 1e9) || v != std::floor(v)) return std::nullopt;
    const PixelRect outer = clips_.empty() ? PixelRect{0, 0, width_, height_} : *clips_.back();
    const PixelRect r =
        PixelRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)}.intersected(
            outer);
    return r.isEmpty() ? PixelRect{} : r;
}

void Painter::drawContent(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha, bool maskMode) {
    const auto& clip = object.clipRect();
    if (clip) {
        // An empty clip hides the object along with its children.
        if (clip->isEmpty()) return;
        const bool recorded = recording(cr);
        // While recording, the frame is clipped as it will be (what is out of
        // view is culled as it would be) and the clip is recorded.
        clipIn(cr, device, *clip);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        // Nothing is in view, so the clip is undone and the subtree skipped. This happens before
        // the clip is recorded, so no ClipIn is left without its ClipOut.
        if (!(x2 > x1) || !(y2 > y1)) {
            clipOut(cr);
            return;
        }
        if (recorded) {
            const Matrix s = snapped(device);
            record(Op{Op::ClipIn,
                      0,
                      {s.a, s.b, s.c, s.d, s.tx, s.ty, clip->x, clip->y, clip->width, clip->height},
                      {},
                      [this, s, r = *clip] { clipIn(cr_, s, r); }});
        }
    }
    // The object's own content comes first and its children after it in their order, so later
    // children lie on top.
    drawOwn(cr, object, device, alpha, maskMode);
    if (const Container* c = object.asContainer())
        for (const auto& child : c->children()) drawChild(cr, *child, device, alpha, maskMode);
    if (clip) {
        const bool recorded = recording(cr);
        clipOut(cr);
        if (recorded) record(Op{Op::ClipOut, 0, {}, {}, [this] { clipOut(cr_); }});
    }
}

void Painter::drawOwn(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha, bool maskMode) {
    if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        if (const auto& drawing = shape->drawing())
            if (const auto* svg = dynamic_cast<const SvgDrawing*>(drawing.get()))
                drawSvg(cr, drawing, *svg, device, alpha);
        // Graphics are drawn over the shape's drawing.
        drawGraphics(cr, shape->graphics(), device, alpha, maskMode);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        drawGraphics(cr, sprite->graphics(), device, alpha, maskMode);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        drawBitmap(cr, *bitmap, device, alpha);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        drawTextField(cr, *field, device, alpha);
    }
}

void Painter::drawGraphics(cairo_t* cr, const Graphics& graphics, const Matrix& device, double alpha, bool maskMode) {
    if (graphics.isEmpty()) return;
    const auto& items = graphics.items();
    if (items.empty()) return;
    if (recording(cr)) {
        // Fills and lines at their width (joins and caps are round).
        const std::optional<Rect> local = graphics.bounds();
        if (!local) return;
        // The graphics are captured by reference and read again on replay, so they must still be
        // there at the end of the frame.
        record(
            Op{Op::Other,
               0,
               {},
               boundsOf(snapped(device).transformBox(*local)),
               [this, &graphics, device, alpha, maskMode] { drawGraphics(cr_, graphics, device, alpha, maskMode); }});
        return;
    }
    flushBefore(cr);
    // The matrix stays in force while the lines are stroked, so their width scales with the
    // object.
    setMatrix(cr, snapped(device));
    for (const gfx::Item& item : items) {
        if (const auto* fill = std::get_if<gfx::Fill>(&item)) {
            // A mask counts every fill at full opacity, hit-only ones included.
            const double a = maskMode ? 1.0 : alpha * clamp01(fill->alpha);
            if (!(a > 0)) continue;
            cairo_new_path(cr);
            for (const auto& outline : fill->outlines) {
                if (outline.empty()) continue;
                cairo_move_to(cr, outline[0].x, outline[0].y);
                for (std::size_t i = 1; i < outline.size(); ++i) cairo_line_to(cr, outline[i].x, outline[i].y);
                cairo_close_path(cr);
            }
            // With the even-odd rule, an outline inside another one of the same fill cuts a hole,
            // whichever way round either is drawn.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setColour(cr, fill->colour, a);
            cairo_fill(cr);
        } else if (const auto* stroke = std::get_if<gfx::Stroke>(&item)) {
            const double a = maskMode ? 1.0 : alpha * clamp01(stroke->alpha);
            if (!(a > 0) || stroke->points.empty()) continue;
            cairo_new_path(cr);
            cairo_move_to(cr, stroke->points[0].x, stroke->points[0].y);
            for (std::size_t i = 1; i < stroke->points.size(); ++i)
                cairo_line_to(cr, stroke->points[i].x, stroke->points[i].y);
            if (stroke->closed) cairo_close_path(cr);
            cairo_set_line_width(cr, stroke->width);
            setColour(cr, stroke->colour, a);
            cairo_stroke(cr);
        }
    }
}

void Painter::drawBitmap(cairo_t* cr, const Bitmap& bitmap, const Matrix& device, double alpha) {
    const auto& data = bitmap.bitmapData();
    if (!data || data->isEmpty()) return;
    if (recording(cr)) {
        record(Op{Op::Other,
                  0,
                  {},
                  boundsOf(snapped(device).transformBox(
                      Rect{0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())})),
                  [this, &bitmap, device, alpha] { drawBitmap(cr_, bitmap, device, alpha); }});
        return;
    }
    cairo_surface_t* surface = caches_.bitmapSurface(data);
    if (!surface) return;
    flushBefore(cr);
    const Matrix m = snapped(device);
    setMatrix(cr, m);
    cairo_set_source_surface(cr, surface, 0, 0);
    // An unscaled bitmap sits on whole pixels after snapping, so filtering would gain nothing.
    // Otherwise the bitmap or the painter may ask for smoothing, and low quality overrules both.
    const bool smooth = !m.isTranslation() && smoothAllowed_ && (bitmap.smoothing() || forceSmoothing_);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Edge pixels blend with their own colour, not with transparency.
    if (smooth) cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, data->width(), data->height());
    fillFaded(cr, alpha);
}

void Painter::drawSvg(cairo_t* cr, const std::shared_ptr<const Drawing>& holder, const SvgDrawing& svg,
                      const Matrix& device, double alpha) {
    const Rect bounds = svg.bounds();
    if (bounds.isEmpty()) return;
    const bool axisAligned = device.b == 0 && device.c == 0;
    Matrix m = device;
    if (axisAligned) {  // whole pixels: a picture made at this scale blits as it is
        m.tx = wholePixel(m.tx);
        m.ty = wholePixel(m.ty);
    }
    // Off the drawing area: nothing to draw, and nothing to render into the cache.
    const Rect box = m.transformBox(bounds);
    const IntRect clip = deviceClip(cr);
    // Comes before the cache is asked: a request counts towards making a picture, and one for a
    // drawing out of view would be spent on nothing.
    if (box.right() < clip.x0 || box.left() > clip.x1 || box.bottom() < clip.y0 || box.top() > clip.y1) return;

    // A mirrored axis-aligned drawing shares the picture of its unmirrored scale.
    const double fx = axisAligned && device.a < 0 ? -1 : 1, fy = axisAligned && device.d < 0 ? -1 : 1;
    const Matrix linear = pictureLinear(device);
    if (const CachedDrawing* cached = caches_.drawing(holder, svg, linear, antialias_)) {
        if (!caches_.peeking()) ++caches_.counts().cachedDrawings;
        // Turned pictures keep their exact place: between whole pixels they are
        // resampled (smoothing allowed), else they blit as they are.
        double tx = m.tx, ty = m.ty;
        bool resample = false;
        if (!axisAligned) {
            if (!smoothAllowed_) {
                tx = wholePixel(tx);
                ty = wholePixel(ty);
            }
            // A turned picture at a whole position needs no filtering either, as the turn is
            // already in its pixels.
            resample = tx != std::floor(tx) || ty != std::floor(ty);
        }
        if (recording(cr)) {
            // A copy of the entry's data that holds no reference to the surface, so the cache must
            // keep the picture until the replay at the end of the frame.
            const CachedDrawing picture = *cached;
            Op op{Op::Picture, picture.serial, {tx, ty, fx, fy, resample ? 1.0 : 0.0, alpha}, {}, nullptr};
            // A mirrored picture extends to the other side of its origin. With tx 100, fx -1, an
            // origin of 5 and a width of 20, the edges are at 95 and 75, so the box starts at 75.
            const double xa = tx + fx * picture.originX, ya = ty + fy * picture.originY;
            op.bounds = boundsOf(Rect{std::min(xa, xa + fx * picture.width), std::min(ya, ya + fy * picture.height),
                                      static_cast<double>(picture.width), static_cast<double>(picture.height)});
            if (heldWhole(tx, ty, fx, fy, resample, alpha)) {  // it will be held back: what it covers
                const int x = static_cast<int>(tx) + picture.originX, y = static_cast<int>(ty) + picture.originY;
                if (const auto place = placeOnFrame(picture, x, y)) {
                    const PixelRect cover = picture.opaque.moved(x, y).intersected(*place);
                    // The size of the list is the index this operation is about to get, so the
                    // cover has to be noted before record is called.
                    if (!cover.isEmpty()) covers_.emplace_back(ops_.size(), cover);
                }
            }
            op.draw = [this, picture, tx, ty, fx, fy, resample, alpha] {
                blitCached(cr_, picture, tx, ty, fx, fy, resample, alpha);
            };
            record(std::move(op));
            return;
        }
        blitCached(cr, *cached, tx, ty, fx, fy, resample, alpha);
        return;
    }
    if (!caches_.peeking()) ++caches_.counts().directDrawings;
    if (recording(cr)) {
        const IntRect r{std::max(clip.x0, static_cast<int>(std::floor(box.left())) - 1),
                        std::max(clip.y0, static_cast<int>(std::floor(box.top())) - 1),
                        std::min(clip.x1, static_cast<int>(std::ceil(box.right())) + 1),
                        std::min(clip.y1, static_cast<int>(std::ceil(box.bottom())) + 1)};
        if (r.isEmpty()) return;
        record(Op{Op::Other, 0, {}, PixelRect{r.x0, r.y0, r.x1, r.y1}, [this, &svg, m, box, alpha] {
                      drawDirect(cr_, svg, m, box, alpha);
                  }});
        return;
    }
    drawDirect(cr, svg, m, box, alpha);
}

void Painter::blitCached(cairo_t* cr, const CachedDrawing& cached, double tx, double ty, double fx, double fy,
                         bool resample, double alpha) {
    if (heldWhole(tx, ty, fx, fy, resample, alpha) &&
        holdBack(cr, cached, static_cast<int>(tx) + cached.originX, static_cast<int>(ty) + cached.originY))
        return;
    flushBefore(cr);
    cairo_matrix_t place;
    // Maps the top left of the picture to its origin around tx, ty. The scale is 1 or -1, so it
    // mirrors at most; real scaling and turning are already in the picture.
    cairo_matrix_init(&place, fx, 0, 0, fy, tx + fx * cached.originX, ty + fy * cached.originY);
    cairo_set_matrix(cr, &place);
    cairo_set_source_surface(cr, cached.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), resample ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, cached.width, cached.height);
    fillFaded(cr, alpha);
}

void Painter::drawDirect(cairo_t* cr, const SvgDrawing& svg, const Matrix& m, const Rect& box, double alpha) {
    flushBefore(cr);
    const IntRect clip = deviceClip(cr);
    // Drawn into a scratch picture of the part in view, then blitted: librsvg's
    // own layers are then only that large, not the frame's size.
    const int x0 = std::max(clip.x0, static_cast<int>(std::floor(box.left())) - 1);
    const int y0 = std::max(clip.y0, static_cast<int>(std::floor(box.top())) - 1);
    const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(box.right())) + 1);
    const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(box.bottom())) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    if (cairo_surface_status(scratch) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(scratch);
        // Without memory for the scratch picture the drawing is left out of this frame; nothing
        // else is affected.
        return;
    }
    cairo_t* scratchCr = cairo_create(scratch);
    cairo_set_antialias(scratchCr, antialias_);
    // Shifts the frame's pixel x0, y0 to the corner of the scratch picture. It must come before
    // the drawing's own matrix is joined on, so that the shift is in pixels and is not scaled
    // along.
    cairo_translate(scratchCr, -x0, -y0);
    cairo_matrix_t place;
    cairo_matrix_init(&place, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(scratchCr, &place);
    svg.render(scratchCr);
    cairo_destroy(scratchCr);
    cairo_surface_flush(scratch);

    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, scratch, x0, y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    // The alpha is applied to the finished picture, so overlapping parts of the drawing do not
    // show through each other.
    fillFaded(cr, alpha);
    cairo_set_source_rgb(cr, 0, 0, 0);  // lets go of the scratch picture
    cairo_surface_destroy(scratch);
}

void Painter::drawTextField(cairo_t* cr, const TextField& field, const Matrix& device, double alpha) {
    if (field.text().empty()) return;
    if (recording(cr)) {  // drawn inside its box
        record(Op{Op::Other,
                  0,
                  {},
                  boundsOf(snapped(device).transformBox(Rect{0, 0, field.boxWidth(), field.boxHeight()})),
                  [this, &field, device, alpha] { drawTextField(cr_, field, device, alpha); }});
        return;
    }
    // The layout is fetched when the field is really drawn, not while the frame is recorded; the
    // recording needs only the size of the box.
    const TextLayout& layout = caches_.text(field);
    flushBefore(cr);
    setMatrix(cr, snapped(device));
    drawText(cr, field, layout, alpha);
}

}  // namespace rt::detail

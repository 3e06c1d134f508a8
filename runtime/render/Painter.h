#pragma once
// The drawing pass behind Renderer and drawInto. Internal to the renderer.
//
// Children draw in index order above their parent's own content. Alpha is
// multiplied down the tree; an object only gets an offscreen layer when it
// needs one: alpha below 1 over more than one drawn part, filters, or a mask.
// Pure translations are drawn at whole pixels. Drawings are drawn from cached
// surfaces made at the scale they are shown, bitmaps from cached surfaces of
// their pixels, text from cached Pango layouts.
#include <cairo.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Symbol.h"
#include "runtime/display/TextField.h"
#include "runtime/render/PictureMaker.h"
#include "runtime/render/Text.h"

namespace rt {
class SvgDrawing;
}

namespace rt::detail {

// What the renderer keeps from frame to frame. Entries are keyed by address and
// hold a weak reference, so a freed object's entry is never taken for a new
// object at the same address; entries unused for a while are dropped.
class RenderCaches {
public:
    RenderCaches() = default;
    ~RenderCaches();
    RenderCaches(const RenderCaches&) = delete;
    RenderCaches& operator=(const RenderCaches&) = delete;

    void beginFrame() { ++frame_; }
    // Drops entries of freed objects and those unused for a while.
    void endFrame();

    // A surface of the bitmap's current pixels, or null when cairo cannot make one that large.
    [[nodiscard]] cairo_surface_t* bitmapSurface(const std::shared_ptr<BitmapData>& data);
    // The drawing rendered through `linear` (scale, rotation, skew; its
    // translation is ignored), or null when it is better drawn directly: the
    // first time a scaled, turned or skewed transform is seen (it may be
    // animating), or when the surface would be very large. A drawing shown at
    // its own size is cached at first sight.
    [[nodiscard]] const CachedDrawing* drawing(const std::shared_ptr<const Drawing>& holder, const SvgDrawing& svg,
                                               const Matrix& linear, cairo_antialias_t antialias);
    // Marks the picture as asked of the worker; false when it is made or was asked already.
    [[nodiscard]] bool markAsked(const std::shared_ptr<const Drawing>& holder, const Matrix& linear,
                                 cairo_antialias_t antialias);
    // Takes the worker's pictures in. Each is kept `holdFrames` frames even
    // unused (the screen it was made for may take a while to come); one made
    // here meanwhile wins.
    void adopt(std::vector<PictureMaker::Made> made, std::uint64_t holdFrames);

    // Counts since the caches were made.
    struct Counts {
        std::uint64_t directDrawings = 0;  // drawings drawn straight through librsvg
        std::uint64_t cachedDrawings = 0;  // drawings shown from a cached surface
        std::uint64_t madeDrawings = 0;    // cached surfaces rendered in a frame (not by the worker)
        std::uint64_t laidOutTexts = 0;    // text fields laid out in a frame
        std::uint64_t copiedPixels = 0;    // of held pictures, copied onto a frame
        std::uint64_t blendedPixels = 0;   // of held pictures, blended onto a frame
    };
    [[nodiscard]] Counts& counts() { return counts_; }
    [[nodiscard]] const Counts& counts() const { return counts_; }
    // While peeking, the caches only say what they hold: nothing is made,
    // counted or marked as used (a second drawing of a frame, for tests).
    void setPeeking(bool on) { peeking_ = on; }
    [[nodiscard]] bool peeking() const { return peeking_; }
    // Cached transforms of drawings (made or only asked for).
    [[nodiscard]] std::size_t drawingEntries() const { return drawings_.size(); }
    // The field laid out for its current version: a new version that lays
    // out the same as the last keeps its layout, and a field laid out ahead
    // (textAhead) takes that layout.
    // `inFrame`: counted as laid out in a frame.
    [[nodiscard]] const TextLayout& text(const TextField& field, bool inFrame = true);
    // Lays the field out for a field of the same text and look shown later
    // (the field itself may go): the first to need it takes it. Only the
    // newest are kept, each `holdFrames` frames.
    [[nodiscard]] const TextLayout& textAhead(const TextField& field, std::uint64_t holdFrames);

private:
    struct BitmapEntry {
        std::weak_ptr<const BitmapData> owner;
        std::uint64_t version = 0;
        cairo_surface_t* surface = nullptr;
        std::uint64_t lastFrame = 0;
    };
    struct DrawingKey {
        const Drawing* drawing;
        double a, b, c, d;  // the linear part drawn through
        int antialias;
        friend bool operator==(const DrawingKey&, const DrawingKey&) = default;
    };
    struct DrawingKeyHash {
        std::size_t operator()(const DrawingKey& k) const;
    };
    struct DrawingEntry {
        std::weak_ptr<const Drawing> owner;
        CachedDrawing cached;
        int requests = 0;
        bool tooLarge = false;
        bool asked = false;  // of the worker, not yet taken in
        std::uint64_t lastFrame = 0;
        std::uint64_t heldUntil = 0;  // made ahead: kept unused until this frame
    };
    // What a field's layout is made from.
    struct TextInput {
        std::vector<TextParagraph> paragraphs;
        TextFormat format;
        bool wordWrap = false;
        double wrapWidth = 0;
        [[nodiscard]] static TextInput of(const TextField& field);
        [[nodiscard]] TextLayoutInput view() const { return {paragraphs, format, wordWrap, wrapWidth}; }
        [[nodiscard]] bool sameAs(const TextInput& o) const;
    };
    struct TextEntry {
        std::weak_ptr<const Object> owner;
        std::uint64_t version = 0;
        TextInput input;
        std::unique_ptr<TextLayout> layout;
        std::uint64_t lastFrame = 0;
    };
    struct TextAhead {
        TextInput input;
        std::unique_ptr<TextLayout> layout;
        std::uint64_t heldUntil = 0;
    };

    void release(DrawingEntry& entry);
    // The entry for that key, fresh when the drawing it was made for is gone.
    DrawingEntry& entryFor(const std::shared_ptr<const Drawing>& holder, const Matrix& linear,
                           cairo_antialias_t antialias);

    std::uint64_t frame_ = 0;
    std::uint64_t serials_ = 0;
    bool peeking_ = false;
    std::unordered_map<const BitmapData*, BitmapEntry> bitmaps_;
    std::unordered_map<DrawingKey, DrawingEntry, DrawingKeyHash> drawings_;
    std::unordered_map<const TextField*, TextEntry> texts_;
    TextLayout scratchText_;            // for fields not held by a shared_ptr
    std::deque<TextAhead> textsAhead_;  // laid out ahead, oldest first
    std::size_t drawingBytes_ = 0;
    Counts counts_;
};

// A text field of what comes into view soon, to lay out and draw unseen
// ahead: one on the stage, or one a symbol of the art places.
struct TextComing {
    std::weak_ptr<const Object> field;             // on the stage
    std::shared_ptr<const SymbolLibrary> symbols;  // or the art's library,
    std::shared_ptr<const Symbol> symbol;          // the symbol placing it
    const Placement* placement = nullptr;          // and its placement (the symbol's)
    Matrix device;                                 // where it is drawn
};

class Painter {
public:
    // Draws onto `target` (an image surface, which must outlive the painter).
    Painter(cairo_surface_t* target, RenderCaches& caches);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // A frame of the whole target: it starts as `background` (ARGB), and the
    // pictures it blits whole at full opacity are held back until something
    // else is drawn, so those hidden by an opaque picture above them (and the
    // background beneath a picture that covers the target) are never
    // composited, and a picture opaque wherever it lands is copied rather
    // than blended. The pixels are exactly those of compositing each in
    // turn, which `plain` does. Ends with endFrame.
    void beginFrame(std::uint32_t background, bool plain = false);
    void endFrame();
    // HIGH: best anti-aliasing and smoothing; MEDIUM: good; LOW: none.
    void setQuality(StageQuality quality);
    // Smooths every scaled or rotated bitmap, whatever its own switch says.
    void setForceSmoothing(bool on) { forceSmoothing_ = on; }
    [[nodiscard]] cairo_t* context() const { return cr_; }

    // Finds the objects the tree under `top` uses as masks: they are not drawn.
    void collectMasks(const DisplayObject& top);
    // Draws the object as it stands under a parent mapped by `parentDevice`:
    // its visibility, transform and alpha apply.
    void drawChild(const DisplayObject& object, const Matrix& parentDevice);
    // Draws the object's content in its own coordinates mapped by `device`; its
    // own visibility and alpha are left aside (its clip rectangle, mask and
    // filters apply).
    void drawAsRoot(const DisplayObject& object, const Matrix& device);
    // The pictures not made yet of the drawings under an object about to come
    // into view, where it stands on its stage now; each is marked as asked.
    // Its text fields go to `texts`.
    void picturesAhead(const DisplayObject& object, std::vector<PictureMaker::Job>& jobs,
                       std::vector<TextComing>* texts = nullptr);
    // Likewise for the first frame of a library symbol about to be built and
    // placed through `where`; the formats of its text fields go to `fonts`,
    // the fields themselves to `texts` (their library left to the caller).
    void picturesAhead(const SymbolLibrary& symbols, const std::string& name, const Matrix& where,
                       std::vector<PictureMaker::Job>& jobs, std::vector<TextFormat>* fonts = nullptr,
                       std::vector<TextComing>* texts = nullptr);

private:
    struct IntRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        [[nodiscard]] bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    };
    struct Layer {
        cairo_surface_t* surface = nullptr;
        cairo_t* cr = nullptr;
    };
    // One thing a frame draws onto the target, as recorded before anything is
    // drawn: what it is, if it can be compared with last frame's, the pixels
    // it may touch, and how to draw it.
    struct Op {
        enum Kind : std::uint8_t { Picture, Other, ClipIn, ClipOut } kind = Other;
        std::uint64_t serial = 0;  // Picture: the picture's serial
        double key[10] =
            {};            // Picture: its place, mirroring, resampling and alpha; ClipIn: its transform and rectangle
        PixelRect bounds;  // Picture, Other
        std::function<void()> draw;
        [[nodiscard]] bool sameAs(const Op& o) const;
    };
    // A picture to blit onto the frame at whole pixels, held back.
    struct Blit {
        cairo_surface_t* surface;  // a reference of its own
        int x, y;                  // where its top left pixel lands on the frame
        PixelRect place;           // on the frame, within the target
        PixelRect opaque;          // of `place`, on the frame
    };

    void drawChild(cairo_t* cr, const DisplayObject& child, const Matrix& parentDevice, double parentAlpha,
                   bool maskMode);
    void drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha, bool maskMode);
    void drawLayered(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha,
                     const DisplayObject* mask);
    void drawContent(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha, bool maskMode);
    void drawOwn(cairo_t* cr, const DisplayObject& object, const Matrix& device, double alpha, bool maskMode);
    void drawGraphics(cairo_t* cr, const Graphics& graphics, const Matrix& device, double alpha, bool maskMode);
    void drawBitmap(cairo_t* cr, const Bitmap& bitmap, const Matrix& device, double alpha);
    void drawSvg(cairo_t* cr, const std::shared_ptr<const Drawing>& holder, const SvgDrawing& svg, const Matrix& device,
                 double alpha);
    void drawTextField(cairo_t* cr, const TextField& field, const Matrix& device, double alpha);
    // With a budget (pixels), only a picture that fits in it is asked, and it is taken from it.
    void askPicture(const std::shared_ptr<const Drawing>& drawing, const Matrix& device,
                    std::vector<PictureMaker::Job>& jobs, long long* budget = nullptr);
    void applyGlow(const Layer& layer, const IntRect& region, const GlowFilter& glow);
    // Where the picture's top left pixel at x, y lands on the frame within the
    // clip in force; nothing when that clip is not whole pixels.
    [[nodiscard]] std::optional<PixelRect> placeOnFrame(const CachedDrawing& picture, int x, int y) const;
    // Holds the blit back when it can be; false when it must be drawn now.
    bool holdBack(cairo_t* cr, const CachedDrawing& picture, int x, int y);
    // Draws what is held back, before anything else is drawn onto `cr`.
    void flushBefore(cairo_t* cr) {
        if (cr == cr_ && holding_) flush();
    }
    void flush();
    // What the pictures still to come in the frame cover (those of covers_ after the op drawn).
    [[nodiscard]] cairo_region_t* coveredLater() const;
    // Records the drawing instead of drawing it, when a frame is being recorded onto `cr`.
    [[nodiscard]] bool recording(cairo_t* cr) const { return recording_ && cr == cr_; }
    void record(Op op) { ops_.push_back(std::move(op)); }
    [[nodiscard]] PixelRect boundsOf(const Rect& box) const;
    // What changed since the last frame: nothing when everything did.
    [[nodiscard]] cairo_region_t* changedSinceLastFrame() const;
    void blitCached(cairo_t* cr, const CachedDrawing& cached, double tx, double ty, double fx, double fy, bool resample,
                    double alpha);
    void drawDirect(cairo_t* cr, const SvgDrawing& svg, const Matrix& m, const Rect& box, double alpha);
    void clipIn(cairo_t* cr, const Matrix& device, const Rect& clip);
    void clipOut(cairo_t* cr);
    // The clip rectangle on the frame as whole pixels within those in force,
    // or nothing when it is not exactly that.
    [[nodiscard]] std::optional<PixelRect> frameClip(const Matrix& device, const Rect& clip) const;

    [[nodiscard]] bool isMask(const DisplayObject& object) const;
    [[nodiscard]] int drawnParts(const DisplayObject& object) const;
    [[nodiscard]] IntRect deviceClip(cairo_t* cr) const;
    // A layer from the pool (its pixels as last left); in use until the matching popLayer.
    [[nodiscard]] Layer pushLayer(bool alphaOnly);
    void popLayer(bool alphaOnly);
    void prepare(cairo_t* cr) const;

    cairo_t* cr_;
    int width_;
    int height_;
    RenderCaches& caches_;
    cairo_antialias_t antialias_ = CAIRO_ANTIALIAS_BEST;
    bool smoothAllowed_ = true;
    bool forceSmoothing_ = false;

    bool holding_ = false;      // a frame is begun, and something is held back
    bool holdAllowed_ = false;  // a frame is begun the fast way
    // The clip rectangles in force on the frame, each within the one before:
    // whole pixels of the frame, or nothing when one is not exactly that.
    std::vector<std::optional<PixelRect>> clips_;
    bool clearHeld_ = false;  // the background is still to be painted
    std::uint32_t background_ = 0;
    std::vector<Blit> held_;
    bool recording_ = false;
    std::vector<Op> ops_;      // this frame's, as recorded
    std::vector<Op> lastOps_;  // the last frame's (without their drawing)
    // The pictures of the recorded frame that will be held back and copy
    // pixels opaque: each one's op and those pixels, in the ops' order. While
    // the frame is drawn, what a picture still to come covers is left out of
    // what is composited before it; `drawing_` is the op being drawn.
    std::vector<std::pair<std::size_t, PixelRect>> covers_;
    std::size_t drawing_ = 0;
    bool lastValid_ = false;  // the target holds the last frame exactly as recorded
    std::uint32_t lastBackground_ = 0;
    cairo_region_t* redrawn_ = nullptr;  // while only a part is redrawn: that part

    std::vector<const DisplayObject*> masks_;
    std::vector<Layer> colourLayers_;  // ARGB32, the target's size, reused frame after frame
    std::vector<Layer> alphaLayers_;   // A8, likewise
    std::size_t colourDepth_ = 0;
    std::size_t alphaDepth_ = 0;
    std::vector<std::uint16_t> blurLine_;
};

}  // namespace rt::detail

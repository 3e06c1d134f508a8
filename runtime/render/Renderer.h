#pragma once
// Draws a display tree with cairo into an image: the frame the hosts show and
// save, and drawing any display object into a BitmapData.
//
// Drawing follows the tree: children in index order above their parent's own
// content; transforms, alpha multiplied down the tree, visibility, clip
// rectangles, masks and glow filters; the stage quality picks the
// anti-aliasing and bitmap smoothing. A transform that is only a translation
// draws at whole pixels (a tweened x of 123.4 draws at 123). Drawings are
// rendered once into cached surfaces at the scale they are shown, and text
// fields keep their Pango layout until their text or look changes, so a
// steady frame redraws from caches.
#include <cairo.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Encode.h"

namespace rt {

class SvgDrawing;

namespace detail {
class Painter;
class PictureMaker;
class RenderCaches;
struct TextComing;
}  // namespace detail

class Renderer {
public:
    // Also installs the Pango text measurer, so fields measure as they are drawn.
    explicit Renderer(int width = 660, int height = 480);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the tree under `root` as it stands in stage coordinates (its own
    // transform, alpha and visibility apply) over the background (ARGB). The
    // quality is the stage's when root is or is on a stage, else HIGH.
    void render(const DisplayObject& root, std::uint32_t background = 0xFFFFFFFF);

    // The last frame drawn again the plain way, every picture composited in
    // turn (those hidden by opaque pictures above them included), from the
    // same caches and leaving them as they are: what the frame must equal
    // pixel for pixel (for tests). Straight-alpha ARGB pixels.
    [[nodiscard]] std::shared_ptr<BitmapData> plainCopy(const DisplayObject& root,
                                                        std::uint32_t background = 0xFFFFFFFF);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // The last frame as straight-alpha ARGB pixels (converted on first read after a render).
    [[nodiscard]] const BitmapData& frame() const;
    // The last frame as drawn: a premultiplied ARGB32 image surface, owned by the renderer.
    [[nodiscard]] cairo_surface_t* surface() const { return surface_; }
    // Throws rt::Error naming the path when the file cannot be written.
    void writePng(const std::string& path) const;

    // Drawings drawn straight through librsvg and shown from the cache, since
    // the renderer was made, and the transforms the cache knows.
    [[nodiscard]] std::uint64_t directDrawings() const;
    [[nodiscard]] std::uint64_t cachedDrawings() const;
    // Pictures of drawings rendered into the cache while drawing a frame
    // (those made ahead by the worker are not counted).
    [[nodiscard]] std::uint64_t picturesMadeInFrames() const;
    // Text fields laid out while drawing a frame (those laid out ahead while
    // idle, and fields shown again unchanged, are not counted).
    [[nodiscard]] std::uint64_t textsLaidOutInFrames() const;
    // Pixels of whole-pixel pictures copied (where they are opaque) and
    // blended onto frames: those hidden by an opaque picture above them are
    // in neither.
    [[nodiscard]] std::uint64_t picturePixelsCopied() const;
    [[nodiscard]] std::uint64_t picturePixelsBlended() const;
    [[nodiscard]] std::size_t cachedTransforms() const;
    // Asks the worker for the pictures of the art said to come into view
    // soon that are not asked yet, waits for every picture asked of it, and
    // takes them into the cache, so the next frame does not depend on the
    // worker's speed.
    void finishPicturesAhead();
    // For a host with time to spare before its next tick: asks the worker
    // for the pictures of art said to come into view soon (else the next
    // frame does), then loads one of its fonts, else lays out and draws
    // once, unseen, one text field of what comes (so the first frame showing
    // it finds the layout made and the glyphs drawn), else draws once,
    // unseen, through this thread's own document, a drawing whose pictures
    // the worker made, so that a first straight drawing of it (turned or
    // scaled anew) does not pay for the document's first use. True when it
    // did any.
    bool prepareWhileIdle();
    // Fonts of the art said to come into view soon, not loaded yet (one is
    // also loaded after a frame that left time for it).
    [[nodiscard]] std::size_t fontsToLoad() const { return fontsAhead_.size(); }

private:
    // Takes the worker's finished pictures into the cache.
    void takePicturesMade();
    // Walks the art said to come into view soon for its pictures, fonts and
    // text fields; true when there was any.
    bool walkArtComing();
    void keepTextsComing(std::vector<detail::TextComing> texts);
    bool loadOneFont();
    bool prepareOneText();

    int width_;
    int height_;
    cairo_surface_t* surface_;
    std::unique_ptr<detail::RenderCaches> caches_;
    std::unique_ptr<detail::Painter> painter_;
    std::unique_ptr<detail::PictureMaker> maker_;  // makes the pictures of what comes into view soon
    std::vector<Stage::ArtComing> artComing_;      // art said to come into view, not walked yet
    std::vector<TextFormat> fontsAhead_;           // fonts of art coming into view, to load, oldest first
    std::vector<detail::TextComing> textsComing_;  // text fields coming into view, to prepare, oldest first
    // Drawings made ahead whose own documents are not used yet (only the
    // newest are kept: a host that never idles never takes them), and those done.
    std::deque<std::weak_ptr<const SvgDrawing>> toWarm_;
    std::unordered_map<const SvgDrawing*, std::weak_ptr<const SvgDrawing>> warmed_;
    double lastFrameEnd_ = 0;  // the thread's CPU time when the last frame was drawn (ms)
    mutable std::shared_ptr<BitmapData> frame_;
    mutable bool frameStale_ = true;
};

// Draws `source` in its own coordinates (its own position, scale, rotation,
// alpha and visibility left aside; its clip rectangle, mask and filters and
// everything of its descendants applied), then through `matrix`, into
// `target`, limited to `clip` (target coordinates). `smoothing` smooths
// bitmaps the matrix scales or rotates. Pixels outside what is drawn keep
// their values exactly.
void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix = {},
              std::optional<Rect> clip = std::nullopt, bool smoothing = false);

// Makes the display tree measure text with Pango, as the renderer draws it.
void installTextMeasurer();

}  // namespace rt

#pragma once
// A drawing of the asset library made from SVG text.
//
// Its coordinates are the SVG's own user units: the SVG's (0,0) is the
// holder's origin, so art is drawn where it shows (a viewBox that starts at
// negative coordinates puts art left of and above the origin). librsvg draws
// it; the hit shape is a lazily made mask of every fill and stroke at full
// opacity, one bit a unit square (hit when at least half covered), so a fill
// of zero opacity is a hit-only area. A drawing too large for the mask's pixel
// budget gets a coarser mask: one bit a square of several units a side, hit
// when at least half covered, so its memory stays bounded whatever the size.
// The mask is made band by band, a band of rows at the first test inside it,
// each from the drawing rendered into that band alone, so a click on a
// stage-sized background pays for the rows around the pointer, not the whole
// stage. A drawing with filters (whose pixels depend on their
// neighbours') makes its mask whole at once. Cells wholly inside a plain
// opaque rectangle, circle or ellipse drawn straight on the document (a
// screen's backdrop, a round button) are hit whatever lies over them, so they
// are answered without a band. A drawing whose hit shape is said to come soon
// has its whole mask made ahead on a worker thread, from a document of the
// worker's own, and takes it at its first hit test if it is ready by then.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/Graphics.h"

namespace rt {

class SvgDrawing : public Drawing {
public:
    // Parses the text; throws rt::Error naming the id when it is not valid SVG.
    [[nodiscard]] static std::shared_ptr<SvgDrawing> fromSvg(std::string id, std::string svgText);
    // Wraps SVG elements ("<circle r='5'/>") in an <svg> root, then parses them.
    [[nodiscard]] static std::shared_ptr<SvgDrawing> fromSvg(std::string id, std::string svgText, bool checkNow);
    [[nodiscard]] static std::shared_ptr<SvgDrawing> fromSnippet(std::string id, const std::string& elements,
                                                                 bool checkNow = true);
    // With checkNow false the factories only keep the text: check() then parses
    // and measures it, throwing what the factory would have thrown. It must run
    // once, before any other use, and may run on another thread (the asset
    // loader checks many drawings at once).
    void check();
    // Takes over what check() found for `same`, a checked drawing of the same
    // text, instead of checking again (and shares its text and document).
    void adoptCheckOf(const SvgDrawing& same);

    // Made only by the factories above (the key is private).
    struct Key {
    private:
        friend class SvgDrawing;
        Key() = default;
    };
    SvgDrawing(Key, std::string id, std::string svgText, bool checkNow = true);
    ~SvgDrawing() override;
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    [[nodiscard]] const std::string& id() const override { return id_; }
    // The ink extent (fills and strokes, zero-opacity ones included) in the
    // drawing's coordinates; empty at (0,0) when nothing is drawn.
    [[nodiscard]] Rect bounds() const override { return bounds_; }
    [[nodiscard]] bool hits(Point local) const override;
    // The hit mask's whole cells, which may reach past the ink extent.
    [[nodiscard]] Rect hitBounds() const override;
    // Asks the mask worker for every band of the mask (those a plain opaque
    // shape answers whole left out), unless the mask has been started, is
    // asked already, or is larger than kMaxMaskAheadCells. The answers are
    // those of bands made here, point for point.
    void hitShapeComesSoon() const override;
    static constexpr long long kMaxMaskAheadCells = 1ll << 20;
    // Waits until the mask worker has nothing left to do (tests).
    static void finishHitMasksAhead();
    // Bands rendered for the hit tests of drawings in use (not by the worker), in all.
    [[nodiscard]] static std::size_t hitBandsRendered();

    // Draws into cr in the drawing's coordinates under cr's current transform.
    // Leaves cr's state as it found it.
    void render(cairo_t* cr) const;
    // The same checked drawing over a librsvg document of its own, to draw on
    // another thread while this one goes on being drawn and hit-tested here (a
    // document must not be used by two threads at once). It draws the same
    // pixels, and shares this one's text.
    [[nodiscard]] std::shared_ptr<SvgDrawing> copyForThread() const;

    [[nodiscard]] const std::string& svgText() const;

    // The hit mask's budget: at most this many cells, and this many a side.
    static constexpr long long kMaxMaskPixels = 4ll << 20;
    static constexpr double kMaxMaskSide = 16384;
    // The grid of a hit mask over the ink extent: its corner, the units a cell
    // is wide, and its size in cells (0 when there is nothing to hit).
    struct MaskGrid {
        double x = 0, y = 0, cell = 1;
        int width = 0, height = 0;
    };
    [[nodiscard]] static MaskGrid maskGridFor(Rect bounds);
    // The rows of a mask band, in cells. setHitTileCells changes it before the
    // first hit test (0: the whole mask as one band); the checks that bands
    // answer as a whole mask does use it.
    static constexpr int kHitTileCells = 32;
    void setHitTileCells(int cells) { tileCells_ = cells; }
    // How many bands have been made so far.
    [[nodiscard]] std::size_t hitTilesMade() const { return tiles_.size(); }
    // Whether cells inside plain opaque shapes are answered without a
    // band (on unless switched off before the first hit test, to compare).
    void setSolidRectsAnswer(bool on) { solidRectsAnswer_ = on; }

private:
    struct Handle;     // the parsed document (librsvg)
    struct MaskAhead;  // a mask asked of the worker, and what it made
    friend class HitMaskWorker;
    // The same checked drawing sharing this one's texts, over a handle of its
    // own whose document is not parsed yet.
    [[nodiscard]] std::shared_ptr<SvgDrawing> copyOfTexts() const;
    void makeMaskAhead();
    bool takeMaskAhead() const;

    struct HitTile {
        // One bit a cell, row by row: tileSide_ rows of the mask's width, fewer at its foot.
        std::vector<std::uint64_t> bits;
    };
    void startHitMask() const;
    void makeOpaqueHandle() const;
    const HitTile& hitBand(int band) const;

    std::string id_;
    std::shared_ptr<Handle> handle_;  // the text and its document, shared with drawings of the same text
    // The rectangle whose size and place map user units 1:1 onto cairo units.
    double viewX_ = 0, viewY_ = 0, viewWidth_ = 0, viewHeight_ = 0;
    Rect bounds_;

    // Set up on the first hits(): one bit a cell of maskCell_ units a side,
    // from the corner maskX_, maskY_ (whole units, may be negative),
    // maskWidth_ × maskHeight_ cells, in bands of tileSide_ rows made as they
    // are first needed from the opaque copy of the document.
    int tileCells_ = kHitTileCells;
    mutable bool maskStarted_ = false;
    mutable double maskX_ = 0, maskY_ = 0, maskCell_ = 1;
    mutable int maskWidth_ = 0, maskHeight_ = 0, tileSide_ = 1;
    mutable std::shared_ptr<void> opaqueHandle_;  // an RsvgHandle, made with the first band
    mutable bool mayHide_ = false;                // the document names opacity or transparent paint
    mutable bool opaqueTried_ = false;
    mutable bool unreadable_ = false;  // the hit copy cannot be made: nothing is hit
    bool solidRectsAnswer_ = true;
    mutable std::vector<Rect> solidRects_;  // surely covered by plain opaque shapes, inside the viewport
    mutable std::unordered_map<int, HitTile> tiles_;
    mutable std::shared_ptr<MaskAhead> ahead_;  // asked of the worker, not yet taken
    bool madeAhead_ = false;                    // the worker's copy: its bands are not counted
};

}  // namespace rt

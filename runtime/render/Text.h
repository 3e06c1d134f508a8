#pragma once
// Text laid out with Pango: one layout builder shared by the measurer the
// display tree asks for sizes and the renderer that draws the glyphs, so a
// field's box and its drawn text always agree.
//
// Fonts: "_sans" is DejaVu Sans; every family falls back to DejaVu Sans, then
// to AR PL UMing CN for Chinese glyphs (fontconfig picks per glyph). Sizes are
// in pixels. Lines stand at a fixed pitch (the font's ascent + descent + the
// leading), which is what scrolling by whole lines counts on.
#include <pango/pangocairo.h>

#include <cstdint>
#include <vector>

#include "runtime/display/TextField.h"

namespace rt::detail {

// One field's text, laid out; owns its PangoLayout and reuses it on relayout.
class TextLayout {
public:
    struct Line {
        PangoLayoutLine* line = nullptr;  // owned by the layout, valid until the next relayout
        double left = 0;                  // the line's logical left, in pixels
        double width = 0;
        std::size_t paragraph = 0;  // index of the paragraph the line belongs to
    };

    TextLayout() = default;
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lays out the input again, reusing the Pango objects already made.
    void layOut(const TextLayoutInput& input);

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] const TextMetrics& metrics() const { return metrics_; }
    // From the top of a line to its baseline.
    [[nodiscard]] double ascent() const { return ascent_; }

private:
    PangoLayout* layout_ = nullptr;
    std::string joined_;  // the paragraphs joined by '\n', as given to Pango
    std::vector<Line> lines_;
    TextMetrics metrics_;
    double ascent_ = 0;
};

// Loads what laying out text in that format needs the first time (Pango's
// fonts for its family, size and weight), so the first field shown in it lays
// out at once; true when it was not loaded yet.
bool prepareFont(const TextFormat& format);

// Draws the field's visible lines (from its first visible line) at alpha, in
// the field's own coordinates under cr's transform, clipped to its box.
void drawText(cairo_t* cr, const TextField& field, const TextLayout& layout, double alpha);

}  // namespace rt::detail

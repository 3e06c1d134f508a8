/*
 * Lays out, hit-tests and draws a pop-up list of captions. open() fixes the size and place once,
 * and entryAt(), hover() and draw() work from those bounds until the next open(). The geometry is
 * in window units; the scale to pixels comes in when image() draws. A stale flag links the two
 * halves: opening, closing or a changed highlight sets it, and image() redraws if needed and
 * clears it.
 */
#include "runtime/window/MenuOverlay.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr double kPadding = 12;  // left and right of a caption
// Also the offset of the first entry from the menu's top, so drawing and hit-testing must both
// count it.
constexpr double kBorder = 1;
constexpr double kSeparator = 7;  // the gap holding the line between the groups
constexpr double kMinWidth = 120;

// The caller owns the result and must free it. The absolute size is in device units rather than
// points, so text measured at scale 1 fits the box when the same font is drawn under a larger
// scale.
PangoFontDescription* menuFont() {
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(font, MenuOverlay::kFontPixels * PANGO_SCALE);
    return font;
}

// The widest caption, in window units.
double widestCaption(const std::vector<std::string>& captions) {
    // Pango needs a cairo context to lay out text; nothing is drawn on this one-pixel surface.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = menuFont();
    pango_layout_set_font_description(layout, font);
    double widest = 0;
    for (const std::string& caption : captions) {
        pango_layout_set_text(layout, caption.c_str(), static_cast<int>(caption.size()));
        int w = 0;
        int h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        widest = std::max(widest, static_cast<double>(w));
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return widest;
}

}  // namespace

MenuOverlay::~MenuOverlay() {
    if (image_) cairo_surface_destroy(image_);
}

void MenuOverlay::open(std::vector<std::string> captions, int customCount, Point at, int windowWidth,
                       int windowHeight) {
    captions_ = std::move(captions);
    // Kept within the number of captions, since the separator's place in entryAt() and draw() is
    // computed from this count.
    customCount_ = std::clamp(customCount, 0, static_cast<int>(captions_.size()));
    const bool separated = customCount_ > 0 && customCount_ < static_cast<int>(captions_.size());
    // A widest caption of 150 gives 150 + 24 + 2 = 176; one of 60 would give 86 and is raised to
    // 120.
    const double width = std::max(kMinWidth, std::ceil(widestCaption(captions_)) + 2 * kPadding + 2 * kBorder);
    // Five captions with two custom ones take 5 * 22 + 7 + 2 = 119. The line needs an entry on
    // both sides, so with no custom entries, or nothing but custom ones, it takes no room.
    const double height =
        static_cast<double>(captions_.size()) * kEntryHeight + (separated ? kSeparator : 0) + 2 * kBorder;
    double x = std::floor(at.x) + 1;
    double y = std::floor(at.y) + 1;
    // Flips to the left of the pointer: at x 700 in an 800 wide window, a 176 wide menu moves from
    // 701 to 524 and ends at 700. Vertically it slides up just enough to fit. A window smaller
    // than the menu pins it to 0, so the first entries stay visible.
    if (x + width > windowWidth) x = std::max(0.0, x - width - 1);
    if (y + height > windowHeight) y = std::max(0.0, windowHeight - height);
    bounds_ = {x, y, width, height};
    highlighted_.reset();
    open_ = true;
    stale_ = true;
}

void MenuOverlay::close() {
    open_ = false;
    highlighted_.reset();
    stale_ = true;
}

std::optional<int> MenuOverlay::entryAt(Point window) const {
    if (!open_ || !bounds_.contains(window)) return std::nullopt;
    double y = window.y - bounds_.y - kBorder;
    const bool separated = customCount_ > 0 && customCount_ < static_cast<int>(captions_.size());
    const double customHeight = customCount_ * kEntryHeight;
    // With two custom entries the line's gap covers 44 up to 51, which chooses nothing. Below it
    // the gap is taken out again: 55 becomes 48, and 48 / 22 gives entry 2.
    if (separated && y >= customHeight) {
        if (y < customHeight + kSeparator) return std::nullopt;  // on the line
        y -= kSeparator;
    }
    // Rounded down rather than cut toward zero, so a point on the top border (a y between -1 and
    // 0) gives -1 and is refused instead of choosing entry 0.
    const int index = static_cast<int>(std::floor(y / kEntryHeight));
    if (index < 0 || index >= static_cast<int>(captions_.size())) return std::nullopt;
    return index;
}

bool MenuOverlay::hover(Point window) {
    const std::optional<int> next = entryAt(window);
    if (next == highlighted_) return false;
    highlighted_ = next;
    stale_ = true;
    return true;
}

cairo_surface_t* MenuOverlay::image(double pixelsPerUnit) {
    if (!open_) return nullptr;
    // A new scale forces a redraw too, as the image holds pixels for one scale.
    if (stale_ || !image_ || imageScale_ != pixelsPerUnit) draw(pixelsPerUnit);
    stale_ = false;
    return image_;
}

void MenuOverlay::draw(double pixelsPerUnit) {
    // Rounded up so that a fractional scale does not cut off the right or bottom border.
    const int w = std::max(1, static_cast<int>(std::ceil(bounds_.width * pixelsPerUnit)));
    const int h = std::max(1, static_cast<int>(std::ceil(bounds_.height * pixelsPerUnit)));
    if (!image_ || cairo_image_surface_get_width(image_) != w || cairo_image_surface_get_height(image_) != h) {
        if (image_) cairo_surface_destroy(image_);
        image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    imageScale_ = pixelsPerUnit;

    cairo_t* cr = cairo_create(image_);
    cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
    // Frame and ground.
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    // Paints the whole surface, which also wipes the old look when the surface is reused; the
    // lighter rectangle then leaves one unit of this gray as the border.
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_rectangle(cr, kBorder, kBorder, bounds_.width - 2 * kBorder, bounds_.height - 2 * kBorder);
    cairo_fill(cr);

    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = menuFont();
    pango_layout_set_font_description(layout, font);
    const bool separated = customCount_ > 0 && customCount_ < static_cast<int>(captions_.size());
    double y = kBorder;
    for (int i = 0; i < static_cast<int>(captions_.size()); ++i) {
        // The steps of y here must match the arithmetic in entryAt(), or clicks would land on a
        // different entry than the one drawn.
        if (separated && i == customCount_) {
            cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
            cairo_rectangle(cr, kBorder + 4, y + std::floor(kSeparator / 2), bounds_.width - 2 * kBorder - 8, 1);
            cairo_fill(cr);
            y += kSeparator;
        }
        const bool lit = highlighted_ == i;
        if (lit) {
            cairo_set_source_rgb(cr, 0.22, 0.42, 0.78);
            cairo_rectangle(cr, kBorder, y, bounds_.width - 2 * kBorder, kEntryHeight);
            cairo_fill(cr);
        }
        const std::string& caption = captions_[static_cast<std::size_t>(i)];
        pango_layout_set_text(layout, caption.c_str(), static_cast<int>(caption.size()));
        int tw = 0;
        int th = 0;
        pango_layout_get_pixel_size(layout, &tw, &th);
        if (lit) cairo_set_source_rgb(cr, 1, 1, 1);
        else cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, kBorder + kPadding, y + std::floor((kEntryHeight - th) / 2));
        pango_cairo_show_layout(cr, layout);
        y += kEntryHeight;
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    // Finishes pending drawing before the caller reads the surface's pixels directly.
    cairo_surface_flush(image_);
}

}  // namespace rt

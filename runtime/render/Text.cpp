/*
 * Turns a field's paragraphs into Pango lines with pixel metrics and paints those lines with
 * cairo. One process-wide engine supplies the Pango context, builds font descriptions and caches
 * ascent and descent; both the measurer and the drawing path go through it. A layout must be
 * filled by layOut before drawText, which takes line positions from the layout but colours,
 * alignment and scroll position from the field, so the two must describe the same text. The
 * engine's caches and the measurer's scratch layout take no lock, so calls must not overlap across
 * threads.
 */
#include "runtime/render/Text.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "runtime/render/Renderer.h"

namespace rt::detail {

namespace {

constexpr const char* kFallbackFamilies = "DejaVu Sans,AR PL UMing CN";

// The Pango context every layout is made in: unhinted metrics and unrounded
// glyph positions, so a size measured at one scale holds at every scale.
class TextEngine {
public:
    static TextEngine& instance() {
        static TextEngine engine;
        return engine;
    }
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    [[nodiscard]] PangoContext* context() const { return context_; }

    // A description for the format; the caller frees it.
    [[nodiscard]] static PangoFontDescription* describe(const TextFormat& format) {
        // The requested family goes first and the fallbacks after it, since Pango tries a
        // comma-separated list in order.
        std::string families;
        if (format.font.empty() || format.font == "_sans") {
            families = kFallbackFamilies;
        } else {
            families = format.font + "," + kFallbackFamilies;
        }
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, families.c_str());
        // Sizes outside 1 to 1000 are pulled in, so 0 lays out as 1. The absolute size is in
        // pixels times PANGO_SCALE (1024), not points: 12 becomes 12288.
        const double size = std::clamp(format.size, 1.0, 1000.0);
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_font_description_set_weight(desc, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        return desc;
    }

    // Ascent and descent (pixels) of the font the description picks first.
    [[nodiscard]] std::pair<double, double> verticalMetrics(const TextFormat& format,
                                                            const PangoFontDescription* desc) {
        // The key must hold every format field that describe() reads, or two different fonts would
        // share one entry.
        const auto key = std::make_tuple(format.font, format.size, format.bold);
        auto found = metrics_.find(key);
        if (found != metrics_.end()) return found->second;
        PangoFontMetrics* m = pango_context_get_metrics(context_, desc, nullptr);
        const std::pair<double, double> value{static_cast<double>(pango_font_metrics_get_ascent(m)) / PANGO_SCALE,
                                              static_cast<double>(pango_font_metrics_get_descent(m)) / PANGO_SCALE};
        pango_font_metrics_unref(m);
        metrics_.emplace(key, value);
        return value;
    }

    // Lays a sample out in the format's font, once a font.
    bool prepare(const TextFormat& format) {
        // A failed insertion means this font was prepared before, so nothing is loaded again.
        if (!prepared_.emplace(format.font, format.size, format.bold).second) return false;
        PangoLayout* layout = pango_layout_new(context_);
        PangoFontDescription* desc = describe(format);
        pango_layout_set_font_description(layout, desc);
        (void)verticalMetrics(format, desc);
        pango_font_description_free(desc);
        pango_layout_set_text(layout, "Ag", -1);
        PangoRectangle logical{};
        // Pango lays out lazily: asking for the extents is what shapes the sample and loads the
        // font, which setting the text alone does not do.
        pango_layout_get_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        return true;
    }

private:
    TextEngine() {
        fontMap_ = pango_cairo_font_map_new();
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_, options);
        // The context keeps its own copy of the options, so they can be freed here.
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
    }
    ~TextEngine() {
        g_object_unref(context_);
        g_object_unref(fontMap_);
    }

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::map<std::tuple<std::string, double, bool>, std::pair<double, double>> metrics_;
    std::set<std::tuple<std::string, double, bool>> prepared_;
};

// Measures by really laying the text out. The scratch layout is mutable because measure() is
// const, and each call overwrites the previous result.
class PangoMeasurer : public TextMeasurer {
public:
    [[nodiscard]] TextMetrics measure(const TextLayoutInput& input) const override {
        scratch_.layOut(input);
        return scratch_.metrics();
    }

private:
    mutable TextLayout scratch_;
};

}  // namespace

TextLayout::~TextLayout() {
    if (layout_) g_object_unref(layout_);
}

void TextLayout::layOut(const TextLayoutInput& input) {
    TextEngine& engine = TextEngine::instance();
    if (!layout_) {
        layout_ = pango_layout_new(engine.context());
        // Breaks between words, and inside a word only when it is too long for a line. This stays
        // set; the width given below turns wrapping on or off.
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }

    // Paragraph starts, in bytes of the joined text, to tell each line's colour.
    joined_.clear();
    std::vector<std::size_t> starts;
    starts.reserve(input.paragraphs.size());
    // Paragraphs "ab" and "cde" join to "ab\ncde" with starts 0 and 3; an empty paragraph still
    // gets its own start.
    for (std::size_t p = 0; p < input.paragraphs.size(); ++p) {
        if (p) joined_.push_back('\n');
        starts.push_back(joined_.size());
        joined_ += input.paragraphs[p].text;
    }
    pango_layout_set_text(layout_, joined_.c_str(), static_cast<int>(joined_.size()));

    PangoFontDescription* desc = TextEngine::describe(input.format);
    pango_layout_set_font_description(layout_, desc);
    const auto [ascent, descent] = engine.verticalMetrics(input.format, desc);
    pango_font_description_free(desc);

    // A fresh list replaces the last one on every relayout, so "kern 0" from an earlier input does
    // not linger. The layout holds its own reference.
    PangoAttrList* attrs = pango_attr_list_new();
    if (!input.format.kerning) pango_attr_list_insert(attrs, pango_attr_font_features_new("kern 0"));
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);

    // A width of -1 tells Pango not to wrap, leaving breaks only at newlines; a wrap width of zero
    // or less is treated the same way.
    const bool wrap = input.wordWrap && input.wrapWidth > 0;
    pango_layout_set_width(layout_, wrap ? static_cast<int>(input.wrapWidth * PANGO_SCALE) : -1);

    lines_.clear();
    double widest = 0;
    std::size_t paragraph = 0;
    for (GSList* item = pango_layout_get_lines_readonly(layout_); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle logical{};
        pango_layout_line_get_extents(line, nullptr, &logical);
        // Lines come in text order, so the paragraph index only moves forward. With starts 0 and
        // 3, a line starting at byte 3 moves to paragraph 1, and a wrapped line starting at byte 5
        // stays there.
        const auto start = static_cast<std::size_t>(line->start_index);
        while (paragraph + 1 < starts.size() && starts[paragraph + 1] <= start) ++paragraph;
        Line out;
        out.line = line;
        out.left = static_cast<double>(logical.x) / PANGO_SCALE;
        out.width = static_cast<double>(logical.width) / PANGO_SCALE;
        out.paragraph = paragraph;
        widest = std::max(widest, out.width);
        lines_.push_back(out);
    }

    ascent_ = ascent;
    // Leading counts for every line, the last included: ascent 11, descent 3 and leading 2 give a
    // pitch of 16, and three lines a height of 48.
    metrics_.lineHeight = ascent + descent + input.format.leading;
    metrics_.lineCount = std::max(1, static_cast<int>(lines_.size()));
    metrics_.width = widest;
    metrics_.height = metrics_.lineHeight * metrics_.lineCount;
}

bool prepareFont(const TextFormat& format) { return TextEngine::instance().prepare(format); }

void drawText(cairo_t* cr, const TextField& field, const TextLayout& layout, double alpha) {
    const double boxWidth = field.boxWidth();
    const double boxHeight = field.boxHeight();
    // Written as negated comparisons so that a NaN box size also draws nothing.
    if (!(boxWidth > 0) || !(boxHeight > 0) || layout.lines().empty()) return;
    const auto& lines = layout.lines();
    const auto& paragraphs = field.paragraphs();
    const TextFormat& format = field.format();
    const double pitch = layout.metrics().lineHeight;
    const double area = boxWidth - 2 * TextField::kGutter;

    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, boxWidth, boxHeight);
    cairo_clip(cr);
    double top = TextField::kGutter;
    // The first visible line counts from 1, so 1 maps to index 0. A last line that only partly
    // fits is still drawn and cut by the clip.
    for (auto i = static_cast<std::size_t>(field.firstVisibleLine() - 1); i < lines.size() && top < boxHeight; ++i) {
        const auto& line = lines[i];
        // Alignment is done here against the box, not by Pango. Subtracting the logical left puts
        // the line's edge on the gutter; centring a 36 wide line in an area of 96 then adds 30,
        // while one 120 wide shifts 12 left.
        double x = TextField::kGutter - line.left;
        if (format.align == TextAlign::Center) x += (area - line.width) / 2;
        else if (format.align == TextAlign::Right) x += area - line.width;
        const std::uint32_t colour =
            line.paragraph < paragraphs.size() ? paragraphs[line.paragraph].colour : format.colour;
        // The colour's top byte is ignored; opacity comes from alpha alone.
        cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                              (colour & 0xFF) / 255.0, alpha);
        // Pango draws a line from its baseline, so the ascent is added to the line's top.
        cairo_move_to(cr, x, top + layout.ascent());
        pango_cairo_show_layout_line(cr, line.line);
        // A strongly negative leading can make the pitch zero or less; stepping by 1 keeps each
        // line below the one before.
        top += pitch > 0 ? pitch : 1;
    }
    cairo_restore(cr);
}

}  // namespace rt::detail

namespace rt {

void installTextMeasurer() {
    // Keeps a Pango measurer that is already in place, so repeated calls change nothing; any other
    // measurer is replaced.
    if (dynamic_cast<const detail::PangoMeasurer*>(&textMeasurer())) return;
    setTextMeasurer(std::make_shared<detail::PangoMeasurer>());
}

}  // namespace rt

// Fontconfig (as shipped with Debian 12) loses a few bytes while parsing its
// configuration the first time Pango opens fonts, and the D-Bus library SDL's
// window build talks through keeps a buffer for the life of the process; the
// leak checker of a sanitized build is told to let those go.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

#pragma once
// A text field's model: its text (plain, or paragraphs of markup styled by a
// style sheet), one format for the whole field, the box, auto-size, input
// rules and the scroll and selection state. Glyphs are laid out by the renderer;
// sizes come from the installed TextMeasurer.
//
// Positions (selection, length) count characters (Unicode code points) of the
// plain text, whose lines are separated by '\n'. Lines are numbered from 1.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "_sans";  // a font name, or the device font "_sans"
    double size = 12;
    bool bold = false;
    std::uint32_t colour = 0x000000;
    double leading = 0;  // extra space between lines
    bool kerning = false;
    TextAlign align = TextAlign::Left;
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// Paragraph classes → colours; unknown classes keep the field's colour.
struct StyleSheet {
    std::map<std::string, std::uint32_t> colours;
};

// One paragraph as shown: its text (possibly holding '\n' line breaks) and its
// colour (the format's unless styled). Plain text makes one paragraph a line.
struct TextParagraph {
    std::string text;
    std::uint32_t colour = 0;
};

// What a measurer lays out.
struct TextLayoutInput {
    const std::vector<TextParagraph>& paragraphs;
    const TextFormat& format;
    bool wordWrap;
    double wrapWidth;  // the box width less the gutters, when wrapping
};
struct TextMetrics {
    double width = 0;   // the widest line
    double height = 0;  // all lines
    int lineCount = 1;  // at least 1, wrapped lines counted
    double lineHeight = 0;
};
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    [[nodiscard]] virtual TextMetrics measure(const TextLayoutInput& input) const = 0;
};
// The renderer installs the real measurer; null restores the default estimate
// (0.6 × size per character, 1.2 × size + leading per line).
void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);
[[nodiscard]] const TextMeasurer& textMeasurer();

enum class AutoSize { None, Left };

class TextField : public InteractiveObject {
public:
    // Space between the box and the text on every side.
    static constexpr double kGutter = 2;

    TextField() = default;
    [[nodiscard]] const char* kindName() const override { return "TextField"; }

    // --- Content ---
    [[nodiscard]] const std::string& text() const { return text_; }
    // New content keeps the first visible line (clamped) and leaves an empty
    // selection at the end of the text.
    void setText(const std::string& text);
    // Paragraphs of markup: <p class='…'>…</p> (or class="…"), <br>; other tags
    // are dropped; &lt; &gt; &amp; &quot; &apos; are decoded. Taken as given:
    // callers escape.
    void setHtmlText(const std::string& markup);
    // The markup last set; empty after setText.
    [[nodiscard]] const std::string& htmlText() const { return html_; }
    [[nodiscard]] const std::vector<TextParagraph>& paragraphs() const { return paragraphs_; }
    [[nodiscard]] const std::optional<StyleSheet>& styleSheet() const { return styleSheet_; }
    void setStyleSheet(std::optional<StyleSheet> sheet);
    [[nodiscard]] int length() const;

    // --- Look ---
    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);

    // --- Box ---
    // width/height set the box (divided by the scale), never the scale.
    void setWidth(double w) override;
    void setHeight(double h) override;
    // The box in own coordinates, auto-size applied.
    [[nodiscard]] double boxWidth() const;
    [[nodiscard]] double boxHeight() const;
    [[nodiscard]] AutoSize autoSize() const { return autoSize_; }
    // Left: the box grows or shrinks from its left edge to fit the text (only in
    // height when wrapping).
    void setAutoSize(AutoSize mode);
    [[nodiscard]] double textWidth() const { return metrics().width; }
    [[nodiscard]] double textHeight() const { return metrics().height; }
    [[nodiscard]] int numLines() const { return metrics().lineCount; }

    // --- Behaviour ---
    [[nodiscard]] bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    [[nodiscard]] bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // An input field takes typed text and focus by click.
    [[nodiscard]] bool editable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }
    // Typed text only: 0 = no limit.
    [[nodiscard]] int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
    // Typed text only: ranges ("A-Z") and literals, a blank being a literal;
    // "\" escapes the next character. None: everything; "": nothing.
    [[nodiscard]] const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> rule);
    // Whether restrict lets the character (a code point) through.
    [[nodiscard]] bool allows(char32_t c) const;

    // --- Editing (the input layer calls these for an editable, focused field) ---
    // Replaces the selection with the allowed characters of `typed`, within
    // maxLength; the caret follows. "change" after an edit that changed the text.
    void typeText(const std::string& typed);
    // Backspace: deletes the selection, or the character before the caret.
    void deleteBackward();

    // --- Scroll and selection ---
    [[nodiscard]] int firstVisibleLine() const;
    void setFirstVisibleLine(int line);  // clamped to 1 … maxFirstVisibleLine
    [[nodiscard]] int maxFirstVisibleLine() const;
    // Lines the box shows at once (at least 1).
    [[nodiscard]] int visibleLineCount() const;
    // The wheel scrolls by `delta` lines itself: up (earlier lines) for positive.
    void scrollByWheel(int delta) { setFirstVisibleLine(firstVisibleLine() - delta); }
    [[nodiscard]] int selectionBegin() const { return selectionBegin_; }
    [[nodiscard]] int selectionEnd() const { return selectionEnd_; }
    // Clamped to 0 … length.
    void setSelection(int begin, int end);

    [[nodiscard]] bool hitsOwnContent(Point local) const override;
    // Raised by every change of content, look or box, for the renderer's caches.
    [[nodiscard]] std::uint64_t version() const { return version_; }

protected:
    [[nodiscard]] std::optional<Rect> ownContentBounds() const override;

private:
    void contentChanged();
    void changed();
    void rebuildParagraphs();
    [[nodiscard]] const TextMetrics& metrics() const;

    std::string text_;  // plain text, lines split by '\n'
    std::string html_;  // markup as last set, or empty
    struct MarkupParagraph {
        std::string text;
        std::string styleClass;
    };
    std::vector<MarkupParagraph> markup_;    // parsed html_ (its texts joined by '\n' make text_)
    std::vector<TextParagraph> paragraphs_;  // derived from text_ or markup_, and the style sheet
    std::optional<StyleSheet> styleSheet_;
    TextFormat format_;

    double boxWidth_ = 100, boxHeight_ = 100;  // before auto-size
    AutoSize autoSize_ = AutoSize::None;
    bool selectable_ = true;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool editable_ = false;
    int maxLength_ = 0;
    std::optional<std::string> restrict_;
    std::vector<std::pair<char32_t, char32_t>> allowed_;  // parsed restrict_

    void clampFirstVisibleLine();

    int firstVisibleLine_ = 1;
    int selectionBegin_ = 0;
    int selectionEnd_ = 0;

    std::uint64_t version_ = 0;
    mutable TextMetrics metrics_;
    mutable std::uint64_t measuredVersion_ = ~std::uint64_t{0};  // version_ (and measurer) metrics_ is for
    mutable std::uint64_t measuredWith_ = 0;
};

}  // namespace rt

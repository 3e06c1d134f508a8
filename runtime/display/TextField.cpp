/*
 * Holds a text field's content, measures its box and handles typing, selection and scrolling.
 * Content arrives as plain text or markup and is turned into coloured paragraphs, which the
 * installed measurer, or a built-in estimate, lays out to get line counts and sizes. Changes to
 * content, format or box end in changed(), which raises a version number; metrics() measures again
 * only when that version or the measurer's generation has moved on. Auto-sized boxes, scroll
 * limits and hit tests all draw on those cached metrics. Selection positions and lengths count
 * decoded characters, not bytes, so editing decodes the text, changes it and encodes it again.
 */
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/core/Utf8.h"

namespace rt {

namespace {
using utf8::decode;
using utf8::encode;

// Gives at least one line, even for an empty string, and a trailing newline adds an empty last
// line.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines(1);
    for (char ch : s) {
        if (ch == '\n') lines.emplace_back();
        else lines.back().push_back(ch);
    }
    return lines;
}

// --- The default measurer: a fixed advance per character ---

class EstimateMeasurer : public TextMeasurer {
public:
    TextMetrics measure(const TextLayoutInput& in) const override {
        const double advance = 0.6 * in.format.size;
        TextMetrics m;
        m.lineHeight = 1.2 * in.format.size + in.format.leading;
        int lines = 0;
        for (const auto& paragraph : in.paragraphs) {
            for (const auto& line : splitLines(paragraph.text)) {
                const std::u32string chars = decode(line);
                if (!in.wordWrap || in.wrapWidth <= 0) {
                    m.width = std::max(m.width, advance * static_cast<double>(chars.size()));
                    ++lines;
                    continue;
                }
                // Greedy wrapping at blanks; a word longer than the line breaks anywhere.
                const auto perLine = std::max<std::size_t>(1, static_cast<std::size_t>(in.wrapWidth / advance));
                std::size_t start = 0;
                // A do-while, so that an empty line still counts as one line.
                do {
                    std::size_t end = std::min(chars.size(), start + perLine);
                    if (end < chars.size()) {
                        // The search starts at `end` itself, so a blank just past the last fitting
                        // character still joins the line, which can then be one character longer
                        // than perLine.
                        std::size_t blank = chars.rfind(U' ', end);
                        // The blank must lie beyond `start`: one left over from the previous line
                        // would put `end` at or before `start`, and the loop would not advance.
                        if (blank != std::u32string::npos && blank > start) end = blank + 1;
                    }
                    m.width = std::max(m.width, advance * static_cast<double>(end - start));
                    ++lines;
                    start = end;
                } while (start < chars.size());
            }
        }
        m.lineCount = std::max(1, lines);
        m.height = m.lineHeight * m.lineCount;
        return m;
    }
};

// The generation goes up with every measurer change, which lets each field notice on its next
// query that its cached metrics are out of date.
struct MeasurerSlot {
    std::shared_ptr<const TextMeasurer> installed;
    std::uint64_t generation = 1;
};
MeasurerSlot& measurerSlot() {
    static MeasurerSlot slot;
    return slot;
}
const EstimateMeasurer& estimate() {
    static const EstimateMeasurer m;
    return m;
}

// Returns an empty string for anything it doesn't recognise, which the caller takes as a sign to
// keep the ampersand as text. "#65" and "#x41" both give "A".
std::string decodeEntity(const std::string& name) {
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "amp") return "&";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name.size() > 1 && name[0] == '#') {
        char32_t cp = 0;
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        // Six digits at most keep the number far from overflowing 32 bits.
        if (digits.empty() || digits.size() > 6) return {};
        for (char ch : digits) {
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(ch)) : std::isdigit(static_cast<unsigned char>(ch))))
                return {};
            cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(ch))
                                                                  ? ch - '0'
                                                                  : std::tolower(ch) - 'a' + 10);
        }
        if (cp == 0 || cp > 0x10FFFF) return {};
        return encode(std::u32string(1, cp));
    }
    return {};
}

// The class attribute of a <p …> tag, or "".
std::string classOf(const std::string& tag) {
    // The lower-case copy only serves to find the attribute; the value is cut from the original
    // tag, so class names keep their case. Positions match because lowering works byte by byte.
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    std::size_t at = lower.find("class");
    if (at == std::string::npos) return {};
    at = tag.find('=', at);
    if (at == std::string::npos) return {};
    ++at;
    while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
    if (at >= tag.size()) return {};
    const char quote = tag[at];
    if (quote == '\'' || quote == '"') {
        const std::size_t end = tag.find(quote, at + 1);
        // A missing closing quote takes the rest of the tag as the value.
        return tag.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    std::size_t end = at;
    while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) && tag[end] != '/') ++end;
    return tag.substr(at, end - at);
}

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isspace(ch); });
}
}  // namespace

// Passing null goes back to the built-in estimate. Fields are not visited here; the new generation
// makes them measure again when next asked.
void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    measurerSlot().installed = std::move(measurer);
    ++measurerSlot().generation;
    DisplayObject::forgetHitExtents();  // auto-sized boxes measure anew
}

// The reference is to the shared measurer itself, so don't keep it across a call to
// setTextMeasurer().
const TextMeasurer& textMeasurer() {
    const auto& slot = measurerSlot();
    if (slot.installed) return *slot.installed;
    return estimate();
}

// --- Content ---

void TextField::setText(const std::string& text) {
    text_ = text;
    // With both cleared, rebuildParagraphs() treats the content as plain text.
    html_.clear();
    markup_.clear();
    contentChanged();
}

// One pass over the markup that collects paragraphs and their classes, then joins them into the
// plain text. `<p class="a">One</p><p>Two<br>x</p>` gives "One" with class a and "Two\nx" without,
// and the text "One\nTwo\nx". Tags other than p and br are dropped, but the text between them
// stays.
void TextField::setHtmlText(const std::string& markup) {
    html_ = markup;
    markup_.clear();
    std::string run;  // text outside any paragraph, or inside the open one
    bool inParagraph = false;
    std::string styleClass;
    // Forced for an open paragraph, so an empty one still yields an empty line. Unforced, blank
    // text such as the line breaks between paragraphs is discarded.
    auto flush = [&](bool force) {
        if (force || (!run.empty() && !blank(run))) markup_.push_back({run, styleClass});
        run.clear();
    };
    for (std::size_t i = 0; i < markup.size();) {
        const char ch = markup[i];
        if (ch == '<') {
            const std::size_t close = markup.find('>', i);
            if (close == std::string::npos) {
                // A "<" that is never closed is ordinary text, along with everything after it.
                run.append(markup, i, std::string::npos);
                break;
            }
            const std::string tag = markup.substr(i + 1, close - i - 1);
            std::string name;
            for (char t : tag) {
                // A slash ends the name unless it comes first, so "br/" reads as "br" while "/p"
                // stays whole.
                if (std::isspace(static_cast<unsigned char>(t)) || (t == '/' && !name.empty())) break;
                name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(t))));
            }
            if (name == "p") {
                // Must come before the class is replaced: a paragraph left open ends here and
                // keeps its own class.
                flush(inParagraph);
                inParagraph = true;
                styleClass = classOf(tag);
            } else if (name == "/p") {
                if (inParagraph) flush(true);
                inParagraph = false;
                styleClass.clear();
            } else if (name == "br") {
                run.push_back('\n');
            }
            i = close + 1;
        } else if (ch == '&') {
            const std::size_t semi = markup.find(';', i);
            std::string decoded;
            // Nine is the distance for the longest form decodeEntity() accepts, "#x" with six
            // digits. A semicolon further on belongs to other text.
            if (semi != std::string::npos && semi - i <= 9) decoded = decodeEntity(markup.substr(i + 1, semi - i - 1));
            if (decoded.empty()) {
                run.push_back('&');
                ++i;
            } else {
                run += decoded;
                i = semi + 1;
            }
        } else {
            run.push_back(ch == '\r' ? '\n' : ch);
            ++i;
        }
    }
    flush(inParagraph);
    text_.clear();
    for (std::size_t p = 0; p < markup_.size(); ++p) {
        if (p) text_.push_back('\n');
        text_ += markup_[p].text;
    }
    contentChanged();
}

// Only colours depend on the sheet, so the text, selection and scroll position stay as they are.
void TextField::setStyleSheet(std::optional<StyleSheet> sheet) {
    styleSheet_ = std::move(sheet);
    rebuildParagraphs();
    changed();
}

int TextField::length() const { return static_cast<int>(decode(text_).size()); }

// A markup paragraph may contain newlines, whereas plain text gets one paragraph per line; the
// built-in measurer splits both alike. A class without a colour in the sheet falls back to the
// format's colour.
void TextField::rebuildParagraphs() {
    paragraphs_.clear();
    if (!html_.empty() || !markup_.empty()) {
        for (const auto& m : markup_) {
            std::uint32_t colour = format_.colour;
            if (styleSheet_) {
                auto found = styleSheet_->colours.find(m.styleClass);
                if (found != styleSheet_->colours.end()) colour = found->second;
            }
            paragraphs_.push_back({m.text, colour});
        }
        // Markup made up only of tags still gets one empty paragraph.
        if (paragraphs_.empty()) paragraphs_.push_back({"", format_.colour});
        return;
    }
    for (auto& line : splitLines(text_)) paragraphs_.push_back({std::move(line), format_.colour});
}

void TextField::changed() {
    // Raised before the notification, so that a box size asked for during it is measured from the
    // new content.
    ++version_;
    ownContentChanged();  // the box may follow the text
}

// For content replaced as a whole: the selection collapses to the end of the new text. Clamping
// comes last because it may measure the rebuilt paragraphs.
void TextField::contentChanged() {
    rebuildParagraphs();
    changed();
    const int len = length();
    selectionBegin_ = selectionEnd_ = len;
    clampFirstVisibleLine();
}

void TextField::setFormat(const TextFormat& format) {
    format_ = format;
    rebuildParagraphs();
    changed();
}

// --- Box ---

const TextMetrics& TextField::metrics() const {
    const std::uint64_t generation = measurerSlot().generation;
    if (measuredVersion_ != version_ || measuredWith_ != generation) {
        // Uses the stored boxWidth_, not boxWidth(), which asks for these metrics when auto-sizing
        // and would recurse without end.
        const TextLayoutInput input{paragraphs_, format_, wordWrap_, std::max(0.0, boxWidth_ - 2 * kGutter)};
        metrics_ = textMeasurer().measure(input);
        measuredVersion_ = version_;
        measuredWith_ = generation;
    }
    return metrics_;
}

// Under left auto-sizing the width follows the text only without wrapping; a wrapped field keeps
// its width and grows in height.
double TextField::boxWidth() const {
    if (autoSize_ == AutoSize::Left && !wordWrap_) return metrics().width + 2 * kGutter;
    return boxWidth_;
}

double TextField::boxHeight() const {
    if (autoSize_ == AutoSize::Left) return metrics().height + 2 * kGutter;
    return boxHeight_;
}

void TextField::setWidth(double w) {
    // The given width includes the scale, so 100 at scaleX 2, or -2, is stored as 50. At scale
    // zero it is stored undivided.
    boxWidth_ = std::max(0.0, scaleX() != 0 ? w / std::abs(scaleX()) : w);
    changed();
}

void TextField::setHeight(double h) {
    boxHeight_ = std::max(0.0, scaleY() != 0 ? h / std::abs(scaleY()) : h);
    changed();
}

void TextField::setAutoSize(AutoSize mode) {
    if (mode == autoSize_) return;
    // Leaving auto-size keeps the size it gave.
    boxWidth_ = boxWidth();
    boxHeight_ = boxHeight();
    autoSize_ = mode;
    changed();
}

void TextField::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    // Read before the flag changes: turning wrapping on in an auto-sized field then keeps the
    // width its text had, rather than bringing back an older stored one.
    boxWidth_ = boxWidth();
    wordWrap_ = on;
    changed();
}

std::optional<Rect> TextField::ownContentBounds() const { return Rect{0, 0, boxWidth(), boxHeight()}; }

bool TextField::hitsOwnContent(Point local) const { return Rect{0, 0, boxWidth(), boxHeight()}.contains(local); }

// --- Input rules ---

void TextField::setRestrict(std::optional<std::string> rule) {
    restrict_ = std::move(rule);
    allowed_.clear();
    if (!restrict_) return;
    const std::u32string chars = decode(*restrict_);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t from = chars[i];
        if (from == U'\\' && i + 1 < chars.size()) from = chars[++i];
        char32_t to = from;
        if (i + 2 < chars.size() && chars[i + 1] == U'-') {
            to = chars[i + 2];
            i += 2;
            if (to == U'\\' && i + 1 < chars.size()) to = chars[++i];
            if (to < from) std::swap(from, to);
        }
        allowed_.emplace_back(from, to);
    }
}

bool TextField::allows(char32_t c) const {
    if (!restrict_) return true;
    return std::any_of(allowed_.begin(), allowed_.end(), [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// --- Editing ---

void TextField::typeText(const std::string& typed) {
    std::u32string chars = decode(text_);
    const auto len = static_cast<int>(chars.size());
    const int begin = std::clamp(std::min(selectionBegin_, selectionEnd_), 0, len);
    const int end = std::clamp(std::max(selectionBegin_, selectionEnd_), 0, len);
    std::u32string insert;
    for (char32_t c : decode(typed)) {
        if (c == U'\r') c = U'\n';
        // In a multiline field a newline must still pass the restrict rule below.
        if (c == U'\n' && !multiline_) continue;
        if (allows(c)) insert.push_back(c);
    }
    if (maxLength_ > 0) {
        // Selected characters count as gone already: with a limit of 10, 9 characters and 2 of
        // them selected, there is room for 3.
        const int room = std::max(0, maxLength_ - (len - (end - begin)));
        if (static_cast<int>(insert.size()) > room) insert.resize(static_cast<std::size_t>(room));
    }
    // If nothing of the input remains but there is a selection, the selection is still deleted.
    if (insert.empty() && begin == end) return;
    chars.replace(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin), insert);
    text_ = encode(chars);
    html_.clear();
    markup_.clear();
    rebuildParagraphs();
    changed();
    selectionBegin_ = selectionEnd_ = begin + static_cast<int>(insert.size());
    clampFirstVisibleLine();
    // Sent last, so listeners see the final text and caret. setText() and setHtmlText() send no
    // such event themselves.
    Event change(events::CHANGE);
    dispatchEvent(change);
}

void TextField::deleteBackward() {
    std::u32string chars = decode(text_);
    const auto len = static_cast<int>(chars.size());
    int begin = std::clamp(std::min(selectionBegin_, selectionEnd_), 0, len);
    const int end = std::clamp(std::max(selectionBegin_, selectionEnd_), 0, len);
    // Without a selection the character before the caret goes; at the start of the text nothing
    // changes and no event is sent.
    if (begin == end) {
        if (begin == 0) return;
        --begin;
    }
    chars.erase(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
    text_ = encode(chars);
    html_.clear();
    markup_.clear();
    rebuildParagraphs();
    changed();
    selectionBegin_ = selectionEnd_ = begin;
    clampFirstVisibleLine();
    Event change(events::CHANGE);
    dispatchEvent(change);
}

// --- Scroll and selection ---

int TextField::visibleLineCount() const {
    const TextMetrics& m = metrics();
    // Written as a negation so that a NaN line height also ends up here instead of in the
    // division.
    if (!(m.lineHeight > 0)) return std::max(1, m.lineCount);
    const double room = boxHeight() - 2 * kGutter;
    // The small addition stops a quotient that rounding left just under a whole number from losing
    // a line. Room of 40 at line height 12 gives 3 lines.
    return std::max(1, static_cast<int>(std::floor(room / m.lineHeight + 1e-9)));
}

// A field scrolled to its first line stays there whatever its text; only a
// scrolled one needs its lines counted (a measure) to stay in range.
void TextField::clampFirstVisibleLine() {
    if (firstVisibleLine_ > 1) firstVisibleLine_ = std::clamp(firstVisibleLine_, 1, maxFirstVisibleLine());
}

// The last line may rise no higher than the bottom of the box: with 10 lines and 3 visible, the
// limit is 8.
int TextField::maxFirstVisibleLine() const { return std::max(1, numLines() - visibleLineCount() + 1); }

// Clamped again on reading because changes to the box or format don't adjust the stored line.
int TextField::firstVisibleLine() const { return std::clamp(firstVisibleLine_, 1, maxFirstVisibleLine()); }

void TextField::setFirstVisibleLine(int line) {
    firstVisibleLine_ = std::clamp(line, 1, maxFirstVisibleLine());
    changed();
}

// `begin` may lie after `end`; the editing methods sort the two themselves.
void TextField::setSelection(int begin, int end) {
    const int len = length();
    selectionBegin_ = std::clamp(begin, 0, len);
    selectionEnd_ = std::clamp(end, 0, len);
    changed();
}

}  // namespace rt

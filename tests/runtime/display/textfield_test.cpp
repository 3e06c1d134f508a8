// The text field model: sizes, markup, input rules, scrolling.
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/TextField.h"

using namespace rt;

namespace {
// Checks the text field model with no renderer behind it, so sizes come from a built-in estimate
// unless a measurer is installed. This helper gives each test a field with a known font size, from
// which the expected widths, heights and line counts can be worked out by hand. The tests go from
// text to box size, from markup to coloured paragraphs, from box height to scroll range, and from
// typed input through the filter and length limit to change events.
std::shared_ptr<TextField> field(double size = 10) {
    auto f = make<TextField>();
    TextFormat format;
    format.size = size;
    f->setFormat(format);
    return f;
}
}  // namespace

TEST(TextFieldSize, AutoSizeFromTheLeftGivesTheNewSizeAtOnce) {
    auto loading = field(10);  // the estimate: 6 per character, 12 per line
    loading->setAutoSize(AutoSize::Left);
    loading->setX(40);
    loading->setText("Loading... 42%");
    // 14 characters of 6 make 84, and a fixed 4 on top gives 88. The height gets the same 4: 12 +
    // 4 = 16. Growing from the left leaves x alone.
    EXPECT_DOUBLE_EQ(loading->width(), 14 * 6 + 4);
    EXPECT_DOUBLE_EQ(loading->height(), 12 + 4);
    EXPECT_DOUBLE_EQ(loading->x(), 40);
    // The longest line sets the width, here the 3 characters of "bcd", while the number of lines
    // sets the height.
    loading->setText("a\nbcd");
    EXPECT_DOUBLE_EQ(loading->width(), 3 * 6 + 4);
    EXPECT_DOUBLE_EQ(loading->height(), 2 * 12 + 4);
    EXPECT_EQ(loading->numLines(), 2);
}

TEST(TextFieldSize, WidthAndHeightSetTheBox) {
    auto version = field();
    version->setWidth(200);
    version->setHeight(50);
    EXPECT_DOUBLE_EQ(version->width(), 200);
    // Setting the size changes the box itself and leaves the scale at 1, so the text is not
    // stretched.
    EXPECT_DOUBLE_EQ(version->scaleX(), 1);
    EXPECT_EQ(version->localBounds(), (Rect{0, 0, 200, 50}));
    EXPECT_TRUE(version->hitsOwnContent({199, 49}));
    EXPECT_FALSE(version->hitsOwnContent({201, 10}));
}

TEST(TextFieldSize, AMeasurerInstalledLaterIsUsed) {
    struct Fixed : TextMeasurer {
        TextMetrics measure(const TextLayoutInput&) const override { return {50, 30, 2, 15}; }
    };
    auto f = field();
    f->setAutoSize(AutoSize::Left);
    f->setText("anything");
    // The text was set before this, and the next width still comes from the new measurer: 50 + 4 =
    // 54. A size worked out earlier must not be kept across the switch.
    setTextMeasurer(std::make_shared<Fixed>());
    EXPECT_DOUBLE_EQ(f->width(), 54);
    // Null brings the estimate back, 8 x 6 + 4 = 52. The measurer is shared by all fields, so
    // leaving it in place would alter the sizes in later tests.
    setTextMeasurer(nullptr);
    EXPECT_DOUBLE_EQ(f->width(), 8 * 6 + 4);
}

TEST(TextFieldMarkup, ParagraphsTakeTheirClassColours) {
    auto tab = field();
    // Starts from the field's present format, so that only the colour changes.
    TextFormat format = tab->format();
    format.colour = 0x111111;
    tab->setFormat(format);
    tab->setStyleSheet(StyleSheet{{{"TcC1", 0xFF0000}, {"TcC2", 0x00FF00}}});
    // The markup mixes both kinds of quotes, entities and a line break. The break stays inside its
    // paragraph as a newline, and text() joins paragraphs with one newline, giving 1 + 2 + 1 = 4
    // lines.
    tab->setHtmlText("<p class='TcC1'>a &lt;b&gt; &amp; c</p><p class=\"TcC2\">two<br>lines</p><p class='TcC9'>x</p>");
    ASSERT_EQ(tab->paragraphs().size(), 3u);
    EXPECT_EQ(tab->paragraphs()[0].text, "a <b> & c");
    EXPECT_EQ(tab->paragraphs()[0].colour, 0xFF0000u);
    EXPECT_EQ(tab->paragraphs()[1].text, "two\nlines");
    EXPECT_EQ(tab->paragraphs()[1].colour, 0x00FF00u);
    EXPECT_EQ(tab->paragraphs()[2].colour, 0x111111u);  // unknown class: the field's colour
    EXPECT_EQ(tab->text(), "a <b> & c\ntwo\nlines\nx");
    EXPECT_EQ(tab->numLines(), 4);
}

TEST(TextFieldScroll, NewContentKeepsTheFirstLineClampedAndSelectsNothingAtTheEnd) {
    auto console = field(10);  // 12 per line: a 40-high box shows 3 lines
    console->setHeight(40);
    console->setMultiline(true);
    console->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    // Of the height of 40, 4 is margin, and 36 / 12 leaves 3 lines. Lines count from 1, so with 10
    // lines the last possible first line is 10 - 3 + 1 = 8.
    EXPECT_EQ(console->visibleLineCount(), 3);
    EXPECT_EQ(console->maxFirstVisibleLine(), 8);
    EXPECT_EQ(console->selectionEnd(), console->length());
    console->setFirstVisibleLine(5);
    console->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11");
    EXPECT_EQ(console->firstVisibleLine(), 5);  // kept
    // Nine digits and their newlines make 18, "10" with its newline 3 and "11" 2, together 23.
    // Both ends of the selection sit there, so it is empty.
    EXPECT_EQ(console->selectionEnd(), 23);
    EXPECT_EQ(console->selectionBegin(), 23);
    // Five lines allow a first line of at most 5 - 3 + 1 = 3, so the kept 5 has to give way.
    console->setText("1\n2\n3\n4\n5");
    EXPECT_EQ(console->firstVisibleLine(), 3);  // clamped
    console->scrollByWheel(3);
    EXPECT_EQ(console->firstVisibleLine(), 1);
    console->setFirstVisibleLine(99);
    EXPECT_EQ(console->firstVisibleLine(), 3);
}

TEST(TextFieldInput, RestrictTakesRangesAndLiteralsWithABlankAsALiteral) {
    auto title = field();
    title->setEditable(true);
    // A hyphen between two characters makes a range and is not itself allowed, while the blanks
    // between the ranges are literals. That is why ' ' passes and '-' does not.
    title->setRestrict("A-Z a-z 0-9");
    struct Case {
        char32_t c;
        bool allowed;
    };
    const Case cases[] = {{U'A', true},  {U'q', true},  {U'7', true},  {U' ', true},
                          {U'!', false}, {U'-', false}, {U'_', false}, {U'\u00e9', false}};
    for (const auto& c : cases) EXPECT_EQ(title->allows(c.c), c.allowed) << static_cast<int>(c.c);

    // With no value set there is no filter at all, and '!' passes.
    title->setRestrict(std::nullopt);
    EXPECT_TRUE(title->allows(U'!'));
    title->setRestrict("");
    EXPECT_FALSE(title->allows(U'a'));
    // The field receives a backslash, a hyphen and an "a": the backslash makes the hyphen a
    // literal instead of a range mark.
    title->setRestrict("\\-a");
    EXPECT_TRUE(title->allows(U'-'));
    EXPECT_FALSE(title->allows(U'b'));
}

TEST(TextFieldInput, TypingFiltersLimitsAndAnnouncesEachChange) {
    auto title = field();
    title->setEditable(true);
    title->setRestrict("A-Z a-z 0-9");
    title->setMaxLength(13);
    int changes = 0;
    title->addEventListener(events::CHANGE, ListenerToken("c"), [&](Event&) { ++changes; });

    title->typeText("My cake!");
    EXPECT_EQ(title->text(), "My cake");
    // "My cake" already uses 7 of the 13 places, so only the first 6 characters, " is th", go in;
    // the rest is cut off and the call is not refused as a whole.
    title->typeText(" is the best of all");
    EXPECT_EQ(title->text(), "My cake is th");
    EXPECT_EQ(title->length(), 13);
    title->typeText("x");  // full: no edit, no change
    title->deleteBackward();
    EXPECT_EQ(title->text(), "My cake is t");
    title->typeText("\r");  // a single line refuses returns
    // Two typed texts and one deletion changed the field; the "x" at full length and the refused
    // return did not.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(title->selectionEnd(), 12);
}

TEST(TextFieldInput, CountsCharactersNotBytes) {
    auto f = field();
    f->setMaxLength(3);
    f->setText("");
    // Each of these characters takes three bytes in UTF-8, so a limit counted in bytes would stop
    // after the first one. Deleting must likewise remove a whole character, or the text would end
    // in a broken sequence.
    f->typeText("中文字体");
    EXPECT_EQ(f->text(), "中文字");
    EXPECT_EQ(f->length(), 3);
    f->deleteBackward();
    EXPECT_EQ(f->text(), "中文");
}

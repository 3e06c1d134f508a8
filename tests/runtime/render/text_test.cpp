/*
 * Checks that text fields measure, break, align and colour their text in agreement with the pixels
 * drawn for them. The fixture installs the text measurer before each test, because the widths,
 * heights and line counts asked of a field are compared with the rendered frame. Fields are then
 * rendered on a stage of their own and judged by the ink found in a region, or by comparing whole
 * frames of two fields that should look alike, so no glyph shape is written into the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/render/PixelChecks.h"

namespace rt {
namespace {

using test::darkPixels;

// The font, box size and auto-sizing are left at their defaults. Tests that change the format
// start from a copy of the field's format, which keeps the size given here.
std::shared_ptr<TextField> field(const std::string& text, double size = 20) {
    auto f = make<TextField>();
    TextFormat format;
    format.size = size;
    f->setFormat(format);
    f->setText(text);
    return f;
}

// The frame of a stage holding only this field at (10, 10).
std::vector<std::uint32_t> shot(const std::shared_ptr<TextField>& f) {
    // A fresh stage and renderer for each shot mean that two results differ only through the
    // fields themselves. The field is changed by this: it is moved to (10, 10) and put on the new
    // stage. The pixels are returned as a copy because the renderer ends with this function.
    auto stage = make<Stage>();
    stage->addChild(f);
    f->setPosition(10, 10);
    Renderer renderer;
    renderer.render(*stage);
    return renderer.frame().pixels();
}

class Text : public ::testing::Test {
protected:
    // The measurer is set through free functions and is shared by the whole program, so it is
    // taken away again after each test to keep it from reaching tests outside this fixture.
    void SetUp() override { installTextMeasurer(); }
    void TearDown() override { setTextMeasurer(nullptr); }
};

TEST_F(Text, TheMeasurerGivesAWiderBoxForLongerTextAndTheDrawnGlyphsFillIt) {
    auto shortText = field("Hi");
    auto longText = field("Hello there, cook!");
    // The list holds the addresses of the shared pointers, hence the double step to the field.
    // Auto-sizing must be on before the boxes are compared, since otherwise their widths would not
    // follow the text.
    for (auto* f : {&shortText, &longText}) (*f)->setAutoSize(AutoSize::Left);
    EXPECT_GT(longText->textWidth(), shortText->textWidth() * 3);
    EXPECT_GT(longText->width(), shortText->width());
    // The box is 4 px taller than its text, a margin of 2 px above and 2 px below.
    EXPECT_NEAR(longText->height(), longText->textHeight() + 4, 1e-9);

    // What is drawn agrees with what was measured: ink reaches the box's far
    // end and none falls outside it.
    auto stage = make<Stage>();
    stage->addChild(longText);
    longText->setPosition(20, 20);
    Renderer renderer;
    renderer.render(*stage);
    const BitmapData& frame = renderer.frame();
    // Rounded up, so that a last pixel covered in part still counts as inside the box.
    const int w = static_cast<int>(std::ceil(longText->width()));
    const int h = static_cast<int>(std::ceil(longText->height()));
    EXPECT_GT(darkPixels(frame, 20, 20, w, h), 100);
    // Ink in the last 12 columns shows that the text is not drawn narrower than measured. The
    // strips above, to the right of and below the box must then be empty, which shows that it is
    // not drawn larger either.
    EXPECT_GT(darkPixels(frame, 20 + w - 12, 20, 12, h), 0);
    EXPECT_EQ(darkPixels(frame, 0, 0, 660, 20), 0);
    EXPECT_EQ(darkPixels(frame, 20 + w, 0, 660 - 20 - w, 480), 0);
    EXPECT_EQ(darkPixels(frame, 0, 20 + h, 660, 480 - 20 - h), 0);
}

TEST_F(Text, LeadingAddsToEveryLineAndBoldDrawsMoreInk) {
    auto plain = field("Sugar\nFlour");
    auto spaced = field("Sugar\nFlour");
    TextFormat format = spaced->format();
    format.leading = 10;
    spaced->setFormat(format);
    EXPECT_EQ(plain->numLines(), 2);
    // The leading of 10 is added for both lines, the last one included, which makes 20.
    EXPECT_NEAR(spaced->textHeight(), plain->textHeight() + 20, 1e-6);

    auto bold = field("Sugar");
    format = bold->format();
    format.bold = true;
    bold->setFormat(format);
    auto regular = field("Sugar");
    for (auto* f : {&bold, &regular}) (*f)->setWidth(300);
    // Counts dark pixels over the whole frame by their red channel, which works because the text
    // is dark on a white background.
    auto ink = [](const std::vector<std::uint32_t>& pixels) {
        int dark = 0;
        for (std::uint32_t p : pixels) dark += test::red(p) < 128;
        return dark;
    };
    // Bold must give over a quarter more ink, so a slight difference in rounding cannot pass for
    // bold type.
    EXPECT_GT(ink(shot(bold)), ink(shot(regular)) * 5 / 4);
}

TEST_F(Text, AMissingFontFallsBackToTheDeviceSans) {
    auto missing = field("Mixing bowl");
    TextFormat format = missing->format();
    format.font = "No Such Font Anywhere";
    missing->setFormat(format);
    auto sans = field("Mixing bowl");
    auto named = field("Mixing bowl");
    // Naming this font must give the same pixels as the default, so the test expects it to be the
    // font that the fallback arrives at.
    format.font = "DejaVu Sans";
    named->setFormat(format);
    // All three boxes get the same width, which leaves the font name as their one difference.
    for (auto* f : {&missing, &sans, &named}) (*f)->setWidth(300);
    const auto expected = shot(sans);
    EXPECT_EQ(shot(missing), expected);
    EXPECT_EQ(shot(named), expected);
}

TEST_F(Text, ChineseTextDrawsGlyphs) {
    auto chinese = field("错误的按钮类名");
    chinese->setAutoSize(AutoSize::Left);
    // Seven full-width characters at size 20 take about 140 px, so 100 leaves room for differences
    // between fonts.
    EXPECT_GT(chinese->textWidth(), 100);
    auto stage = make<Stage>();
    stage->addChild(chinese);
    Renderer renderer;
    renderer.render(*stage);
    EXPECT_GT(darkPixels(renderer.frame(), 0, 0, static_cast<int>(chinese->width()), 40), 100);
}

TEST_F(Text, ScrollingShowsTheFirstVisibleLineAtTheTop) {
    auto scrolled = field("First line\nSecond line");
    scrolled->setWidth(300);
    scrolled->setHeight(30);  // room for one line of 20 px text
    ASSERT_EQ(scrolled->visibleLineCount(), 1);
    // Taken before scrolling, so that the last check can show that the scroll changed the picture
    // at all.
    const auto atTop = shot(scrolled);
    // Lines are counted from 1, so 2 puts the second line at the top.
    scrolled->setFirstVisibleLine(2);
    EXPECT_EQ(scrolled->firstVisibleLine(), 2);

    auto second = field("Second line");
    second->setWidth(300);
    second->setHeight(30);
    const auto expected = shot(second);
    // Equality of the whole frame means that the second line stands exactly where a first line
    // would and that nothing of the scrolled-away line is left.
    EXPECT_EQ(shot(scrolled), expected);
    EXPECT_NE(atTop, expected);
}

TEST_F(Text, AlignmentPlacesTheLineInTheBox) {
    struct Case {
        TextAlign align;
        int inkFrom, inkTo;  // the third of the 600 px box holding the ink
    };
    for (const Case& c :
         {Case{TextAlign::Left, 0, 200}, Case{TextAlign::Center, 200, 400}, Case{TextAlign::Right, 400, 600}}) {
        auto f = field("Dough");
        TextFormat format = f->format();
        format.align = c.align;
        f->setFormat(format);
        f->setWidth(600);
        f->setHeight(40);
        auto stage = make<Stage>();
        // The field is not moved from the stage's origin, so positions in its box are also frame
        // positions.
        stage->addChild(f);
        Renderer renderer;
        renderer.render(*stage);
        const BitmapData& frame = renderer.frame();
        EXPECT_GT(darkPixels(frame, c.inkFrom, 0, 200, 40), 20) << static_cast<int>(c.align);
        // The whole box holds as much ink as the expected third, so the other two thirds hold
        // none.
        EXPECT_EQ(darkPixels(frame, 0, 0, 600, 40), darkPixels(frame, c.inkFrom, 0, 200, 40));
    }
}

TEST_F(Text, WordWrapBreaksLongTextIntoLinesInsideTheBox) {
    auto f = field("the quick brown fox jumps over the lazy dog");
    f->setWordWrap(true);
    f->setMultiline(true);
    f->setWidth(120);
    // With word wrap on, auto-sizing must keep the width of 120 and fit the height to the lines
    // alone.
    f->setAutoSize(AutoSize::Left);
    EXPECT_GE(f->numLines(), 3);
    EXPECT_NEAR(f->width(), 120, 1e-9);
    // The lines have 116 px, the box's 120 less a margin of 2 px on either side.
    EXPECT_LE(f->textWidth(), 116);
    auto stage = make<Stage>();
    stage->addChild(f);
    Renderer renderer;
    renderer.render(*stage);
    const BitmapData& frame = renderer.frame();
    EXPECT_GT(darkPixels(frame, 0, 30, 120, 20), 20);  // ink on the second line
    EXPECT_EQ(darkPixels(frame, 120, 0, 540, 480), 0);
}

TEST_F(Text, StyleSheetClassesColourTheirParagraphs) {
    auto f = field("");
    // The sheet knows one of the two classes used below; the paragraph with the other must keep
    // the field's ordinary dark colour.
    f->setStyleSheet(StyleSheet{{{"warn", 0xFF0000}}});
    f->setHtmlText("<p class='warn'>Too hot!</p><p class='unknown'>Keep stirring</p>");
    f->setWidth(300);
    f->setHeight(60);
    auto stage = make<Stage>();
    stage->addChild(f);
    Renderer renderer;
    renderer.render(*stage);
    const BitmapData& frame = renderer.frame();
    auto reddish = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 300; ++x) {
                const std::uint32_t p = frame.pixel(x, y);
                // Strong red with little green picks out the red glyphs and leaves out black text,
                // the white background and the pale pixels at glyph edges.
                n += test::red(p) > 200 && test::green(p) < 80;
            }
        return n;
    };
    // Both paragraphs take one line of equal height, so half the text height is one line. The
    // first line starts below the 2 px margin, and the second at 2 + pitch.
    const double pitch = f->textHeight() / 2;
    EXPECT_GT(reddish(2, static_cast<int>(2 + pitch)), 20);
    EXPECT_EQ(reddish(static_cast<int>(2 + pitch), 60), 0);
    EXPECT_GT(darkPixels(frame, 0, static_cast<int>(2 + pitch), 300, static_cast<int>(pitch)), 20);
}

}  // namespace
}  // namespace rt

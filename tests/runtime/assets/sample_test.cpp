/*
 * Loads the sample asset folder through AssetLibrary and checks both what the library reports
 * about its symbols and how the objects made from them behave. The first tests read only the
 * metadata; the later ones create a clip, a container or a sound and drive it through frame jumps,
 * hit tests or rendering. The fixture loads a library of its own for each test, so a clip moved or
 * a sound rendered in one test cannot affect the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/LazyPcm.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "tests/support/TempDir.h"

namespace rt {
namespace {

std::filesystem::path sampleFolder() { return test_support::sourceDir() / "assets" / "sample"; }

class SampleLibrary : public ::testing::Test {
protected:
    std::shared_ptr<AssetLibrary> library = AssetLibrary::load(sampleFolder());
};

TEST_F(SampleLibrary, ListsEverySymbolWithItsKindFramesAndLabels) {
    struct Expect {
        const char* name;
        AssetKind kind;
        int frames;
        std::vector<FrameLabel> labels;
    };
    // Label frames count from 1, and symbols without a timeline, sounds included, report one frame
    // and no labels.
    const Expect table[] = {
        {"Sample_Bounce", AssetKind::Clip, 38, {{"idle", 1}, {"jump", 2}, {"land", 22}, {"wiggle", 27}}},
        {"Sample_Button", AssetKind::Clip, 4, {{"up", 1}, {"over", 2}, {"down", 3}, {"locked", 4}}},
        {"Sample_Sparkle", AssetKind::Container, 1, {}},
        {"Sample_Card", AssetKind::Container, 1, {}},
        {"sample_click", AssetKind::Sound, 1, {}},
        {"sample_boing", AssetKind::Sound, 1, {}},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        const AssetInfo info = library->info(e.name);
        EXPECT_EQ(info.kind, e.kind);
        EXPECT_EQ(info.totalFrames, e.frames);
        EXPECT_EQ(info.labels, e.labels);
        EXPECT_EQ(info.file, "sample.json");
    }
    // Makes the table exhaustive: the loop would miss a symbol that has no row, but the count then
    // differs.
    EXPECT_EQ(library->names().size(), std::size(table));
}

TEST_F(SampleLibrary, NamesTheChildrenOfEveryFrame) {
    const AssetInfo card = library->info("Sample_Card");
    // Asserted rather than expected, since indexing a list of the wrong size below would be
    // undefined.
    ASSERT_EQ(card.namedChildren.size(), 1u);
    EXPECT_EQ(card.namedChildren[0], (std::vector<std::string>{"titleText", "cakeMc", "playBtn", "sparkleMc"}));

    const AssetInfo button = library->info("Sample_Button");
    ASSERT_EQ(button.namedChildren.size(), 4u);
    for (const auto& frame : button.namedChildren) EXPECT_EQ(frame, std::vector<std::string>{"labelText"});

    const AssetInfo bounce = library->info("Sample_Bounce");
    ASSERT_EQ(bounce.namedChildren.size(), 38u);
    // The list counts from 0 while frames count from 1, so index 0 is frame 1 and index 37 is
    // frame 38, the last.
    EXPECT_EQ(bounce.namedChildren[0], (std::vector<std::string>{"shadow", "cakeMc"}));
    EXPECT_EQ(bounce.namedChildren[37], (std::vector<std::string>{"shadow", "cakeMc"}));
}

TEST_F(SampleLibrary, TheBouncingCakeStandsStillUntilToldToJumpThenTweensUp) {
    auto bounce = library->createClip("Sample_Bounce");
    EXPECT_EQ(bounce->currentFrame(), 1);
    EXPECT_FALSE(bounce->isPlaying());  // stopped by frame 1's action
    auto cake = bounce->childByName("cakeMc");
    ASSERT_TRUE(cake);
    EXPECT_DOUBLE_EQ(cake->y(), 0);

    bounce->stopAt(7);  // halfway from the ground (frame 2) to the top of the jump (frame 12)
    // The clip must keep the same child object across frames; otherwise the cake held since frame
    // 1 would not show the tweened position read next.
    EXPECT_EQ(bounce->childByName("cakeMc"), cake);
    EXPECT_DOUBLE_EQ(cake->y(), -40);
    EXPECT_DOUBLE_EQ(bounce->childByName("shadow")->scaleX(), 0.8);

    bounce->playFrom("land");
    // "land" is frame 22, so four advances pass 23, 24 and 25 and reach 26. The jump to "idle"
    // lands on frame 1, whose own action stops the clip again.
    for (int i = 0; i < 4; ++i) bounce->advance();  // to 26, whose action returns to "idle"
    EXPECT_EQ(bounce->currentFrame(), 1);
    EXPECT_FALSE(bounce->isPlaying());
}

TEST_F(SampleLibrary, TheButtonHasFourStoppedFramesAndAFixedCaption) {
    auto button = library->createClip("Sample_Button");
    EXPECT_FALSE(button->isPlaying());
    auto caption = std::dynamic_pointer_cast<TextField>(button->childByName("labelText"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "PLAY");
    EXPECT_EQ(caption->format().colour, 0xFFFFFFu);
    EXPECT_EQ(caption->format().align, TextAlign::Center);
    EXPECT_FALSE(caption->mouseEnabled());
    for (const char* label : {"over", "down", "locked", "up"}) {
        button->stopAt(label);
        // Compares pointers, not text: a caption rebuilt on a frame change would fail even if it
        // read the same.
        EXPECT_EQ(button->childByName("labelText"), caption) << label;
        EXPECT_FALSE(button->isPlaying());
    }
}

TEST_F(SampleLibrary, TheSparkleCatchesThePointerAroundItsStarButNotFurther) {
    auto sparkle = library->createContainer("Sample_Sparkle");
    ASSERT_EQ(sparkle->numChildren(), 1);
    auto shape = std::dynamic_pointer_cast<Shape>(sparkle->childAt(0));
    ASSERT_TRUE(shape);
    const auto& drawing = shape->drawing();
    ASSERT_TRUE(drawing);
    EXPECT_TRUE(drawing->hits({0, 0}));     // the star
    // About 24.2 units from the origin, against about 39.6 for the corner tested next.
    EXPECT_TRUE(drawing->hits({22, 10}));   // the invisible disc
    EXPECT_FALSE(drawing->hits({28, 28}));  // a corner of the box, outside the disc
}

TEST_F(SampleLibrary, SoundsAreCheckedAtLoadAndRenderedWhenFirstNeeded) {
    auto click = library->createSound("sample_click");
    EXPECT_EQ(click->name(), "sample_click");
    EXPECT_GT(click->length(), 0);
    ASSERT_TRUE(click->data()->lazy);
    // Must come before render(), which fills in the samples; the length checked above is already
    // known without them.
    EXPECT_FALSE(click->data()->pcm());
    click->data()->lazy->render();
    ASSERT_TRUE(click->data()->pcm());
    EXPECT_EQ(click->data()->pcm()->size(), SoundData::samplesFor(click->length()));
    // Each call makes a new sound object, but all share one data object, so samples rendered
    // through one serve the others. The first sound is still held here, so the new one cannot
    // reuse its address.
    EXPECT_NE(library->createSound("sample_click"), click);
    EXPECT_EQ(library->createSound("sample_click")->data(), click->data());
}

}  // namespace
}  // namespace rt

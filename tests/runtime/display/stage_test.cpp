// The stage: size, quality, focus; dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Symbol.h"
#include "runtime/display/TextField.h"

using namespace rt;

// Checks the settings a stage holds, the announcements it queues, the focus it hands out and the
// dragging of sprites. Settings and focus belong to one stage, so those tests simply make a new
// one. The pointer position and the dragged sprite are static and shared by all stages, which is
// why the drag tests run in a fixture that resets them. A drag takes its offset from the pointer
// at startDrag, and placeDragged later applies it.
TEST(StageSettings, SizeAndFrameRateReadBack) {
    auto stage = make<Stage>();
    EXPECT_EQ(stage->stageWidth(), 660);
    EXPECT_EQ(stage->stageHeight(), 480);
    stage->setFrameRate(30);
    EXPECT_EQ(stage->frameRate(), 30);
    EXPECT_EQ(stage->stage(), stage.get());
}

TEST(StageSettings, QualityIsSetCaseInsensitivelyAndIgnoresUnknownValues) {
    struct Case {
        const char* set;
        const char* reads;
    };
    // The steps run on one stage, each starting from what the last one left. "best" therefore
    // reads back as MEDIUM, the value of the step before, and not as the initial HIGH.
    const Case steps[] = {{"low", "LOW"}, {"Medium", "MEDIUM"}, {"best", "MEDIUM"}, {"", "MEDIUM"}, {"HIGH", "HIGH"}};
    auto stage = make<Stage>();
    EXPECT_EQ(stage->quality(), "HIGH");
    for (const auto& s : steps) {
        stage->setQuality(s.set);
        EXPECT_EQ(stage->quality(), s.reads) << s.set;
    }
}

TEST(StageAnnouncements, AStageNobodyDrawsKeepsOnlyItsNewestAnnouncements) {
    auto stage = make<Stage>();
    auto symbols = make<SymbolLibrary>();
    auto object = stage->addChild(make<Sprite>());
    for (int i = 0; i < 200; ++i) {
        stage->artComesIntoViewSoon(symbols, "Art_" + std::to_string(i));
        // The same object is announced every time and still fills the list to its limit, so
        // repeats are not merged.
        stage->comesIntoViewSoon(object);
    }
    const auto art = stage->takeArtComingIntoView();
    ASSERT_EQ(art.size(), Stage::kKeptAnnouncements);
    // The oldest entries are dropped first: what remains is the last kKeptAnnouncements names, in
    // the order they were announced.
    EXPECT_EQ(art.front().name, "Art_" + std::to_string(200 - Stage::kKeptAnnouncements));
    EXPECT_EQ(art.back().name, "Art_199");
    EXPECT_EQ(stage->takeComingIntoView().size(), Stage::kKeptAnnouncements);
    EXPECT_TRUE(stage->takeArtComingIntoView().empty()) << "taken once";
}

TEST(StageFocus, DefaultsToTheStageAndAnnouncesChanges) {
    auto stage = make<Stage>();
    auto field = stage->addChild(make<TextField>());
    std::vector<std::string> calls;
    field->addEventListener(events::FOCUS_IN, ListenerToken("f"), [&](Event&) { calls.push_back("in"); });
    field->addEventListener(events::FOCUS_OUT, ListenerToken("f"), [&](Event&) { calls.push_back("out"); });
    EXPECT_EQ(stage->focus().get(), stage.get());
    stage->setFocus(field);
    EXPECT_EQ(stage->focus(), field);
    // Setting the focus to its present holder is no change and sends nothing, hence a single "in".
    // The null that follows hands the focus back to the stage, and the field hears "out".
    stage->setFocus(field);
    stage->setFocus(nullptr);
    EXPECT_EQ(stage->focus().get(), stage.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));

    stage->setFocus(field);
    stage->removeChild(field);  // a field that leaves gives the focus back
    EXPECT_EQ(stage->focus().get(), stage.get());
}

// Pointer and drag outlive a single test, so they are reset on both sides of each one. A drag left
// running would otherwise move its sprite, or hold back the next test, from a stale offset.
class DragTest : public ::testing::Test {
protected:
    void SetUp() override { DisplayObject::setPointerPosition({0, 0}); }
    void TearDown() override {
        Sprite::endDrag();
        DisplayObject::setPointerPosition({0, 0});
    }
    // Stores the pointer first and then places the dragged sprite, since the placement works from
    // the stored position. With no drag running only the pointer changes.
    void pointerTo(double x, double y) {
        DisplayObject::setPointerPosition({x, y});
        Sprite::placeDragged();
    }
};

TEST_F(DragTest, TheSpriteFollowsThePointerInItsParentsSpaceKeepingItsOffset) {
    auto stage = make<Stage>();
    auto scene = stage->addChild(make<Sprite>());
    scene->setX(100);
    auto bowl = scene->addChild(make<Sprite>());
    bowl->setPosition(10, 10);
    pointerTo(120, 20);  // 10 right, 10 below the bowl
    bowl->startDrag();
    EXPECT_EQ(Sprite::dragged(), bowl);
    // On the stage the bowl started at (110, 10), which makes the offset (10, 10). In the scene's
    // space x is 150 - 100 - 10 = 40, and y is 50 - 10 = 40.
    pointerTo(150, 50);
    EXPECT_DOUBLE_EQ(bowl->x(), 40);
    EXPECT_DOUBLE_EQ(bowl->y(), 40);
    scene->setX(50);  // the scene slides: the bowl still sits under the pointer
    // The pointer has not moved, but the parent's position enters the sum anew at each placement:
    // 150 - 50 - 10 = 90.
    Sprite::placeDragged();
    EXPECT_DOUBLE_EQ(bowl->x(), 90);
}

TEST_F(DragTest, ACodeWriteRebasesTheOffset) {
    auto stage = make<Stage>();
    auto bowl = stage->addChild(make<Sprite>());
    pointerTo(100, 100);
    bowl->setPosition(100, 100);
    bowl->startDrag();
    // The drag began with no offset. This write puts the bowl at (80, 110), 20 left of the pointer
    // and 10 below it, and that becomes the new offset: a pointer at (110, 110) gives (90, 120).
    bowl->setPosition(bowl->x() - 20, bowl->y() + 10);  // the big bowl's nudge
    pointerTo(110, 110);
    EXPECT_DOUBLE_EQ(bowl->x(), 90);
    EXPECT_DOUBLE_EQ(bowl->y(), 120);
}

TEST_F(DragTest, BoundsHoldTheSprite) {
    auto stage = make<Stage>();
    auto tool = stage->addChild(make<Sprite>());
    tool->startDrag(Rect{0, 0, 100, 50});
    // The offset is zero, so the pointer asks for (300, -20). Each axis is held by itself: x stops
    // at the right edge, 100, and y at the top, 0.
    pointerTo(300, -20);
    EXPECT_DOUBLE_EQ(tool->x(), 100);
    EXPECT_DOUBLE_EQ(tool->y(), 0);
}

TEST_F(DragTest, EndsByStopNewDragLeavingTheStageOrDestroy) {
    auto stage = make<Stage>();
    auto a = stage->addChild(make<Sprite>());
    auto b = stage->addChild(make<Sprite>());
    a->startDrag();
    b->startDrag();  // one at a time
    EXPECT_FALSE(a->isDragged());
    EXPECT_TRUE(b->isDragged());
    a->stopDrag();  // not the dragged one: nothing
    EXPECT_TRUE(b->isDragged());
    // Leaving the stage ends the drag with no call to stopDrag.
    stage->removeChild(b);
    EXPECT_EQ(Sprite::dragged(), nullptr);

    a->startDrag();
    a->destroy();
    EXPECT_EQ(Sprite::dragged(), nullptr);

    auto c = make<Sprite>();
    c->startDrag();  // off the stage works too
    // Without a parent the sprite's own coordinates are those of the pointer.
    pointerTo(5, 5);
    EXPECT_DOUBLE_EQ(c->x(), 5);
    // The drag does not own its sprite: releasing the last owner frees it, and the dragged sprite
    // then reads as null. The placement after that must cope with having nothing to place.
    c.reset();
    EXPECT_EQ(Sprite::dragged(), nullptr);
    Sprite::placeDragged();
}

TEST_F(DragTest, WorksWhileHidden) {
    auto stage = make<Stage>();
    auto bag = stage->addChild(make<Sprite>());
    bag->setVisible(false);
    // Neither visibility nor mouse input plays a part once startDrag is called from code.
    bag->setMouseEnabled(false);
    bag->startDrag();
    pointerTo(30, 40);
    EXPECT_DOUBLE_EQ(bag->x(), 30);
    EXPECT_DOUBLE_EQ(bag->y(), 40);
}

// Transforms, bounds, sizes and overlap.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tests/runtime/display/DisplayDoubles.h"

using namespace rt;
using rt::test::filledSprite;

namespace {
// Compares the four numbers one by one, so a failure shows which of them is off. The tolerance of
// 1e-9 absorbs the rounding that sines and cosines bring into turned rectangles; what names the
// case in the output.
void expectRect(const Rect& r, double x, double y, double w, double h, const std::string& what) {
    constexpr double eps = 1e-9;
    EXPECT_NEAR(r.x, x, eps) << what;
    EXPECT_NEAR(r.y, y, eps) << what;
    EXPECT_NEAR(r.width, w, eps) << what;
    EXPECT_NEAR(r.height, h, eps) << what;
}
}  // namespace

// Expected rectangles are the axis-aligned box around the transformed corners. Turned clockwise by
// 90 degrees, a point (x, y) goes to (-y, x), so 100 × 50 covers x from -50 to 0 and y from 0 to
// 100. Half turned about (5, 5), the far corner lands at (5 - 100, 5 - 50) = (-95, -45).
TEST(Bounds, FollowTheTransformIntoTheParentsSpace) {
    struct Case {
        const char* what;
        double x, y, scaleX, scaleY, rotation;
        Rect expected;
    };
    // A 100 × 50 rectangle drawn at the origin.
    const Case cases[] = {
        {"moved", 10, 20, 1, 1, 0, {10, 20, 100, 50}},        {"scaled", 10, 20, 2, 0.5, 0, {10, 20, 200, 25}},
        {"mirrored", 0, 0, -1, 1, 0, {-100, 0, 100, 50}},     {"turned clockwise", 0, 0, 1, 1, 90, {-50, 0, 50, 100}},
        {"turned back", 0, 0, 1, 1, -90, {0, -100, 50, 100}}, {"half turned", 5, 5, 1, 1, 180, {-95, -45, 100, 50}},
    };
    for (const auto& c : cases) {
        auto parent = make<Sprite>();
        auto s = parent->addChild(filledSprite(0, 0, 100, 50));
        s->setPosition(c.x, c.y);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setRotation(c.rotation);
        expectRect(s->getBounds(parent), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
        // Width and height are measured in the parent's space too: turned by 90 degrees, the
        // object reports 50 × 100, not the 100 × 50 that was drawn.
        EXPECT_NEAR(s->width(), c.expected.width, 1e-9) << c.what;
        EXPECT_NEAR(s->height(), c.expected.height, 1e-9) << c.what;
    }
}

TEST(Bounds, CountStrokesAtTheirWidthAndHiddenChildren) {
    auto holder = make<Sprite>();
    auto outline = holder->addChild(make<Shape>());
    // A stroke lies half on each side of its path, so a width of 4 adds 2 all round: the box
    // starts at 0 - 2 and measures 10 + 4.
    outline->graphics().lineStyle(4, 0x222222);
    outline->graphics().drawRect(0, 0, 10, 10);
    expectRect(outline->localBounds(), -2, -2, 14, 14, "stroke");

    auto far = holder->addChild(filledSprite(0, 0, 5, 5));
    far->setPosition(200, 100);
    // Hiding must not shrink the holder's bounds. The far child ends at (205, 105) and the stroke
    // starts at (-2, -2), which gives 207 × 107.
    far->setVisible(false);
    expectRect(holder->localBounds(), -2, -2, 207, 107, "hidden child counted");
}

TEST(Bounds, AreLimitedByClipRectanglesWhichDoNotMoveTheContent) {
    auto main = make<Sprite>();
    // Three scenes side by side make 1980 of content, of which the clip rectangle lets 660 count.
    for (int i = 0; i < 3; ++i) main->addChild(filledSprite(660.0 * i, 0, 660, 480));
    main->setClipRect(Rect{0, 0, 660, 480});
    // The clip rectangle is in the object's own coordinates, so it moves along with the object:
    // its left edge at 0 shows up at 15 in the parent.
    main->setPosition(15, 0);
    auto parent = make<Sprite>();
    parent->addChild(main);
    expectRect(main->getBounds(parent), 15, 0, 660, 480, "clipped scenes");

    // The content ends at y 480, above the clip's top at 1000. The empty result sits at the
    // object's origin, (15, 0), and not at the clip's corner.
    main->setClipRect(Rect{700, 1000, 10, 10});  // nothing inside
    expectRect(main->getBounds(parent), 15, 0, 0, 0, "clipped away");
}

// With nothing to measure, the result is still placed: a zero-sized rectangle at the object's
// position, rather than one at the parent's origin.
TEST(Bounds, OfAnEmptyObjectAreEmptyAtItsOrigin) {
    auto parent = make<Sprite>();
    auto empty = parent->addChild(make<Sprite>());
    empty->setPosition(30, -7);
    expectRect(empty->getBounds(parent), 30, -7, 0, 0, "empty");
    EXPECT_EQ(empty->width(), 0);
}

TEST(Bounds, ThroughNestedTransformsReachTheStage) {
    auto stage = make<Stage>();
    auto art = stage->addChild(make<Sprite>());
    art->setPosition(100, 50);
    art->setScaleX(2);
    auto item = art->addChild(filledSprite(0, 0, 10, 10));
    item->setPosition(5, 5);
    // The item's corner (5, 5) goes through art's scale and then its position: 100 + 2 × 5 = 110
    // across and 50 + 5 = 55 down. The width doubles to 20 and the height stays 10.
    expectRect(item->getBounds(stage), 110, 55, 20, 10, "stage space");
    // A null target stands for the root of the tree. The stage has no transform of its own here,
    // so the numbers are the same.
    expectRect(item->getBounds(nullptr), 110, 55, 20, 10, "root space");
    // Measuring a parent in its child's space uses the inverse transforms. Art holds nothing but
    // the item, so its bounds come back as the rectangle the item drew.
    expectRect(art->getBounds(item), 0, 0, 10, 10, "in the child's space");
}

TEST(Size, SettingWidthOrHeightScalesTheContent) {
    auto s = filledSprite(0, 0, 100, 40);
    // The scale is the wanted size over the unscaled content's size: 50 / 100 = 0.5 here, and 80 /
    // 40 = 2 for the height below.
    s->setWidth(50);
    EXPECT_DOUBLE_EQ(s->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(s->width(), 50);
    s->setHeight(80);
    EXPECT_DOUBLE_EQ(s->scaleY(), 2);
    // Sizing goes through the scale, so it marks the scale as set by code. A clip's timeline
    // leaves properties marked this way alone.
    EXPECT_EQ(s->codeSetProperties() & (DisplayObject::PoseScaleX | DisplayObject::PoseScaleY),
              DisplayObject::PoseScaleX | DisplayObject::PoseScaleY);

    auto empty = make<Sprite>();
    empty->setWidth(10);  // no content width: nothing happens
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    // The scale must not be marked either, since nothing was changed.
    EXPECT_EQ(empty->codeSetProperties(), 0u);
}

TEST(Size, NamedPropertiesReachTheTransform) {
    auto s = filledSprite(0, 0, 10, 10);
    EXPECT_TRUE(s->setNumberProperty("x", 12));
    // Named access runs the same sizing as setWidth: 30 over a content width of 10 makes scaleX 3,
    // as read back below.
    EXPECT_TRUE(s->setNumberProperty("width", 30));
    // An unknown name is reported through the result, false on setting and nullopt on reading, and
    // does not throw.
    EXPECT_FALSE(s->setNumberProperty("colour", 1));
    EXPECT_EQ(s->numberProperty("x"), 12);
    EXPECT_EQ(s->numberProperty("scaleX"), 3);
    EXPECT_EQ(s->numberProperty("nothing"), std::nullopt);
}

// Sharing an edge or a corner gives an area of zero and does not count. At 9.99 the two squares
// share 0.01 × 0.01, which does.
TEST(Overlap, NeedsASharedAreaAboveZero) {
    struct Case {
        const char* what;
        double x, y;
        bool overlaps;
    };
    const Case cases[] = {
        {"inside", 5, 5, true},
        {"touching at a corner", 10, 10, false},
        {"touching an edge", 10, 0, false},
        {"a hair over", 9.99, 9.99, true},
        {"apart", 30, 0, false},
    };
    auto stage = make<Stage>();
    auto dish = stage->addChild(filledSprite(0, 0, 10, 10));
    for (const auto& c : cases) {
        auto mould = stage->addChild(filledSprite(0, 0, 10, 10));
        mould->setPosition(c.x, c.y);
        EXPECT_EQ(mould->boundsOverlap(*dish), c.overlaps) << c.what;
        // Takes the mould away again, so that each case has just the dish and one mould on the
        // stage.
        stage->removeChild(mould);
    }
}

TEST(Transforms, PointsTravelThroughEveryAncestor) {
    auto stage = make<Stage>();
    auto bowl = stage->addChild(make<Sprite>());
    bowl->setPosition(100, 100);
    bowl->setRotation(90);
    bowl->setScaleX(2);
    // Scale comes first, then rotation, then position: (10, 0) becomes (20, 0), turns to (0, 20)
    // and lands at (100, 120). Another order would give another point.
    const Point global = bowl->localToGlobal({10, 0});
    EXPECT_NEAR(global.x, 100, 1e-9);
    EXPECT_NEAR(global.y, 120, 1e-9);
    const Point back = bowl->globalToLocal(global);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    // The pointer is shared by all display objects and given in stage coordinates. Seen from the
    // bowl it is (0, 30) away, which turns back to (30, 0) and halves to 15 through the scale.
    DisplayObject::setPointerPosition({100, 130});
    EXPECT_NEAR(bowl->mouseX(), 15, 1e-9);
    EXPECT_NEAR(bowl->mouseY(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(stage->mouseX(), 100);
    // The position is static and would outlive this test, so it is put back.
    DisplayObject::setPointerPosition({0, 0});
}

TEST(Transforms, AlphaIsMultipliedDownTheTree) {
    auto outer = make<Sprite>();
    auto inner = outer->addChild(make<Sprite>());
    outer->setAlpha(0.5);
    inner->setAlpha(0.5);
    // The product 0.5 × 0.5 is worked out on request; the child's own alpha stays what was set on
    // it.
    EXPECT_DOUBLE_EQ(inner->concatenatedAlpha(), 0.25);
    EXPECT_DOUBLE_EQ(inner->alpha(), 0.5);
}

TEST(Filters, AreACopyAndSetAsAWhole) {
    auto text = make<Sprite>();
    text->setFilters({GlowFilter{0x000000, 1, 2, 2, 17, 1}});
    // The getter hands out a copy, so neither the changed strength nor the added filter reaches
    // the sprite. To change a filter, edit the copy and pass it to setFilters.
    auto copy = text->filters();
    copy[0].strength = 1;
    copy.push_back(GlowFilter{});
    ASSERT_EQ(text->filters().size(), 1u);
    EXPECT_EQ(text->filters()[0].strength, 17);
}

TEST(HitTestPoint, HonoursVisibilityClipRectanglesAndMasks) {
    auto stage = make<Stage>();
    auto holder = stage->addChild(make<Sprite>());
    auto item = holder->addChild(filledSprite(0, 0, 100, 100));
    EXPECT_TRUE(holder->hitTestPoint({50, 50}));
    EXPECT_FALSE(holder->hitTestPoint({150, 50}, false));

    holder->setClipRect(Rect{0, 0, 40, 40});
    // The point is inside the item's 100 × 100 but outside its holder's 40 × 40 clip, so an
    // ancestor's clip limits what its children can be hit on.
    EXPECT_FALSE(holder->hitTestPoint({50, 50}));
    EXPECT_TRUE(holder->hitTestPoint({20, 20}));
    // Each limit is lifted before the next is tried, so that a miss has one possible cause.
    holder->setClipRect(std::nullopt);

    // The mask covers 60 to 70 both ways and is a sibling of the holder, so it need not be inside
    // the object it masks.
    auto mask = stage->addChild(filledSprite(60, 60, 10, 10));
    item->setMask(mask);
    EXPECT_FALSE(item->hitTestPoint({20, 20}));
    EXPECT_TRUE(item->hitTestPoint({65, 65}));
    item->setMask(nullptr);

    item->setVisible(false);
    // A hidden child cannot be hit, although it still counts towards its parent's bounds.
    EXPECT_FALSE(holder->hitTestPoint({50, 50}));
}

// What a press at a point targets: shapes not boxes, visibility, the mouse
// switches, clip rectangles and masks.
#include <functional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "tests/runtime/input/InputFixture.h"

using namespace rt;
using namespace rt::test;

namespace {

// A floor under everything, so a point let through lands somewhere named.
std::shared_ptr<Sprite> floorOf(Stage& stage) { return stage.addChild(box("floor", 0, 0, 660, 480)); }

// One row of the table: build fills an empty stage, at is the probed point in stage coordinates,
// and expected is the name of the object that must come back. The story labels a failing row.
struct HitCase {
    const char* story;
    std::function<void(Stage&)> build;
    Point at;
    const char* expected;
};

// Later children lie above earlier ones, so the order of addChild is part of each case. Where a
// floor is used it goes in first; a result of "stage" in such a row would mean that the floor was
// missed as well.
const HitCase kHitCases[] = {
    {"a fill of zero opacity is hit (a transparent 18 x 18 close button)",
     [](Stage& s) { s.addChild(box("close", 100, 100, 18, 18, 0)); },
     {109, 109},
     "close"},
    {"an object at alpha 0 is hit",
     [](Stage& s) { s.addChild(box("ghost", 100, 100, 50, 50))->setAlpha(0); },
     {120, 120},
     "ghost"},
    {"inside the box but off the shape, the point reaches what lies beneath",
     [](Stage& s) {
         floorOf(s);
         auto corner = s.addChild(box("corner", 100, 100, 100, 20));  // an L: a bar along the top...
         // The second rectangle widens the bounds to 100 x 100 without filling them. The point
         // (160, 160) is (60, 60) locally: inside those bounds, but right of the 20-wide bar and
         // below the 20-high one.
         corner->graphics().beginFill(0x000000);
         corner->graphics().drawRect(0, 0, 20, 100);  // ...and one down the left side
         corner->graphics().endFill();
     },
     {160, 160},
     "floor"},
    {"on the shape of that L, it is hit",
     [](Stage& s) {
         floorOf(s);
         auto corner = s.addChild(box("corner", 100, 100, 100, 20));
         corner->graphics().beginFill(0x000000);
         // The point (110, 180) is (10, 80) locally, which this left bar alone covers.
         corner->graphics().drawRect(0, 0, 20, 100);
         corner->graphics().endFill();
     },
     {110, 180},
     "corner"},
    {"a hidden object is not hit",
     [](Stage& s) {
         floorOf(s);
         s.addChild(box("taken", 100, 100, 50, 50))->setVisible(false);
     },
     {120, 120},
     "floor"},
    {"the children of a hidden container are not hit either",
     [](Stage& s) {
         floorOf(s);
         auto bag = s.addChild(box("bag", 0, 0, 10, 10));
         bag->addChild(box("flour", 100, 100, 50, 50));
         // Only the container is hidden. The flour keeps its own visible flag and covers the
         // point, so the hit test has to respect the ancestor's state.
         bag->setVisible(false);
     },
     {120, 120},
     "floor"},
    {"mouse-enabled off passes the point to the sibling beneath",
     [](Stage& s) {
         s.addChild(box("dish", 100, 100, 100, 100));
         // The carried bag spans 90..150 and lies above the dish, so it would take the point if
         // its switch were on.
         s.addChild(box("carriedBag", 90, 90, 60, 60))->setMouseEnabled(false);
     },
     {120, 120},
     "dish"},
    {"mouse-enabled off does not hand the hit to its parent",
     [](Stage& s) {
         // The button's own drawing is a single pixel at the origin. A hit on it at (120, 120)
         // could only come through the icon, and a deaf icon passes nothing up.
         auto button = s.addChild(box("foodBtn", 0, 0, 1, 1));
         button->addChild(box("foodIcon", 100, 100, 50, 50))->setMouseEnabled(false);
     },
     {120, 120},
     "stage"},
    {"the parent is hit where its own drawing lies under a deaf child",
     [](Stage& s) {
         // The button spans 90..190 and the icon 100..150 in stage space, so the point is on both.
         // With the icon skipped, the button's own fill still counts.
         auto button = s.addChild(box("foodBtn", 90, 90, 100, 100));
         button->addChild(box("foodIcon", 10, 10, 50, 50))->setMouseEnabled(false);
     },
     {120, 120},
     "foodBtn"},
    {"a deaf container's children can still be targets",
     [](Stage& s) {
         auto boxMc = s.addChild(box("boxMc", 0, 0, 300, 300));
         // This switch covers the container's own drawing, not its subtree; setMouseChildren is
         // the one that governs descendants.
         boxMc->setMouseEnabled(false);
         boxMc->addChild(box("cake", 100, 100, 50, 50));
     },
     {120, 120},
     "cake"},
    {"mouse-children off makes the container the target",
     [](Stage& s) {
         auto row = s.addChild(box("row", 0, 0, 1, 1));
         // The row's own drawing does not reach the point, so the button's shape has to be found
         // and then credited to the row.
         row->setMouseChildren(false);
         row->addChild(box("unLockBtn", 100, 100, 50, 50));
     },
     {120, 120},
     "row"},
    {"mouse-children off outweighs a deaf descendant",
     [](Stage& s) {
         auto row = s.addChild(box("row", 0, 0, 1, 1));
         row->setMouseChildren(false);
         auto inner = row->addChild(box("inner", 0, 0, 1, 1));
         // With mouse-children on, this switch would make the label miss. Under a row that takes
         // hits for its subtree it is ignored, even two levels down.
         inner->addChild(box("label", 100, 100, 50, 50))->setMouseEnabled(false);
     },
     {120, 120},
     "row"},
    {"mouse-children off still skips hidden descendants",
     [](Stage& s) {
         floorOf(s);
         auto row = s.addChild(box("row", 0, 0, 1, 1));
         row->setMouseChildren(false);
         // Visibility is tested even where the mouse switches of descendants are not, so an unseen
         // part adds no area to the row.
         row->addChild(box("hiddenPart", 100, 100, 50, 50))->setVisible(false);
     },
     {120, 120},
     "floor"},
    {"both switches off make the subtree transparent",
     [](Stage& s) {
         floorOf(s);
         auto version = s.addChild(box("VersionMc", 100, 100, 100, 100));
         // Both switches are needed. With just this one off, versionText would be hit; with just
         // the other off, VersionMc would be.
         version->setMouseEnabled(false);
         version->setMouseChildren(false);
         version->addChild(box("versionText", 0, 0, 50, 50));
     },
     {120, 120},
     "floor"},
    {"a clip rectangle hides a far child",
     [](Stage& s) {
         floorOf(s);
         auto main = s.addChild(box("__mainMc", 0, 0, 1, 1));
         // The child spans x 330..630 and would cover the point at x 400, but the clip ends at
         // 300.
         main->setClipRect(Rect{0, 0, 300, 480});
         main->addChild(box("scene2", 330, 0, 300, 480));
     },
     {400, 100},
     "floor"},
    {"inside the clip rectangle its children are hit",
     [](Stage& s) {
         floorOf(s);
         auto main = s.addChild(box("__mainMc", 0, 0, 1, 1));
         // The clip is what bounds the children, not the container's own one-pixel drawing.
         main->setClipRect(Rect{0, 0, 300, 480});
         main->addChild(box("scene1", 0, 0, 300, 480));
     },
     {100, 100},
     "scene1"},
    {"a mask limits where its object is hit",
     [](Stage& s) {
         floorOf(s);
         auto page = s.addChild(box("page", 100, 100, 200, 200));
         auto mask = s.addChild(box("pageMask", 100, 100, 100, 200));
         // The mask is an ordinary sibling above the page, so it is made deaf to keep it from
         // being a target itself. It spans x 100..200, while the point at x 250 is on the page but
         // outside the mask.
         mask->setMouseEnabled(false);
         page->setMask(mask);
     },
     {250, 150},
     "floor"},
    {"a shape counts for its container",
     [](Stage& s) {
         auto pot = s.addChild(box("pot", 0, 0, 1, 1));
         // A Shape is not a target in its own right; its filled area makes the nearest container
         // the target.
         auto body = make<Shape>();
         body->graphics().beginFill(0x444444);
         body->graphics().drawRect(100, 100, 50, 50);
         pot->addChild(body);
     },
     {120, 120},
     "pot"},
    {"a shape in a deaf container lets the point through",
     [](Stage& s) {
         floorOf(s);
         auto pot = s.addChild(box("pot", 0, 0, 1, 1));
         pot->setMouseEnabled(false);
         auto body = make<Shape>();
         body->graphics().beginFill(0x444444);
         body->graphics().drawRect(100, 100, 50, 50);
         pot->addChild(body);
     },
     {120, 120},
     "floor"},
    {"a bitmap counts for its container over its whole rectangle",
     [](Stage& s) {
         auto avatar = s.addChild(box("avatar", 100, 100, 1, 1));
         // The pixels are fully transparent, yet the 40 x 40 rectangle from (100, 100) to (140,
         // 140) counts as solid.
         avatar->addChild(make<Bitmap>(make<BitmapData>(40, 40, true, 0x00000000)));
     },
     {135, 135},
     "avatar"},
    {"a text field is hit over its box",
     [](Stage& s) {
         auto title = make<TextField>();
         title->setName("title");
         title->setPosition(100, 100);
         // No text is set, so the hit at (290, 125) comes from the 200 x 30 box and not from any
         // glyph.
         title->setWidth(200);
         title->setHeight(30);
         s.addChild(title);
     },
     {290, 125},
     "title"},
    {"a text field with mouse-enabled off lets the point through to its bar",
     [](Stage& s) {
         s.addChild(box("titleBar", 100, 100, 200, 30));
         auto title = make<TextField>();
         title->setName("title");
         title->setPosition(100, 100);
         title->setMouseEnabled(false);
         s.addChild(title);
     },
     {150, 110},
     "titleBar"},
    {"an object scaled to nothing covers nothing",
     [](Stage& s) {
         floorOf(s);
         // A zero scale cannot be inverted, so no local point corresponds to the stage point. The
         // test must treat that as a miss.
         s.addChild(box("shrunk", -50, -50, 100, 100))->setScaleX(0);
     },
     {200, 200},
     "floor"},
    {"the topmost of two overlapping objects wins",
     [](Stage& s) {
         s.addChild(box("cups", 100, 100, 100, 100));
         // The two overlap in 150..200 on both axes, and the bowl was added last.
         s.addChild(box("bowl", 150, 150, 100, 100));
     },
     {175, 175},
     "bowl"},
    {"nothing under the point: the stage",
     [](Stage& s) { s.addChild(box("far", 400, 400, 10, 10)); },
     {10, 10},
     "stage"},
    {"a point off the stage: the stage",
     [](Stage& s) { s.addChild(box("wide", -100, 0, 1000, 480)); },
     {700, 10},
     "stage"},
};

}  // namespace

TEST(HitTest, TargetsByShapeVisibilitySwitchesClipsAndMasks) {
    for (const auto& c : kHitCases) {
        SCOPED_TRACE(c.story);
        // A new stage for each row keeps objects of one case from covering the point of the next.
        auto stage = make<Stage>();
        c.build(*stage);
        InputDriver input(stage);
        EXPECT_EQ(nameOf(input.hitTarget(c.at)), c.expected);
    }
}

TEST_F(InputTest, TheTargetIsWhatThePressReallyHits) {
    // hitTarget and the press agree, including for a transformed container.
    auto tray = stage->addChild(box("tray", 200, 100, 10, 10));
    // A local (x, y) is scaled to (2x, y), turned to (-y, 2x) and moved by (200, 100). The press
    // at (190, 130) therefore falls on (15, 10) inside the 20 x 20 cup.
    tray->setRotation(90);
    tray->setScaleX(2);
    tray->addChild(box("cup", 0, 0, 20, 20));  // in stage space: x 180..200, y 100..140
    // The journal watches the stage, not the cup, so the "@cup" in its line shows the target the
    // press was really sent to.
    journal.watch(stage, {events::MOUSE_DOWN});
    input.mouseMove(190, 130);
    input.mouseDown();
    EXPECT_EQ(nameOf(input.hitTarget({190, 130})), "cup");
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"stage: mouseDown @cup"}));
}

// The target search is skipped when nothing could have changed its answer, and
// subtrees are skipped by their kept extents; neither may change what is found.
#include <functional>
#include <random>

#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "tests/runtime/input/InputFixture.h"

using namespace rt;
using namespace rt::test;

namespace {

// A change that takes the pointer's target away from the jar. Every row must do so, since the test
// that runs them expects exactly one mouseOut on the jar; a change that leaves the jar as the
// target does not belong in this table.
struct Change {
    const char* story;
    std::function<void(Stage&, Sprite& shelf, Sprite& jar)> apply;
    const char* target;  // under the pointer afterwards
};

// The pointer rests at (115, 115), on "jar" (100..130) inside "shelf" at (0, 0).
const Change kChanges[] = {
    {"the jar slides away", [](Stage&, Sprite&, Sprite& jar) { jar.setX(300); }, "shelf"},
    {"the shelf slides away with it", [](Stage&, Sprite& shelf, Sprite&) { shelf.setY(200); }, "stage"},
    {"the jar hides", [](Stage&, Sprite&, Sprite& jar) { jar.setVisible(false); }, "shelf"},
    {"the jar goes deaf", [](Stage&, Sprite&, Sprite& jar) { jar.setMouseEnabled(false); }, "shelf"},
    {"the shelf takes its children as one piece", [](Stage&, Sprite& shelf, Sprite&) { shelf.setMouseChildren(false); },
     "shelf"},
    {"the jar is redrawn smaller",
     [](Stage&, Sprite&, Sprite& jar) {
         // The jar now reaches only to 105 on the stage, short of the pointer at 115, so the shelf
         // behind it is hit.
         jar.graphics().clear();
         jar.graphics().beginFill(0x112233);
         jar.graphics().drawRect(0, 0, 5, 5);
     },
     "shelf"},
    {"the shelf is clipped short of the jar",
     [](Stage&, Sprite& shelf, Sprite&) {
         // The clip cuts off the shelf's own drawing at 105 as well as the jar, so the pointer
         // falls through to the stage.
         shelf.setClipRect(Rect{0, 0, 105, 105});
     },
     "stage"},
    {"the jar shrinks to nothing", [](Stage&, Sprite&, Sprite& jar) { jar.setScaleX(0); }, "shelf"},
    {"a lid is put on top", [](Stage&, Sprite& shelf, Sprite&) { shelf.addChild(box("lid", 110, 110, 10, 10)); },
     "lid"},
    {"a lid beneath is raised above the jar",
     [](Stage&, Sprite& shelf, Sprite& jar) {
         // The lid goes in at index 0 and pushes the jar to 1. Moving the lid to the jar's index
         // then puts it on top, and its 110..120 square covers the pointer.
         auto lid = shelf.addChildAt(box("lid", 110, 110, 10, 10), 0);
         shelf.setChildIndex(lid, shelf.childIndex(&jar));
     },
     "lid"},
    {"the jar is masked by a far-off shape",
     [](Stage& stage, Sprite&, Sprite& jar) { jar.setMask(stage.addChild(box("mask", 400, 400, 10, 10))); }, "shelf"},
    {"the jar leaves the shelf", [](Stage&, Sprite& shelf, Sprite& jar) { shelf.removeChild(&jar); }, "shelf"},
};

}  // namespace

// Thirty ends of tick without a change must not add a search. Neither must a new alpha or a setter
// given the value it already holds, so such calls may not count as changes to what can be hit. A
// pointer that moves by a single unit does bring a new search.
TEST_F(InputTest, AStillPointerOverAStillTreeIsNotSearchedAgain) {
    auto shelf = stage->addChild(box("shelf", 0, 0, 200, 200));
    shelf->addChild(box("jar", 100, 100, 30, 30));
    input.mouseMove(115, 115);
    ASSERT_EQ(nameOf(input.target()), "jar");
    const auto searched = input.searches();
    for (int tick = 0; tick < 30; ++tick) input.endOfTick();
    shelf->setAlpha(0.5);  // a fade changes no hit
    shelf->setX(0);        // nor does writing the value already there
    input.endOfTick();
    EXPECT_EQ(input.searches(), searched);
    EXPECT_EQ(nameOf(input.target()), "jar");

    input.mouseMove(116, 115);  // the pointer moved: searched again
    EXPECT_GT(input.searches(), searched);
}

// Each row gets a stage and driver of its own, so no change carries over to the next. The end of
// tick before the count is read settles the hover state. One search per change is expected even
// where a row makes several calls, such as clear, fill and draw. The jar hears mouseOut even after
// it has left the shelf.
TEST(HitReuse, EveryChangeUnderAStillPointerIsSeenAtTheEndOfTheTick) {
    for (const auto& c : kChanges) {
        SCOPED_TRACE(c.story);
        auto stage = make<Stage>();
        auto shelf = stage->addChild(box("shelf", 0, 0, 200, 200));
        auto jar = shelf->addChild(box("jar", 100, 100, 30, 30));
        InputDriver input(stage);
        Journal journal;
        journal.watch(jar, {events::MOUSE_OUT});
        input.mouseMove(115, 115);
        input.endOfTick();
        ASSERT_EQ(nameOf(input.target()), "jar");
        const auto searched = input.searches();
        c.apply(*stage, *shelf, *jar);
        input.endOfTick();
        EXPECT_EQ(input.searches(), searched + 1);
        EXPECT_EQ(nameOf(input.target()), c.target);
        EXPECT_EQ(journal.take(), (std::vector<std::string>{"jar: mouseOut"}));
    }
}

// Inner sits at (100, 100) and the crumb is 20 x 20, so probes are local places plus 100: a crumb
// moved to (400, 300) covers 500..520 by 400..420, which holds (505, 405). Turned by 180 degrees
// about inner's origin, the crumb covers 80..100, which holds (85, 85).
TEST(HitReuse, KeptExtentsFollowChangesDeepInTheTree) {
    // Each change puts content somewhere its ancestors' earlier extents did not reach.
    struct Deep {
        const char* story;
        std::function<void(Sprite& inner)> apply;
        Point at;
        const char* expected;
    };
    const Deep cases[] = {
        {"a grandchild moves far out",
         [](Sprite& inner) { inner.childAt(0)->setPosition(400, 300); },
         {505, 405},
         "crumb"},
        {"a grandchild is redrawn far out",
         [](Sprite& inner) {
             auto& g = std::static_pointer_cast<Sprite>(inner.childAt(0))->graphics();
             g.beginFill(0);
             g.drawRect(400, 300, 20, 20);
         },
         {510, 410},
         "crumb"},
        {"the middle one turns", [](Sprite& inner) { inner.setRotation(180); }, {85, 85}, "crumb"},
        {"a new child joins a measured subtree",
         [](Sprite& inner) { inner.addChild(box("raisin", 500, 350, 10, 10)); },
         {605, 455},
         "raisin"},
        {"the round end of a line counts at its very edge",
         [](Sprite& inner) {
             // The line is 4 wide, so its round end reaches 2 beyond the end point at (120, 140)
             // on the stage. The probe at x 122 lies exactly on that edge, which an extent
             // measured from the end points alone would leave out.
             auto& g = std::static_pointer_cast<Sprite>(inner.childAt(0))->graphics();
             g.lineStyle(4, 0);
             g.moveTo(0, 40);
             g.lineTo(20, 40);
         },
         {122, 140},
         "crumb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        auto stage = make<Stage>();
        auto outer = stage->addChild(make<Sprite>());
        outer->setName("outer");
        auto inner = outer->addChild(make<Sprite>());
        inner->setName("inner");
        inner->setPosition(100, 100);
        inner->addChild(box("crumb", 0, 0, 20, 20));
        InputDriver input(stage);
        // This probe has to come before the change. It makes the driver measure and keep the
        // extents; without it the later search would measure fresh ones and the test could not
        // notice stale ones.
        ASSERT_EQ(nameOf(input.hitTarget({110, 110})), "crumb");  // extents measured before the change
        c.apply(*inner);
        EXPECT_EQ(nameOf(input.hitTarget(c.at)), c.expected);
    }
}

// The probe lies 20 to the right of the short text's box, so it first finds the stage. The longer
// text must grow the box by more than 30, which puts the same point well inside. Nothing is moved
// or redrawn by hand here: setting the text alone has to renew the kept extents.
TEST(HitReuse, ATextFieldIsHitOverTheBoxItsTextGrewTo) {
    auto stage = make<Stage>();
    auto panel = stage->addChild(make<Sprite>());
    auto label = panel->addChild(make<TextField>());
    label->setName("label");
    label->setAutoSize(AutoSize::Left);
    label->setText("x");
    InputDriver input(stage);
    const double narrow = label->width();
    ASSERT_EQ(nameOf(input.hitTarget({narrow + 20, 5})), "stage");
    label->setText("a much longer line of text");
    ASSERT_GT(label->width(), narrow + 30);
    EXPECT_EQ(nameOf(input.hitTarget({narrow + 20, 5})), "label");
}

// The seed is fixed, so a failure comes back when the same build runs again. The names "s0" to
// "s39" are unique, so comparing names compares objects.
TEST(HitReuse, KeptExtentsFindWhatFreshOnesFind) {
    // Random changes to a nested tree; after each, every probe must find what a
    // search with every extent measured afresh finds.
    std::mt19937 random(20261227);
    auto stage = make<Stage>();
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Every fifth sprite goes directly on the stage, 8 of the 40; the others go under a random
    // earlier sprite, which gives nesting of uneven depth.
    for (int i = 0; i < 40; ++i) {
        auto parent = sprites.empty() || i % 5 == 0
                          ? std::static_pointer_cast<Container>(stage)
                          : std::static_pointer_cast<Container>(sprites[random() % sprites.size()]);
        sprites.push_back(parent->addChild(
            box("s" + std::to_string(i), random() % 600, random() % 420, 5 + random() % 60, 5 + random() % 60)));
    }
    InputDriver input(stage);
    auto pick = [&] { return sprites[random() % sprites.size()]; };
    // The ranges include the edge cases on purpose of coverage: x and y can be negative, and the
    // scale runs from 0 to 2 in halves, so a sprite can shrink to nothing and later come back.
    const std::function<void()> changes[] = {
        [&] { pick()->setX(static_cast<double>(random() % 700) - 20); },
        [&] { pick()->setY(static_cast<double>(random() % 500) - 20); },
        [&] { pick()->setRotation(static_cast<double>(random() % 360)); },
        [&] { pick()->setScaleX((random() % 5) * 0.5); },
        [&] { pick()->setVisible(random() % 3 != 0); },
        [&] { pick()->setMouseEnabled(random() % 3 != 0); },
        [&] { pick()->setMouseChildren(random() % 4 != 0); },
        [&] {
            auto& g = pick()->graphics();
            g.clear();
            g.beginFill(0, 0);
            g.drawRect(0, 0, 1 + random() % 80, 1 + random() % 80);
        },
        [&] {
            if (random() % 2) pick()->setClipRect(Rect{0, 0, 1.0 + random() % 40, 1.0 + random() % 40});
            else pick()->setClipRect(std::nullopt);
        },
        [&] {  // re-parent, unless that would put it inside itself
            // contains() is asked of the child about its new parent, because putting a sprite
            // under its own descendant would make a loop in the tree.
            auto child = pick();
            auto into = pick();
            if (into != child && !child->contains(into)) into->addChild(child);
        },
    };
    // Three changes come before any probe, so one kept extent may have to survive several changes
    // at once, for example a move followed by a new parent.
    for (int round = 0; round < 300; ++round) {
        for (int c = 0; c < 3; ++c) changes[random() % std::size(changes)]();
        std::vector<Point> probes;
        // Forty probes fall anywhere from (0, 0) to (659.9, 479.9) in steps of a tenth. The 40
        // that follow aim at a point just inside each sprite's corner, so that the comparison is
        // not made mostly on empty stage.
        for (int p = 0; p < 40; ++p) probes.push_back({random() % 6600 / 10.0, random() % 4800 / 10.0});
        for (const auto& sprite : sprites) probes.push_back(sprite->localToGlobal({2, 2}));  // on content
        // The order is the point of the test: the first pass uses the extents kept through the
        // changes, then they are dropped and the same probes run on newly measured ones. The
        // second pass also leaves fresh extents behind for the next round's changes to outdate.
        std::vector<std::string> kept;
        for (Point p : probes) kept.push_back(nameOf(input.hitTarget(p)));
        DisplayObject::forgetHitExtents();
        for (std::size_t p = 0; p < probes.size(); ++p)
            ASSERT_EQ(nameOf(input.hitTarget(probes[p])), kept[p]) << "round " << round << " probe " << p;
    }
}

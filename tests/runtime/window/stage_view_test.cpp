// The stage keeps its shape in any window: scaled to fit between bars, and a
// window point maps to the stage point drawn there.
#include <gtest/gtest.h>

#include "runtime/window/StageView.h"

namespace {

// One window size and the rectangle the 660 x 480 stage should fill in it. The friend PrintTo is
// found by googletest through the argument's type, so a failing case is named by its text.
struct ViewCase {
    const char* what;
    int width, height;
    rt::Rect destination;
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.what; }
};

class WindowSizes : public ::testing::TestWithParam<ViewCase> {};

TEST_P(WindowSizes, ScaleTheStageToFitBetweenBars) {
    const ViewCase& c = GetParam();
    rt::StageView view(660, 480);
    view.setWindowSize(c.width, c.height);
    const rt::Rect d = view.destination();
    EXPECT_DOUBLE_EQ(d.x, c.destination.x) << c.what;
    EXPECT_DOUBLE_EQ(d.y, c.destination.y) << c.what;
    EXPECT_DOUBLE_EQ(d.width, c.destination.width) << c.what;
    EXPECT_DOUBLE_EQ(d.height, c.destination.height) << c.what;
    // The stage's corners land on the destination's, both ways.
    const rt::Point corner = view.toStage(d.right(), d.bottom());
    EXPECT_NEAR(corner.x, 660, 1e-9);
    EXPECT_NEAR(corner.y, 480, 1e-9);
    const rt::Point back = view.toWindow({0, 0});
    EXPECT_NEAR(back.x, d.x, 1e-9);
    EXPECT_NEAR(back.y, d.y, 1e-9);
}

// The scale is the smaller of width / 660 and height / 480. For 1320 x 600 that is min(2, 1.25) =
// 1.25, giving 825 x 600; half of the spare 495 is 247.5, and the bar is expected at the whole
// number 247.
INSTANTIATE_TEST_SUITE_P(Window, WindowSizes,
                         ::testing::Values(ViewCase{"the stage's own size", 660, 480, {0, 0, 660, 480}},
                                           ViewCase{"twice the size", 1320, 960, {0, 0, 1320, 960}},
                                           ViewCase{"wider: bars left and right", 1320, 600, {247, 0, 825, 600}},
                                           ViewCase{"taller: bars above and below", 660, 960, {0, 240, 660, 480}},
                                           ViewCase{"smaller", 330, 240, {0, 0, 330, 240}}));

TEST(StageView, APointOnABarLiesOffTheStage) {
    rt::StageView view(660, 480);
    view.setWindowSize(1320, 600);
    EXPECT_FALSE(view.onStage(100, 300));
    EXPECT_TRUE(view.onStage(660, 300));
    const rt::Point p = view.toStage(100, 300);
    // (100 - 247) / 1.25 = -117.6: a point on a bar is not clamped to the stage's edge.
    EXPECT_LT(p.x, 0);
    EXPECT_EQ(view.toStage(247 + 412.5, 300), (rt::Point{330, 240}));
}

TEST(StageView, ZoomShowsAPartAroundThePointerInsideTheStage) {
    rt::StageView view(660, 480);
    // No window size is set here, so window and stage points start out equal. Half the stage
    // centred on (100, 100) would begin at (-65, -20).
    view.zoomIn({100, 100});
    EXPECT_EQ(view.zoom(), 2);
    // Half the stage, pushed back inside where the point lies near a corner.
    EXPECT_EQ(view.shown().x, 0);
    EXPECT_EQ(view.shown().y, 0);
    EXPECT_EQ(view.shown().width, 330);
    EXPECT_EQ(view.shown().height, 240);
    EXPECT_EQ(view.toStage(660, 480), (rt::Point{330, 240}));
    view.zoomIn({200, 200});
    // Going past the limit must not pile up steps: one zoomOut() has to lead back to 2.
    view.zoomIn({200, 200});
    EXPECT_EQ(view.zoom(), rt::StageView::kMaxZoom);
    view.zoomOut();
    EXPECT_EQ(view.zoom(), 2);
    view.showAll();
    EXPECT_EQ(view.zoom(), 1);
    EXPECT_EQ(view.toStage(660, 480), (rt::Point{660, 480}));
}

}  // namespace

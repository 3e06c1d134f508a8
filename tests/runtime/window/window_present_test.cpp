// The window shows a frame only when there is something new to see: a tick
// that draws the same picture as the one shown presents nothing, while a
// change on the stage, an expose and a resize each present once.
#include <gtest/gtest.h>

#include "tests/runtime/window/WindowFixture.h"

namespace {

class WindowPresents : public windowtest::WindowTest {};

TEST_F(WindowPresents, OnlyAChangedFrameAnExposeOrAResizeIsShown) {
    open();
    std::shared_ptr<rt::Sprite> box;
    host().start([&](rt::Stage& s) { box = s.addChild(windowtest::boxSprite("box", 100, 100, 50, 40)); });
    host().tick();  // the first frame after the start may still differ
    const std::uint64_t before = host().presents();
    for (int i = 0; i < 10; ++i) host().tick();
    EXPECT_EQ(host().presents(), before) << "a still stage shows nothing new";

    struct Step {
        const char* what;
        std::function<void()> act;
        std::uint64_t presents;  // the presents it makes
    };
    const std::vector<Step> steps{
        {"a box that moves",
         [&] {
             box->setX(130);
             host().tick();
         },
         1},
        {"ticks after it",
         [&] {
             host().tick();
             host().tick();
         },
         0},
        {"a box moved and back within a tick",
         [&] {
             box->setX(140);
             box->setX(130);
             host().tick();
         },
         0},
        {"the window exposed", [&] { windowEvent(SDL_WINDOWEVENT_EXPOSED); }, 1},
        {"the window resized", [&] { windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); }, 1},
        {"a box hidden",
         [&] {
             box->setVisible(false);
             host().tick();
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::uint64_t was = host().presents();
        step.act();
        EXPECT_EQ(host().presents() - was, step.presents);
    }
}

}  // namespace

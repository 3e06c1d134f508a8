// What the player sees while the document loads: the loading screen at 40 %,
// drawn headless.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/render/Renderer.h"
#include "tests/game/startup/StartupHarness.h"

namespace startup_test {
namespace {

struct Rgb {
    int r, g, b;
};
Rgb rgbAt(const rt::BitmapData& frame, int x, int y) {
    const std::uint32_t p = frame.pixel(x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}
// The bar's fill runs from pink to gold: strong red, little blue.
bool isFill(Rgb c) { return c.r > 230 && c.b < 170; }
// The empty track is a pale beige.
bool isTrack(Rgb c) { return c.r > 225 && c.g > 210 && c.b > 195; }
// The percentage is dark brown on the light card.
bool isText(Rgb c) { return c.r < 140 && c.g < 100 && c.b < 80; }

TEST_F(StartupTest, TheLoadingScreenAt40PercentShowsItsBarAndText) {
    start({.loader = stream(1000, {{1, 0}, {2, 400}})});
    tick(2);  // frame 2 on the first tick, the screen's first update on the second
    const auto screen = loadingScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->bar()->currentFrame(), 40);
    ASSERT_EQ(screen->text()->text(), "40%");

    rt::Renderer renderer;
    renderer.render(*host_->stage());
    if (const char* keep = std::getenv("MARVESTA_KEEP_SCREENSHOT")) renderer.writePng(keep);
    const rt::BitmapData& frame = renderer.frame();

    // Along the bar's middle row: filled for the first 40 % of the 314 px
    // inside the outline, the empty track after it.
    const int row = 370 + 13;
    const int fillStart = 170 + 3;
    const int fillEnd = fillStart + static_cast<int>(314 * 0.40);
    int filled = 0;
    for (int x = fillStart + 4; x < fillEnd - 12; ++x) filled += isFill(rgbAt(frame, x, row)) ? 1 : 0;
    EXPECT_GE(filled, (fillEnd - 12) - (fillStart + 4) - 2);
    for (int x = fillEnd + 14; x < 480; ++x) EXPECT_TRUE(isTrack(rgbAt(frame, x, row))) << "x " << x;

    // The percentage: dark ink inside the text box, centred on the stage.
    int ink = 0;
    int left = 660, right = 0;
    for (int y = 402; y < 434; ++y)
        for (int x = 170; x < 490; ++x)
            if (isText(rgbAt(frame, x, y))) {
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(ink, 80);
    EXPECT_NEAR((left + right) / 2.0, 330, 6);
    EXPECT_LT(right - left, 80);  // "40%", not a longer text
}

TEST(LoadingArt, HoldsABarWhoseFrameNShowsNPercentAndAPercentageText) {
    const auto info = startupArt()->info(mirel::UILoading::MC_CLASS_NAME);
    EXPECT_EQ(info.kind, rt::AssetKind::Container);
    const auto art = startupArt()->createContainer(mirel::UILoading::MC_CLASS_NAME);
    const auto bar = art->childByNameAs<rt::Clip>("perBar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->totalFrames(), 100);
    EXPECT_FALSE(bar->isPlaying());
    ASSERT_TRUE(art->childByNameAs<rt::TextField>("perText"));
    // The fill (the bar's second child) is scaled to n / 100 of its length on frame n.
    for (int n : {1, 29, 40, 100}) {
        bar->stopAt(n);
        EXPECT_NEAR(bar->childAt(1)->scaleX(), n / 100.0, 1e-9) << "frame " << n;
    }
}

}  // namespace
}  // namespace startup_test

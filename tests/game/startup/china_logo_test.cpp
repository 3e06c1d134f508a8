// On the China portal the logo animation plays for 120 ticks before the main
// class starts; a press on it opens the China site and does not cut it short.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "game/Template/ZodideDozavChinaLogo.h"
#include "runtime/system/Links.h"
#include "tests/game/startup/StartupHarness.h"

namespace startup_test {
namespace {

TEST_F(StartupTest, TheChinaPortalPlaysItsLogoFor120TicksBeforeTheMainClass) {
    start({.portalType = "china"});
    tick();
    ASSERT_EQ(root_->currentFrame(), 3);
    const auto logo = root_->chinaLogo();
    ASSERT_TRUE(logo);
    ASSERT_TRUE(logo->logo());
    const auto clip = logo->logo();
    EXPECT_EQ(clip->parent(), root_->mainContainer().get());
    EXPECT_EQ(clip->x(), 330);
    EXPECT_EQ(clip->y(), 240);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(logo->count(), 1);  // checked once right after it was built

    // Presses open the site each time and leave the wait as it was.
    tick(30);
    host_->click(100, 100);
    host_->click(500, 400);
    ASSERT_EQ(rt::openedLinks().size(), 2u);
    EXPECT_EQ(rt::openedLinks()[0].url, mirel::ZodideDozavChinaLogo::logoLinkUrl);
    EXPECT_EQ(rt::openedLinks()[0].window, "_blank");

    tick(89);  // 119 ticks of the logo so far
    EXPECT_FALSE(TestMain::builtAtTick.has_value());
    EXPECT_TRUE(root_->mainContainer()->contains(clip));

    tick();
    EXPECT_EQ(TestMain::builtAtTick, 121);
    EXPECT_FALSE(root_->chinaLogo());
    EXPECT_FALSE(root_->mainContainer()->contains(clip));
    EXPECT_TRUE(host_->startIsOver());
}

TEST_F(StartupTest, WithoutTheLogoArtTheChinaPortalStartsTheMainClassAtOnce) {
    // The start-up art without the logo: the loading screen only.
    {
        const test_support::TempDir folder("nologo");
        for (const char* file : {"loading.json", "loading_scene.svg"})
            fs::copy_file(sourceDir() / "assets" / "startup" / file, folder.path() / file);
        fs::copy(sourceDir() / "assets" / "portal", folder.path() / "portal", fs::copy_options::recursive);
        mirel::registerPortalClasses();
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder.path());
    }
    ASSERT_FALSE(mirel::Attach::currentDomain->has(mirel::ZodideDozavChinaLogo::ART_LOGO_ANIMATION));
    start({.portalType = "china"});
    tick();
    EXPECT_EQ(TestMain::builtAtTick, 1);
    EXPECT_FALSE(root_->chinaLogo());
}

TEST(ChinaLogoArt, IsAClipOfAtLeast120FramesThatPlaysByItself) {
    const auto info = startupArt()->info(mirel::ZodideDozavChinaLogo::ART_LOGO_ANIMATION);
    EXPECT_EQ(info.kind, rt::AssetKind::Clip);
    EXPECT_GE(info.totalFrames, 120);
    const auto clip = startupArt()->createClip(mirel::ZodideDozavChinaLogo::ART_LOGO_ANIMATION);
    EXPECT_TRUE(clip->isPlaying());
    // Centred on its own origin, covering the stage where it is placed.
    const auto bounds = clip->localBounds();
    EXPECT_LE(bounds.left(), -330);
    EXPECT_GE(bounds.right(), 330);
    EXPECT_LE(bounds.top(), -240);
    EXPECT_GE(bounds.bottom(), 240);
}

}  // namespace
}  // namespace startup_test

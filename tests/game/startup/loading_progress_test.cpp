// A document that streams in: the loading text while one frame is loaded, the
// loading screen's bar and percentage from frame 2 on, and the gate's log line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/startup/StartupHarness.h"

namespace startup_test {
namespace {

using Progress = mirel::DocumentLoader::Progress;

TEST_F(StartupTest, AStreamingDocumentShowsTheLoadingTextThenTheLoadingScreen) {
    start(
        {.loader = stream(
             1000, {{1, 0}, {1, 5}, {1, 290}, {1, 420}, {2, 420}, {2, 420}, {2, 5}, {2, 290}, {2, 1000}, {3, 1000}})});
    const auto field = root_->textLoader()->textField();

    // The loading text: floor(100 × loaded / total), centred as it grows.
    tick();
    EXPECT_EQ(field->text(), "Loading... 0%");
    tick();
    EXPECT_EQ(field->text(), "Loading... 29%");
    tick();
    EXPECT_EQ(field->text(), "Loading... 42%");
    EXPECT_EQ(field->format().size, 16);
    EXPECT_TRUE(field->format().bold);
    EXPECT_DOUBLE_EQ(field->x(), (660 - field->width()) / 2);
    EXPECT_DOUBLE_EQ(field->y(), (480 - field->height()) / 2);
    EXPECT_EQ(root_->currentFrame(), 1);

    // Two frames in: the text goes and the loading screen comes, first showing
    // what its art holds, then following the bytes from its first tick on.
    tick();
    EXPECT_EQ(root_->currentFrame(), 2);
    EXPECT_FALSE(root_->textLoader());
    EXPECT_EQ(field->parent(), nullptr);
    const auto screen = loadingScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->art()->parent(), root_->mainContainer().get());
    EXPECT_EQ(screen->bar()->currentFrame(), 1);

    struct Shown {
        int barFrame;
        std::string text;
    };
    std::vector<Shown> shown;
    for (int i = 0; i < 4; ++i) {
        tick();
        shown.push_back({screen->bar()->currentFrame(), screen->text()->text()});
    }
    EXPECT_EQ(shown[0].barFrame, 42);
    EXPECT_EQ(shown[0].text, "42%");
    // Below 1 %: the bar stays on frame 1.
    EXPECT_EQ(shown[1].barFrame, 1);
    EXPECT_EQ(shown[1].text, "0%");
    // The bar's int(f × 100) and the text's int(f × 10000 / 100) differ here,
    // and the loading text's floor(100 × loaded / total) said 29.
    EXPECT_EQ(shown[2].barFrame, 28);
    EXPECT_EQ(shown[2].text, "29%");
    // Every byte in but a frame still missing: full, still waiting.
    EXPECT_EQ(shown[3].barFrame, 100);
    EXPECT_EQ(shown[3].text, "100%");
    EXPECT_EQ(root_->currentFrame(), 2);
    EXPECT_FALSE(TestMain::builtAtTick.has_value());

    // The whole document: the screen goes and the main class comes in that tick.
    tick();
    EXPECT_EQ(root_->currentFrame(), 3);
    EXPECT_TRUE(screen->isDestroyed());
    EXPECT_EQ(screen->art(), nullptr);
    TestMain::expectOnlyGameContainerIn(*root_->mainContainer());
    EXPECT_EQ(TestMain::builtAtTick, 9);
}

TEST_F(StartupTest, ADocumentOfZeroBytesShowsNoneLoadedUntilItIsComplete) {
    start({.loader = stream(0, {{1, 0}, {1, 0}, {2, 0}})});
    tick();
    EXPECT_EQ(root_->textLoader()->textField()->text(), "Loading... 0%");
    tick(2);
    ASSERT_EQ(root_->currentFrame(), 2);
    EXPECT_EQ(loadingScreen()->bar()->currentFrame(), 1);
    EXPECT_EQ(loadingScreen()->text()->text(), "0%");
}

TEST_F(StartupTest, ACompleteDocumentOfZeroBytesCountsAsFullyLoaded) {
    start({.loader = stream(0, {{1, 0}, {3, 0}})});
    tick();
    ASSERT_TRUE(root_->loaderInfo()->isComplete());
    ASSERT_EQ(root_->currentFrame(), 3);

    // Pieces built on the finished document read it as all there.
    auto text = rt::make<mirel::TextLoader>(root_->mainContainer(), 660, 480);
    text->update();
    EXPECT_EQ(text->textField()->text(), "Loading... 100%");
    text->destroy();
    auto screen = std::dynamic_pointer_cast<mirel::UILoading>(rt::ClassRegistry::instance().create(
        "mirel.ui.UILoading", {std::shared_ptr<rt::Container>(root_->mainContainer())}));
    ASSERT_TRUE(screen);
    tick();
    EXPECT_EQ(screen->bar()->currentFrame(), 100);
    EXPECT_EQ(screen->text()->text(), "100%");
    screen->destroy();
}

TEST_F(StartupTest, TheGateLogsItsStateOnThe32ndTickAndEvery31stAfter) {
    start({.loader = stream(1000, {{1, 100}})});
    const std::string line =
        "|MFW|currentFrame: 1 framesLoaded 1 _loadingComplete false Award_HighScore.initializedFinish true";
    std::vector<std::int64_t> loggedAt;
    for (int i = 0; i < 100; ++i) {
        rt::clearLog();
        tick();
        for (const auto& l : rt::logLines())
            if (l == line) loggedAt.push_back(host_->ticks());
    }
    EXPECT_THAT(loggedAt, ::testing::ElementsAre(32, 63, 94));
}

TEST(DocumentLoader, AnnouncesOnceThatEverythingIsInDuringStepOneOfATick) {
    int announced = 0;
    auto loader = mirel::DocumentLoader::streaming(3, 10, {{1, 0}, {2, 5}, {3, 10}, {3, 10}});
    loader->addEventListener(rt::events::COMPLETE, rt::ListenerToken("test"), [&](rt::Event&) { ++announced; });
    rt::Clock::instance().tick();
    EXPECT_EQ(loader->framesLoaded(), 2);
    EXPECT_EQ(announced, 0);
    rt::Clock::instance().tick();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(loader->isComplete());
    for (int i = 0; i < 4; ++i) rt::Clock::instance().tick();
    EXPECT_EQ(announced, 1);

    auto atOnce = mirel::DocumentLoader::loadedAtOnce(3, 10);
    atOnce->addEventListener(rt::events::COMPLETE, rt::ListenerToken("test"), [&](rt::Event&) { ++announced; });
    EXPECT_FALSE(atOnce->isComplete());
    rt::Clock::instance().tick();
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace startup_test

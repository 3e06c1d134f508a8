// The pictures of the screens a button leads to are made while the player
// looks at the screen they are on, so the next screen's first frame draws
// from the cache.
#include <gtest/gtest.h>

#include <memory>

#include "game/events/EventUI.h"
#include "game/manager/ScreensAhead.h"
#include "game/ui/UICooking.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UISelectCharacter.h"
#include "game/ui/components/PlayLevelWin.h"
#include "game/ui/components/PlaySounds.h"
#include "runtime/assets/SvgDrawing.h"
#include "runtime/audio/LazyPcm.h"
#include "runtime/display/Container.h"
#include "runtime/render/Renderer.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

TEST_F(GameTest, TheMenuAndItsFittedLogoAreDrawnFromPicturesMadeWhileTheGameLoaded) {
    start();
    rt::Renderer renderer;
    // What the loading said comes next is taken with a frame in which nothing shows.
    for (int i = 0; i < stage().numChildren(); ++i) stage().childAt(i)->setVisible(false);
    renderer.render(stage());
    renderer.finishPicturesAhead();
    for (int i = 0; i < stage().numChildren(); ++i) stage().childAt(i)->setVisible(true);

    renderer.render(stage());
    EXPECT_EQ(renderer.directDrawings(), 0u) << "the logo too, at the size it is fitted to";
    EXPECT_EQ(renderer.picturesMadeInFrames(), 0u);
}

TEST_F(GameTest, TheCharacterSelectOpensDrawnFromPicturesMadeWhileTheMenuShowed) {
    start();
    rt::Renderer renderer;
    renderer.render(stage());  // the menu, and what it says may come next
    renderer.finishPicturesAhead();
    const auto directOnTheMenu = renderer.directDrawings();
    const auto madeOnTheMenu = renderer.picturesMadeInFrames();

    player_->clickOn(kMenu + "/startBtn");
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::UISelectCharacter>(screen()));
    renderer.render(stage());
    EXPECT_EQ(renderer.directDrawings(), directOnTheMenu) << "no drawing of its first frame is drawn straight";
    EXPECT_EQ(renderer.picturesMadeInFrames(), madeOnTheMenu) << "nor has its picture made in the frame";

    // And the same pixels as a renderer that never heard of it.
    rt::Renderer fresh;
    fresh.render(stage());
    const auto& made = renderer.frame().pixels();
    const auto& direct = fresh.frame().pixels();
    ASSERT_EQ(made.size(), direct.size());
    int differing = 0;
    for (std::size_t i = 0; i < made.size(); ++i) differing += made[i] == direct[i] ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

// The music waits for its first play unless what comes is known: the menu's
// music while the game loads, the kitchen's once a food window is open, the
// naughty game's in the kitchen. No other music takes memory before then.
TEST_F(GameTest, TheMusicOfWhatComesIsSynthesisedAheadAndNoOther) {
    start();
    auto& worker = rt::SoundRenderer::instance();
    const auto rendered = [](const char* music) { return gameLibrary()->soundData(music)->pcm() != nullptr; };
    using P = mirel::PlaySounds;
    worker.finish();
    EXPECT_TRUE(rendered(P::MUSIC_MENU));
    EXPECT_FALSE(rendered(P::MUSIC_GAME));
    EXPECT_FALSE(rendered(P::MUSIC_START_QUIZ));

    const auto root = std::dynamic_pointer_cast<rt::Container>(stage().childAt(0));
    ASSERT_TRUE(root);
    mirel::ScreensAhead::kitchenMayOpen(root, 1);
    worker.finish();
    EXPECT_TRUE(rendered(P::MUSIC_GAME));
    EXPECT_FALSE(rendered(P::MUSIC_MAKE_TROUBLE));

    mirel::ScreensAhead::screenOpened(root, mirel::EventUI::COOKING);
    worker.finish();
    EXPECT_TRUE(rendered(P::MUSIC_START_QUIZ));
    EXPECT_TRUE(rendered(P::MUSIC_MAKE_TROUBLE));
}

// The hit masks of what a food window's cook button opens are made while the
// window shows: the click that builds the kitchen, and the hit tests under
// the still pointer after it, render none.
TEST_F(GameTest, TheKitchensFirstHitTestsUseMasksMadeWhileTheFoodWindowShowed) {
    start();
    clickOn(screenArt(), "startBtn");
    clickOn(screenArt(), "angelBtn");
    const auto map = std::dynamic_pointer_cast<mirel::UILevelMap>(screen());
    ASSERT_TRUE(map);
    clickOn(map->uiMc()->childByNameAs<rt::Container>("angelIcons"), "btn_1");
    const auto window = std::dynamic_pointer_cast<mirel::PlayLevelWin>(map->popWin());
    ASSERT_TRUE(window);
    player_->tick(2);
    rt::SvgDrawing::finishHitMasksAhead();

    const std::size_t before = rt::SvgDrawing::hitBandsRendered();
    clickOn(window->art(), "cookBtn");
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::UICooking>(screen()));
    player_->tick(3);
    EXPECT_EQ(rt::SvgDrawing::hitBandsRendered(), before);
}

}  // namespace
}  // namespace main_test

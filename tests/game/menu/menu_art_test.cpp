// The menus' art as a player sees it: every named child the code uses is on
// the stage, visible, reachable and drawn, on every frame the code shows. With
// MARVESTA_SHOTS set to a folder, the screens are also saved there as PNG.
#include <algorithm>
#include <set>

#include "game/MoreGamesMain.h"
#include "game/MyGamesettings.h"
#include "game/display/Logo.h"
#include "game/events/EventUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "game/ui/components/PlayLevelWin.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/render/Renderer.h"
#include "tests/game/menu/MenuHarness.h"
#include "tests/support/ArtChecks.h"

namespace menu_test {
namespace {

using mirel::EventUI;

using game_test::PixelBox;
using game_test::pixelsIn;

class MenuArtTest : public MenuTest {
protected:
    // Checks the named children of an art as the code will use them: each is
    // visible down from the stage, lies inside the stage, can be reached by the
    // pointer (unless told otherwise) and draws a picture of several colours
    // that is its own (hiding it changes what the player sees there).
    void expectShown(const std::shared_ptr<rt::Container>& art, const std::vector<std::string>& names,
                     const std::set<std::string>& notClickable = {}) {
        game_test::expectShown(*art, names, *host_->stage(), *player_,
                               [this]() -> const rt::BitmapData& { return render(); }, {.notClickable = notClickable});
    }

    // Every named button has the four button frames.
    static void expectButtons(const std::shared_ptr<rt::Container>& art, const std::vector<std::string>& names) {
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            const auto clip = art->childByNameAs<rt::Clip>(name);
            ASSERT_TRUE(clip) << "not a clip";
            EXPECT_EQ(clip->totalFrames(), 4);
        }
    }

    // The art places the publisher's logo once, its 200 x 50 box inside the
    // stage and clear of the buttons (the logo takes clicks over its box).
    void expectLogo(const std::shared_ptr<rt::Container>& art, const std::vector<std::string>& buttons) {
        std::vector<std::shared_ptr<mirel::Logo>> logos;
        for (const auto& child : art->children())
            if (auto logo = std::dynamic_pointer_cast<mirel::Logo>(child)) logos.push_back(logo);
        ASSERT_EQ(logos.size(), 1u);
        const rt::Point origin = logos[0]->localToGlobal({0, 0});
        const rt::Rect box{origin.x, origin.y, 200, 50};
        EXPECT_GE(box.left(), 0);
        EXPECT_GE(box.top(), 0);
        EXPECT_LE(box.right(), 660);
        EXPECT_LE(box.bottom(), 480);
        for (const auto& name : buttons)
            EXPECT_FALSE(box.overlaps(art->childByName(name)->getBounds(host_->stage().get()))) << name;
    }

    [[nodiscard]] std::shared_ptr<rt::Container> screenArt() const {
        return gameMc_->childAt(0)->self<rt::Container>();
    }
};

TEST_F(MenuArtTest, TheMainMenuShowsItsButtonsAndToggles) {
    startManager();
    const auto art = screenArt();
    expectButtons(art, {"startBtn", "howToPlayBtn", "cookingBookBtn", "moreBtn"});
    EXPECT_EQ(clipOf(art, "qualityBtn")->totalFrames(), 3);
    EXPECT_EQ(clipOf(art, "soundBtn")->totalFrames(), 2);
    EXPECT_EQ(clipOf(art, "musicBtn")->totalFrames(), 2);
    expectShown(art, {"startBtn", "howToPlayBtn", "cookingBookBtn", "moreBtn", "qualityBtn", "soundBtn", "musicBtn"});
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::MoreGamesMain>(art->childByName("moreBtn")));
    expectLogo(art, {"startBtn", "howToPlayBtn", "cookingBookBtn", "moreBtn", "qualityBtn", "soundBtn", "musicBtn"});
    // Every piece of the picture but the wall and the counter (which run across
    // the whole stage), the two cooks' wings and tails too, lies on the stage.
    int pieces = 0;
    for (const auto& piece : art->children()) {
        const rt::Rect box = piece->getBounds(host_->stage().get());
        if (box.width >= 660) continue;
        SCOPED_TRACE(rt::displayPath(*piece));
        game_test::expectInside(box);
        ++pieces;
    }
    EXPECT_GE(pieces, 9) << "the cooks, the buttons and the toggles";
    artShot("main_menu.png");
}

TEST_F(MenuArtTest, TheCharacterSelectShowsItsSidesAndButtons) {
    startManager();
    gameMc_->dispatchEvent(EventUI(EventUI::SELECT_CHARACTER));
    ASSERT_TRUE(screenAs<mirel::UISelectCharacter>());
    const auto art = screenArt();
    expectButtons(art, {"angelBtn", "demonBtn", "mainBtn", "helpBtn"});
    expectShown(art, {"angelBtn", "demonBtn", "mainBtn", "helpBtn"});
    expectLogo(art, {"angelBtn", "demonBtn", "mainBtn", "helpBtn"});
    artShot("character_select.png");

    // The help window's tab keeps below the title ribbon (edged in #8a2a4d).
    const int ribbonBottom = game_test::lowestRowOf(render(), {146, 0, 514, 130}, 0xFF8A2A4D);
    ASSERT_GT(ribbonBottom, 20);
    clickOn(art, "helpBtn");
    const auto help = screenAs<mirel::UISelectCharacter>()->howToPlayWin();
    ASSERT_TRUE(help);
    EXPECT_GE(help->art()->getBounds(host_->stage().get()).top(), ribbonBottom + 4)
        << "the window's tab runs into the title ribbon";
    artShot("character_select_help.png");
}

TEST_F(MenuArtTest, EveryHelpPageShowsItsOwnPictureAndTheSameThreeButtons) {
    startManager();
    clickOn(screenArt(), "howToPlayBtn");
    const auto win = screenAs<mirel::UIMain>()->howToPlayWin();
    ASSERT_TRUE(win);
    const auto art = win->art();
    ASSERT_EQ(art->totalFrames(), 3);
    expectButtons(art, {"leftBtn", "rightBtn", "okBtn"});
    const PixelBox page{90, 130, 570, 380};
    std::vector<std::vector<std::uint32_t>> pages;
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        art->stopAt(frame);
        EXPECT_EQ(art->currentLabel(), "page" + std::to_string(frame));
        expectShown(art, {"leftBtn", "rightBtn", "okBtn"});
        pages.push_back(pixelsIn(render(), page));
        artShot("help_page" + std::to_string(frame) + ".png");
    }
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_NE(pages[1], pages[2]);
    EXPECT_NE(pages[0], pages[2]);
}

TEST_F(MenuArtTest, ThePauseWindowShowsItsThreeButtons) {
    startManager();
    auto win = rt::make<mirel::PauseWin>(gameMc_);
    expectButtons(win->art(), {"levelMapBtn", "resumeBtn", "quitBtn"});
    expectShown(win->art(), {"levelMapBtn", "resumeBtn", "quitBtn"});
    expectLogo(win->art(), {"levelMapBtn", "resumeBtn", "quitBtn"});
    artShot("pause_window.png");
    win->destroy();
}

TEST_F(MenuArtTest, TheFoodWindowShowsItsStarsAndButtonsAtEveryLevel) {
    startManager();
    gameMc_->dispatchEvent(EventUI(EventUI::LEVEL_MAP));
    mirel::MyGamesettings::CookingType = 1;
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        Data::userProfile->unlockNaughtyArr = {level > 2 ? 1 : 0, 0, 0, 0, 0, 0};
        auto win = rt::make<mirel::PlayLevelWin>(gameMc_, level);
        EXPECT_EQ(clipOf(win->art(), "starMc")->totalFrames(), 4);
        expectButtons(win->art(), {"cookBtn", "naughtyBtn", "backBtn"});
        // Locked, the naughty button still shows (its padlock), but takes no pointer.
        expectShown(win->art(), {"starMc", "cookBtn", "naughtyBtn", "backBtn"},
                    level > 2 ? std::set<std::string>{"starMc"} : std::set<std::string>{"starMc", "naughtyBtn"});
        // "Cook it first, then be naughty!" (its letters #8a5a12) only while the naughty mode is locked.
        const auto shown = pixelsIn(render(), game_test::stagePixelsOf(win->art()->getBounds(host_->stage().get())));
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 0xFF8A5A12u) > 0, level == 2);
        artShot("food_window_level" + std::to_string(level) + ".png");
        win->destroy();
    }
}

// The game's whole library, as the program loads it, holds the menus' classes
// in the kinds the code makes them.
TEST(MenuLibrary, TheRealLibraryHoldsTheMenusArtInTheKindsTheCodeAsksFor) {
    mirel::registerGameClasses();
    const auto library = rt::AssetLibrary::load(sourceDir() / "assets");
    const std::vector<std::pair<std::string, rt::AssetKind>> classes{
        {"Art_main", rt::AssetKind::Clip},         {"Art_SelectCharacter", rt::AssetKind::Container},
        {"Art_HowToPlayWin", rt::AssetKind::Clip}, {"Art_PauseWin", rt::AssetKind::Clip},
        {"Art_PlayLevelWin", rt::AssetKind::Clip}, {"MoreGamesMain", rt::AssetKind::Clip},
    };
    EXPECT_EQ(library->info("MoreGamesMain").className, "MoreGamesMain");
    for (const auto& [name, kind] : classes) {
        SCOPED_TRACE(name);
        ASSERT_EQ(library->kindOf(name), kind);
    }
    const auto help = library->info("Art_HowToPlayWin");
    ASSERT_EQ(help.totalFrames, 3);
    for (int frame = 1; frame <= 3; ++frame) {
        const auto& names = help.namedChildren[static_cast<std::size_t>(frame - 1)];
        for (const auto* button : {"leftBtn", "rightBtn", "okBtn"})
            EXPECT_NE(std::find(names.begin(), names.end(), button), names.end()) << button << " on frame " << frame;
    }
    const auto clip = library->createClip("Art_HowToPlayWin");
    EXPECT_FALSE(clip->isPlaying()) << "the help art must stand on its first page";
    EXPECT_EQ(clip->currentLabel(), "page1");
    EXPECT_EQ(clip->frameOfLabel("page3"), 3);
    EXPECT_EQ(library->info("Art_main").totalFrames, 1);
    for (const auto& sound : menuSounds()) EXPECT_TRUE(library->has(sound)) << sound;
}

}  // namespace
}  // namespace menu_test

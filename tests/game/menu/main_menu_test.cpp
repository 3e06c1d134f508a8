// The main menu and the character select, played through the screen manager.
#include <any>

#include "game/data/GlobalData.h"
#include "game/events/EventUI.h"
#include "game/localization/Linker.h"
#include "game/ui/PlaceholderScreen.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/system/Links.h"
#include "tests/game/menu/MenuHarness.h"

namespace menu_test {
namespace {

using mirel::EventUI;
using mirel::GlobalData;
using mirel::MyGamesettings;
using mirel::PlaceholderScreen;
using mirel::UIMain;
using mirel::UISelectCharacter;

// The space is 32 both as a key code and as a character code, so the tests hand key() the same
// number twice.
constexpr int kSpace = 32;

// The fixture leaves startManager() to each test, so a test can set the mode or other globals
// before the first menu is built.
class MainMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The cook book's and the naughty game's art is not in the menus' library:
        // stand-ins show the switch.
        usePlaceholderScreens({{EventUI::COOK_BOOK, "UICookBook"}, {EventUI::GAME, "UIGame"}});
    }
    // Looks the art up anew on each call, so after a switch it gives the new screen's art. A
    // screen's art is the first child of GameMc and its window lies above it at index 1. GameMc
    // must hold a child when this is called.
    [[nodiscard]] std::shared_ptr<rt::Container> art() const { return gameMc_->childAt(0)->self<rt::Container>(); }
    // Gives a readable text when the screen is of another kind, so a failed comparison names the
    // trouble instead of crashing on a null pointer.
    [[nodiscard]] std::string placeholderName() const {
        auto placeholder = screenAs<PlaceholderScreen>();
        return placeholder ? placeholder->screenName() : "not a placeholder";
    }
};

TEST_F(MainMenuTest, TheMainMenuPutsTheSideBackToAngelAndStartsTheMenuMusic) {
    // Demon is set before the start, so the angel mode found below can only come from opening the
    // menu.
    MyGamesettings::GameMode = GlobalData::DEMON_MODE;
    startManager();
    ASSERT_TRUE(screenAs<UIMain>());
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::ANGEL_MODE);
    EXPECT_EQ(mirel::SoundsManager::instance()->currentMusicName(), "music_menu");
    ASSERT_EQ(gameMc_->numChildren(), 1);
    for (const auto* name : {"startBtn", "howToPlayBtn", "cookingBookBtn", "moreBtn"}) {
        SCOPED_TRACE(name);
        const auto button = clipOf(art(), name);
        EXPECT_EQ(button->currentFrame(), 1);
        EXPECT_TRUE(button->handCursor());
        // With its children out of the pointer's way, the button itself is the target of a click,
        // whichever piece of its picture lies under the pointer.
        EXPECT_FALSE(button->mouseChildren());
    }
    // The toggles show the settings as they stand.
    EXPECT_EQ(clipOf(art(), "soundBtn")->currentFrame(), 1);
    EXPECT_EQ(clipOf(art(), "musicBtn")->currentFrame(), 1);
    EXPECT_EQ(clipOf(art(), "qualityBtn")->currentFrame(), 1);
}

TEST_F(MainMenuTest, TheStartButtonLeadsToTheCharacterSelectAndItsSidesToTheLevelMap) {
    struct Case {
        std::string side;
        std::string mode;
    };
    // Each side gets a whole run of its own, from a new screen manager to the level map.
    for (const Case& c : {Case{"angelBtn", GlobalData::ANGEL_MODE}, Case{"demonBtn", GlobalData::DEMON_MODE}}) {
        SCOPED_TRACE(c.side);
        startManager();
        // A weak pointer, so that the test does not keep the menu alive: it expires only if the
        // switch let go of the last owner.
        std::weak_ptr<UIMain> menu = screenAs<UIMain>();
        clickOn(art(), "startBtn");
        EXPECT_TRUE(menu.expired());
        ASSERT_TRUE(screenAs<UISelectCharacter>());
        ASSERT_EQ(gameMc_->numChildren(), 1);

        // The press sound of the start button lasts 150 ms and would still be in the list; after
        // half a second the exact comparison below sees the hover sound alone.
        letSoundsEnd();
        player_->moveTo(pathOf(art(), c.side));
        EXPECT_EQ(playingSounds(), std::vector<std::string>{"sound_chooseTouch"});
        clickOn(art(), c.side);
        // Counted by name, because the hover sound from the move just before may still be playing
        // beside it.
        EXPECT_EQ(timesPlaying("sound_choosePress"), 1u);
        EXPECT_EQ(MyGamesettings::GameMode, c.mode);
        EXPECT_TRUE(screenAs<mirel::UILevelMap>());
        // The next pass starts another manager on the same GameMc, and art() reads the first child
        // there, so this run's screen has to be gone by then.
        manager_->destroy();
        manager_.reset();
    }
}

TEST_F(MainMenuTest, TheMenuMusicGoesOnWithoutARestartBetweenTheMenuAndTheCharacterSelect) {
    startManager();
    // The channel is compared, not the name: a restarted track would be called "music_menu" too,
    // but would play on another channel.
    const auto channel = mirel::SoundsManager::instance()->musicChannel();
    ASSERT_TRUE(channel);
    player_->tick(10);
    clickOn(art(), "startBtn");
    clickOn(art(), "mainBtn");
    ASSERT_TRUE(screenAs<UIMain>());
    EXPECT_EQ(mirel::SoundsManager::instance()->musicChannel(), channel);
}

TEST_F(MainMenuTest, TheCookBookButtonLeavesTheSideAtAngel) {
    startManager();
    clickOn(art(), "cookingBookBtn");
    EXPECT_EQ(placeholderName(), "UICookBook");
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::ANGEL_MODE);
}

TEST_F(MainMenuTest, TheMoreGamesButtonOpensTheMoreGamesLinkAndStaysOnTheMenu) {
    startManager();
    // Kept to compare the screen object itself, so a menu that was torn down and built again would
    // not pass as staying.
    const auto menu = manager_->screen();
    letSoundsEnd();
    // The list of opened links is global. Emptied here, it must hold exactly the one link this
    // click opens.
    rt::clearLinks();
    clickOn(art(), "moreBtn");
    EXPECT_EQ(manager_->screen(), menu);
    EXPECT_EQ(timesPlaying("sound_menuPress"), 1u);
    EXPECT_EQ(gameMc_->numChildren(), 1);
    ASSERT_EQ(rt::openedLinks().size(), 1u);
    EXPECT_EQ(rt::openedLinks()[0].url, mirel::Linker::GetMoreGameLink(std::string("moregames_main")));
    EXPECT_EQ(rt::openedLinks()[0].window, "_blank");
}

TEST_F(MainMenuTest, TheHelpButtonOpensTheHelpWindowWhoseOkClosesIt) {
    startManager();
    letSoundsEnd();
    clickOn(art(), "howToPlayBtn");
    // The window belongs to the screen that opened it, so it is asked from the menu and not from
    // the screen manager.
    const auto menu = screenAs<UIMain>();
    const auto win = menu->howToPlayWin();
    ASSERT_TRUE(win);
    ASSERT_EQ(gameMc_->numChildren(), 2);
    EXPECT_EQ(gameMc_->childAt(1), win->art());
    EXPECT_EQ(timesPlaying("sound_popWin"), 1u);
    EXPECT_EQ(win->art()->currentLabel(), "page1");

    // One page on first, so that ok is pressed away from the page the window opens with.
    clickOn(win->art(), "rightBtn");
    clickOn(win->art(), "okBtn");
    EXPECT_FALSE(menu->howToPlayWin());
    // The test still holds the window, so its memory cannot tell that it was closed; its destroyed
    // flag can.
    EXPECT_TRUE(win->isDestroyed());
    EXPECT_EQ(gameMc_->numChildren(), 1);
    EXPECT_EQ(manager_->screen(), menu) << "ok only closes the window";
    // The menu's own buttons answer again.
    clickOn(art(), "startBtn");
    EXPECT_TRUE(screenAs<UISelectCharacter>());
}

TEST_F(MainMenuTest, TheCharacterSelectsHelpButtonReplacesAnOpenHelpWindowWithAFreshOne) {
    startManager();
    clickOn(art(), "startBtn");
    const auto select = screenAs<UISelectCharacter>();
    clickOn(art(), "helpBtn");
    const auto first = select->howToPlayWin();
    ASSERT_TRUE(first);
    // Moved to page 2, the first window differs from a new one: page 1 further down then shows
    // that the second window was not the old one shown again.
    clickOn(first->art(), "rightBtn");
    ASSERT_EQ(first->art()->currentLabel(), "page2");

    // The first window's opening sound has to end here, or the count below would be 2 instead of
    // 1.
    letSoundsEnd();
    clickOn(art(), "helpBtn");  // the top band stays uncovered
    const auto second = select->howToPlayWin();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(second->art()->currentLabel(), "page1");
    EXPECT_EQ(timesPlaying("sound_popWin"), 1u);
    EXPECT_EQ(gameMc_->numChildren(), 2) << "a screen keeps at most one window";
}

TEST_F(MainMenuTest, LeavingAScreenClosesItsOpenWindow) {
    startManager();
    clickOn(art(), "startBtn");
    clickOn(art(), "helpBtn");
    // The window and its art are both held weakly, so either one expires only when nothing else
    // owns it any more.
    std::weak_ptr<mirel::HowToPlayWin> win = screenAs<UISelectCharacter>()->howToPlayWin();
    ASSERT_FALSE(win.expired());
    std::weak_ptr<rt::Clip> winArt = win.lock()->art();

    clickOn(art(), "mainBtn");
    ASSERT_TRUE(screenAs<UIMain>());
    EXPECT_TRUE(win.expired()) << "the help window outlived its screen";
    EXPECT_TRUE(winArt.expired());
    EXPECT_EQ(gameMc_->numChildren(), 1);

    // The same on the main menu, left by a switch asked for elsewhere.
    clickOn(art(), "howToPlayBtn");
    win = screenAs<UIMain>()->howToPlayWin();
    ASSERT_FALSE(win.expired());
    // Sent straight to GameMc, with no button of the menu involved: the window must close on any
    // way out of the screen, not just on the menu's own.
    gameMc_->dispatchEvent(EventUI(EventUI::COOK_BOOK));
    EXPECT_TRUE(win.expired());
    EXPECT_EQ(gameMc_->numChildren(), 1);
    EXPECT_EQ(placeholderName(), "UICookBook");
}

TEST_F(MainMenuTest, TheSpaceKeyStartsTheDonutsNaughtyGameOnlyInACheatBuild) {
    startManager();
    // Any value but 1 would do: the cheat sets 1, so a 4 that stays shows the key did nothing.
    MyGamesettings::CookingType = 4;
    player_->key(kSpace, kSpace);
    EXPECT_TRUE(screenAs<UIMain>()) << "a release build ignores the cheat key";
    EXPECT_EQ(MyGamesettings::CookingType, 4);

    rt::ClassRegistry::instance().setConstant("Root", "__isCheat__", true);
    // The menu is asked for again once the constant has changed. This comes before demon is set on
    // the next line, because opening the menu puts the side back to angel and would hide whether
    // the key does so.
    gameMc_->dispatchEvent(EventUI(EventUI::MAINMENU));
    MyGamesettings::GameMode = GlobalData::DEMON_MODE;
    player_->key(kSpace, kSpace);
    EXPECT_EQ(placeholderName(), "UIGame");
    EXPECT_EQ(MyGamesettings::GameMode, GlobalData::ANGEL_MODE);
    EXPECT_EQ(MyGamesettings::CookingType, 1);
    // The menu that is gone hears no more keys.
    gameMc_->dispatchEvent(EventUI(EventUI::COOK_BOOK));
    player_->key(kSpace, kSpace);
    EXPECT_EQ(placeholderName(), "UICookBook");
}

TEST_F(MainMenuTest, TheMenusAndWindowsAreKnownByName) {
    auto& registry = rt::ClassRegistry::instance();
    // std::any keeps the exact type it is given, so the conversion to a container pointer is
    // spelled out. No manager runs in this test, which leaves GameMc empty at the start.
    const auto menu = registry.create("mirel.ui.UIMain", {std::any(std::shared_ptr<rt::Container>(gameMc_))});
    ASSERT_TRUE(std::dynamic_pointer_cast<UIMain>(menu));
    EXPECT_TRUE(registry.isA(*menu, "mirel.ui.AbstractScreen"));
    // The second argument is the first-game flag, which is why the window is found watching frames
    // below.
    const auto help = registry.create("mirel.ui.components.HowToPlayWin",
                                      {std::any(std::shared_ptr<rt::Container>(gameMc_)), std::any(true)});
    ASSERT_TRUE(std::dynamic_pointer_cast<mirel::HowToPlayWin>(help));
    EXPECT_TRUE(registry.isA(*help, "mirel.ui.components.AbstractPopWin"));
    EXPECT_TRUE(std::dynamic_pointer_cast<mirel::HowToPlayWin>(help)->isWatchingFrames());
    // Nobody else owns these two, so the test destroys them itself; GameMc must end up with 0
    // children, as it began.
    help->destroy();
    menu->destroy();
    EXPECT_EQ(gameMc_->numChildren(), 0);
}

}  // namespace
}  // namespace menu_test

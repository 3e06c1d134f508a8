// Named buttons as a player meets them: the frames they show, the sounds they
// make, and the order in which a click reaches the button and the screen.
#include "game/ui/AbstractScreen.h"
#include "game/ui/components/ButtonManager.h"
#include "game/utils/ExtButton.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Symbol.h"
#include "tests/game/screens/ScreenHarness.h"

namespace mirel {
// Moves and presses a simulated pointer over small test buttons and compares the frames they show,
// the effects playing and the clicks the screen records. buttonArt() builds the symbols;
// openScreen() turns one into the art of a ButtonScreen, which looks up its buttons by name and
// listens on the art, where clicks on its children arrive. A recorded click carries the effects
// playing at that moment, so a test can judge the order afterwards. The ExtButton test opens no
// screen: it registers the game's classes, builds its clip from the library and puts it on the
// stage.
void registerScreenClasses();
}

namespace screens_test {
namespace {

using mirel::AbstractScreen;
using mirel::ButtonManager;

// A 4-frame button (1 up, 2 over, 3 down, 4 locked, stopped on each), the
// screen art holding two of them over a full-stage backdrop, and a 6-frame
// clip bound to the library's ExtButton.
std::shared_ptr<rt::SymbolLibrary> buttonArt() {
    auto library = rt::make<rt::SymbolLibrary>();
    // The box covers frames 1 to 4, so the button keeps its area, and stays under the pointer, in
    // whichever frame it stops.
    library->add(rt::SymbolBuilder("TestButton")
                     .frames(4)
                     .action(1, rt::FrameAction::stop())
                     .action(2, rt::FrameAction::stop())
                     .action(3, rt::FrameAction::stop())
                     .action(4, rt::FrameAction::stop())
                     .place({.content = box(0, 0, 120, 40), .first = 1, .last = 4})
                     .build());
    auto button = [](std::string name, double x) {
        return rt::Placement{
            .name = std::move(name), .content = rt::SymbolRef{"TestButton"}, .keys = {{.x = x, .y = 200}}};
    };
    // The backdrop is placed first so that it lies beneath the buttons; placed after them it would
    // cover them.
    library->add(rt::SymbolBuilder("TestArt", rt::SymbolKind::Container)
                     .place({.content = box(0, 0, 660, 480)})
                     .place(button("startBtn", 100))
                     .place(button("helpBtn", 400))
                     .build());
    library->add(rt::SymbolBuilder("TestExtButton")
                     .frames(6)
                     .boundTo("mirel.utils.ExtButton")
                     .place({.content = box(0, 0, 80, 30), .first = 1, .last = 6})
                     .build());
    return library;
}

// A screen with the two named buttons; its own click listener on the art notes
// which child was clicked and which effects were playing at that moment.
class ButtonScreen : public AbstractScreen {
public:
    ButtonScreen(std::shared_ptr<rt::Container> r, std::shared_ptr<rt::Container> art, std::vector<std::string> names)
        : AbstractScreen(std::move(r)), art_(std::move(art)), names_(std::move(names)) {}

    void init() override {
        AbstractScreen::init();
        // _mc has to be set before initBtn(), which passes it to getAllNormalBtn() to look for the
        // named clips.
        _mc = art_;
        _root->addChild(_mc);
        initBtn();
        _mc->addEventListener(rt::events::CLICK, this, &ButtonScreen::onClickHandler);
    }
    void destroy() override {
        // The listener and the buttons are taken off while the art still exists, and
        // screenDestroyed() comes last. A second call would go through the emptied _mc, so a
        // screen is to be destroyed once.
        _mc->removeEventListener(rt::events::CLICK, this, &ButtonScreen::onClickHandler);
        removeBtn();
        _mc->destroy();
        _mc.reset();
        screenDestroyed();
    }

    [[nodiscard]] const mirel::ButtonList& buttons() const { return _normalBtnArr; }

    struct Click {
        std::string child;
        std::vector<std::string> soundsPlaying;
    };
    std::vector<Click> clicks;

protected:
    void initBtn() override {
        AbstractScreen::initBtn();
        // getAllNormalBtn() is given only the art, so the names have to be in this member before
        // it runs.
        _normalBtnNameArr = names_;
        getAllNormalBtn(_mc);
    }

private:
    void onClickHandler(rt::MouseEvent& event) {
        // Stays null when the target is not a DisplayObject, and the click is then noted under an
        // empty name. The effects are copied here, during the dispatch, because a check made after
        // it could not tell which came first.
        auto* target = event.targetAs<rt::DisplayObject>();
        clicks.push_back({target ? target->name() : "", playingSounds()});
    }

    std::shared_ptr<rt::Container> art_;
    std::vector<std::string> names_;
};

class NamedButtonsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        useSounds({"sound_menuPress", "sound_menuTouch", "sound_winPress"});
        library_ = buttonArt();
    }
    void TearDown() override {
        // The ExtButton test never opens a screen and the missing-clip test empties screen_ after
        // its own destroy(), so there may be nothing left to take down.
        if (screen_) screen_->destroy();
        screen_.reset();
        ScreenTest::TearDown();
    }
    void openScreen(std::vector<std::string> names = {"startBtn", "helpBtn"}) {
        auto art = std::dynamic_pointer_cast<rt::Container>(library_->build("TestArt"));
        art->setName("art");
        screen_ = rt::make<ButtonScreen>(gameMc_, art, std::move(names));
    }
    [[nodiscard]] std::shared_ptr<rt::Clip> clip(const std::string& name) const {
        return player_->findAs<rt::Clip>("GameMc/art/" + name);
    }
    [[nodiscard]] static bool contains(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::shared_ptr<rt::SymbolLibrary> library_;
    std::shared_ptr<ButtonScreen> screen_;
    // The two named buttons cover x 100 to 220 and 400 to 520, both at y 200 to 240, well clear of
    // this point.
    const rt::Point away_{600, 450};  // on the backdrop, off every button
};

TEST_F(NamedButtonsTest, OverPressAndReleaseShowTwoThreeTwoAndThePressSoundStartsBeforeTheScreenActs) {
    openScreen();
    auto start = clip("startBtn");
    EXPECT_EQ(start->currentFrame(), 1);
    EXPECT_FALSE(start->isPlaying());

    player_->moveTo("GameMc/art/startBtn");
    EXPECT_EQ(start->currentFrame(), 2);
    EXPECT_TRUE(contains(playingSounds(), "sound_menuTouch"));
    player_->press();
    EXPECT_EQ(start->currentFrame(), 3);
    player_->release();
    EXPECT_EQ(start->currentFrame(), 2);

    ASSERT_EQ(screen_->clicks.size(), 1u);
    EXPECT_EQ(screen_->clicks[0].child, "startBtn");
    EXPECT_TRUE(contains(screen_->clicks[0].soundsPlaying, "sound_menuPress"))
        << "the press sound had not started when the screen acted";

    player_->moveTo(away_);
    EXPECT_EQ(start->currentFrame(), 1);
}

TEST_F(NamedButtonsTest, APressThatLeavesTheButtonBeforeTheReleaseDoesNothing) {
    openScreen();
    auto start = clip("startBtn");
    player_->pressOn("GameMc/art/startBtn");
    EXPECT_EQ(start->currentFrame(), 3);
    player_->moveTo(away_);
    EXPECT_EQ(start->currentFrame(), 1);
    player_->release();

    EXPECT_EQ(start->currentFrame(), 1);
    EXPECT_FALSE(contains(playingSounds(), "sound_menuPress"));
    // The release lands on the backdrop and may be noted as a click there, so the test rules out
    // only the button's own name.
    for (const auto& c : screen_->clicks) EXPECT_NE(c.child, "startBtn");
}

TEST_F(NamedButtonsTest, ALockedButtonNeitherSoundsNorAnswersUntilUnlocked) {
    openScreen();
    auto help = clip("helpBtn");
    const rt::Point onHelp = player_->pointOf("GameMc/art/helpBtn");
    auto& button = *screen_->buttons().at(1);

    button.lockBtn();
    EXPECT_TRUE(button.isLock());
    EXPECT_EQ(help->currentFrame(), 4);
    player_->moveTo(onHelp);
    player_->clickAt(onHelp);
    EXPECT_EQ(help->currentFrame(), 4);
    EXPECT_TRUE(playingSounds().empty());
    for (const auto& c : screen_->clicks) EXPECT_NE(c.child, "helpBtn");

    button.unLockBtn();
    EXPECT_EQ(help->currentFrame(), 1);
    // The pointer still rests on the button; leaving first makes the click begin with a fresh
    // entry onto it.
    player_->moveTo(away_);
    player_->clickOn("GameMc/art/helpBtn");
    ASSERT_FALSE(screen_->clicks.empty());
    EXPECT_EQ(screen_->clicks.back().child, "helpBtn");
}

TEST_F(NamedButtonsTest, AMissingClipLeavesAnEmptyPlaceThatEveryUserOfTheListSkips) {
    openScreen({"startBtn", "ghostBtn", "helpBtn"});
    const auto& buttons = screen_->buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]);
    // The gap keeps later buttons at the index of their name: "helpBtn" is still at 2.
    EXPECT_FALSE(buttons[1]);
    EXPECT_TRUE(buttons[2]);
    EXPECT_EQ(logLinesContaining("错误的按钮类名 ghostBtn"), 1u);

    // The buttons of the list still work, and taking the screen down skips the gap.
    player_->clickOn("GameMc/art/helpBtn");
    EXPECT_EQ(clip("helpBtn")->currentFrame(), 2);
    auto start = clip("startBtn");
    screen_->destroy();
    screen_.reset();
    EXPECT_FALSE(start->hasEventListener(rt::events::CLICK));
}

TEST_F(NamedButtonsTest, ButtonsOfOneCallShareTheirSoundPair) {
    openScreen();
    const auto& buttons = screen_->buttons();
    EXPECT_EQ(buttons[0]->buttonData()->pressSoundName(), "sound_menuPress");
    EXPECT_EQ(buttons[0]->buttonData()->touchSoundName(), "sound_menuTouch");

    // Set through the first button only, yet the second reports and plays it, which a pair held
    // per button could not do.
    buttons[0]->setPressSound("sound_winPress");
    EXPECT_EQ(buttons[1]->buttonData()->pressSoundName(), "sound_winPress");
    player_->clickOn("GameMc/art/helpBtn");
    EXPECT_TRUE(contains(screen_->clicks.back().soundsPlaying, "sound_winPress"));

    ButtonManager::Instance().removeBtn({});  // an empty list: nothing to take down
}

TEST_F(NamedButtonsTest, TheLibrarysExtButtonFollowsThePointerWithItsEnabledOrDisabledFrames) {
    // Has to run before build(), so that the symbol's bound name can lead to the class; the cast
    // below gives null for a plain clip.
    mirel::registerScreenClasses();
    auto ext = std::dynamic_pointer_cast<mirel::utils::ExtButton>(library_->build("TestExtButton"));
    ASSERT_TRUE(ext);
    ext->setName("ext");
    gameMc_->addChild(ext);
    EXPECT_EQ(ext->currentFrame(), 1);
    EXPECT_FALSE(ext->isPlaying());

    player_->moveTo("GameMc/ext");
    EXPECT_EQ(ext->currentFrame(), 2);
    // With the pointer resting on the button, disabling adds 3 to the frame, from 2 to 5; a press
    // then shows 6, a release 5, and enabling goes back to 2.
    ext->setEnable(false);
    EXPECT_EQ(ext->currentFrame(), 5);
    player_->press();
    EXPECT_EQ(ext->currentFrame(), 6);
    player_->release();
    EXPECT_EQ(ext->currentFrame(), 5);
    ext->setEnable(true);
    EXPECT_EQ(ext->currentFrame(), 2);
    // Leaves the clip on frame 1, so a reaction after it is put back would show as frame 2.
    player_->moveTo(away_);
    EXPECT_EQ(ext->currentFrame(), 1);

    // Once off the stage it listens no more, even when put back.
    gameMc_->removeChild(ext);
    gameMc_->addChild(ext);
    player_->moveTo("GameMc/ext");
    EXPECT_EQ(ext->currentFrame(), 1);
}

}  // namespace
}  // namespace screens_test

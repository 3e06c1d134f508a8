// The pop-up windows: the help window's pages and its first-game page, the
// pause window's and the food window's answers, and the naughty lock.
#include <optional>

#include "game/events/EventChooseModeWin.h"
#include "game/events/EventPopWin.h"
#include "game/events/EventUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "game/ui/components/PlayLevelWin.h"
#include "tests/game/menu/MenuHarness.h"

namespace menu_test {
namespace {

using mirel::EventChooseModeWin;
using mirel::EventPopWin;
using mirel::EventUI;
using mirel::HowToPlayWin;
using mirel::PauseWin;
using mirel::PlayLevelWin;

// What a window said, heard on the window itself.
struct Answer {
    // The event's type string, such as "press ok".
    std::string type;
    // Stays empty if the event is of none of the three classes that hear() tells apart.
    std::string eventClass;
    // Read from EventUI events only; for the others it stays false.
    bool isBeCatch = false;
};

// The tests make windows directly on GameMc, mostly with no screen manager, so each test destroys
// its own windows.
class WindowTest : public MenuTest {
protected:
    // Listens on the window for every answer a window can give.
    void hear(const std::shared_ptr<mirel::AbstractPopWin>& win) {
        // One handler serves all seven types and records them in the order they come, so a test
        // can check both how many answers came and which was first.
        for (const auto& type :
             {EventPopWin::PRESS_OK, EventPopWin::PRESS_CANCEL, EventUI::LEVEL_MAP, EventUI::MAINMENU,
              EventChooseModeWin::COOKING_MODE, EventChooseModeWin::NAUGHTY_MODE, EventChooseModeWin::BACK})
            win->addEventListener(type, rt::ListenerToken("answers"), [this](rt::Event& event) {
                // Copied into a value of its own, since the event is only lent to the handler for
                // the call.
                Answer answer{event.type(), "", false};
                if (auto* ui = dynamic_cast<EventUI*>(&event)) {
                    answer.eventClass = "EventUI";
                    answer.isBeCatch = ui->isBeCatch();
                } else if (dynamic_cast<EventPopWin*>(&event)) {
                    answer.eventClass = "EventPopWin";
                } else if (dynamic_cast<EventChooseModeWin*>(&event)) {
                    answer.eventClass = "EventChooseModeWin";
                }
                answers_.push_back(answer);
            });
    }
    // A frame without a label gives "none", which matches no page name.
    [[nodiscard]] std::string pageOf(const std::shared_ptr<HowToPlayWin>& win) const {
        return win->art()->currentLabel().value_or("none");
    }

    std::vector<Answer> answers_;
};

TEST_F(WindowTest, AWindowOpensOnTopOfGameMcWithItsSoundAndItsButtonsSoundTheWindowPair) {
    // Something must already lie in GameMc, or the window would be on top simply by being alone.
    // With it, the art has to be at index 1.
    auto below = rt::make<rt::Sprite>();
    gameMc_->addChild(below);
    auto win = rt::make<PauseWin>(gameMc_);
    ASSERT_TRUE(win->art());
    EXPECT_EQ(gameMc_->childIndex(win->art()), gameMc_->numChildren() - 1);
    EXPECT_EQ(timesPlaying("sound_popWin"), 1u);

    letSoundsEnd();
    player_->moveTo(pathOf(win->art(), "resumeBtn"));
    EXPECT_EQ(playingSounds(), std::vector<std::string>{"sound_winTouch"});
    // Frame 2 is the button's look under the pointer; it stands on frame 1 at rest.
    EXPECT_EQ(clipOf(win->art(), "resumeBtn")->currentFrame(), 2);
    letSoundsEnd();
    clickOn(win->art(), "resumeBtn");
    // The pointer was already on the button, so the click brings no second hover sound and the
    // list holds the press alone.
    EXPECT_EQ(playingSounds(), std::vector<std::string>{"sound_winPress"});

    win->destroy();
    // The sprite put in first is the one child left: the window takes away its own art and nothing
    // else.
    EXPECT_EQ(gameMc_->numChildren(), 1);
    EXPECT_FALSE(win->art());
}

TEST_F(WindowTest, HelpPagesTurnFromPage1ToPage3WithoutWrappingAround) {
    auto win = rt::make<HowToPlayWin>(gameMc_);
    hear(win);
    const auto art = win->art();
    EXPECT_EQ(pageOf(win), "page1");

    // Left on the first page changes nothing, but still sounds.
    letSoundsEnd();
    clickOn(art, "leftBtn");
    EXPECT_EQ(pageOf(win), "page1");
    EXPECT_EQ(timesPlaying("sound_winPress"), 1u);

    // Three clicks from page 1: to 2, to 3, and a third that stays on 3 where wrapping would show
    // page 1.
    const std::vector<std::string> rightwards{"page2", "page3", "page3"};
    for (const auto& page : rightwards) {
        clickOn(art, "rightBtn");
        EXPECT_EQ(pageOf(win), page);
        EXPECT_FALSE(art->isPlaying()) << "a page must stand still";
    }
    // The same from page 3 down: 2, 1, and then 1 again.
    const std::vector<std::string> leftwards{"page2", "page1", "page1"};
    for (const auto& page : leftwards) {
        clickOn(art, "leftBtn");
        EXPECT_EQ(pageOf(win), page);
    }
    // Time alone must not turn a page, and none of the page buttons may have sent an answer.
    player_->tick(5);
    EXPECT_EQ(pageOf(win), "page1");
    EXPECT_TRUE(answers_.empty());

    // The same three buttons serve every page.
    clickOn(art, "rightBtn");
    // Pressed on page 2, so the button is known to work beyond the opening page.
    clickOn(art, "okBtn");
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].type, "press ok");
    EXPECT_EQ(answers_[0].eventClass, "EventPopWin");
    win->destroy();
}

TEST_F(WindowTest, AFirstGameHelpWindowShowsPage2FromItsFirstTickAndThenLeavesThePagesToThePlayer) {
    auto win = rt::make<HowToPlayWin>(gameMc_, true);
    // The jump waits for a tick: right after it is made the window still shows page 1 and watches
    // frames, and after one tick it has moved and stopped watching.
    EXPECT_EQ(pageOf(win), "page1");
    EXPECT_TRUE(win->isWatchingFrames());
    player_->tick();
    EXPECT_EQ(pageOf(win), "page2");
    EXPECT_FALSE(win->isWatchingFrames());

    // Back on page 1, a jump that happened again would be seen within the 10 ticks that follow.
    clickOn(win->art(), "leftBtn");
    EXPECT_EQ(pageOf(win), "page1");
    player_->tick(10);
    EXPECT_EQ(pageOf(win), "page1") << "the first-game jump happens once";
    win->destroy();
}

TEST_F(WindowTest, AFirstGameHelpWindowDestroyedBeforeItsFirstTickJumpsNowhere) {
    auto win = rt::make<HowToPlayWin>(gameMc_, true);
    // Weak, so the test does not itself keep the art alive past the window.
    std::weak_ptr<rt::Clip> art = win->art();
    win->destroy();
    EXPECT_FALSE(win->isWatchingFrames());
    // Gives a frame listener left behind by the window the chance to run, which would show here.
    player_->tick(3);
    EXPECT_EQ(gameMc_->numChildren(), 0);
    EXPECT_TRUE(art.expired()) << "the help art outlived its window";
}

TEST_F(WindowTest, ThePauseWindowsButtonsAnswerOnTheWindowOnly) {
    struct Case {
        std::string button;
        Answer expected;
    };
    // The types are written out as plain strings, so a change to an event constant's value fails
    // here too.
    const std::vector<Case> cases{
        {"levelMapBtn", {"level map", "EventUI", false}},
        {"resumeBtn", {"press ok", "EventPopWin", false}},
        {"quitBtn", {"main menu", "EventUI", false}},
    };
    // A live manager makes a leak visible: "level map" reaching it would change the screen
    // compared in the loop.
    startManager();
    const auto menu = manager_->screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptied for each button, so the count of 1 covers this window's answers only.
        answers_.clear();
        auto win = rt::make<PauseWin>(gameMc_);
        hear(win);
        clickOn(win->art(), c.button);
        ASSERT_EQ(answers_.size(), 1u);
        EXPECT_EQ(answers_[0].type, c.expected.type);
        EXPECT_EQ(answers_[0].eventClass, c.expected.eventClass);
        EXPECT_EQ(answers_[0].isBeCatch, c.expected.isBeCatch);
        // Nothing reaches the screen manager until a screen passes it on.
        EXPECT_EQ(manager_->screen(), menu);
        win->destroy();
    }
}

TEST_F(WindowTest, TheFoodWindowShowsTheFoodsStars) {
    mirel::MyGamesettings::CookingType = 2;
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        auto win = rt::make<PlayLevelWin>(gameMc_, level);
        const auto stars = clipOf(win->art(), "starMc");
        // Foods are levels 2 to 5 and the star clip has frames 1 to 4, so level 2 shows frame 1
        // and level 5 shows frame 4.
        EXPECT_EQ(stars->currentFrame(), level - 1);
        EXPECT_FALSE(stars->isPlaying());
        win->destroy();
    }
}

TEST_F(WindowTest, TheFoodWindowsNaughtyButtonIsLockedWhileTheFoodsNaughtyModeIsClosed) {
    // Cooking types count from 1 and the array from 0, so type 3 reads the third entry. It is the
    // only 0 here: reading a neighbour by mistake would find the button open.
    mirel::MyGamesettings::CookingType = 3;
    Data::userProfile->unlockNaughtyArr = {1, 1, 0, 1, 1, 1};
    auto win = rt::make<PlayLevelWin>(gameMc_, 2);
    hear(win);
    const auto naughty = clipOf(win->art(), "naughtyBtn");
    // Frame 4 is the locked look, and the pointer cannot reach the button while it shows.
    EXPECT_EQ(naughty->currentFrame(), 4);
    EXPECT_FALSE(player_->reachable(pathOf(win->art(), "naughtyBtn")));

    // A click where the button lies: no sound, no frame change, no answer.
    letSoundsEnd();
    const rt::Rect box = naughty->getBounds(host_->stage().get());
    // The locked button cannot be reached by its path, so the click goes to the middle of its box
    // on the stage.
    player_->clickAt({box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_TRUE(playingSounds().empty());
    EXPECT_EQ(naughty->currentFrame(), 4);
    EXPECT_TRUE(answers_.empty());

    // Cooking and going back still answer.
    clickOn(win->art(), "cookBtn");
    clickOn(win->art(), "backBtn");
    // Exactly two answers, in the order of the clicks, also prove that the click on the locked
    // button added none later.
    ASSERT_EQ(answers_.size(), 2u);
    EXPECT_EQ(answers_[0].type, "cooking mode");
    EXPECT_EQ(answers_[1].type, "back");
    EXPECT_EQ(answers_[0].eventClass, "EventChooseModeWin");
    win->destroy();
}

TEST_F(WindowTest, OnceTheFoodHasBeenCookedItsNaughtyButtonAnswers) {
    mirel::MyGamesettings::CookingType = 3;
    // The reverse of the locked case: only the third entry is 1, so the button opens for type 3 by
    // its own entry and not by another food's.
    Data::userProfile->unlockNaughtyArr = {0, 0, 1, 0, 0, 0};
    auto win = rt::make<PlayLevelWin>(gameMc_, 3);
    hear(win);
    EXPECT_EQ(clipOf(win->art(), "naughtyBtn")->currentFrame(), 1);
    clickOn(win->art(), "naughtyBtn");
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].type, "naughty mode");
    win->destroy();
}

}  // namespace
}  // namespace menu_test

// A tour of every screen and back, as a player clicks it: each screen, its
// pop-up windows and a recipe that is left through the pause window take down
// all they made. Display objects, listeners, tweens, timers and delays come
// back to what they were at the main menu.
#include <functional>
#include <string>
#include <vector>

#include "game/events/EventUI.h"
#include "game/ui/UICookBook.h"
#include "game/ui/UICooking.h"
#include "game/ui/UICookingComplete.h"
#include "game/ui/UIGameComplete.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/tween/Tweens.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

// What stays alive in the runtime; a screen that leaves something behind
// makes one of them grow.
struct Live {
    std::size_t displayObjects = rt::DisplayObject::liveCount();
    std::size_t listeners = rt::EventDispatcher::liveListenerCount();
    std::size_t tweens = rt::Tweens::instance().count();
    std::size_t timers = rt::Timer::runningCount();
    std::size_t delays = rt::Clock::instance().pendingDelays();
    friend bool operator==(const Live&, const Live&) = default;
};

std::ostream& operator<<(std::ostream& out, const Live& l) {
    return out << l.displayObjects << " display objects, " << l.listeners << " listeners, " << l.tweens << " tweens, "
               << l.timers << " timers, " << l.delays << " delays";
}

class ScreensLeaveNothingTest : public GameTest {
protected:
    [[nodiscard]] static std::shared_ptr<mirel::AbstractScreen> screen() {
        return mirel::Main::instance()->uiManager()->screen();
    }
    template <class S>
    [[nodiscard]] static bool on() {
        return static_cast<bool>(std::dynamic_pointer_cast<S>(screen()));
    }
    // The first visible object of that instance name on "GameMc", depth first.
    [[nodiscard]] static std::shared_ptr<rt::DisplayObject> named(const std::shared_ptr<rt::DisplayObject>& from,
                                                                  const std::string& name) {
        if (!from || !from->visible()) return nullptr;
        if (from->name() == name) return from;
        if (const auto* container = dynamic_cast<rt::Container*>(from.get()))
            for (int i = 0; i < container->numChildren(); ++i)
                if (auto found = named(container->childAt(i)->self<rt::DisplayObject>(), name)) return found;
        return nullptr;
    }
    // Clicks the button of that name, wherever it is on "GameMc" (the windows
    // lie above the screens' art, so the last match is the topmost).
    void click(const std::string& name) {
        const auto gameMc = mirel::Main::instance()->gameContainer();
        std::shared_ptr<rt::DisplayObject> target;
        for (int i = gameMc->numChildren() - 1; i >= 0 && !target; --i)
            target = named(gameMc->childAt(i)->self<rt::DisplayObject>(), name);
        ASSERT_TRUE(target) << "no \"" << name << "\" on the screen";
        player_->clickOn(rt::displayPath(*target));
        player_->tick(2);
    }
    // Asks for a screen no button of the tour reaches (the naughty game's results).
    void ask(const std::string& type) {
        mirel::Main::instance()->gameContainer()->dispatchEvent(mirel::EventUI(type));
        player_->tick(2);
    }
    // Lets sounds, button fades and the book's page flips run out.
    void settle() { player_->tickSeconds(3); }

    // Every screen, each help window opened and closed, a recipe begun and
    // left through the pause window, back at the main menu.
    void tour() {
        ASSERT_TRUE(on<mirel::UIMain>());
        for (const auto& step : std::vector<std::function<void()>>{
                 [&] { click("howToPlayBtn"); },
                 [&] { click("okBtn"); },
                 [&] { click("startBtn"); },
                 [&] { click("helpBtn"); },
                 [&] { click("okBtn"); },
                 [&] { click("angelBtn"); },
                 [&] { click("helpBtn"); },
                 [&] { click("okBtn"); },
                 [&] { click("btn_1"); },
                 [&] { click("backBtn"); },
                 [&] { click("changeBtn"); },
                 [&] { settle(); },
                 [&] { click("changeBtn"); },
                 [&] { settle(); },
                 [&] { click("btn_1"); },
                 [&] { click("cookBtn"); },
             }) {
            step();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(on<mirel::UICooking>());
        click("helpBtn");
        click("okBtn");
        click("pauseBtn");
        click("resumeBtn");
        player_->tick(30);
        click("pauseBtn");
        click("levelMapBtn");
        ASSERT_TRUE(on<mirel::UILevelMap>());
        click("backBtn");
        ASSERT_TRUE(on<mirel::UISelectCharacter>());
        click("mainBtn");
        ASSERT_TRUE(on<mirel::UIMain>());
        click("cookingBookBtn");
        ASSERT_TRUE(on<mirel::UICookBook>());
        click("helpBtn");
        click("okBtn");
        click("rightBtn");
        settle();
        click("backBtn");
        ASSERT_TRUE(on<mirel::UILevelMap>());
        click("btn_1");
        click("cookBtn");
        ASSERT_TRUE(on<mirel::UICooking>());
        click("pauseBtn");
        click("quitBtn");
        ASSERT_TRUE(on<mirel::UIMain>());

        ask(mirel::EventUI::COOKING_COMPLETE);
        ASSERT_TRUE(on<mirel::UICookingComplete>());
        click("helpBtn");
        click("okBtn");
        click("mainBtn");
        ASSERT_TRUE(on<mirel::UIMain>());
        ask(mirel::EventUI::GAME_OVER);
        ASSERT_TRUE(on<mirel::UIGameOver>());
        click("helpBtn");
        click("okBtn");
        click("levelMapBtn");
        ASSERT_TRUE(on<mirel::UILevelMap>());
        ask(mirel::EventUI::GAME_COMPLETE);
        ASSERT_TRUE(on<mirel::UIGameComplete>());
        click("helpBtn");
        click("okBtn");
        click("pauseBtn");
        click("resumeBtn");
        click("cookBookBtn");
        ASSERT_TRUE(on<mirel::UICookBook>());
        click("mainBtn");
        ASSERT_TRUE(on<mirel::UIMain>());
        settle();
    }
};

TEST_F(ScreensLeaveNothingTest, EveryScreenAndWindowTakesDownAllItMade) {
    start();
    mirel::Data::userProfile->angelFoodsArr = {2, 2, 2, 1, 1, 1};
    mirel::Data::userProfile->demonFoodsArr = {2, 2, 2, 1, 1, 1};
    settle();
    // A first tour fills what is made once and kept (the art's bitmap cache,
    // the sound channels of the music); from then on a tour leaves the runtime as
    // it found it.
    tour();
    ASSERT_FALSE(HasFatalFailure());
    const Live before;
    tour();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Live(), before);
    stop();
}

}  // namespace
}  // namespace main_test

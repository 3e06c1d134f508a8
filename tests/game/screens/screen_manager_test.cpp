// The screen manager: one screen at a time on "GameMc", switched inside the
// dispatch of the EventUI that asks for it.
#include <optional>

#include "game/events/EventUI.h"
#include "game/ui/PlaceholderScreen.h"
#include "runtime/core/Error.h"
#include "runtime/display/InputEvents.h"
#include "tests/game/screens/ScreenHarness.h"

namespace screens_test {
namespace {

using mirel::AbstractScreen;
using mirel::EventUI;
using mirel::PlaceholderScreen;
using mirel::UIManager;

using Journal = std::vector<std::string>;

// A screen whose art fills the stage. It notes in the journal when it is built
// and destroyed, counts its ticks, and asks for a change from its own click
// handler or its own tick when told to.
class ScriptedScreen : public AbstractScreen {
public:
    ScriptedScreen(std::shared_ptr<rt::Container> r, std::string name, Journal& journal)
        : AbstractScreen(std::move(r)), name_(std::move(name)), journal_(journal) {}

    void init() override {
        AbstractScreen::init();
        auto art = rt::make<rt::Sprite>();
        art->setName(name_);
        art->graphics().beginFill(0xF6E3C5);
        art->graphics().drawRect(0, 0, 660, 480);
        art->graphics().endFill();
        art->addEventListener(rt::events::CLICK, this, &ScriptedScreen::onClickHandler);
        _mc = art;
        _root->addChild(art);
        journal_.push_back("built " + name_);
    }

    void updateGame() override {
        ++ticks;
        if (askOnTick) ask(*askOnTick);
    }

    void destroy() override {
        if (isDestroyed()) return;
        journal_.push_back("destroyed " + name_);
        _mc->removeEventListener(rt::events::CLICK, this, &ScriptedScreen::onClickHandler);
        removeBtn();
        _mc->destroy();
        _mc.reset();
        screenDestroyed();
    }

    std::optional<std::string> askOnClick;
    std::optional<std::string> askOnTick;
    int ticks = 0;
    // Read after the asking dispatch returned: the screen still stands in memory.
    std::optional<bool> destroyedWhenAskReturned;

private:
    void onClickHandler(rt::MouseEvent&) {
        if (askOnClick) ask(*askOnClick);
    }
    void ask(const std::string& type) {
        EventUI event(type);
        _root->dispatchEvent(event);
        destroyedWhenAskReturned = isDestroyed();
        journal_.push_back("ask returned to " + name_);
    }

    std::string name_;
    Journal& journal_;
};

// A screen that forgot its own destroy().
class ScreenWithoutDestroy : public AbstractScreen {
public:
    using AbstractScreen::AbstractScreen;
};

class ScreenManagerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The switching is shown on placeholders: the real screens need their art,
        // and have tests of their own.
        for (const auto& [type, name] :
             {std::pair{EventUI::MAINMENU, "UIMain"}, std::pair{EventUI::SELECT_CHARACTER, "UISelectCharacter"},
              std::pair{EventUI::LEVEL_MAP, "UILevelMap"}, std::pair{EventUI::COOKING, "UICooking"},
              std::pair{EventUI::COOKING_COMPLETE, "UICookingComplete"}, std::pair{EventUI::GAME, "UIGame"},
              std::pair{EventUI::COOK_BOOK, "UICookBook"}, std::pair{EventUI::GAME_COMPLETE, "UIGameComplete"}})
            UIManager::setScreenBuilder(type, [name](const std::shared_ptr<rt::Container>& root, bool) {
                return rt::make<PlaceholderScreen>(root, name);
            });
        UIManager::setScreenBuilder(EventUI::GAME_OVER, [](const std::shared_ptr<rt::Container>& root, bool isBeCatch) {
            return rt::make<PlaceholderScreen>(root, "UIGameOver", isBeCatch);
        });
    }
    // Builds ScriptedScreens for a type, keeping the last one built.
    void scripted(const std::string& type, const std::string& name, std::function<void(ScriptedScreen&)> setUp = {}) {
        UIManager::setScreenBuilder(type, [this, name, setUp](const std::shared_ptr<rt::Container>& root, bool) {
            auto screen = rt::make<ScriptedScreen>(root, name, journal_);
            if (setUp) setUp(*screen);
            last_ = screen;
            return screen;
        });
    }
    [[nodiscard]] const PlaceholderScreen& placeholder() const {
        auto* screen = dynamic_cast<const PlaceholderScreen*>(manager_->screen().get());
        if (!screen) throw rt::Error("the current screen is not a placeholder");
        return *screen;
    }

    Journal journal_;
    std::weak_ptr<ScriptedScreen> last_;
};

TEST_F(ScreenManagerTest, StartsOnTheMainMenuPlaceholderWhichShowsOnlyItsName) {
    startManager();
    EXPECT_EQ(placeholder().screenName(), "UIMain");
    ASSERT_EQ(gameMc_->numChildren(), 1);
    auto label = player_->findAs<rt::TextField>("GameMc/UIMain/TextField#0");
    EXPECT_EQ(label->text(), "UIMain");
    EXPECT_EQ(player_->findAs<rt::Container>("GameMc/UIMain")->numChildren(), 1);
}

TEST_F(ScreenManagerTest, EachSwitchReplacesTheScreenWithTheOneItNames) {
    struct Case {
        std::string type;
        std::string screen;
    };
    const std::vector<Case> cases{
        {EventUI::SELECT_CHARACTER, "UISelectCharacter"},
        {EventUI::LEVEL_MAP, "UILevelMap"},
        {EventUI::COOKING, "UICooking"},
        {EventUI::COOKING_COMPLETE, "UICookingComplete"},
        {EventUI::GAME, "UIGame"},
        {EventUI::GAME_OVER, "UIGameOver"},
        {EventUI::GAME_COMPLETE, "UIGameComplete"},
        {EventUI::COOK_BOOK, "UICookBook"},
        {EventUI::MAINMENU, "UIMain"},
        // The screen already shown is destroyed and built afresh.
        {EventUI::MAINMENU, "UIMain"},
    };
    startManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::weak_ptr<AbstractScreen> old = manager_->screen();
        std::weak_ptr<rt::Container> oldArt = placeholder().art();
        gameMc_->dispatchEvent(EventUI(c.type, true));
        EXPECT_TRUE(old.expired()) << "the old screen is still held somewhere";
        EXPECT_TRUE(oldArt.expired()) << "the old screen's art is still held somewhere";
        EXPECT_EQ(placeholder().screenName(), c.screen);
        // Only the game-over screen takes the flag.
        EXPECT_EQ(placeholder().isBeCatch(), c.type == EventUI::GAME_OVER);
        ASSERT_EQ(gameMc_->numChildren(), 1);
        EXPECT_EQ(gameMc_->childAt(0)->name(), c.screen);
    }
}

TEST_F(ScreenManagerTest, TheGameOverScreenGetsTheCaughtFlagAndTheLogSaysWhich) {
    startManager();
    for (bool caught : {true, false}) {
        rt::clearLog();
        gameMc_->dispatchEvent(EventUI(EventUI::GAME_OVER, caught));
        EXPECT_EQ(placeholder().screenName(), "UIGameOver");
        EXPECT_EQ(placeholder().isBeCatch(), caught);
        EXPECT_EQ(logLinesContaining(caught ? "is be catch true" : "is be catch false"), 1u);
    }
}

TEST_F(ScreenManagerTest, AChangeAskedForFromTheOldScreensClickHandlerReplacesItBeforeTheDispatchReturns) {
    scripted(EventUI::MAINMENU, "menu", [](ScriptedScreen& s) { s.askOnClick = EventUI::COOK_BOOK; });
    scripted(EventUI::COOK_BOOK, "book");
    startManager();
    std::weak_ptr<ScriptedScreen> menu = last_;

    player_->clickOn("GameMc/menu");

    EXPECT_EQ(journal_, (Journal{"built menu", "destroyed menu", "built book", "ask returned to menu"}));
    EXPECT_TRUE(menu.expired()) << "the main menu outlived its click handler";
    ASSERT_EQ(gameMc_->numChildren(), 1);
    EXPECT_EQ(gameMc_->childAt(0)->name(), "book");
    EXPECT_EQ(manager_->screen(), last_.lock());
    EXPECT_EQ(logLinesContaining("Error"), 0u);
}

TEST_F(ScreenManagerTest, AChangeAskedForInsideATickGivesTheNewScreenItsFirstTickOnTheNextFrame) {
    scripted(EventUI::MAINMENU, "menu");
    scripted(EventUI::GAME, "game", [](ScriptedScreen& s) { s.askOnTick = EventUI::GAME_OVER; });
    scripted(EventUI::GAME_OVER, "over");
    startManager();
    std::weak_ptr<ScriptedScreen> menu = last_;

    // The main menu, built with the manager, is first ticked on the next frame.
    EXPECT_EQ(menu.lock()->ticks, 0);
    player_->tick();
    EXPECT_EQ(menu.lock()->ticks, 1);

    gameMc_->dispatchEvent(EventUI(EventUI::GAME));
    std::weak_ptr<ScriptedScreen> game = last_;
    EXPECT_TRUE(menu.expired());

    player_->tick();  // the naughty game's time runs out inside its tick
    EXPECT_TRUE(game.expired()) << "the naughty game outlived its own tick";
    auto over = last_.lock();
    ASSERT_TRUE(over);
    EXPECT_EQ(manager_->screen(), over);
    EXPECT_EQ(over->ticks, 0);
    player_->tick();
    EXPECT_EQ(over->ticks, 1);
    EXPECT_EQ(logLinesContaining("is be catch false"), 1u);
    EXPECT_EQ(journal_, (Journal{"built menu", "destroyed menu", "built game", "destroyed game", "built over",
                                 "ask returned to game"}));
}

TEST_F(ScreenManagerTest, AnEventUIHeardOnlyOnAWindowChangesNothingUntilSentAgainOnGameMcWithItsFlag) {
    startManager();
    auto window = rt::make<rt::Sprite>();
    gameMc_->addChild(window);
    // The screen that opened the window passes its answer on to "GameMc".
    window->addEventListener(EventUI::GAME_OVER, rt::ListenerToken("passOn"), [&](rt::Event& event) {
        gameMc_->removeChild(window);
        gameMc_->dispatchEvent(event);
    });
    // Held weakly: a freed screen's address may be taken again by the next one.
    const std::weak_ptr<AbstractScreen> menu = manager_->screen();

    EventUI answer(EventUI::GAME_OVER, true);
    window->dispatchEvent(answer);

    // Heard on the window, the event changed nothing; its copy on "GameMc" did.
    EXPECT_TRUE(menu.expired()) << "the menu is still the screen";
    EXPECT_EQ(placeholder().screenName(), "UIGameOver");
    EXPECT_TRUE(placeholder().isBeCatch()) << "the copy lost isBeCatch";

    // Dispatched only on a child of "GameMc", nothing happens.
    const std::weak_ptr<AbstractScreen> over = manager_->screen();
    auto child = rt::make<rt::Sprite>();
    gameMc_->addChild(child);
    child->dispatchEvent(EventUI(EventUI::MAINMENU));
    EXPECT_EQ(manager_->screen(), over.lock());
}

TEST_F(ScreenManagerTest, TheScreenBaseRefusesToBeBuiltAndAScreenWithoutItsOwnDestroyFailsAtItsFirstChange) {
    try {
        (void)rt::make<AbstractScreen>(gameMc_);
        ADD_FAILURE() << "an AbstractScreen was built";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "can't be constructed");
    }

    UIManager::setScreenBuilder(EventUI::MAINMENU, [](const std::shared_ptr<rt::Container>& root, bool) {
        return rt::make<ScreenWithoutDestroy>(root);
    });
    startManager();
    try {
        gameMc_->dispatchEvent(EventUI(EventUI::LEVEL_MAP));
        ADD_FAILURE() << "the change went through";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Abstract Method!");
    }
}

}  // namespace
}  // namespace screens_test

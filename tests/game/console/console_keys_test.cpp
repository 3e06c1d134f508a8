// Opening the developer console: its access word in a release build, the
// Ctrl/Shift + D toggle, the close button, the header bar (double click and
// dragging) and the collapsed bar.
#include "tests/game/console/ConsoleHarness.h"

namespace console_test {
namespace {

using mirel::TC;

// Drives the console by simulated keys and mouse, then reads the outcome from TC's static state
// and from the display paths under GameMc/tcRoot, where tcPanel is the open console and
// tcCollapsed the closed one. The last two arguments of InitTC choose the start: false, false
// waits for the word; false, true starts closed; true, true starts open. Since that state is
// static, a test that tries several starts in a loop calls TC::reset before each one.
TEST_F(ConsoleTest, TheWordTypedWithCapsLockOnThenEnterOpensTheConsole) {
    TC::InitTC(gameMc_, 0, 0, false, false);
    EXPECT_FALSE(TC::isStarted());
    EXPECT_TRUE(TC::isWaitingForWord());

    host().key(kCapsLock, 0);  // Caps Lock makes no character
    pressKeys(upper(TC::MIREL_DEBUG));
    EXPECT_FALSE(TC::isStarted()) << "the word alone, without Enter, opens nothing";
    enter();

    EXPECT_TRUE(TC::isStarted());
    EXPECT_TRUE(TC::isOpen());
    EXPECT_TRUE(mirel::TcShow);
    EXPECT_FALSE(TC::isWaitingForWord());
    EXPECT_TRUE(host().find("GameMc/tcRoot/tcPanel/tcHeader"));
    EXPECT_EQ(TC::width(), 660);
    EXPECT_EQ(TC::height(), 480);
}

// Together the cases pin down the match: Enter opens the console when the typed text ends with the
// word, in upper or lower case, and a failed Enter empties the text. So text before the word is
// harmless, while one character after it, or a Shift press inside it, breaks the match.
TEST_F(ConsoleTest, WhatIsTypedAroundTheWordDecidesWhetherEnterOpensIt) {
    const std::string word = TC::MIREL_DEBUG;
    const std::string half = word.substr(0, word.size() / 2);
    const std::string rest = word.substr(word.size() / 2);
    struct Case {
        const char* story;
        std::function<void()> typing;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"plain lower case", [&] { host().type(word + "\n"); }, true},
        {"characters typed before the word do no harm", [&] { host().type("xyz" + word + "\n"); }, true},
        {"a character typed after the word spoils it", [&] { host().type(word + "x\n"); }, false},
        {"a Shift press inside the word spoils it (Shift makes the character of code 0)",
         [&] {
             host().type(half);
             host().key(kShift, 0, false, true);
             host().type(rest + "\n");
         },
         false},
        {"a wrong word and Enter empty what was typed", [&] { host().type(half + "\n" + rest + "\n"); }, false},
        {"the word in mixed case",
         [&] {
             // Sent with pressKeys because host().type holds Shift around capitals, and that Shift
             // press would itself spoil the word.
             pressKeys(upper(half) + rest);
             enter();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        TC::reset();
        TC::InitTC(gameMc_, 0, 0, false, false);
        c.typing();
        EXPECT_EQ(TC::isOpen(), c.opens);
        EXPECT_EQ(TC::isWaitingForWord(), !c.opens);
    }
}

// The first Enter fails but must leave the console listening, or the second attempt would never be
// heard.
TEST_F(ConsoleTest, AfterASpoiledWordTheWordTypedAgainStillOpensIt) {
    TC::InitTC(gameMc_, 0, 0, false, false);
    host().type(TC::MIREL_DEBUG + "!\n");
    EXPECT_FALSE(TC::isStarted());
    host().type(TC::MIREL_DEBUG + "\n");
    EXPECT_TRUE(TC::isOpen());
}

// An empty text is the ending of every text, so a plain comparison of endings would open the
// console on any Enter. The word is emptied once before InitTC and once after it, to cover both
// the start and the later key check.
TEST_F(ConsoleTest, AnEmptyAccessWordMeansNoConsoleWhateverIsTyped) {
    const std::string word = TC::MIREL_DEBUG;
    struct Case {
        const char* story;
        bool emptiedBeforeTheStart;
    };
    for (const Case c : {Case{"the build has no word", true}, Case{"the word is emptied while it is awaited", false}}) {
        SCOPED_TRACE(c.story);
        TC::reset();
        if (c.emptiedBeforeTheStart) TC::MIREL_DEBUG.clear();
        TC::InitTC(gameMc_, 0, 0, false, false);
        TC::MIREL_DEBUG.clear();
        enter();
        host().type("\nx\n" + word + "\n");
        host().key(kShift, 0, false, true);
        enter();
        EXPECT_FALSE(TC::isStarted());
        EXPECT_FALSE(mirel::TcShow);
        EXPECT_EQ(gameMc_->numChildren(), 0);
        // Only a word that was empty at the start must keep the console from waiting; for one
        // emptied later the test leaves that open.
        if (c.emptiedBeforeTheStart) {
            EXPECT_FALSE(TC::isWaitingForWord());
        }
        // The word is static too, so it is put back for the next case and for the tests that
        // follow.
        TC::MIREL_DEBUG = word;
    }
}

TEST_F(ConsoleTest, ACtrlOrShiftDTogglesTheConsoleAndDAloneDoesNothing) {
    openConsoleByWord();

    host().key(kD, 'd');
    EXPECT_TRUE(TC::isOpen()) << "D alone";

    host().key(kD, 'd', true, false);
    EXPECT_FALSE(TC::isOpen()) << "Ctrl+D closes";
    EXPECT_FALSE(host().find("GameMc/tcRoot/tcPanel"));
    EXPECT_TRUE(host().find("GameMc/tcRoot/tcCollapsed"));

    host().key(kD, 'd');
    EXPECT_FALSE(TC::isOpen()) << "D alone";

    host().key(kD, 'd', true, false);
    EXPECT_TRUE(TC::isOpen()) << "Ctrl+D opens";

    host().type("D");  // Shift held around the capital
    EXPECT_FALSE(TC::isOpen()) << "Shift+D closes";
    host().type("D");
    EXPECT_TRUE(TC::isOpen()) << "Shift+D opens";
}

TEST_F(ConsoleTest, ADebugBuildStartsTheConsoleAtOnceClosedWithItsBarAboveTheGame) {
    TC::InitTC(gameMc_, 0, 0, false, true);
    EXPECT_TRUE(TC::isStarted());
    EXPECT_FALSE(TC::isOpen());
    EXPECT_FALSE(TC::isWaitingForWord());
    auto bar = host().find("GameMc/tcRoot/tcCollapsed");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar.object->y(), -20);
    // The collapsed bar takes half of the console's 660 pixels.
    EXPECT_EQ(bar.object->getBounds(&stage()).width, 330);

    // Lines are filed while it is closed, and show once it opens.
    mirel::Trace("||MFW||", "while closed");
    EXPECT_TRUE(tab("MFW"));
    EXPECT_TRUE(shownLines(TC::ALL).empty()) << "a hidden body holds no text";
    host().key(kD, 'd', true, false);
    EXPECT_TRUE(TC::isOpen());
    EXPECT_EQ(shownLines(TC::ALL), std::vector<std::string>{"[MFW] while closed"});
}

TEST_F(ConsoleTest, TheCloseButtonAndADoubleClickOnTheHeaderBarClose) {
    openConsoleByWord();
    host().clickOn("GameMc/tcRoot/tcPanel/tcHeader/tcCloseBtn");
    EXPECT_FALSE(TC::isOpen()) << "the close button";

    host().key(kD, 'd', true, false);
    ASSERT_TRUE(TC::isOpen());
    host().click(200, 10);
    EXPECT_TRUE(TC::isOpen()) << "a single click on the header";
    // Nothing ticks the clock between this click and the one before, so the two count as a pair.
    host().click(200, 10);
    EXPECT_FALSE(TC::isOpen()) << "the second click within the double-click time";
}

TEST_F(ConsoleTest, ADoubleClickOnTheCollapsedBarOpensTheConsole) {
    TC::InitTC(gameMc_, 0, 0, false, true);
    gameMc_->setY(40);  // so the bar above the game's top edge is on the stage
    // With the game at y 40 and the bar at -20 inside it, the bar's top lies at stage y 20, and y
    // 30 falls 10 pixels into it.
    host().click(100, 30);
    host().click(100, 30);
    EXPECT_TRUE(TC::isOpen());
}

// The panel starts at 0, 0 and moves by the pointer's travel: 260 - 200 = 60 across and 110 - 10 =
// 100 down. Had the drag gone on after the release, the move to 300 would put x at 100.
TEST_F(ConsoleTest, ThePanelIsDraggedByItsHeaderBar) {
    openConsoleByWord();
    host().move(200, 10);
    host().down();
    host().move(260, 110);
    host().up();
    EXPECT_EQ(TC::panel()->x(), 60);
    EXPECT_EQ(TC::panel()->y(), 100);

    host().move(300, 300);
    EXPECT_EQ(TC::panel()->x(), 60) << "the release over the header ended the drag";
}

TEST_F(ConsoleTest, TheConsoleStaysOnTopOfTheGame) {
    openConsoleByWord();
    gameMc_->addChild(rt::make<rt::Sprite>());
    // Confirms that the new sprite really covers the console, so the check after the ticks can't
    // pass without a raise.
    EXPECT_NE(gameMc_->childIndex(TC::consoleRoot()), gameMc_->numChildren() - 1);

    host().tick(30);  // the once-a-second check
    EXPECT_EQ(gameMc_->childIndex(TC::consoleRoot()), gameMc_->numChildren() - 1);

    gameMc_->addChild(rt::make<rt::Sprite>());
    mirel::Trace("a line");  // every filed line raises it too
    EXPECT_EQ(gameMc_->childIndex(TC::consoleRoot()), gameMc_->numChildren() - 1);
}

TEST_F(ConsoleTest, SetUpOnAContainerOffTheStageDoesNothingAtAll) {
    auto offStage = rt::make<rt::Sprite>();
    TC::InitTC(offStage, 0, 0, true, true);
    EXPECT_FALSE(TC::isStarted());
    TC::InitTC(offStage, 0, 0, false, false);
    EXPECT_FALSE(TC::isWaitingForWord());
    // Typing the word shows that no key listener was left behind by either start.
    host().type(TC::MIREL_DEBUG + "\n");
    EXPECT_FALSE(TC::isStarted());
    EXPECT_EQ(offStage->numChildren(), 0);
}

TEST_F(ConsoleTest, AConsoleStartedAgainIsBuiltAfreshAndTheOldOneTakenDown) {
    TC::InitTC(gameMc_, 0, 0, true, true);
    mirel::Trace("||MFW||", "first run");
    // Holding the old root keeps it alive past the second InitTC, so its missing parent can be
    // checked.
    auto oldRoot = TC::consoleRoot();
    TC::InitTC(gameMc_, 0, 0, true, true);
    EXPECT_TRUE(TC::isOpen());
    EXPECT_NE(TC::consoleRoot(), oldRoot);
    EXPECT_EQ(oldRoot->parent(), nullptr);
    EXPECT_EQ(gameMc_->numChildren(), 1);
    EXPECT_FALSE(TC::tab("MFW")) << "no backlog";

    TC::Destroy();
    EXPECT_FALSE(mirel::TcShow);
    EXPECT_FALSE(mirel::TraceConsole::show);
    EXPECT_EQ(gameMc_->numChildren(), 0);
    mirel::Trace("||MFW||", "after the take-down");
    // Logging outlives the console: the line still reaches the log once the tabs are gone.
    EXPECT_EQ(logLinesContaining("|MFW|after the take-down"), 1u);
}

}  // namespace
}  // namespace console_test

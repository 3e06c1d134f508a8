// The developer display-tree viewer: when its access word starts it, what it
// shows of the tree, and what each of its eight plug-ins does here.
#include "runtime/system/Viewer.h"
#include "game/utils/viewer/ControlBarPlugin.h"
#include "game/utils/viewer/UncaughtErrorsPlugin.h"
#include "runtime/core/Error.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"
#include "tests/game/console/ConsoleHarness.h"

namespace console_test {
namespace {

using mirel::DevToolsSetting;
using mirel::viewer::DisplayTreeViewer;

// Drives the developer viewer through typed keys, clicks and frame ticks, then reads back its
// state, its text and the log. The tests work on the one shared DevToolsSetting instance: init
// either starts the viewer at once or begins watching the keys for the access word, and the first
// set-up holds until destroy. Tests that need a running viewer get it from startViewer; the log
// line named here is counted to prove a single start.
constexpr const char* kStartedLine = "MFW display-tree viewer";

class ViewerTest : public ConsoleTest {
protected:
    // Sets up with true, which starts the viewer without the word. ADD_FAILURE records a failed
    // start because gtest's fatal assertions cannot be used in a function that returns a value;
    // the test therefore goes on with a null pointer unless it asserts.
    std::shared_ptr<DisplayTreeViewer> startViewer() {
        DevToolsSetting::instance()->init(gameMc_, true);
        auto viewer = DevToolsSetting::instance()->viewer();
        if (!viewer) ADD_FAILURE() << "the viewer did not start";
        return viewer;
    }
};

std::string lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Adds nothing to Sprite: it gives the tree an object whose own class differs from the runtime
// class it derives from.
class BadgeSprite : public rt::Sprite {};

TEST_F(ViewerTest, TheWordInExactCaseStartsTheViewerOnceAndInLowerCaseNever) {
    const std::string word = DevToolsSetting::ACCESS_WORD;
    DevToolsSetting::instance()->init(gameMc_, false);

    // These letters come before the right word in what has been typed, so the next step also shows
    // that a failed try does not spoil a later one.
    host().type(lowered(word));
    EXPECT_FALSE(DevToolsSetting::instance()->viewer()) << "lower case";

    host().type(word);  // Shift is held around the capital: its code 0 falls out of the last characters
    ASSERT_TRUE(DevToolsSetting::instance()->viewer());
    EXPECT_EQ(logLinesContaining(kStartedLine), 1u);
    EXPECT_FALSE(DevToolsSetting::instance()->isWatching());
    auto first = DevToolsSetting::instance()->viewer();

    host().type(word + "xyz" + word);
    EXPECT_EQ(DevToolsSetting::instance()->viewer(), first);
    EXPECT_EQ(logLinesContaining(kStartedLine), 1u) << "started once";
}

TEST_F(ViewerTest, NoEnterIsNeededAndWhatFollowsTheWordDoesNotMatter) {
    DevToolsSetting::instance()->init(gameMc_, false);
    host().type("abc" + DevToolsSetting::ACCESS_WORD);
    EXPECT_TRUE(DevToolsSetting::instance()->viewer());
}

TEST_F(ViewerTest, ADebugBuildStartsItAtOnceAndLaterSetUpsDoNothing) {
    auto viewer = startViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(logLinesContaining(kStartedLine), 1u);
    EXPECT_FALSE(DevToolsSetting::instance()->isWatching());
    host().type(DevToolsSetting::ACCESS_WORD);
    DevToolsSetting::instance()->init(rt::make<rt::Sprite>(), true);
    EXPECT_EQ(DevToolsSetting::instance()->viewer(), viewer);
    EXPECT_EQ(logLinesContaining(kStartedLine), 1u);
}

TEST_F(ViewerTest, ASecondSetUpBeforeTheWordDoesNothingEither) {
    DevToolsSetting::instance()->init(gameMc_, false);
    // The true flag is ignored too: the first set-up chose to wait for the word and goes on
    // waiting.
    DevToolsSetting::instance()->init(gameMc_, true);
    EXPECT_FALSE(DevToolsSetting::instance()->viewer());
    EXPECT_TRUE(DevToolsSetting::instance()->isWatching());
}

TEST_F(ViewerTest, OffTheStageNothingIsSetUp) {
    // A sprite just made has no stage, and without one even the true flag starts nothing.
    DevToolsSetting::instance()->init(rt::make<rt::Sprite>(), true);
    EXPECT_FALSE(DevToolsSetting::instance()->isSetUp());
    EXPECT_FALSE(DevToolsSetting::instance()->viewer());
}

TEST_F(ViewerTest, TheConsoleAndTheViewerWatchTheirOwnWordsSideBySide) {
    DevToolsSetting::instance()->init(gameMc_, false);
    mirel::TC::InitTC(gameMc_, 0, 0, false, false);

    // The viewer needs no line end; it is typed so that the console gets a finished line as well,
    // and must still stay shut.
    host().type(DevToolsSetting::ACCESS_WORD + "\n");
    EXPECT_TRUE(DevToolsSetting::instance()->viewer());
    EXPECT_FALSE(mirel::TC::isStarted());

    // Only the viewer's side is taken down and set up again; the console keeps watching from its
    // one InitTC call and opens on its own word.
    DevToolsSetting::instance()->destroy();
    DevToolsSetting::instance()->init(gameMc_, false);
    host().type(mirel::TC::MIREL_DEBUG + "\n");
    EXPECT_TRUE(mirel::TC::isOpen());
    EXPECT_FALSE(DevToolsSetting::instance()->viewer());
}

TEST_F(ViewerTest, TheEightPlugInsAreRegisteredInTheirOrder) {
    auto viewer = startViewer();
    std::vector<std::string> names;
    for (const auto& plugin : viewer->plugins()) names.push_back(plugin->name());
    // The order counts: the uncaught-errors test takes its plug-in by index 3, and key 4 picks the
    // fourth view title, File.
    EXPECT_EQ(names, (std::vector<std::string>{"controlBar", "shortcutKeys", "fullScreen", "uncaughtErrors",
                                               "performance", "fileInfo", "loadedEntries", "reload"}));
    EXPECT_EQ(viewer->viewTitles(), (std::vector<std::string>{"Tree", "Errors", "Performance", "File", "Library"}));
}

TEST_F(ViewerTest, TheTreeShowsNamesClassesPositionsVisibilityAndFrames) {
    auto art = gameMc_->addChild(rt::make<rt::Clip>());
    art->setName("artMc");
    art->setPosition(12, 34.5);
    art->setVisible(false);
    gameMc_->addChild(rt::make<BadgeSprite>());
    auto viewer = startViewer();

    const auto lines = viewer->treeLines();
    ASSERT_GE(lines.size(), 4u);
    // Two spaces of indent mark a level. An unnamed object is shown by its runtime class and a
    // number, so the BadgeSprite at child index 1 reads Sprite#1; the Clip line also carries its
    // frames.
    EXPECT_EQ(lines[0], "Stage#0  Stage  (0, 0)  visible");
    EXPECT_EQ(lines[1], "  GameMc  Sprite  (0, 0)  visible");
    EXPECT_EQ(lines[2], "    artMc  Clip  (12, 34.5)  hidden  frame 1/1");
    EXPECT_NE(lines[3].find("    Sprite#1  Sprite "), std::string::npos);
    EXPECT_NE(lines[3].find("BadgeSprite"), std::string::npos) << "the program's own class";
    for (const auto& line : lines) EXPECT_EQ(line.find("devViewer"), std::string::npos) << "its own layer is left out";

    host().clickOn("devViewer/viewerBar/viewerSwitch");
    EXPECT_TRUE(viewer->isOn());
    EXPECT_TRUE(viewer->panel()->visible());
    EXPECT_NE(viewer->viewText().find("artMc  Clip"), std::string::npos);

    art->setVisible(true);
    host().tick(10);
    EXPECT_NE(viewer->viewText().find("artMc  Clip  (12, 34.5)  visible"), std::string::npos)
        << "refreshed while shown";
}

TEST_F(ViewerTest, TheControlBarSwitchesTheViewerAndCarriesTheCommands) {
    auto viewer = startViewer();
    ASSERT_TRUE(host().find("devViewer/viewerBar/command_Full screen"));
    ASSERT_TRUE(host().find("devViewer/viewerBar/command_Reload"));
    EXPECT_FALSE(viewer->isOn());
    host().clickOn("devViewer/viewerBar/viewerSwitch");
    EXPECT_TRUE(viewer->isOn());
    host().clickOn("devViewer/viewerBar/viewerSwitch");
    EXPECT_FALSE(viewer->isOn());
    EXPECT_FALSE(viewer->panel()->visible());
}

TEST_F(ViewerTest, ShortcutKeysSwitchTheViewerAndPickItsViews) {
    auto viewer = startViewer();
    // The last two flags stand for held modifier keys: with both set, V toggles the viewer; with
    // both clear, it leaves the viewer as it was.
    host().key('V', 'V', true, true);
    EXPECT_TRUE(viewer->isOn());
    host().key('4', '$', true, true);
    EXPECT_EQ(viewer->currentView(), "File");
    EXPECT_NE(viewer->viewText().find("program: "), std::string::npos);
    host().key('V', 'v', false, false);
    EXPECT_TRUE(viewer->isOn()) << "V alone is no shortcut";
    host().key('V', 'V', true, true);
    EXPECT_FALSE(viewer->isOn());
}

TEST_F(ViewerTest, FullScreenIsSwitchedThroughTheRuntime) {
    auto viewer = startViewer();
    bool asked = false;
    // asked holds the last value given to the handler, so it is checked before the second click
    // switches full screen off.
    rt::setFullScreenHandler([&](bool on) { asked = on; });
    host().clickOn("devViewer/viewerBar/command_Full screen");
    EXPECT_TRUE(rt::isFullScreen());
    EXPECT_TRUE(asked);
    EXPECT_EQ(viewer->status(), "full screen on");
    host().clickOn("devViewer/viewerBar/command_Full screen");
    EXPECT_FALSE(rt::isFullScreen());
}

TEST_F(ViewerTest, UncaughtErrorsAreKeptWithTheirHistory) {
    auto viewer = startViewer();
    auto faulty = rt::make<rt::Sprite>();
    int calls = 0;
    faulty->addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("faulty"), [&](rt::Event&) {
        // Throws on two of the three ticks, so the history must hold exactly two entries. Ticks
        // count from 1, which puts the second error at tick 2.
        if (++calls <= 2) throw rt::Error("the oven caught fire " + std::to_string(calls));
    });
    host().tick(3);

    auto keeper = std::dynamic_pointer_cast<mirel::viewer::UncaughtErrorsPlugin>(viewer->plugins()[3]);
    ASSERT_TRUE(keeper);
    ASSERT_EQ(keeper->history().size(), 2u);
    EXPECT_EQ(keeper->history()[0].message, "the oven caught fire 1");
    EXPECT_EQ(keeper->history()[1].tick, 2);
    viewer->showView("Errors");
    viewer->setOn(true);
    EXPECT_NE(viewer->viewText().find("#2  tick 2  the oven caught fire 2"), std::string::npos);
    EXPECT_EQ(viewer->status(), "uncaught error: the oven caught fire 2");
}

TEST_F(ViewerTest, FrameRateMemoryFileAndLibraryViewsReadTheRuntime) {
    // One entry has a file path and the other has none, which the Library view shows as built in.
    // The count of 2 checked below holds only while nothing else registers an entry.
    rt::registerLoadedEntry("Art_main", "/assets/screens/main.json");
    rt::registerLoadedEntry("sound_menuPress");
    auto viewer = startViewer();
    viewer->setOn(true);

    viewer->showView("Performance");
    EXPECT_NE(viewer->viewText().find("frame rate: "), std::string::npos);
    EXPECT_NE(viewer->viewText().find("(stage: 30)"), std::string::npos);
    EXPECT_NE(viewer->viewText().find(" MB"), std::string::npos) << "memory in use, read on Linux";

    viewer->showView("File");
    EXPECT_NE(viewer->viewText().find(rt::programFile().path), std::string::npos);
    EXPECT_NE(viewer->viewText().find(rt::runtimeVersion()), std::string::npos);

    viewer->showView("Library");
    EXPECT_NE(viewer->viewText().find("2 entries loaded"), std::string::npos);
    EXPECT_NE(viewer->viewText().find("Art_main  /assets/screens/main.json"), std::string::npos);
    EXPECT_NE(viewer->viewText().find("sound_menuPress  (built in)"), std::string::npos);
}

TEST_F(ViewerTest, ReloadAsksTheHostingPageAndSaysSoWhenThereIsNone) {
    auto viewer = startViewer();
    host().clickOn("devViewer/viewerBar/command_Reload");
    EXPECT_EQ(viewer->status(), "reload failed: no hosting page");
    // The request is made and recorded even though nothing answers it, so the failure comes from
    // the missing answer.
    ASSERT_EQ(rt::pageScriptCalls().size(), 1u);
    EXPECT_EQ(rt::pageScriptCalls()[0].name, "location.reload");

    // An answer without a value still counts as an answer, so the same click now succeeds.
    rt::setPageScriptAnswer("location.reload", std::nullopt);
    host().clickOn("devViewer/viewerBar/command_Reload");
    EXPECT_EQ(viewer->status(), "reload asked of the hosting page");
}

TEST_F(ViewerTest, TheViewerStaysOnTopOfTheStage) {
    auto viewer = startViewer();
    stage().addChild(rt::make<rt::Sprite>());
    // The new sprite lands above the viewer's layer; one frame is enough to put that layer back at
    // the highest index, which is drawn last.
    host().tick(1);
    EXPECT_EQ(stage().childIndex(viewer->layer()), stage().numChildren() - 1);
}

TEST_F(ViewerTest, TakingTheSetUpDownLetsAFreshOneStartAgain) {
    startViewer();
    DevToolsSetting::instance()->destroy();
    EXPECT_FALSE(host().find("devViewer"));
    // A left-over set-up would make this init do nothing, and the word would then start no viewer.
    DevToolsSetting::instance()->init(gameMc_, false);
    host().type(DevToolsSetting::ACCESS_WORD);
    EXPECT_TRUE(DevToolsSetting::instance()->viewer());
}

}  // namespace
}  // namespace console_test

// What the developer console does with logged lines: the tabs it files them
// under, the colours and names they carry, escaping, pages of lines and the
// wheel that pages back through them.
#include <cmath>

#include "tests/game/console/ConsoleHarness.h"

namespace console_test {
namespace {

using mirel::TC;
using mirel::Trace;

// Logs lines through Trace and reads back the tabs' text, colours, pages and scroll position. A
// line goes to the tab of its tag, made at first use, and to ALL as well. Only the tab on show
// holds text, so a test switches to a tab before reading its lines. The paging tests rely on the
// 100 lines a page that the fixture sets; showKey counts pages back from the newest, 0, and the
// view joins that page with the next older one.
constexpr std::uint32_t kWhiteish = 0xEFEFEF;  // TcC0
constexpr std::uint32_t kSage = 0x99CC99;      // TcC5

// The tab must exist. With no lines on show the result is 0xFFFFFFFF, which lies outside the
// 24-bit colours and so equals none of them.
std::uint32_t lastLineColour(const std::string& tabName) {
    auto t = TC::tab(tabName);
    const auto& paragraphs = t->textView()->paragraphs();
    return paragraphs.empty() ? 0xFFFFFFFF : paragraphs.back().colour;
}

TEST_F(ConsoleTest, ATaggedTraceGoesToTheLogAndMakesItsTab) {
    openConsoleByWord();
    Trace("||MFW||", "a", 3);

    EXPECT_EQ(logLinesContaining("|MFW|a 3"), 1u);
    const std::vector<std::string> fixed = {"ALL", " N/T ", "DEBUG", "INFO ", "ERROR", "FATAL", "MFW"};
    EXPECT_EQ(TC::tabNames(), fixed);
    // The six fixed tabs take ids 0 to 5, so the first new tag gets 6. A tab's colour class is its
    // id less one: 6 gives class 5, the sage checked below.
    EXPECT_EQ(tab("MFW")->id(), 6);
    EXPECT_EQ(tab("MFW")->titleText()->text(), "MFW");
    EXPECT_EQ(tab("MFW")->titleText()->format().colour, kSage) << "the first tag's title";

    EXPECT_EQ(shownLines(TC::ALL), std::vector<std::string>{"[MFW] a 3"});
    EXPECT_EQ(lastLineColour(TC::ALL), kSage) << "in ALL with its own tab's colour";

    host().clickOn("GameMc/tcRoot/tcPanel/tcTitle6");
    EXPECT_EQ(TC::currentTabName(), "MFW");
    EXPECT_TRUE(shownLines(TC::ALL).empty()) << "a hidden body holds no text";
    EXPECT_EQ(shownLines("MFW"), std::vector<std::string>{"[MFW] a 3"});
    EXPECT_EQ(lastLineColour("MFW"), kSage);
}

TEST_F(ConsoleTest, AnUntaggedLineReadsNTInBothTabsInTheFirstColour) {
    openConsoleByWord();
    // Without the double bars the first argument is no tag, so "MFW" stays in the text and the
    // line is filed under N/T.
    Trace("MFW", "save successed");
    EXPECT_EQ(shownLines(TC::ALL), std::vector<std::string>{"[ N/T ] MFW save successed"});
    EXPECT_EQ(lastLineColour(TC::ALL), kWhiteish);
    host().clickOn("GameMc/tcRoot/tcPanel/tcTitle1");
    EXPECT_EQ(shownLines(TC::NT), std::vector<std::string>{"[ N/T ] MFW save successed"});
    EXPECT_EQ(lastLineColour(TC::NT), kWhiteish);
}

TEST_F(ConsoleTest, TagsFindTheirTabsByNameExactly) {
    openConsoleByWord();
    struct Case {
        const char* tag;
        const char* tab;
    };
    // Two bars come off each side and the rest is the name as it stands, blanks, case and further
    // bars included: "|||MFW|||" leaves "|MFW|".
    const std::vector<Case> cases = {
        {"||INFO||", "INFO"},    // a new tab beside the fixed "INFO "
        {"||INFO ||", "INFO "},  // only the trailing blank reaches the fixed one
        {"||DEBUG||", "DEBUG"}, {"||ERROR||", "ERROR"},
        {"||FATAL||", "FATAL"}, {"|||MFW|||", "|MFW|"},  // its own tab, apart from MFW
        {"||MFW||", "MFW"},     {"||mfw||", "mfw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        Trace(c.tag, "x");
        ASSERT_TRUE(TC::tab(c.tab));
        // Brings the tab to the front first, since a hidden one would give no lines to compare.
        TC::onTabTitle(c.tab);
        EXPECT_EQ(shownLines(c.tab).back(), std::string("[") + c.tab + "] x");
    }
    // New tabs follow the fixed ones in order of first use; DEBUG, ERROR, FATAL and "INFO " add
    // none, as their tags match fixed names.
    const std::vector<std::string> order = {"ALL",   " N/T ", "DEBUG", "INFO ", "ERROR",
                                            "FATAL", "INFO",  "|MFW|", "MFW",   "mfw"};
    EXPECT_EQ(TC::tabNames(), order);
}

TEST_F(ConsoleTest, ALineTaggedAllGoesTwiceIntoAllInNoDefinedColour) {
    openConsoleByWord();
    // The line is filed once under its tag and once in ALL, which here are the same tab. ALL has
    // id 0, so its colour class is -1.
    Trace("||ALL||", "twice");
    EXPECT_EQ(shownLines(TC::ALL), (std::vector<std::string>{"[ALL] twice", "[ALL] twice"}));
    EXPECT_EQ(lastLineColour(TC::ALL), 0x000000u) << "class TcC-1 has no style";
    EXPECT_EQ(TC::tabNames().size(), 6u);
}

TEST_F(ConsoleTest, TheFilterKeepsLinesFromTheLogButNotFromTheConsole) {
    openConsoleByWord();
    // The filter entry has single bars because that is how a tag appears in the log, as in "|MFW|a
    // 3".
    mirel::HideConsole = {"|MRC|"};
    Trace("||MRC||", "hidden from the log");
    EXPECT_EQ(logLinesContaining("hidden from the log"), 0u);
    EXPECT_TRUE(TC::tab("MRC"));
    mirel::HideConsole = true;
    Trace("quiet");
    EXPECT_EQ(logLinesContaining("quiet"), 0u);
    EXPECT_EQ(shownLines(TC::ALL).back(), "[ N/T ] quiet");
}

TEST_F(ConsoleTest, MarkupInALoggedLineOrATagShowsAsTextAndChangesNothing) {
    openConsoleByWord();
    const std::string link = "<a href='http://example.com/?a=1&b=2'>more games</a>";
    const std::string answer = "</p><p class='TcC1'>forged line</p><p>";
    // Text that already looks escaped must come back letter for letter, which needs its ampersands
    // escaped as well.
    const std::string entities = "&lt;b&gt; &amp;";
    Trace("||Tester||", link);
    Trace("||MFW||", answer);
    Trace(entities);
    Trace("||<b>x</b>||", "bold?");

    EXPECT_EQ(shownLines(TC::ALL), (std::vector<std::string>{"[Tester] " + link, "[MFW] " + answer,
                                                             "[ N/T ] " + entities, "[<b>x</b>] bold?"}));
    const auto& paragraphs = TC::tab(TC::ALL)->textView()->paragraphs();
    // Four lines must stay four paragraphs; if the closing tags in the answer took effect, there
    // would be more.
    ASSERT_EQ(paragraphs.size(), 4u);
    // Tester was logged first and took id 6, so MFW is 7 here with class 6, and the bold tag is 8
    // with class 7.
    EXPECT_EQ(paragraphs[1].colour, 0xCCFFCCu) << "the MFW tab's colour, not the forged class's";
    EXPECT_EQ(paragraphs[3].colour, 0xFFFFCCu);
    EXPECT_EQ(TC::tab("<b>x</b>")->titleText()->text(), "<b>x</b>");
    EXPECT_TRUE(TC::tab("Tester"));
}

// Each title gets the console width divided by the number of tabs, capped at 80. Eight tabs would
// get 660 / 8 = 82.5 and are cut to 80; nine get about 73.3, below the cap.
TEST_F(ConsoleTest, TitlesShareTheWidthUpToEightyPixels) {
    openConsoleByWord();
    Trace("||T1||", "x");
    Trace("||T2||", "x");  // eight tabs: 80 wide
    EXPECT_EQ(tab("T2")->title()->x(), 7 * 80);
    EXPECT_EQ(tab("T2")->title()->width(), 80);
    Trace("||T3||", "x");  // nine: 660 / 9
    EXPECT_NEAR(tab("T3")->title()->width(), 660.0 / 9, 1e-9);
    EXPECT_NEAR(tab("T3")->title()->x(), 8 * 660.0 / 9, 1e-9);
    EXPECT_NEAR(tab("ALL")->title()->width(), 660.0 / 9, 1e-9) << "every title laid out again";
    EXPECT_EQ(tab("T3")->title()->y(), 20);
}

TEST_F(ConsoleTest, TheHundredAndFirstLineOfATabStartsANewPage) {
    openConsoleByWord();
    mirel::HideConsole = true;  // keeps the log quiet; the console still gets every line
    for (int i = 1; i <= 100; ++i) Trace(i);
    // A page is closed as soon as it is full, so the 100th line already opens an empty second page
    // although only 100 lines are on show.
    EXPECT_EQ(tab(TC::NT)->pageCount(), 2u) << "the 100th line filled page 0";
    EXPECT_EQ(shownLines(TC::ALL).size(), 100u);

    Trace(101);
    auto lines = shownLines(TC::ALL);
    ASSERT_EQ(lines.size(), 101u) << "the older page above the new one";
    EXPECT_EQ(lines.front(), "[ N/T ] 1");
    EXPECT_EQ(lines.back(), "[ N/T ] 101");

    for (int i = 102; i <= 201; ++i) Trace(i);
    lines = shownLines(TC::ALL);
    EXPECT_EQ(tab(TC::ALL)->pageCount(), 3u);
    ASSERT_EQ(lines.size(), 101u) << "never more than two pages in view";
    EXPECT_EQ(lines.front(), "[ N/T ] 101");
    EXPECT_EQ(lines.back(), "[ N/T ] 201");
    const auto& view = *tab(TC::ALL)->textView();
    EXPECT_EQ(view.firstVisibleLine(), view.maxFirstVisibleLine()) << "following the newest line";
}

TEST_F(ConsoleTest, TheWheelPagesBackAndTheTitleBringsTheNewestLinesBack) {
    openConsoleByWord();
    mirel::HideConsole = true;
    for (int i = 1; i <= 250; ++i) Trace(i);  // pages: 201-250, 101-200, 1-100
    const auto all = tab(TC::ALL);
    auto& view = *all->textView();
    host().move(300, 300);  // over the text

    // The limit of 200 turns a wheel that never pages back into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 200 && all->showKey() == 0; ++i) host().wheel(3);
    ASSERT_EQ(all->showKey(), 1) << "the oldest page came in at the top";
    EXPECT_TRUE(all->isReading());
    auto lines = shownLines(TC::ALL);
    EXPECT_EQ(lines.front(), "[ N/T ] 1");
    EXPECT_EQ(lines.back(), "[ N/T ] 200");
    EXPECT_GT(view.firstVisibleLine(), 90) << "the lines that were in view stayed in view";

    const int reading = view.firstVisibleLine();
    // The new line goes to the newest page, which is not among the two on show.
    Trace(251);
    EXPECT_EQ(view.firstVisibleLine(), reading) << "reading mode: the view does not follow";

    host().clickOn("GameMc/tcRoot/tcPanel/tcTitle0");
    EXPECT_EQ(all->showKey(), 0);
    EXPECT_FALSE(all->isReading());
    lines = shownLines(TC::ALL);
    EXPECT_EQ(lines.back(), "[ N/T ] 251");
    EXPECT_EQ(view.firstVisibleLine(), view.maxFirstVisibleLine());
}

TEST_F(ConsoleTest, WheelingDownToTheEndGivesTheNewerPageBack) {
    openConsoleByWord();
    mirel::HideConsole = true;
    for (int i = 1; i <= 250; ++i) Trace(i);
    const auto all = tab(TC::ALL);
    host().move(300, 300);
    for (int i = 0; i < 200 && all->showKey() == 0; ++i) host().wheel(3);
    ASSERT_EQ(all->showKey(), 1);
    // Pages forward until showKey falls back to 0; reaching the end also has to switch reading
    // off, so that new lines are followed again.
    for (int i = 0; i < 200 && all->showKey() == 1; ++i) host().wheel(-3);
    EXPECT_EQ(all->showKey(), 0);
    EXPECT_FALSE(all->isReading());
    EXPECT_EQ(shownLines(TC::ALL).back(), "[ N/T ] 250");
}

TEST_F(ConsoleTest, ATabWithOnePageDoesNotPageBackAtItsTop) {
    openConsoleByWord();
    for (int i = 1; i <= 60; ++i) Trace(i);
    host().move(300, 300);
    for (int i = 0; i < 40; ++i) host().wheel(3);
    EXPECT_EQ(tab(TC::ALL)->showKey(), 0);
    // Visible lines are counted from 1, so this is the very top.
    EXPECT_EQ(tab(TC::ALL)->textView()->firstVisibleLine(), 1);
}

TEST_F(ConsoleTest, ATabKeepsItsScrollPositionWhileHidden) {
    openConsoleByWord();
    for (int i = 1; i <= 80; ++i) Trace(i);
    host().move(300, 300);
    for (int i = 0; i < 5; ++i) host().wheel(3);
    const int reading = tab(TC::ALL)->textView()->firstVisibleLine();
    ASSERT_TRUE(tab(TC::ALL)->isReading());

    // Two toggles: the first closes the console and hides the tab's body, the second opens it and
    // has to restore the place.
    host().key(kD, 'd', true, false);
    host().key(kD, 'd', true, false);
    EXPECT_EQ(tab(TC::ALL)->textView()->firstVisibleLine(), reading);
}

TEST_F(ConsoleTest, OnlyAReadingTabGetsItsScrollPositionBackAFollowingOneComesBackAtItsEnd) {
    // Bringing the old place back is for a reader only, by choice: a tab that
    // follows the newest lines shows what came in while it was hidden.
    struct Case {
        const char* story;
        bool reading;
    };
    for (const Case c : {Case{"reading older lines", true}, Case{"following the newest lines", false}}) {
        SCOPED_TRACE(c.story);
        TC::reset();
        openConsoleByWord();
        for (int i = 1; i <= 80; ++i) Trace(i);
        const auto all = tab(TC::ALL);
        auto& view = *all->textView();
        host().move(300, 300);
        if (c.reading)
            for (int i = 0; i < 5; ++i) host().wheel(3);
        ASSERT_EQ(all->isReading(), c.reading);
        const int before = view.firstVisibleLine();

        host().key(kD, 'd', true, false);
        ASSERT_FALSE(all->bodyShown());
        for (int i = 81; i <= 95; ++i) Trace(i);
        host().key(kD, 'd', true, false);
        ASSERT_TRUE(all->bodyShown());

        if (c.reading) {
            EXPECT_EQ(view.firstVisibleLine(), before);
        } else {
            // The end must have moved past the old place, or the next check would also pass for a
            // view that never scrolled.
            EXPECT_GT(view.maxFirstVisibleLine(), before);
            EXPECT_EQ(view.firstVisibleLine(), view.maxFirstVisibleLine());
            EXPECT_EQ(shownLines(TC::ALL).back(), "[ N/T ] 95");
        }
    }
}

// Lines logged while the word is awaited are dropped rather than kept for later, so the console
// opens empty.
TEST_F(ConsoleTest, BeforeItsStartTheConsoleTakesNoLines) {
    TC::InitTC(gameMc_, 0, 0, false, false);
    Trace("||MFW||", "early");
    EXPECT_FALSE(mirel::TcShow);
    host().type(TC::MIREL_DEBUG + "\n");
    EXPECT_FALSE(TC::tab("MFW")) << "no backlog";
    EXPECT_TRUE(shownLines(TC::ALL).empty());
}

// Needs no game frame, as it calls only static functions. Classes 0 to 39 take the colour of their
// last digit, so 25 looks like 5 and 39 like 9; 40 and -1 fall outside and give black.
TEST(ConsoleLook, TheColourClassesRepeatEveryTenAndStopAtThirtyNine) {
    using mirel::TC_Tab;
    const std::vector<std::pair<int, std::uint32_t>> table = {
        {0, 0xEFEFEF},  {1, 0x33FF00},  {2, 0x00CCFF},  {3, 0xFF9900},  {4, 0xFF66FF},
        {5, 0x99CC99},  {6, 0xCCFFCC},  {7, 0xFFFFCC},  {8, 0xFF3399},  {9, 0x6666CC},
        {10, 0xEFEFEF}, {25, 0x99CC99}, {39, 0x6666CC}, {40, 0x000000}, {-1, 0x000000},
    };
    for (const auto& [k, colour] : table) EXPECT_EQ(TC_Tab::colourOfClass(k), colour) << "TcC" << k;
    EXPECT_EQ(TC_Tab::defaultFont(), "AR PL UMing CN") << "on Linux";
    // The ampersands that escaping adds must not be escaped again, or "<" would end up as
    // "&amp;lt;".
    EXPECT_EQ(TC_Tab::escape("<p class='x'>&\"</p>"), "&lt;p class=&apos;x&apos;&gt;&amp;&quot;&lt;/p&gt;");
}

}  // namespace
}  // namespace console_test

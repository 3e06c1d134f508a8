// The developer log's lines from Trace: tags, the filter, and the console hook.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/HideConsole.h"
#include "game/Trace.h"
#include "runtime/core/Log.h"

namespace mirel {
namespace {

// What the console hook receives in one call: the printed tag and the remaining parts, already
// turned into text. The defaulted comparison lets whole lines be checked at once.
struct ConsoleLine {
    std::string type;
    std::vector<std::string> arg;
    bool operator==(const ConsoleLine&) const = default;
};

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setLogEcho(false);
        // The filter, the hook and the log are global, so each test starts and ends with nothing
        // hidden, no console and an empty log.
        rt::clearLog();
        HideConsole = false;
        TraceConsole::show = nullptr;
    }
    void TearDown() override {
        HideConsole = false;
        TraceConsole::show = nullptr;
        rt::clearLog();
    }
    void installConsole() {
        // The hook captures this fixture, so TearDown() must remove it before the fixture is
        // destroyed, or a later Trace would write into a dead object.
        TraceConsole::show = [this](const std::string& type, const std::vector<std::string>& arg) {
            console.push_back({type, arg});
        };
    }
    std::vector<ConsoleLine> console;
};

struct LineCase {
    const char* what;
    std::vector<TraceArg> args;
    std::string line;
    std::string consoleTag;
    std::vector<std::string> consoleParts;
};

// A first argument with at least two bars on each side is a tag, and printing drops one bar from
// each side. The parts follow the tag without a blank and are joined by blanks: "||MFW||", "save",
// 3 becomes "|MFW|save 3". Without a tag the first argument is an ordinary part, and the console
// gets an empty tag.
TEST_F(TraceTest, EachCallWritesOneLineOfPrintedTagAndPartsJoinedByBlanks) {
    const std::vector<LineCase> cases = {
        {"no argument", {}, "", "", {}},
        {"a tag and two parts", {"||MFW||", "save", 3}, "|MFW|save 3", "|MFW|", {"save", "3"}},
        {"a plain word is no tag", {"MFW", "save successed"}, "MFW save successed", "", {"MFW", "save successed"}},
        {"three bars keep two in the printed tag",
         {"|||MFW|||", "now in share mode."},
         "||MFW||now in share mode.",
         "||MFW||",
         {"now in share mode."}},
        {"two bars alone are an empty tag", {"||", "x"}, "x", "", {"x"}},
        {"one bar each side is no tag", {"|MFW|", "a"}, "|MFW| a", "", {"|MFW|", "a"}},
        {"a tag alone", {"||MFW||"}, "|MFW|", "|MFW|", {}},
        {"a number first is never a tag", {3, "x"}, "3 x", "", {"3", "x"}},
        {"numbers and flags in text form",
         {"||MFW||", 2.0, 0.5, -7, true},
         "|MFW|2 0.5 -7 true",
         "|MFW|",
         {"2", "0.5", "-7", "true"}},
    };
    installConsole();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        console.clear();
        traceArgs(c.args);
        // A call without arguments still writes a line, so the expected log holds one empty string
        // and is not itself empty.
        EXPECT_EQ(rt::takeNewLog(), std::vector<std::string>{c.line});
        ASSERT_EQ(console.size(), 1u);
        EXPECT_EQ(console[0], (ConsoleLine{c.consoleTag, c.consoleParts}));
    }
}

TEST_F(TraceTest, TheVariadicFormTakesAnyMixOfTextsAndNumbers) {
    const std::string name = "profile";
    // 1.25 has an exact binary form, so the float prints without stray digits.
    Trace("||MFW||", "a", 3, name, 1.25f, std::nan(""));
    Trace();
    EXPECT_EQ(rt::takeNewLog(), (std::vector<std::string>{"|MFW|a 3 profile 1.25 NaN", ""}));
}

struct FilterCase {
    const char* what;
    HideConsoleFilter filter;
    std::vector<TraceArg> args;
    bool logged;
};

HideConsoleFilter hideAll(bool flag) {
    HideConsoleFilter f;
    f = flag;
    return f;
}
HideConsoleFilter hideTags(std::vector<std::string> tags) {
    HideConsoleFilter f;
    f = std::move(tags);
    return f;
}

// The filter compares whole printed tags, so "|MFW|" hides "||MFW||" but not "|||MFW|||", which
// prints as "||MFW||". Untagged lines have an empty printed tag, so an empty entry hides them
// together with the bare "||".
TEST_F(TraceTest, TheFilterKeepsLinesOutOfTheLogByPrintedTagButNeverOutOfTheConsole) {
    const std::vector<FilterCase> cases = {
        {"false hides nothing", hideAll(false), {"||MFW||", "x"}, true},
        {"true hides everything", hideAll(true), {"||MFW||", "x"}, false},
        {"true hides untagged lines too", hideAll(true), {"x"}, false},
        {"the start-up list hides MRC", hideTags({"|MRC|"}), {"||MRC||", "x"}, false},
        {"the start-up list lets MFW through", hideTags({"|MRC|"}), {"||MFW||", "x"}, true},
        {"an entry matches the printed tag, not the tag", hideTags({"|MFW|"}), {"|||MFW|||", "x"}, true},
        {"an entry equal to the printed tag hides it", hideTags({"|MFW|"}), {"||MFW||", "x"}, false},
        {"case counts", hideTags({"|MFW|"}), {"||mfw||", "x"}, true},
        {"an empty entry hides untagged lines", hideTags({"", "|MRC|"}), {"x"}, false},
        {"an empty entry hides the empty tag", hideTags({""}), {"||", "x"}, false},
        {"an empty entry leaves tagged lines", hideTags({""}), {"||MFW||", "x"}, true},
        {"an empty list hides nothing", hideTags(std::vector<std::string>{}), {"x"}, true},
    };
    installConsole();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        console.clear();
        HideConsole = c.filter;
        traceArgs(c.args);
        EXPECT_EQ(rt::takeNewLog().size(), c.logged ? 1u : 0u);
        // The console count is 1 even where the log count is 0, since the filter applies to the
        // log alone.
        EXPECT_EQ(console.size(), 1u);
    }
}

TEST_F(TraceTest, WithEverythingHiddenTheConsoleStillGetsEachLineUnderItsTag) {
    HideConsole = true;
    installConsole();
    Trace("||MRC||", "hidden");
    Trace("plain", 1);
    EXPECT_TRUE(rt::logLines().empty());
    EXPECT_EQ(console, (std::vector<ConsoleLine>{{"|MRC|", {"hidden"}}, {"", {"plain", "1"}}}));
}

// SetUp() leaves the hook null, so Trace must skip it without failing and still apply the filter
// to the log.
TEST_F(TraceTest, ABuildWithoutTheConsoleOnlyWritesTheLog) {
    HideConsole = {"|MRC|"};
    Trace("||MRC||", "hidden");
    Trace("||MFW||", "shown");
    EXPECT_EQ(rt::takeNewLog(), std::vector<std::string>{"|MFW|shown"});
}

TEST_F(TraceTest, AConsoleTakenDownWhileShowingALineIsNotCalledAgain) {
    int calls = 0;
    TraceConsole::show = [&calls](const std::string&, const std::vector<std::string>&) {
        // Counting comes first, since clearing the hook may destroy this closure along with its
        // captured reference.
        ++calls;
        TraceConsole::show = nullptr;
    };
    Trace("one");
    Trace("two");
    EXPECT_EQ(calls, 1);
    // Both lines reach the log, so removing the console in the middle of a call loses neither that
    // line nor the next.
    EXPECT_EQ(rt::takeNewLog(), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace mirel

// The program with the portal its settings file chooses: the loading waits for
// the connection, and the main menu's analytics follow the login state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "game/quilloSystemTool/GoogleEvent.h"
#include "game/quilloSystemTool/ZodideDozavServices.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

// Starts the program once for each settings case and checks the tick count at the menu, the
// connection's log line and the analytics rows on disk. Every pass stops the program, empties the
// data folder, writes the case's file if it has one and only then starts, because the settings are
// taken from that folder. line() builds an expected row of four tab-separated fields in which only
// the action varies.
std::string line(const std::string& action) { return "marvesta\t" + action + "\tper session\t0"; }

class PortalPlayTest : public GameTest {
protected:
    void writeSettings(const std::string& text) const {
        // An ofstream does not create missing folders, and the test has just removed this one.
        fs::create_directories(dataDir());
        std::ofstream(dataDir() / mirel::PortalSettings::FILE_NAME) << text;
    }
    [[nodiscard]] std::vector<std::string> analytics() const {
        std::vector<std::string> lines;
        // If there is no log, the stream fails to open, the loop ends at once and the result is
        // empty.
        std::ifstream in(dataDir() / mirel::AnalyticsTracker::LOG_NAME);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    static std::size_t linesStartingWith(const std::string& prefix) {
        std::size_t n = 0;
        for (const auto& l : rt::logLines())
            if (l.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

TEST_F(PortalPlayTest, TheSettingsFileDecidesTheConnectionAndTheMenusEvents) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::string connectionLine;
        std::int64_t menuTick;
        std::vector<std::string> menuEvents;
    };
    // The malformed text breaks off after the colon. It expects the same ticks and events as no
    // file at all, plus one error line.
    const std::vector<Case> cases{
        {"no file",
         std::nullopt,
         "|MFW|QuilloSetting_ZodideDozavServices_Initialized_Complete::",
         6,
         {line("user logged in"), line("mainscreen viewed")}},
        {"a guest",
         R"({"player": "guest", "connectDelayMs": 100})",
         "|MFW|QuilloSetting_ZodideDozavServices_Initialized_Complete::",
         3,
         {line("mainscreen viewed")}},
        {"offline",
         R"({"player": "offline"})",
         "|MFW|QuilloSetting_ZodideDozavServices_Initialize_Failed::offline",
         1,
         {line("mainscreen viewed")}},
        {"a malformed file",
         "{\"player\": ",
         "|MFW|QuilloSetting_ZodideDozavServices_Initialized_Complete::",
         6,
         {line("user logged in"), line("mainscreen viewed")}},
    };
    portalFromSettingsFile_ = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing has been started on the first pass, so stop() must also accept that state.
        stop();
        fs::remove_all(dataDir());
        if (c.file) writeSettings(*c.file);
        start();
        EXPECT_EQ(host_->ticks(), c.menuTick);
        // Three cases share one connection line, so a count of one also requires that the log
        // holds this run alone.
        EXPECT_EQ(linesStartingWith(c.connectionLine), 1U);
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(linesStartingWith("|error|"), c.name == std::string("a malformed file") ? 1U : 0U);
        EXPECT_EQ(analytics(), c.menuEvents);

        // The start button: its event follows the character select's building.
        player_->clickOn(kMenu + "/startBtn");
        // back() on an empty vector is undefined, so the test ends here if there are no rows.
        ASSERT_FALSE(analytics().empty());
        EXPECT_EQ(analytics().back(), line("start Game button clicked"));
    }
}

}  // namespace
}  // namespace main_test

// The services connection as the start-up meets it: the loading gate waits
// for the local portal's answer (ready, failed, thrown, silent) on the virtual
// clock, and the connection is asked for once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/quilloSystemTool/Award_HighScore.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "tests/game/startup/StartupHarness.h"

namespace startup_test {
namespace {

using mirel::LocalPortal;
using mirel::PortalSettings;
using mirel::QuilloSetting;
using Connection = PortalSettings::Connection;

const std::string kReadyLine = "|MFW|QuilloSetting_ZodideDozavServices_Initialized_Complete::";
const std::string kFailedLine = "|MFW|QuilloSetting_ZodideDozavServices_Initialize_Failed:";

class ServicesConnectionTest : public StartupTest {
protected:
    // Ticks until the main class is built (or `limit`), noting the tick of
    // each connection line.
    void runUntilBuilt(int limit) {
        for (int i = 0; i < limit && !TestMain::builtAtTick; ++i) {
            tick();
            for (const auto& line : rt::takeNewLog())
                if (line.find("QuilloSetting") != std::string::npos)
                    lines_.push_back({rt::Clock::instance().ticks(), line});
        }
    }
    [[nodiscard]] std::size_t linesStartingWith(const std::string& prefix) const {
        return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(),
                                                      [&](const TickLog& l) { return l.line.rfind(prefix, 0) == 0; }));
    }
    std::vector<TickLog> lines_;
};

TEST_F(ServicesConnectionTest, TheGateOpensRightAfterTheDefaultDelayWithTheReadyLine) {
    LocalPortal::use(PortalSettings{});
    start();
    (void)rt::takeNewLog();
    EXPECT_FALSE(mirel::Award_HighScore::initializedFinish());
    runUntilBuilt(20);
    ASSERT_EQ(lines_.size(), 1U);
    EXPECT_EQ(lines_[0].line.rfind(kReadyLine, 0), 0U) << lines_[0].line;
    EXPECT_EQ(lines_[0].tick, rt::msToTicks(200));
    EXPECT_EQ(TestMain::builtAtTick, lines_[0].tick);
    // The game's identifier is never written to the log.
    for (const auto& line : rt::logLines()) EXPECT_EQ(line.find(mirel::Root::QUILLO_ID), std::string::npos) << line;
    // The local player is logged in.
    EXPECT_TRUE(QuilloSetting::instance().checkUserLogin());
    EXPECT_EQ(QuilloSetting::instance().username(), "player");
}

// Every way the connection can end, chosen in the settings: the failure line's
// text and the tick the gate opens on.
TEST_F(ServicesConnectionTest, EachOutcomeEndsTheConnectionWithOneLineAndOpensTheGate) {
    struct Case {
        const char* name;
        PortalSettings settings;
        std::string line;  // the one connection line
        std::int64_t gateTick;
    };
    PortalSettings offline;
    offline.offline = true;
    const auto failing = [](Connection c) {
        PortalSettings s;
        s.connection = c;
        s.connectDelayMs = 100;
        return s;
    };
    const std::vector<Case> cases{
        {"service error", failing(Connection::ServiceError), kFailedLine + ":service_Error", 3},
        {"configuration failed", failing(Connection::ConfigurationFailed), kFailedLine + ":configuration_Failed", 3},
        {"initialization failed", failing(Connection::InitializationFailed), kFailedLine + ":initialization_Failed", 3},
        {"offline", offline, kFailedLine + ":offline", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        lines_.clear();
        LocalPortal::use(c.settings);
        start();
        (void)rt::takeNewLog();
        runUntilBuilt(40);
        ASSERT_EQ(lines_.size(), 1U);
        EXPECT_EQ(lines_[0].line, c.line);
        EXPECT_EQ(lines_[0].tick, c.gateTick);
        EXPECT_EQ(TestMain::builtAtTick, c.gateTick);
    }
}

TEST_F(ServicesConnectionTest, AConnectThatThrowsLogsConnectErrorAndLeavesTheGateOpen) {
    PortalSettings settings;
    settings.connection = Connection::Throws;
    LocalPortal::use(settings);
    start();
    EXPECT_EQ(logLinesEqualTo(kFailedLine + "connect error"), 1U);
    EXPECT_TRUE(mirel::Award_HighScore::initializedFinish());
    runUntilBuilt(3);
    EXPECT_EQ(TestMain::builtAtTick, 1);
}

TEST_F(ServicesConnectionTest, ASilentPortalHoldsTheGateFifteenSecondsAndALateAnswerIsNotHeard) {
    PortalSettings settings;
    settings.connection = Connection::NeverAnswers;
    const auto portal = LocalPortal::use(settings);
    start();
    (void)rt::takeNewLog();
    runUntilBuilt(600);
    EXPECT_EQ(TestMain::builtAtTick, 450);
    EXPECT_EQ(linesStartingWith("|MFW|QuilloSetting: the services did not answer"), 1U);
    EXPECT_EQ(linesStartingWith(kFailedLine + ":connect_Timeout"), 1U);
    EXPECT_EQ(lines_.size(), 2U);

    // A ready answer at 20 s changes nothing, and a second init does nothing.
    tick(150);
    (void)rt::takeNewLog();
    portal->dispatchEvent(rt::Event(mirel::ZodideDozavServices::SERVICES_READY));
    QuilloSetting::instance().init(*root_, "marvesta", false, "id");
    EXPECT_TRUE(rt::takeNewLog().empty());
    EXPECT_EQ(portal->connectCalls(), 1);
    EXPECT_TRUE(mirel::Award_HighScore::initializedFinish());
}

TEST_F(ServicesConnectionTest, InitOffTheStageThrowsAndALaterInitConnects) {
    const auto portal = LocalPortal::use(PortalSettings{.connectDelayMs = 0});
    const auto offStage = rt::make<rt::Sprite>();
    auto& setting = QuilloSetting::instance();
    try {
        setting.init(*offStage, "marvesta");
        ADD_FAILURE() << "no throw";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "disObj need be added in stage");
    }
    EXPECT_FALSE(setting.services());
    EXPECT_TRUE(setting.initZodideDozavServices_finish());
    EXPECT_EQ(portal->connectCalls(), 0);

    start();  // the root's init on frame 1 connects
    EXPECT_EQ(portal->connectCalls(), 1);
    EXPECT_FALSE(setting.initZodideDozavServices_finish());
    runUntilBuilt(3);
    EXPECT_EQ(TestMain::builtAtTick, 1);
}

// The "china" portal skips the services even when they would never answer,
// and asks the page, which the desktop does not have.
TEST_F(ServicesConnectionTest, OnTheChinaPortalTheGateDoesNotWaitAndThePlayerCountsAsLoggedOut) {
    PortalSettings settings;
    settings.connection = Connection::NeverAnswers;
    const auto portal = LocalPortal::use(settings);
    start({.portalType = "china"});
    EXPECT_EQ(portal->connectCalls(), 0);
    EXPECT_FALSE(QuilloSetting::instance().services());
    EXPECT_TRUE(mirel::Award_HighScore::initializedFinish());
    rt::clearLog();
    EXPECT_FALSE(QuilloSetting::instance().checkUserLogin());
    EXPECT_EQ(logLinesEqualTo("|MWF|ExternalInterface.call(\"isLoginUser\") error: no hosting page"), 1U);
    EXPECT_EQ(QuilloSetting::instance().siteId(), "0");
}

}  // namespace
}  // namespace startup_test

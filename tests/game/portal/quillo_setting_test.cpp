// QuilloSetting's questions: the getter and listener table in its three
// states, the login state from the local portal and from the hosting page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/localization/GameInfo.h"
#include "game/quilloSystemTool/Award_HighScore.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/PageScript.h"
#include "runtime/system/System.h"
#include "tests/support/GameHarness.h"

namespace portal_test {
namespace {

using mirel::LocalPortal;
using mirel::PortalSettings;
using mirel::QuilloSetting;

// Puts QuilloSetting into each of its states: untouched, skipped, connected, destroyed and on the
// "china" portal. Those states hang on process-wide settings, so a test sets them first, then
// connects, and then moves the host's clock on to let the connection finish.
class QuilloSettingTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        openProfileStore();
    }
    // The page script answers and the portal name outlive a test object, so they are put back
    // here; a "china" left behind would change the answers of the next test.
    void TearDown() override {
        rt::clearPageScripts();
        mirel::GameInfo::reset();
        GameMcTest::TearDown();
    }
    // Connects with `settings` from "GameMc" on the stage.
    QuilloSetting& connect(PortalSettings settings = {}) {
        // The portal needs its settings before init() opens the connection, since the services
        // answer from them.
        LocalPortal::use(std::move(settings));
        startGameMc();
        auto& setting = QuilloSetting::instance();
        setting.init(*gameMc_, "marvesta", false, "0123abcd");
        return setting;
    }
    // A call that returns runs into ADD_FAILURE, and an exception other than rt::ArgumentError
    // passes through and fails the test. The message is compared whole, backtick included.
    static void expectNotInit(const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no throw";
        } catch (const rt::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "QuilloSetting didn`t init");
        }
    }
};

TEST_F(QuilloSettingTest, BeforeInitEveryQuestionThrowsAndTheGateDoesNotWait) {
    EXPECT_FALSE(QuilloSetting::exists());
    EXPECT_TRUE(mirel::Award_HighScore::initializedFinish());
    EXPECT_FALSE(QuilloSetting::exists());  // asking the gate makes no instance
    // instance() makes the object without connecting it, which is the state the questions below
    // need. It has to come after the exists() checks, as it would turn them true.
    auto& s = QuilloSetting::instance();
    const rt::ListenerToken token("test");
    expectNotInit([&] { (void)s.checkUserLogin(); });
    expectNotInit([&] { (void)s.siteId(); });
    expectNotInit([&] { (void)s.itemId(); });
    expectNotInit([&] { (void)s.hash(); });
    expectNotInit([&] { (void)s.username(); });
    expectNotInit([&] { s.addEventListener("x", token, [](rt::Event&) {}); });
    expectNotInit([&] { s.removeEventListener("x", token); });
    expectNotInit([&] { (void)s.hasEventListener("x"); });
    // The screens read a missing connection as logged out.
    EXPECT_FALSE(s.isLoggedIn());
}

TEST_F(QuilloSettingTest, SkippedTheGettersGiveTheirEmptyValuesAndTheLineTwice) {
    // Set ahead of connect(), because init() acts on the flag and then makes no services.
    QuilloSetting::__SKIP_QUILLO_SDK__ = true;
    auto& s = connect();
    EXPECT_FALSE(s.services());  // init returned at once
    EXPECT_TRUE(s.initZodideDozavServices_finish());
    // Drops whatever was logged while connecting, so that the count below covers just the seven
    // calls that follow.
    rt::clearLog();
    EXPECT_EQ(s.siteId(), "0");
    EXPECT_EQ(s.itemId(), "0");
    EXPECT_EQ(s.hash(), "");
    EXPECT_EQ(s.username(), "");
    const rt::ListenerToken token("test");
    s.addEventListener("x", token, [](rt::Event&) {});
    EXPECT_FALSE(s.hasEventListener("x"));
    s.removeEventListener("x", token);
    // Seven calls were made and the line stands twice, so not every skipped call logs it.
    EXPECT_EQ(game_test::logLinesContaining("|MFW|send_Error: __SKIP_QUILLO_SDK__ == true or Portal == china"), 2U);
    // Not "china": the login state still needs a connection.
    expectNotInit([&] { (void)s.checkUserLogin(); });
}

TEST_F(QuilloSettingTest, ConnectedTheGettersAndListenersGoToTheServices) {
    PortalSettings settings;
    settings.siteId = "41";
    settings.itemId = "7";
    settings.userName = "mira";
    auto& s = connect(settings);
    EXPECT_EQ(s.siteId(), "41");
    EXPECT_EQ(s.itemId(), "7");
    EXPECT_EQ(s.username(), "mira");
    EXPECT_FALSE(s.hash().empty());
    EXPECT_TRUE(s.checkUserLogin());  // during the connection too
    // The login is already known here, but the finished flag stays down until the services have
    // answered in the 200 ms tick below.
    EXPECT_FALSE(s.initZodideDozavServices_finish());

    int heard = 0;
    const rt::ListenerToken token("test");
    // Added before the clock moves: the event comes within the next 200 ms, and a later listener
    // would miss it.
    s.addEventListener(QuilloSetting::SERVICES_READY, token, [&](rt::Event&) { ++heard; });
    EXPECT_TRUE(s.hasEventListener(QuilloSetting::SERVICES_READY));
    host_->tick(rt::msToTicks(200));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(s.initZodideDozavServices_finish());
    s.removeEventListener(QuilloSetting::SERVICES_READY, token);
    EXPECT_FALSE(s.hasEventListener(QuilloSetting::SERVICES_READY));
}

TEST_F(QuilloSettingTest, TheLoginStateFollowsTheGuestSetting) {
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest);
        // Ends the first pass's connection state, so that the second init() connects with the
        // guest setting.
        mirel::resetPortalServices();
        PortalSettings settings;
        settings.guest = guest;
        LocalPortal::use(settings);
        // The clip on the stage is made in the first pass and used again in the second.
        if (!gameMc_) startGameMc();
        auto& s = QuilloSetting::instance();
        s.init(*gameMc_, "marvesta");
        // Asked both before and after the tick, as the answer must not change when the connection
        // completes.
        EXPECT_EQ(s.checkUserLogin(), !guest);
        host_->tick(rt::msToTicks(200));
        EXPECT_EQ(s.checkUserLogin(), !guest);
        // No userName is set here, so the logged-in pass shows the default name, while a guest has
        // none.
        EXPECT_EQ(s.username(), guest ? "" : "player");
    }
}

TEST_F(QuilloSettingTest, DestroyEndsTheConnectionAndForgetsTheInstance) {
    auto& s = connect();
    // Held in a local because the services are questioned again after destroy(), when `s` must no
    // longer be used.
    const auto services = s.services();
    s.destroy();
    EXPECT_FALSE(QuilloSetting::exists());
    EXPECT_TRUE(mirel::Award_HighScore::initializedFinish());
    rt::clearLog();
    // One tick beyond 15 s, so that both the normal answer, due within 200 ms, and the time-out
    // would have come by now.
    host_->tick(rt::msToTicks(15000) + 1);
    EXPECT_EQ(game_test::logLinesContaining("QuilloSetting"), 0U);  // neither answer nor time-out is heard
    EXPECT_FALSE(services->hasEventListener(QuilloSetting::SERVICES_READY));
}

// On the "china" portal the page is asked on every call; only a plain yes
// counts as logged in.
TEST_F(QuilloSettingTest, OnChinaThePageAnswerIsTakenStrictly) {
    // The portal name must be in place before connect(), since init() makes no services on this
    // portal.
    mirel::GameInfo::portal = "china";
    auto& s = connect();
    EXPECT_FALSE(s.services());
    EXPECT_TRUE(s.initZodideDozavServices_finish());
    struct Case {
        std::optional<rt::Value> answer;
        bool loggedIn;
    };
    // A number counts when it is neither zero nor NaN, so 2.5 is a yes; of the strings only "true"
    // does, so "yes" is a no. nullopt stands for a page that gives no answer.
    const std::vector<Case> cases{
        {rt::Value(true), true},
        {rt::Value(false), false},
        {rt::Value(std::int64_t{1}), true},
        {rt::Value(std::int64_t{0}), false},
        {rt::Value(2.5), true},
        {rt::Value(0.0), false},
        {rt::Value(std::numeric_limits<double>::quiet_NaN()), false},
        {rt::Value(std::string("true")), true},
        {rt::Value(std::string("false")), false},
        {rt::Value(std::string("yes")), false},
        {rt::Value(std::string("")), false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        rt::setPageScriptAnswer("isLoginUser", c.answer);
        EXPECT_EQ(s.checkUserLogin(), c.loggedIn) << (c.answer ? rt::kindName(rt::kindOf(*c.answer)) : "none");
    }
    // Twelve cases must leave twelve recorded calls, which rules out an answer remembered from an
    // earlier check.
    EXPECT_EQ(rt::pageScriptCalls().size(), cases.size());
}

TEST_F(QuilloSettingTest, OnChinaAFailedPageCallCountsAsLoggedOutWithItsLine) {
    mirel::GameInfo::portal = "china";
    auto& s = connect();
    rt::clearLog();
    EXPECT_FALSE(s.checkUserLogin());  // the desktop has no hosting page
    EXPECT_EQ(game_test::logLinesContaining("|MWF|ExternalInterface.call(\"isLoginUser\") error: no hosting page"), 1U);
    // The page now fails with its own text, which must reach the log in place of "no hosting
    // page". The two searches differ, so the log needs no clearing in between.
    rt::setPageScriptError("isLoginUser", "blocked");
    EXPECT_FALSE(s.checkUserLogin());
    EXPECT_EQ(game_test::logLinesContaining("error: blocked"), 1U);
}

}  // namespace
}  // namespace portal_test

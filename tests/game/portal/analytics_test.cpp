// The analytics events: one line each in the data directory's log, at most
// once a run, never when the record holds the name ("user signed up" aside),
// and the main menu's login and sign-up rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "game/Root.h"
#include "game/data/Data.h"
#include "game/manager/GoogleManager.h"
#include "game/quilloSystemTool/GoogleEvent.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Error.h"
#include "runtime/display/Sprite.h"
#include "tests/support/GameHarness.h"

namespace portal_test {
namespace {

using mirel::GoogleEvent;
using mirel::GoogleManager;
using mirel::LocalPortal;
using mirel::PortalSettings;
using ::testing::ElementsAre;

// Follows an event from GoogleManager, which notes every request, through GoogleEvent, which drops
// names already used or recorded, to the tracker, whose lines also land in a log file. This helper
// builds the tab-separated line expected for an action, so the tests compare whole lines. The
// services are singletons that outlive a test, which is why the request list is cleared before and
// after each one. The portal connection has to be chosen before the services are initialised on
// the stage.
std::string line(const std::string& action) { return "marvesta\t" + action + "\tper session\t0"; }

class AnalyticsTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        openProfileStore();
        GoogleManager::instance().clearSent();
    }
    void TearDown() override {
        GoogleManager::instance().clearSent();
        GameMcTest::TearDown();
    }
    // The game's set-up: the connection (a guest or not) and the sender.
    void startServices(bool guest) {
        PortalSettings settings;
        settings.guest = guest;
        portal_ = LocalPortal::use(settings);
        if (!gameMc_) startGameMc();
        mirel::QuilloSetting::instance().init(*gameMc_, "marvesta");
        GoogleEvent::instance().init("marvesta", *gameMc_, false);
    }
    // A log that cannot be opened yields no lines, so a missing file looks the same as an empty
    // one.
    [[nodiscard]] std::vector<std::string> logFile() const {
        std::vector<std::string> lines;
        std::ifstream in(store_->dataDirectory() / mirel::AnalyticsTracker::LOG_NAME);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    [[nodiscard]] static std::vector<std::string> tracked() {
        // There is no tracker until init has been called, and that state counts as no lines.
        const auto* tracker = GoogleEvent::instance().tracker();
        return tracker ? tracker->lines() : std::vector<std::string>{};
    }
    std::shared_ptr<LocalPortal> portal_;
};

TEST_F(AnalyticsTest, EachEventIsOneLineOnceARunAndNoSecretIsWritten) {
    startServices(false);
    auto& events = GoogleManager::instance();
    // The second round repeats all four names within one run: eight requests are noted, yet only
    // the first round's four lines are written, in call order.
    for (int i = 0; i < 2; ++i) {
        events.sendStartGame();
        events.sendResultScreen();
        events.sendFinishConcentration();
        events.sendAvatar();
    }
    const std::vector<std::string> expected{line("start Game button clicked"), line("result screen viewed"),
                                            line("final result screen viewed"), line("picture set as avatar")};
    EXPECT_EQ(logFile(), expected);
    EXPECT_EQ(events.sent().size(), 8U);  // every call is asked for; the sender drops the repeats
    std::ifstream in(store_->dataDirectory() / mirel::AnalyticsTracker::LOG_NAME);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find(mirel::Root::QUILLO_ID), std::string::npos);
    EXPECT_EQ(all.find(MARVESTA_TEST_ANALYTICS_ACCOUNT), std::string::npos);
    for (const auto& l : rt::logLines()) {
        EXPECT_EQ(l.find(mirel::Root::QUILLO_ID), std::string::npos) << l;
        EXPECT_EQ(l.find(MARVESTA_TEST_ANALYTICS_ACCOUNT), std::string::npos) << l;
    }
}

TEST_F(AnalyticsTest, NothingIsSentBeforeInitAndARecordedNameNeverButSignUpAlways) {
    // A call before init is dropped without using up the name: the same action is sent again at
    // the end of this test's first list and does appear there.
    GoogleEvent::instance().gaTrackEvent("start Game button clicked");
    EXPECT_TRUE(tracked().empty());

    const auto record = mirel::SharedObjectUtil::getLocal(GoogleEvent::RECORD_NAME);
    // The names are put in the record before the services start, as if an earlier run had left
    // them there.
    record->set("result screen viewed", 1);
    record->set("user signed up", 1);
    startServices(false);
    auto& sender = GoogleEvent::instance();
    sender.gaTrackEvent("result screen viewed");
    // Two calls give two lines although the record already holds the name, so neither the record
    // nor the once-a-run rule stops a sign-up.
    sender.gaTrackEvent("user signed up", true, true);
    sender.gaTrackEvent("user signed up", true, true);
    sender.gaTrackEvent("start Game button clicked");
    EXPECT_THAT(tracked(),
                ElementsAre(line("user signed up"), line("user signed up"), line("start Game button clicked")));

    // Stored once per computer: a later run never sends it.
    sender.gaTrackEvent("only here", false, false);
    // With both flags false the name goes into the record, and the handle taken before init sees
    // the sender's write.
    EXPECT_TRUE(record->has("only here"));
}

TEST_F(AnalyticsTest, AFailedFirstInitKeepsTheStoredNamesAndALaterInitReturns) {
    const auto record = mirel::SharedObjectUtil::getLocal(GoogleEvent::RECORD_NAME);
    record->set("mainscreen viewed", 1);
    // This sprite is never added to a stage, which is what makes the first init throw.
    const auto offStage = rt::make<rt::Sprite>();
    auto& sender = GoogleEvent::instance();
    try {
        sender.init("marvesta", *offStage, false);
        ADD_FAILURE() << "no throw";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "display need be added in stage");
    }
    startGameMc();
    // The failed init had already made the tracker and read the record. That is why the line below
    // still begins with "marvesta" and not "other", and why "mainscreen viewed", recorded before
    // that first init, is dropped.
    sender.init("other", *gameMc_, false);  // returns at once: the tracker stands
    sender.gaTrackEvent("mainscreen viewed");
    sender.gaTrackEvent("start Game button clicked");
    EXPECT_THAT(tracked(), ElementsAre(line("start Game button clicked")));
}

// The main menu's events over two menus of a run: {guest at the first menu,
// guest at the second, the profile's isLogin before}: the lines of each menu
// and isLogin after each.
TEST_F(AnalyticsTest, TheMainMenuSendsLoginAndSignUpByTheProfilesLoginFlag) {
    struct Case {
        const char* name;
        bool firstGuest, secondGuest, isLoginBefore;
        std::vector<std::string> first, second;
        bool isLoginAfterFirst, isLoginAfterSecond;
    };
    // In the second case the guest's first menu turns isLogin from true to false, so the login at
    // the second menu counts as a sign-up and turns it back. "mainscreen viewed" is missing there
    // because it has gone out once in this run. In the third case the flag is true by the second
    // menu, and this alone prevents another sign-up, which the sender would let through.
    const std::vector<Case> cases{
        {"new profile, logged in",
         false,
         false,
         true,
         {line("user logged in"), line("mainscreen viewed")},
         {},
         true,
         true},
        {"new profile, a guest who logs in",
         true,
         false,
         true,
         {line("mainscreen viewed")},
         {line("user logged in"), line("user signed up")},
         false,
         true},
        {"logged out last time, logged in now",
         false,
         false,
         false,
         {line("user logged in"), line("mainscreen viewed"), line("user signed up")},
         {},
         true,
         true},
        {"a guest throughout", true, true, true, {line("mainscreen viewed")}, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new run. Otherwise the names sent by the case before would be held
        // back as repeats and its lines would still be in the tracker.
        mirel::resetPortalServices();
        mirel::Data::userProfile->isLogin = c.isLoginBefore;
        startServices(c.firstGuest);
        GoogleManager::instance().sendMainScreen();
        EXPECT_EQ(tracked(), c.first);
        EXPECT_EQ(mirel::Data::userProfile->isLogin, c.isLoginAfterFirst);

        // The player's state changes before the next menu.
        PortalSettings later;
        later.guest = c.secondGuest;
        LocalPortal::use(later);
        // Only the connection and QuilloSetting are renewed. GoogleEvent stays as it is, so the
        // second menu belongs to the same run and its once-a-run names remain used.
        mirel::QuilloSetting::reset();
        mirel::QuilloSetting::instance().init(*gameMc_, "marvesta");
        // The tracker's lines pile up over both menus, so the second menu's share is whatever
        // follows this count.
        const auto before = tracked().size();
        GoogleManager::instance().sendMainScreen();
        const auto all = tracked();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.second);
        EXPECT_EQ(mirel::Data::userProfile->isLogin, c.isLoginAfterSecond);
    }
}

}  // namespace
}  // namespace portal_test

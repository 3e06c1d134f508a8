// The five awards: each sent once per profile through the award sender, which
// sends an id at most once a run and never one its record holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/Data.h"
#include "game/manager/AwardManager.h"
#include "game/quilloSystemTool/Award_HighScore.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Log.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameHarness.h"

namespace portal_test {
namespace {

using mirel::Award_HighScore;
using mirel::AwardManager;
using mirel::LocalPortal;
using mirel::PortalSettings;

// Checks an award's way from AwardManager, which saves a flag in the profile, through
// Award_HighScore, which weighs its record and the ids sent this run, to the portal that accepts
// it. Each stage can stop an award on its own, so the tests look at the flag, the log and the
// portal's list separately. A portal is installed before anything is sent and kept in portal_ so
// that its lists can be read afterwards. The manager and sender are shared, so their state is
// cleared between tests or simulated runs.
class AwardsTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        openProfileStore();
        AwardManager::instance().clearSubmitted();
    }
    void TearDown() override {
        AwardManager::instance().clearSubmitted();
        GameMcTest::TearDown();
    }
    std::shared_ptr<LocalPortal> usePortal(PortalSettings settings = {}) {
        portal_ = LocalPortal::use(std::move(settings));
        return portal_;
    }
    // A later run on this computer: the award sender reads its record afresh.
    static void newRun() {
        // Asking exists() first avoids calling instance() merely to destroy the result. The
        // profile and the stored record are left alone, so flags and recorded ids carry over into
        // the next run.
        if (Award_HighScore::exists()) Award_HighScore::instance().destroy();
        AwardManager::instance().clearSubmitted();
    }
    std::shared_ptr<LocalPortal> portal_;
};

TEST_F(AwardsTest, EachAwardSavesItsFlagAndIsSentOncePerProfile) {
    struct Row {
        void (AwardManager::*send)();
        bool mirel::UserProfile::*flag;
        std::string id;
    };
    const std::vector<Row> rows{
        {&AwardManager::sendAward_1, &mirel::UserProfile::isAward_1, "award1"},
        {&AwardManager::sendAward_2, &mirel::UserProfile::isAward_2, "award2"},
        {&AwardManager::sendAward_3, &mirel::UserProfile::isAward_3, "award3"},
        {&AwardManager::sendAward_4, &mirel::UserProfile::isAward_4, "award4"},
        {&AwardManager::sendAward_5, &mirel::UserProfile::isAward_5, "award5"},
    };
    usePortal();
    auto& awards = AwardManager::instance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        rt::clearLog();
        (awards.*row.send)();
        EXPECT_TRUE((*mirel::Data::userProfile).*row.flag);
        // The prefix "award" has five letters, so "award3" leaves "3" for the manager's own log
        // line.
        const std::string n = row.id.substr(5);
        EXPECT_THAT(rt::logLines(), ::testing::Contains("|MFW|submitAward:" + row.id));
        EXPECT_THAT(rt::logLines(), ::testing::Contains("send award " + n));
        (awards.*row.send)();
        (awards.*row.send)();
    }
    // Each row made three calls, fifteen in all, and the portal still holds every id once, in the
    // order of the rows.
    EXPECT_THAT(portal_->acceptedAwards(), ::testing::ElementsAre("award1", "award2", "award3", "award4", "award5"));

    // The flags are saved: a later run with the same profile sends nothing.
    newRun();
    // newRun does not touch the profile, so it is dropped and loaded again to show that the flag
    // comes from the store. The empty list after the next call shows that the manager stops at the
    // flag, before the sender is asked.
    mirel::Data::reset();
    mirel::Data::init();
    EXPECT_TRUE(mirel::Data::userProfile->isAward_3);
    awards.sendAward_3();
    EXPECT_TRUE(awards.submitted().empty());
}

TEST_F(AwardsTest, AnUnavailableServiceStillSavesTheFlagAndTheAwardIsNeverSent) {
    PortalSettings settings;
    settings.awardsAvailable = false;
    usePortal(settings);
    rt::clearLog();
    // The flag is set although the sender finds no service and submits nothing, so a saved flag
    // does not mean that the portal received the award.
    AwardManager::instance().sendAward_1();
    EXPECT_TRUE(mirel::Data::userProfile->isAward_1);
    EXPECT_EQ(game_test::logLinesContaining("|MFW|No...isAvailable"), 1U);
    EXPECT_EQ(game_test::logLinesContaining("submitAward:"), 0U);
    EXPECT_TRUE(portal_->acceptedAwards().empty());

    usePortal();  // the service is back
    // The flag from the first attempt ends this call even with a working service, so the award
    // stays unsent for this profile.
    AwardManager::instance().sendAward_1();
    EXPECT_TRUE(portal_->acceptedAwards().empty());
}

TEST_F(AwardsTest, AnIdTheRecordHoldsIsNeverSentWhileTheFlagIsStillSaved) {
    const auto record = mirel::SharedObjectUtil::getLocal(Award_HighScore::RECORD_NAME);
    ASSERT_TRUE(record);
    // The id is recorded before the award is requested, so the sender treats it as sent in an
    // earlier run, while the manager, which looks at its own flag, still goes ahead and saves it.
    record->set("award2", 1);
    usePortal();
    AwardManager::instance().sendAward_2();
    EXPECT_TRUE(mirel::Data::userProfile->isAward_2);
    EXPECT_TRUE(portal_->acceptedAwards().empty());
}

// What the two flags of submitAchievement give, over two calls in one run and
// one call in a later run.
TEST_F(AwardsTest, TheRepeatFlagsDecideHowOftenAnIdGoesOut) {
    struct Case {
        bool inOneGame, inOnePC;
        int sentThisRun;  // of two calls
        int sentNextRun;  // of one call
        bool stored;
    };
    // A true inOneGame lets an id repeat within a run, and a false inOnePC stores it in the
    // record. The record wins: in the third case the first call stores the id, so the second is
    // held back despite inOneGame, and the next run sends none. In the fourth nothing is stored,
    // giving two submissions now and one later.
    const std::vector<Case> cases{
        {false, true, 1, 1, false},
        {false, false, 1, 0, true},
        {true, false, 1, 0, true},
        {true, true, 2, 1, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // Every case has its own id, because the record survives newRun and an id stored by one
        // case would block the next. The trace above is set before the increment, so it shows 0
        // for "award1".
        const std::string id = "award" + std::to_string(++n);
        newRun();
        // A portal that keeps nothing, so that every submission is counted.
        portal_ = rt::make<LocalPortal>(PortalSettings{}, store_->dataDirectory() / ("case" + std::to_string(n)));
        mirel::ZodideDozavServices::install(portal_);
        rt::clearLog();
        Award_HighScore::instance().submitAchievement(id, c.inOneGame, c.inOnePC);
        Award_HighScore::instance().submitAchievement(id, c.inOneGame, c.inOnePC);
        EXPECT_EQ(game_test::logLinesContaining("|MFW|submitAward:" + id), static_cast<std::size_t>(c.sentThisRun));
        const auto record = mirel::SharedObjectUtil::getLocal(Award_HighScore::RECORD_NAME);
        EXPECT_EQ(record->has(id), c.stored);
        // This forgets what was sent in the run but keeps the record and the installed portal, so
        // a missing submission below can only come from the stored id.
        newRun();
        rt::clearLog();
        Award_HighScore::instance().submitAchievement(id, c.inOneGame, c.inOnePC);
        EXPECT_EQ(game_test::logLinesContaining("|MFW|submitAward:" + id), static_cast<std::size_t>(c.sentNextRun));
    }
}

TEST_F(AwardsTest, ScoresAndAvailabilityFollowTheSettings) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        newRun();
        PortalSettings settings;
        settings.scoreAvailable = available;
        usePortal(settings);
        auto& sender = Award_HighScore::instance();
        EXPECT_TRUE(sender.isAwardsServiceAvailable());
        EXPECT_EQ(sender.isScoreServiceAvailable(), available);
        // Being initialised follows the score service alone: with scores off it is false, although
        // the award service is still available.
        EXPECT_EQ(sender.isComponentInitialized(), available);
        rt::clearLog();
        sender.submitScore(1250);
        // A refused score leaves the same log line as a refused award, hence the cleared log
        // before the call.
        EXPECT_EQ(game_test::logLinesContaining(available ? "|MFW|submitScore:1250" : "|MFW|No...isAvailable"), 1U);
        EXPECT_EQ(portal_->scores().size(), available ? 1U : 0U);
        // The list requests do nothing.
        sender.requestAchievementInfo("award1");
        sender.requestAchievementList();
        sender.requestHighScoreList();
        sender.requestUserHighScoreList("player");
    }
}

TEST_F(AwardsTest, InitConnectsOnceAndADebugConnectionListensToCtrlDigits) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        // Each pass gets new services and a new portal, so the connection count starts from zero,
        // and the second init must leave it at 1.
        mirel::resetPortalServices();
        AwardManager::instance().clearSubmitted();
        usePortal();
        if (!gameMc_) startGameMc();
        Award_HighScore::instance().init("marvesta", *gameMc_, debug);
        EXPECT_EQ(portal_->connectCalls(), 1);
        Award_HighScore::instance().init("marvesta", *gameMc_, debug);
        EXPECT_EQ(portal_->connectCalls(), 1);
        host_->tick(rt::msToTicks(200));

        const auto press = [&](int keyCode, bool ctrl) {
            rt::KeyboardEvent key(rt::events::KEY_DOWN);
            key.keyCode = keyCode;
            key.ctrlKey = ctrl;
            host_->stage()->dispatchEvent(key);
        };
        // Key codes of the digits run from 48 for 0, so 51 is 3 and maps to "award3". A digit
        // without Ctrl is ignored, and Ctrl with 0 sends nothing. Without debug none of the three
        // has an effect.
        press(51, true);   // Ctrl + 3
        press(52, false);  // 4 alone
        press(48, true);   // Ctrl + 0
        EXPECT_EQ(portal_->acceptedAwards(), debug ? std::vector<std::string>{"award3"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace portal_test

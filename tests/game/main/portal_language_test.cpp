// The program's portal set-up as a player meets it: the language from the
// system's locale, the right-click entry and the main menu's MORE GAMES, and a
// language choice that a restart keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/localization/CountryCookie.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/Linker.h"
#include "runtime/display/Input.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

using mirel::CountryInfo;

// Runs the whole program under a Russian locale and checks what follows from it: the country, the
// domain, the context-menu entry, the opened links and the language of the next run. The fixture
// sets LC_ALL before a test calls start(), so the value is in place when the program asks for the
// system language, and puts the old one back after the base tear-down. The running country is read
// through the CountryInfo singleton, while a choice reaches the next run through the record in the
// data folder.
class PortalLanguageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Copied into a string because the setenv below may invalidate getenv's pointer. An unset
        // variable leaves the optional empty, so TearDown can unset it again instead of leaving it
        // as empty text.
        if (const char* value = std::getenv("LC_ALL")) savedLcAll_ = value;
        ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    }
    void TearDown() override {
        GameTest::TearDown();
        if (savedLcAll_) ::setenv("LC_ALL", savedLcAll_->c_str(), 1);
        else ::unsetenv("LC_ALL");
    }
    std::vector<std::string> rightClickMenu() {
        host_->move(kAside.x, kAside.y);
        return host_->input().contextMenuItems();
    }
    std::optional<std::string> savedLcAll_;
};

TEST_F(PortalLanguageTest, TheLocaleChoosesTheCountryAndTheLinksFollowIt) {
    start();
    EXPECT_THAT(rt::logLines(), ::testing::Contains("systemLanguage = ru"));
    EXPECT_EQ(CountryInfo::Instance().portal(), "girl");
    EXPECT_EQ(CountryInfo::Instance().country(), "ru");
    const std::string russianHost = CountryInfo::Instance().domain();
    EXPECT_EQ(rightClickMenu().at(0), "MoreGame: " + russianHost);

    host_->input().selectContextMenu(0);
    player_->clickOn(kMenu + "/moreBtn");
    // The indexing below needs both entries; the context-menu link comes first because it was
    // selected before the button was clicked.
    ASSERT_EQ(rt::openedLinks().size(), 2u);
    EXPECT_EQ(rt::openedLinks()[0].url, "http://" + russianHost +
                                            "/?utm_medium=brandedgames_external&utm_campaign=marvesta"
                                            "&utm_source=offline_play&utm_content=Contex_Menu");
    EXPECT_EQ(rt::openedLinks()[1].url, mirel::Linker::GetMoreGameLink(std::string("moregames_main")));
    // rfind from position 0 can match only at the start, so it gives 0 exactly when the link
    // begins with this prefix; the query after the question mark is left open.
    EXPECT_EQ(mirel::Linker::GetThisGameLink(std::nullopt).rfind("http://" + russianHost + "/igra/Marvesta.html?", 0),
              0u);
}

TEST_F(PortalLanguageTest, AChoiceIsOnDiskAtOnceAndTheNextRunStartsWithIt) {
    start();
    // The language chooser's click: the country, the record, the announcement.
    CountryInfo::Instance().setCountry("de");
    mirel::CountryCookie::Instance().setCountry("de");
    mirel::Dispatcher::langChanged();
    const std::string germanHost = CountryInfo::Instance().domain();
    EXPECT_EQ(rightClickMenu().at(0), "MoreGame: " + germanHost);
    // Checked before restart(), so a record written only when the run ends would not pass.
    EXPECT_TRUE(fs::exists(dataDir() / rt::Store::fileNameFor("zodidedozav_language_v100", "/")));

    restart();
    EXPECT_THAT(rt::logLines(), ::testing::Contains("CountryCookie = de"));
    // LC_ALL is still ru_RU here, so a run that asked the system would log this line and start in
    // "ru" instead of "de".
    EXPECT_THAT(rt::logLines(), ::testing::Not(::testing::Contains(::testing::StartsWith("systemLanguage ="))));
    EXPECT_EQ(CountryInfo::Instance().country(), "de");
    EXPECT_EQ(rightClickMenu().at(0), "MoreGame: " + germanHost);
}

}  // namespace
}  // namespace main_test

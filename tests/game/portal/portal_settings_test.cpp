// The local portal's settings file in the data directory: every field read
// strictly, anything unexpected giving the defaults and one "||error||" line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/quilloSystemTool/ZodideDozavServices.h"
#include "runtime/core/Log.h"
#include "tests/support/GameHarness.h"

namespace portal_test {
namespace {

using mirel::PortalSettings;
using Connection = PortalSettings::Connection;

// Writes a settings file into the store's data directory, has the game make its portal object from
// it, and reads the outcome through the portal's own methods and its settings(). The order
// matters: the store must be open before there is a directory to write to, and the file must be in
// place before portalFromFile() is called. Whether the file was accepted is judged by the number
// of error lines in the runtime's log.
class PortalSettingsTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        openProfileStore();
    }
    void writeSettings(const std::string& text) const {
        // The directory may not exist yet; if it does, this call changes nothing.
        std::filesystem::create_directories(store_->dataDirectory());
        // Opening the stream empties an older file, and the temporary closes at the end of the
        // statement, so the full text is written before the portal is made.
        std::ofstream(store_->dataDirectory() / PortalSettings::FILE_NAME) << text;
    }
    // The connection object the game gets when none was put in place.
    static std::shared_ptr<mirel::LocalPortal> portalFromFile() {
        // Drops the portal object in place, so the next getInstance() makes a new one. Without
        // this, a test that writes several files would go on reading the first one's settings.
        mirel::ZodideDozavServices::install(nullptr);
        return std::dynamic_pointer_cast<mirel::LocalPortal>(mirel::ZodideDozavServices::getInstance());
    }
    // Counts since the log was last cleared, so a test that loads several files has to clear it
    // between them.
    static std::size_t errorLines() { return game_test::logLinesContaining("|error|"); }
};

TEST_F(PortalSettingsTest, AMissingFileGivesEveryServiceAndALoggedInLocalPlayer) {
    const auto portal = portalFromFile();
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->isGuest());
    EXPECT_EQ(portal->getUserName(), "player");
    EXPECT_EQ(portal->settings().connectDelayMs, 200);
    for (const bool on : {portal->awardsAvailable(), portal->scoreAvailable(), portal->albumAvailable(),
                          portal->avatarAvailable(), portal->showAvatarDialog(), portal->showAlbumDialog(),
                          portal->showAvatarBranding(), portal->showAlbumBranding()})
        EXPECT_TRUE(on);
    // A missing file is a normal start and is not reported, unlike a file that is there but cannot
    // be used.
    EXPECT_EQ(errorLines(), 0U);
}

TEST_F(PortalSettingsTest, TheFileChoosesThePlayerTheConnectionTheDelaysAndTheIds) {
    // Keys left out keep their defaults: awardsAvailable is turned off here, while scoreAvailable,
    // not mentioned, stays true.
    writeSettings(R"({"player": "guest", "connection": "never answers", "connectDelayMs": 50,
                      "answer": "broken xml", "answerDelayMs": 1000, "userName": "ann", "siteId": "77", "itemId": "9",
                      "awardsAvailable": false, "showAlbumBranding": false})");
    const auto portal = portalFromFile();
    const auto& s = portal->settings();
    EXPECT_TRUE(portal->isGuest());
    // A guest has no name to the game, although the settings below still hold "ann" as read.
    EXPECT_EQ(portal->getUserName(), "");
    EXPECT_EQ(s.connection, Connection::NeverAnswers);
    EXPECT_EQ(s.connectDelayMs, 50);
    EXPECT_EQ(s.answerDelayMs, 1000);
    EXPECT_EQ(s.answer, mirel::PortalSettings::Answer::BrokenXml);
    EXPECT_EQ(s.userName, "ann");
    EXPECT_EQ(portal->getSiteID(), "77");
    EXPECT_EQ(portal->getItemID(), "9");
    EXPECT_FALSE(portal->awardsAvailable());
    EXPECT_TRUE(portal->scoreAvailable());
    EXPECT_FALSE(portal->showAlbumBranding());
    EXPECT_EQ(errorLines(), 0U);
}

TEST_F(PortalSettingsTest, OfflineMakesAGuestWithNoServiceAndEveryFlagFalse) {
    // The file asks for awards, and "offline" overrules it.
    writeSettings(R"({"player": "offline", "awardsAvailable": true})");
    const auto portal = portalFromFile();
    EXPECT_TRUE(portal->isGuest());
    for (const bool on : {portal->awardsAvailable(), portal->scoreAvailable(), portal->albumAvailable(),
                          portal->avatarAvailable(), portal->showAvatarDialog(), portal->showAlbumDialog(),
                          portal->showAvatarBranding(), portal->showAlbumBranding()})
        EXPECT_FALSE(on);
}

TEST_F(PortalSettingsTest, AnythingUnexpectedGivesTheDefaultsAndOneErrorLine) {
    // Each text breaks one rule: bad syntax, a list instead of an object, an unknown key, an
    // unknown word, a negative delay, and values of the wrong type, such as 1 for a flag or null
    // for a name.
    const std::vector<std::string> files{
        "{not json",
        "[1, 2]",
        R"({"player": "guest", "colour": "red"})",
        R"({"player": "admin"})",
        R"({"player": "guest", "connection": "sometimes"})",
        R"({"connectDelayMs": -5})",
        R"({"connectDelayMs": "200"})",
        R"({"awardsAvailable": 1})",
        R"({"userName": null})",
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        rt::clearLog();
        writeSettings(file);
        const auto portal = portalFromFile();
        ASSERT_TRUE(portal);
        // Some of the files hold a valid "guest" beside the bad entry. The player is still no
        // guest, so a file is refused as a whole and not field by field.
        EXPECT_FALSE(portal->isGuest());
        EXPECT_EQ(portal->settings().connection, Connection::Ready);
        EXPECT_EQ(portal->settings().connectDelayMs, 200);
        EXPECT_TRUE(portal->awardsAvailable());
        EXPECT_EQ(errorLines(), 1U);
    }
}

TEST_F(PortalSettingsTest, AFolderInPlaceOfTheFileIsReportedOnce) {
    // The name exists but is a directory, so it counts as unreadable rather than missing and one
    // error line is due.
    std::filesystem::create_directories(store_->dataDirectory() / PortalSettings::FILE_NAME);
    const auto portal = portalFromFile();
    EXPECT_FALSE(portal->isGuest());
    EXPECT_EQ(errorLines(), 1U);
}

}  // namespace
}  // namespace portal_test

// Damaged saved profiles: whatever is wrong with the record, the game starts,
// says once what it did, and loses nothing that was saved (the record's bytes
// survive in place or in a ".corrupt" copy beside it); the next start finds
// nothing more to repair.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "tests/game/screens/ProfileFixture.h"

namespace screens_test {
namespace {

using mirel::Data;
using mirel::SharedObjectUtil;
using mirel::UserProfile;

// Plays and saves a profile, spoils the stored record, and starts the game again to compare what
// was loaded, what was logged and what is left on disk. A table drives the main test: a row brings
// its own way to spoil the record, the profile expected afterwards and the log text that must
// appear once. A further start then has to load the same caughtTime with no repair line and no new
// copy. The last test writes its record by hand, since it needs one that never held a playable
// profile.
const std::string kRecord = kProfileRecord;

// Uses lstat() so that the entry itself is examined: a link to a pipe does not count, and the pipe
// is not opened. A path that cannot be examined gives false.
bool isPipe(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

class DamagedProfileTest : public ProfileFixture {
protected:
    // The ".corrupt" copies beside the record.
    [[nodiscard]] std::vector<fs::path> copies() const {
        std::vector<fs::path> found;
        const std::string prefix = recordFile().filename().string() + ".corrupt";
        // Matches by prefix, so a copy whose name goes on after ".corrupt" is found too; rfind()
        // with position 0 can match only at the start of the name.
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        return found;
    }
    [[nodiscard]] bool bytesSurvive(const std::string& bytes) const {
        // The file type is checked before the bytes are read, because opening a pipe for reading
        // would wait for a writer. A partly kept record does not count.
        if (fs::is_regular_file(recordFile()) && bytesOf(recordFile()) == bytes) return true;
        for (const auto& copy : copies())
            if (fs::is_regular_file(copy) && bytesOf(copy) == bytes) return true;
        return false;
    }
};

TEST_F(DamagedProfileTest, EachDamagedRecordStartsSaysWhatItDidAndLosesNothingThatWasSaved) {
    // Played expects both values the test saved; PlayedWithTheBadEntryMended differs from it only
    // in food entry 3, which falls back to 1; Default expects a fresh profile with caughtTime 0.
    enum class Profile { Played, PlayedWithTheBadEntryMended, Default };
    struct Case {
        const char* story;
        // Spoils the record of a played profile: given its document, answers the
        // text to write (or writes something else in its place and answers "").
        std::function<std::string(json& document, const fs::path& file)> spoil;
        Profile loaded;
        const char* said;  // the one log line that tells what was done
    };
    // The explicit json& return type matters: without it the lambda would return a copy and the
    // edits would never reach the document that is dumped.
    auto dataOf = [](json& document) -> json& { return document["data"]; };
    const std::vector<Case> cases{
        {"the last profile name is missing",
         [&](json& d, const fs::path&) {
             dataOf(d).erase("lastProfileName");
             return d.dump(2);
         },
         Profile::Played, "|MFW|the last profile name is missing; repaired to default"},
        {"the last profile name is not a text",
         [&](json& d, const fs::path&) {
             dataOf(d)["lastProfileName"]["value"] = 42;
             return d.dump(2);
         },
         Profile::Played, "|MFW|the last profile name is not a text; repaired to default"},
        {"the last profile name is empty",
         [&](json& d, const fs::path&) {
             dataOf(d)["lastProfileName"]["value"] = "";
             return d.dump(2);
         },
         Profile::Played, "|MFW|the last profile name is empty; repaired to default"},
        {"the last profile name names no profile",
         [&](json& d, const fs::path&) {
             dataOf(d)["lastProfileName"]["value"] = "ghost";
             return d.dump(2);
         },
         Profile::Played, "\"ghost\" names no saved profile; repaired to default"},
        {"the last profile name names an unreadable profile",
         [&](json& d, const fs::path&) {
             dataOf(d)["lastProfileName"]["value"] = "other";
             // The name now leads to an entry, but its fields are a list rather than an object.
             // The "default" entry is left intact, so the played values must still load.
             dataOf(d)["other"] = {{"class", UserProfile::ALIAS}, {"fields", json::array({1, 2})}};
             return d.dump(2);
         },
         Profile::Played, "\"other\" names a profile that cannot be read; repaired to default"},
        {"one bad entry in a food list",
         [&](json& d, const fs::path&) {
             dataOf(d)["default"]["fields"]["angelFoodsArr"] = json::array({2, 5, 5, 9, 1, 1});
             return d.dump(2);
         },
         Profile::PlayedWithTheBadEntryMended, "bad fields, set to their defaults: angelFoodsArr[3]"},
        {"the profile's fields cannot be read",
         [&](json& d, const fs::path&) {
             dataOf(d)["default"]["fields"] = "caughtTime=7";
             return d.dump(2);
         },
         Profile::Default, "|MFW|saved profile default cannot be read; a new default profile replaces it"},
        {"the profile was stored under a class name this game does not know",
         [&](json& d, const fs::path&) {
             dataOf(d)["default"]["class"] = "mirel.data.OldUserProfile";
             return d.dump(2);
         },
         Profile::Default, "|MFW|saved profile default cannot be read; a new default profile replaces it"},
        {"a value nested 70,000 levels deep",
         [&](json& d, const fs::path&) {
             std::string text = d.dump(2);
             const std::string data = "\"data\": {";
             // Inserts right after the opening brace of "data", and the trailing comma joins the
             // new member to those that follow. The search text depends on dump(2) putting a space
             // after the colon. Working on the text avoids building a json value 70,000 levels
             // deep.
             text.insert(text.find(data) + data.size(),
                         "\"deep\": {\"value\": " + std::string(70000, '[') + std::string(70000, ']') + "}, ");
             return text;
         },
         Profile::Default, "deeper than 256"},
        {"a named pipe in the record's place",
         [&](json&, const fs::path& file) {
             // The regular file has to go first, as mkfifo() fails on a path that exists. The
             // empty answer then keeps the loop from writing to the pipe, where opening for
             // writing would wait for a reader.
             fs::remove(file);
             EXPECT_EQ(::mkfifo(file.c_str(), 0644), 0);
             return std::string();
         },
         Profile::Default, "a named pipe"},
    };

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.story);
        folder_ = temp_.path() / ("player" + std::to_string(i));
        // A played profile.
        startGame();
        // Both values differ from the defaults, 0 and {2, 1, 1, 1, 1, 1}, so a profile that was
        // silently replaced cannot pass for the played one.
        Data::userProfile->caughtTime = 7;
        Data::userProfile->angelFoodsArr = {2, 5, 5, 3, 1, 1};
        Data::saveUserProfile();
        json document = json::parse(bytesOf(recordFile()));
        const std::string bytes = c.spoil(document, recordFile());
        if (!bytes.empty()) writeText(recordFile(), bytes);
        rt::clearLog();

        ::alarm(60);  // a start that blocks ends the test run instead of hanging it
        startGame();
        ::alarm(0);
        ASSERT_TRUE(Data::userProfile);
        const auto& profile = *Data::userProfile;
        switch (c.loaded) {
            case Profile::Played:
                EXPECT_EQ(profile.caughtTime, 7);
                EXPECT_EQ(profile.angelFoodsArr, (UserProfile::FoodList{2, 5, 5, 3, 1, 1}));
                break;
            case Profile::PlayedWithTheBadEntryMended:
                EXPECT_EQ(profile.caughtTime, 7);
                EXPECT_EQ(profile.angelFoodsArr, (UserProfile::FoodList{2, 5, 5, 1, 1, 1}));
                break;
            case Profile::Default:
                EXPECT_EQ(profile.caughtTime, 0);
                EXPECT_EQ(profile.angelFoodsArr, (UserProfile::FoodList{2, 1, 1, 1, 1, 1}));
                break;
        }
        EXPECT_EQ(Data::currentUserName, "default");
        EXPECT_EQ(logLinesContaining(c.said), 1u);
        if (!bytes.empty()) {
            // Where the last profile name was spoiled, the record itself must end up naming
            // "default", so these bytes can then be found only in a copy.
            EXPECT_TRUE(bytesSurvive(bytes)) << "the damaged record's bytes are lost";
        } else {
            ASSERT_EQ(copies().size(), 1u);
            EXPECT_TRUE(isPipe(copies()[0]));
        }
        // What the game now holds is saved, so the next start reads it plainly.
        EXPECT_EQ(json::parse(bytesOf(recordFile()))["data"]["lastProfileName"]["value"], "default");

        const std::size_t copiesNow = copies().size();
        // Copied out now because profile refers to the object held by Data::userProfile, which the
        // next start may replace.
        const int caught = profile.caughtTime;
        rt::clearLog();
        startGame();
        EXPECT_EQ(logLinesContaining(c.said), 0u);
        EXPECT_EQ(logLinesContaining("|MFW|saved profile"), 0u);
        EXPECT_EQ(logLinesContaining("repaired"), 0u);
        EXPECT_EQ(copies().size(), copiesNow);
        EXPECT_EQ(Data::userProfile->caughtTime, caught);
    }
}

TEST_F(DamagedProfileTest, ARecordWithNoUsableProfileAtAllStillGetsTheDefaultWithoutACopy) {
    folder_ = temp_.path();
    fs::create_directories(folder_);
    // The last profile name leads nowhere, "other" holds a plain 5 instead of a profile, and there
    // is no "default" entry to fall back on.
    writeText(recordFile(), json{{"name", kRecord},
                                 {"path", "/"},
                                 {"data", {{"lastProfileName", {{"value", "ghost"}}}, {"other", {{"value", 5}}}}}}
                                .dump());
    startGame();
    EXPECT_EQ(Data::userProfile->caughtTime, 0);
    EXPECT_TRUE(copies().empty());
    const json back = json::parse(bytesOf(recordFile()));
    EXPECT_EQ(back["data"]["lastProfileName"]["value"], "default");
    EXPECT_EQ(back["data"]["other"]["value"], 5);  // what the game does not know is kept
    EXPECT_EQ(back["data"]["default"]["class"], UserProfile::ALIAS);
}

}  // namespace
}  // namespace screens_test

// The saved profile in the local store: made on a first start, read back after
// a restart, checked field by field as outside input, and saved without ever
// failing the game.
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "game/data/Data.h"
#include "game/data/UserProfile.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/store/Store.h"
#include "tests/game/screens/ProfileFixture.h"

namespace screens_test {
namespace {

using mirel::Data;
using mirel::SharedObjectUtil;
using mirel::UserProfile;
using json = nlohmann::ordered_json;

// Starts the game, changes the profile through the game or directly in the record file, and starts
// again to see which values come back. Data holds the current profile and its record in static
// members, while the file is the link between one start and the next, so an edit made to the file
// shows only after another start. SharedObjectUtil keeps in operatedSharedObject the record whose
// flush still waits for an answer. Failures are brought about through store_, with a write hook
// that throws or a pending flush told to fail.
const std::string kRecord = kProfileRecord;

class SavedProfileTest : public ProfileFixture {
protected:
    // The stored profile's fields, changed by `edit`, written back to the file.
    void editStoredProfile(const std::function<void(json& fields)>& edit) const {
        json document = readRecord();
        // Passes a reference to the whole value, so edit() can change one member or replace all
        // the fields. The profile must have been saved before; otherwise operator[] would create
        // the missing entries here.
        edit(document["data"]["default"]["fields"]);
        writeRecord(document);
    }
};

TEST_F(SavedProfileTest, AFirstStartSavesTheDefaultProfileAndALaterStartReadsItBackWithoutWriting) {
    startGame();
    ASSERT_TRUE(Data::userProfile);
    EXPECT_EQ(Data::currentUserName, "default");
    json document = readRecord();
    EXPECT_EQ(document["data"]["lastProfileName"]["value"], "default");
    EXPECT_EQ(document["data"]["default"]["class"], "mirel.data.UserProfile");
    EXPECT_EQ(document["data"]["default"]["fields"]["angelFoodsArr"], json::array({2, 1, 1, 1, 1, 1}));

    auto& profile = *Data::userProfile;
    profile.quality = "LOW";
    profile.caughtTime = 4;
    profile.angelFoodsArr[1] = 5;
    profile.unlockNaughtyArr[5] = 1;
    profile.isAward_3 = true;
    Data::saveUserProfile();

    // Taken after the last save, so an equal time after the restart shows that loading alone did
    // not write.
    const auto writtenAt = fs::last_write_time(recordFile());
    startGame();
    const auto& back = *Data::userProfile;
    EXPECT_EQ(back.quality, "LOW");
    EXPECT_EQ(back.caughtTime, 4);
    EXPECT_EQ(back.angelFoodsArr, (UserProfile::FoodList{2, 5, 1, 1, 1, 1}));
    EXPECT_EQ(back.unlockNaughtyArr, (UserProfile::FoodList{0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(back.isAward_3);
    EXPECT_EQ(Data::lastProfileName, "default");
    EXPECT_EQ(fs::last_write_time(recordFile()), writtenAt) << "a later start wrote the record";
    EXPECT_FALSE(Data::profileObject->hasUnwrittenChanges());
}

TEST_F(SavedProfileTest, ACorruptRecordIsSetAsideAndTheDefaultProfileIsMadeAndSaved) {
    writeText(recordFile(), "{\"name\": \"ZodideDozav_marvesta_UserData\", \"data\": {\"default\": ");
    startGame();

    fs::path aside = recordFile();
    // The += appends to the file name itself, giving a path beside the record; /= would name
    // something inside it.
    aside += ".corrupt";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(logLinesContaining("unreadable"), 1u);
    EXPECT_EQ(Data::userProfile->angelFoodsArr, (UserProfile::FoodList{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(readRecord()["data"]["lastProfileName"]["value"], "default");

    // The replacement reads back cleanly.
    rt::clearLog();
    startGame();
    EXPECT_EQ(logLinesContaining("unreadable"), 0u);
    EXPECT_TRUE(Data::profileObject->has("default"));
}

TEST_F(SavedProfileTest, AProfileThatIsNotAMapOfFieldsIsLoggedAndReplacedByTheDefault) {
    startGame();
    Data::userProfile->caughtTime = 9;
    Data::saveUserProfile();
    // Only the fields turn into a list; the entry's class name stays as saved. The last check then
    // finds an object in the file, so the default was written back as well.
    editStoredProfile([](json& fields) { fields = json::array({1, 2, 3}); });

    startGame();
    EXPECT_EQ(Data::userProfile->caughtTime, 0);
    EXPECT_EQ(logLinesContaining("|MFW|saved profile default cannot be read"), 1u);
    EXPECT_TRUE(readRecord()["data"]["default"]["fields"].is_object());
}

TEST_F(SavedProfileTest, EachBadFieldTakesItsDefaultWhileTheGoodFieldsKeepTheirValues) {
    struct Case {
        const char* field;
        json stored;
        bool kept;              // a good value, read as stored
        // Left null, it means that the whole field is expected at its default; a list here means
        // that only its bad entries changed.
        json mended = nullptr;  // a list whose bad entries alone took their defaults
    };
    // A list of the wrong length is dropped whole, while a list of six loses only its bad entries:
    // {2, 6, 4, 1, 1, 1} becomes {2, 1, 4, 1, 1, 1}, keeping the 4. Where a bad list of six has no
    // mended value, its good entries already match the defaults. Numbers are judged by value and
    // not by how they are written, so 2.0 is a level and 2.5 is not, but the text "3" is not
    // converted.
    const std::vector<Case> cases{
        {"angelFoodsArr", json::array({2, 3, 1, 1, 1}), false},                                      // five foods
        {"angelFoodsArr", json::array({2, 3, 1, 1, 1, 1, 1}), false},                                // seven foods
        {"angelFoodsArr", json::array({1, 3, 1, 1, 1, 1}), false, json::array({2, 3, 1, 1, 1, 1})},  // food 1 locked
        {"demonFoodsArr", json::array({2, 6, 4, 1, 1, 1}), false, json::array({2, 1, 4, 1, 1, 1})},  // no level 6
        {"demonFoodsArr", json::array({2, 0, 1, 1, 1, 1}), false},
        {"demonFoodsArr", json::array({2, 2.5, 1, 1, 1, 1}), false},  // not whole
        {"demonFoodsArr", json::array({2, "3", 1, 1, 1, 1}), false},
        {"demonFoodsArr", json::array({2.0, 3.0, 1, 1, 1, 5}), true},  // whole, written as decimals
        {"unlockNaughtyArr", json::array({1, 2, 0, 0, 0, 0}), false, json::array({1, 0, 0, 0, 0, 0})},
        {"unlockNaughtyArr", "0,0,0,0,0,0", false},
        {"unlockNaughtyArr", json::array({1, 1, 0, 0, 0, 1}), true},
        {"caughtTime", -1, false},
        {"caughtTime", 1.5, false},
        {"caughtTime", 1e12, false},
        {"caughtTime", 12, true},
        {"quality", "ultra", false},
        {"quality", 2, false},
        {"quality", "Medium", true},
        {"musicEnable", "yes", false},
        {"isAward_2", 1, false},
        {"gameDifficult", 7, false},
        {"userName", json::object(), false},
        {"levelUnlocked", nullptr, false},
    };
    startGame();
    const json defaults = Data::userProfile->toValue();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.stored.dump());
        // A played profile: one good field the bad one must not spoil.
        Data::userProfile->dataInit();
        // Two good fields are set because the last row spoils levelUnlocked itself; isLogin then
        // still shows that the rest of the profile was kept.
        Data::userProfile->levelUnlocked = 3;
        Data::userProfile->isLogin = false;
        Data::saveUserProfile();
        const bool goodFieldIsTheCase = std::string(c.field) == "levelUnlocked";
        editStoredProfile([&](json& fields) { fields[c.field] = c.stored; });
        rt::clearLog();

        startGame();
        const json loaded = Data::userProfile->toValue();
        if (c.kept) {
            // json compares numbers by value, so a stored 2.0 equals a loaded 2.
            EXPECT_EQ(loaded[c.field], c.stored);
            EXPECT_EQ(logLinesContaining("bad fields"), 0u);
        } else {
            EXPECT_EQ(loaded[c.field], c.mended.is_null() ? defaults[c.field] : c.mended);
            EXPECT_EQ(logLinesContaining(std::string("bad fields, set to their defaults: ") + c.field), 1u);
        }
        EXPECT_FALSE(loaded["isLogin"].get<bool>());
        if (!goodFieldIsTheCase) {
            EXPECT_EQ(loaded["levelUnlocked"], 3);
        }
    }

    // A field missing from the record takes its default too.
    Data::userProfile->soundEnable = false;
    Data::saveUserProfile();
    editStoredProfile([](json& fields) { fields.erase("caughtTime"); });
    startGame();
    EXPECT_EQ(Data::userProfile->caughtTime, 0);
    EXPECT_FALSE(Data::userProfile->soundEnable);
}

TEST_F(SavedProfileTest, AFailedWriteIsLoggedOnceAndTheGameGoesOnWithItsValues) {
    startGame();
    store_->setWriteHook([](const rt::Record&, std::size_t, std::size_t) { throw rt::Error("disk full"); });
    Data::userProfile->caughtTime = 2;
    EXPECT_NO_THROW(Data::saveUserProfile());
    EXPECT_EQ(logLinesContaining("|MFW|save failed: " + kRecord), 1u);
    EXPECT_EQ(logLinesContaining("save failed"), 1u);
    // The line names the file that failed: the save's temporary file.
    EXPECT_EQ(logLinesContaining(recordFile().string() + ".tmp-"), 1u);
    EXPECT_EQ(Data::userProfile->caughtTime, 2);
    EXPECT_FALSE(SharedObjectUtil::operatedSharedObject);

    // The values went out with the next save that could write.
    store_->setWriteHook({});
    // Nothing is changed before this save, so the 2 read back is the value whose first write
    // failed.
    Data::saveUserProfile();
    startGame();
    EXPECT_EQ(Data::userProfile->caughtTime, 2);
}

TEST_F(SavedProfileTest, APendingFlushLogsItsSuccessOrItsFailureOnceItIsAnswered) {
    startGame();
    auto record = Data::profileObject;

    store_->setPendingFlush(rt::Store::PendingFlush::Succeed);
    Data::saveUserProfile();
    // The record is held here until the flush is answered. The tick brings the answer, after which
    // both this reference and the status listener must be gone.
    EXPECT_EQ(SharedObjectUtil::operatedSharedObject, record);
    rt::Clock::instance().tick();
    EXPECT_EQ(logLinesContaining("MFW save successed"), 1u);
    EXPECT_FALSE(record->hasEventListener(rt::StatusEvent::STATUS));
    EXPECT_FALSE(SharedObjectUtil::operatedSharedObject);

    rt::clearLog();
    store_->setPendingFlush(rt::Store::PendingFlush::Fail);
    Data::userProfile->isFirstQuiz = false;
    Data::saveUserProfile();
    // Nothing may be logged yet: the failure becomes known only when the clock ticks.
    EXPECT_EQ(logLinesContaining("save failed"), 0u);
    rt::Clock::instance().tick();
    EXPECT_EQ(logLinesContaining("|MFW|save failed: " + kRecord), 1u);
    EXPECT_EQ(logLinesContaining("successed"), 0u);
    EXPECT_FALSE(record->hasEventListener(rt::StatusEvent::STATUS));
    EXPECT_FALSE(Data::userProfile->isFirstQuiz);
}

TEST_F(SavedProfileTest, RecordsAreNamedAfterThePublisherAndTheGameAndAStoreThatRefusesLeavesDefaultsInMemory) {
    store_ = std::make_unique<rt::Store>();
    store_->setDataDirectory(folder_);
    // The store is passed as a raw pointer, so code that replaces store_ has to pass the new one
    // on before the next call that uses the store.
    SharedObjectUtil::useStore(store_.get());
    SharedObjectUtil::init("marvesta", "");
    EXPECT_EQ(SharedObjectUtil::userName, "guest");
    EXPECT_EQ(logLinesContaining("||MFW||share object init with marvesta guest"), 1u);
    EXPECT_EQ(logLinesContaining("||MFW||now in share mode."), 1u);

    auto local = SharedObjectUtil::getLocal("UserData");
    auto global = SharedObjectUtil::getGlobal("UserData");
    ASSERT_TRUE(local && global);
    // The publisher given to init() goes into the local name, while the global one has "global" in
    // that place, so both can be asked for as "UserData" without meeting.
    EXPECT_EQ(local->name(), kRecord);
    EXPECT_EQ(global->name(), "ZodideDozav_global_UserData");
    EXPECT_EQ(local->path(), "/");
    EXPECT_EQ(global->path(), "/");

    rt::clearLog();
    store_ = std::make_unique<rt::Store>();
    store_->setDataDirectory("");
    SharedObjectUtil::useStore(store_.get());
    Data::init();
    EXPECT_EQ(logLinesContaining("create error"), 1u);
    // There is no record at all, yet a default profile stands in memory, and saving it must not
    // throw.
    EXPECT_FALSE(Data::profileObject);
    ASSERT_TRUE(Data::userProfile);
    EXPECT_EQ(Data::currentUserName, "default");
    EXPECT_NO_THROW(Data::saveUserProfile());
}

}  // namespace
}  // namespace screens_test

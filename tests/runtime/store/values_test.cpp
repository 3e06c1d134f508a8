// What a record holds comes back the same after a restart: every kind of
// value, the order of keys, typed objects, and what this program does not know.
#include <limits>

#include "tests/runtime/store/StoreFixture.h"

namespace store_test {
namespace {

using rt::StoreValue;

using RecordValues = StoreTest;

// The values go in through one store and come out through the one a second restart() returns, so
// what is compared has been through the file.
TEST_F(RecordValues, EveryKindOfValueSurvivesARestartExactly) {
    struct Case {
        const char* key;
        StoreValue value;
    };
    // The integers sit on both sides of 2^53 = 9007199254740992. 9007199254740993 has no exact
    // double and would come back as ...992 if the store passed integers through one, so that row
    // and the two int64 limits prove they stay integers.
    const std::vector<Case> cases{
        {"text", "default"},
        {"emptyText", ""},
        {"unicodeText", "crème brûlée 蛋糕"},
        {"zero", 0},
        {"negative", -42},
        {"largestExactInDouble", 9007199254740991},
        {"beyondDouble", 9007199254740993},
        {"int64Max", std::numeric_limits<std::int64_t>::max()},
        {"int64Min", std::numeric_limits<std::int64_t>::min()},
        {"fraction", 0.1},
        {"wholeFloat", 2.0},
        {"tiny", -2.5e-300},
        {"yes", true},
        {"no", false},
        {"nothing", nullptr},
        {"list", StoreValue::array({"sugar", 3, true, nullptr, StoreValue::array({1, 2})})},
        {"emptyList", StoreValue::array()},
        {"emptyMap", StoreValue::object()},
        {"mapInOrder", StoreValue{{"zeta", 1}, {"alpha", StoreValue{{"y", 2}, {"b", 3}}}, {"mid", "m"}}},
        // Plain maps may use any keys, even those the file uses for its own tags.
        {"tagLikeKeys", StoreValue{{"class", "x"}, {"fields", 1}, {"value", 2}}},
    };

    auto store = restart();
    auto record = store->open("ZodideDozav_marvesta_UserData");
    ASSERT_NE(record, nullptr);
    for (const auto& c : cases) record->set(c.key, c.value);
    // The result is checked here so that a failed write shows up as such, and not just as missing
    // keys further down.
    EXPECT_EQ(record->flush(), rt::Record::FLUSHED);

    auto reread = restart()->open("ZodideDozav_marvesta_UserData");
    ASSERT_NE(reread, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // For the row "nothing" this must be a real pointer to a null value: a null pointer means
        // that the key holds no plain value.
        const StoreValue* value = reread->get(c.key);
        ASSERT_NE(value, nullptr);
        // Text forms differ where types do (2 against 2.0), so this checks kinds too.
        EXPECT_EQ(value->dump(), c.value.dump());
    }
    EXPECT_EQ(reread->get("largestExactInDouble")->get<std::int64_t>(), 9007199254740991);
}

// Setting a key that exists changes its value in place, while removing it gives up its place. The
// list goes b, a, c, then a, c after the removal, then a, c, b.
TEST_F(RecordValues, KeysKeepTheOrderInWhichTheyWereFirstSet) {
    auto store = restart();
    auto record = store->open("order");
    record->set("b", 1);
    record->set("a", 2);
    record->set("c", 3);
    record->set("a", 20);  // keeps its place
    EXPECT_TRUE(record->remove("b"));
    record->set("b", 10);  // set again after removal: goes last
    const std::vector<std::string> expected{"a", "c", "b"};
    // Checked before the flush as well as after the reread, which tells an order lost in memory
    // from one lost in the file.
    EXPECT_EQ(record->keys(), expected);
    record->flush();

    auto reread = restart()->open("order");
    EXPECT_EQ(reread->keys(), expected);
    EXPECT_EQ(valueAt(reread, "a"), 20);
}

TEST_F(RecordValues, ATypedObjectIsHeldLiveAndReadsBackAsItsClass) {
    // The alias has to be there before setObject, which refuses a class without one, and before
    // the reread, which binds aliases when it opens the record.
    rt::Store::registerAlias<TestProfile>(kProfileAlias);
    auto store = restart();
    auto record = store->open("ZodideDozav_marvesta_UserData");
    auto profile = rt::make<TestProfile>();
    record->set("lastProfileName", "default");
    record->setObject("default", profile);
    // Changed after it was handed to the record: the flush writes it as it is now.
    profile->quality = "low";
    // This writes in place and cannot grow the vector, so a new profile must already have six
    // entries. The first five expected below are the values it starts with.
    profile->angelFoodsArr[5] = 5;
    record->flush();

    auto reread = restart()->open("ZodideDozav_marvesta_UserData");
    auto loaded = reread->getObject<TestProfile>("default");
    ASSERT_NE(loaded, nullptr);
    // The first profile is still alive, so a different address proves that the object was built
    // anew from the file.
    EXPECT_NE(loaded, profile);
    EXPECT_EQ(loaded->quality, "low");
    EXPECT_EQ(loaded->angelFoodsArr, (std::vector<int>{2, 1, 1, 1, 1, 5}));
    EXPECT_EQ(reread->aliasOf("default"), kProfileAlias);
    EXPECT_EQ(reread->get("default"), nullptr);  // not a plain value
    EXPECT_EQ(reread->getObject("lastProfileName"), nullptr);
    // Building the typed object from its fields must not count as a change to the record.
    EXPECT_FALSE(reread->hasUnwrittenChanges());
}

// Both refusals must come before anything is stored, hence the has() check. The test needs
// TestProfile to be without an alias, so a registration made by another test in the same process
// must not last into this one.
TEST_F(RecordValues, AnObjectOfAClassWithoutAliasIsRefused) {
    auto record = restart()->open("UserData");
    EXPECT_THROW(record->setObject("default", rt::make<TestProfile>()), rt::ArgumentError);
    EXPECT_THROW(record->setObject("default", nullptr), rt::ArgumentError);
    EXPECT_FALSE(record->has("default"));
}

TEST_F(RecordValues, UnknownKeysObjectsAndFieldsAreWrittenBackUnchanged) {
    rt::Store::registerAlias<TestProfile>(kProfileAlias);
    // No alias is registered for this class. Its keys run z before a, and the texts are compared
    // below, so sorting them on the way would fail the test.
    const StoreValue pet = {{"class", "mirel.data.NotInThisVersion"},
                            {"fields", {{"z", 1}, {"a", {{"deep", StoreValue::array({1.5, "x"})}}}}}};
    const StoreValue future = {{"value", {{"from", "a newer version"}, {"n", 12345678901234}}}};
    StoreValue document = {{"name", "UserData"}, {"path", "/"}, {"data", StoreValue::object()}};
    document["data"]["future"] = future;
    document["data"]["pet"] = pet;
    document["data"]["default"] = {{"class", kProfileAlias},
                                   {"fields", {{"quality", "medium"}, {"legacyField", "kept"}, {"caughtTime", 7}}}};
    // The file is written by hand, before a store has opened the record, so its folder has to be
    // made first.
    fs::create_directories(dataDir_);
    writeText(fileOf("UserData"), document.dump());

    {
        auto store = restart();
        auto record = store->open("UserData");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getObject("pet"), nullptr);
        EXPECT_EQ(record->aliasOf("pet"), "mirel.data.NotInThisVersion");
        ASSERT_NE(record->getObject<TestProfile>("default"), nullptr);
        EXPECT_EQ(record->getObject<TestProfile>("default")->caughtTime, 7);
        // This second getObject has to return the same live object as the calls above, or the 8
        // would be lost before the flush.
        record->getObject<TestProfile>("default")->caughtTime = 8;
        record->set("lastProfileName", "default");
        record->flush();
    }

    // The file is read as plain text and parsed here, because a store would hide how unknown parts
    // were written.
    const StoreValue written = StoreValue::parse(readText(fileOf("UserData")));
    EXPECT_EQ(written["data"]["pet"].dump(), pet.dump());
    EXPECT_EQ(written["data"]["future"].dump(), future.dump());
    const StoreValue& fields = written["data"]["default"]["fields"];
    EXPECT_EQ(fields["caughtTime"], 8);
    EXPECT_EQ(fields["legacyField"], "kept");
    std::vector<std::string> keys;
    for (const auto& [key, value] : written["data"].items()) keys.push_back(key);
    // The three keys from the file keep their places, and the one set in this run follows them.
    EXPECT_EQ(keys, (std::vector<std::string>{"future", "pet", "default", "lastProfileName"}));
}

TEST_F(RecordValues, AnAliasRegisteredAfterOpeningDoesNotChangeTheOpenRecord) {
    {
        rt::Store::registerAlias<TestProfile>(kProfileAlias);
        auto store = restart();
        store->open("UserData")->setObject("default", rt::make<TestProfile>());
        // This open has to give the same record as the line above, since the flush must write the
        // object that was set there.
        store->open("UserData")->flush();
        rt::Store::unregisterAlias(kProfileAlias);
    }
    auto early = restart();
    // The order matters: the record is opened while the alias is unknown, and the registration
    // that follows must not turn its entry into an object.
    auto record = early->open("UserData");
    rt::Store::registerAlias<TestProfile>(kProfileAlias);
    EXPECT_EQ(record->getObject("default"), nullptr);
    EXPECT_EQ(record->aliasOf("default"), kProfileAlias);

    // Opened anew with the alias in place, the same file does give the object.
    EXPECT_NE(restart()->open("UserData")->getObject<TestProfile>("default"), nullptr);
}

}  // namespace
}  // namespace store_test

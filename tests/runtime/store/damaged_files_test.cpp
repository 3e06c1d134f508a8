// Damaged and hostile record files: whatever stands where a record should be,
// the store starts, says once what it did, and keeps what was there; and a
// write never goes through anything planted beside the record.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "runtime/core/Error.h"
#include "tests/runtime/store/StoreFixture.h"

namespace store_test {
namespace {

// A record file whose one value nests `levels` lists deep inside the file's
// own three levels (the document, "data" and the entry).
std::string nestedRecord(std::size_t levels) {
    return R"({"name": "UserData", "path": "/", "data": {"deep": {"value": )" + std::string(levels, '[') +
           std::string(levels, ']') + "}}}";
}

// Ends the test process if the store blocks, rather than hanging the run.
struct Watchdog {
    Watchdog() { ::alarm(60); }
    ~Watchdog() { ::alarm(0); }
};

std::string modeOf(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return "nothing";
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISDIR(st.st_mode)) return "directory";
    return S_ISREG(st.st_mode) ? "file" : "other";
}

using DamagedFiles = StoreTest;

TEST_F(DamagedFiles, EachIsSetAsideWithWhatItHeldAndTheRecordStartsEmptyAndSaves) {
    struct Case {
        const char* story;
        std::function<void(const fs::path&)> spoil;
        const char* said;       // in the one log line
        const char* asideKind;  // what the ".corrupt" copy is
    };
    const std::vector<Case> cases{
        {"a value nested 70,000 levels deep", [](const fs::path& f) { writeText(f, nestedRecord(70000)); },
         "deeper than 256", "file"},
        {"one level deeper than the cap",
         [](const fs::path& f) { writeText(f, nestedRecord(rt::Store::kMaxNesting - 3 + 1)); }, "deeper than 256",
         "file"},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "a named pipe", "pipe"},
        {"a link to a device that never ends", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "a character device", "link"},
    };
    fs::create_directories(dataDir_);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.story);
        rt::clearLog();
        const std::string name = "damaged" + std::to_string(i);
        const fs::path file = fileOf(name);
        c.spoil(file);
        const std::string bytes = modeOf(file) == "file" ? readText(file) : "";

        Watchdog watchdog;
        auto store = restart();
        auto record = store->open(name);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->keys().empty());
        ASSERT_EQ(rt::logLines().size(), 1U);
        EXPECT_NE(rt::logLines()[0].find(file.string()), std::string::npos) << rt::logLines()[0];
        EXPECT_NE(rt::logLines()[0].find(c.said), std::string::npos) << rt::logLines()[0];

        const fs::path aside = file.string() + ".corrupt";
        EXPECT_EQ(modeOf(aside), c.asideKind);
        if (!bytes.empty()) {
            EXPECT_EQ(readText(aside), bytes);
        }
        EXPECT_EQ(modeOf(file), "nothing");

        record->set("lastProfileName", "default");
        EXPECT_EQ(record->flush(), rt::Record::FLUSHED);
        EXPECT_EQ(valueAt(restart()->open(name), "lastProfileName"), "default");
        EXPECT_EQ(rt::logLines().size(), 1U);
    }
}

TEST_F(DamagedFiles, ARecordNestedUpToTheCapReadsBack) {
    fs::create_directories(dataDir_);
    writeText(fileOf("UserData"), nestedRecord(rt::Store::kMaxNesting - 3));
    auto record = restart()->open("UserData");
    ASSERT_TRUE(record->has("deep"));
    EXPECT_TRUE(rt::logLines().empty());
    // Written back as read, so it reads back again.
    record->set("more", 1);
    record->flush();
    EXPECT_TRUE(restart()->open("UserData")->has("deep"));
    EXPECT_TRUE(rt::logLines().empty());
}

TEST_F(DamagedFiles, WhatCannotBeMovedAsideIsLeftAloneAndLoggedWithoutBlocking) {
    fs::create_directories(dataDir_);
    const fs::path file = fileOf("UserData");
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    writeText(file.string() + ".corrupt", "earlier");
    for (int i = 1; i < 1000; ++i) writeText(file.string() + ".corrupt." + std::to_string(i), "earlier");

    Watchdog watchdog;
    auto record = restart()->open("UserData");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->keys().empty());
    EXPECT_EQ(logLinesContaining("left as it is"), 1U);
    EXPECT_EQ(modeOf(file), "pipe");
    EXPECT_EQ(readText(file.string() + ".corrupt.999"), "earlier");
}

TEST_F(DamagedFiles, KeepCopyLeavesTheFileAndAddsANumberedCopy) {
    auto store = restart();
    auto record = store->open("UserData");
    EXPECT_EQ(record->keepCopy(), std::nullopt);  // nothing on disk yet
    record->set("level", 3);
    record->flush();
    const std::string bytes = readText(record->file());
    writeText(record->file().string() + ".corrupt", "an earlier copy");

    const auto copy = record->keepCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, fs::path(record->file().string() + ".corrupt.1"));
    EXPECT_EQ(readText(*copy), bytes);
    EXPECT_EQ(readText(record->file()), bytes);
    EXPECT_EQ(readText(record->file().string() + ".corrupt"), "an earlier copy");
}

// ---- Writing beside planted files --------------------------------------

using TemporaryFiles = StoreTest;

TEST_F(TemporaryFiles, AWriteNeverFollowsAPlantedLinkAndLeftoversOfKilledWritesGo) {
    fs::create_directories(dataDir_);
    const fs::path file = fileOf("UserData");
    const std::string f = file.string();
    const fs::path victim = root_ / "victim.txt";
    writeText(victim, "not the game's");
    fs::create_symlink(victim, f + ".tmp");             // the fixed name earlier versions wrote through
    fs::create_symlink(victim, f + ".tmp-aaaaaaaaaa");  // a planted link at a temporary name
    writeText(f + ".tmp-bbbbbbbbbb", "half a record");  // a killed write's leftover
    fs::create_directory(f + ".tmp-cccccccccc");        // not a file: left alone
    writeText(f + ".tmp-notes", "someone's notes");     // not a temporary name
    const fs::path otherRecord = fileOf("UserData.json.tmp-dddddddddd");
    writeText(otherRecord, "another record");
    // A write in progress elsewhere holds its lock: its file stays.
    const std::string busy = f + ".tmp-eeeeeeeeee";
    writeText(busy, "being written");
    const int busyFd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(::flock(busyFd, LOCK_EX | LOCK_NB), 0);

    auto store = restart();
    auto record = store->open("UserData");
    // Planted again while the game runs: the write still goes nowhere near it.
    ASSERT_EQ(modeOf(f + ".tmp"), "nothing");
    fs::create_symlink(victim, f + ".tmp");
    record->set("lastProfileName", "default");
    EXPECT_EQ(record->flush(), rt::Record::FLUSHED);
    EXPECT_EQ(modeOf(f + ".tmp"), "link");
    fs::remove(f + ".tmp");

    EXPECT_EQ(readText(victim), "not the game's");
    EXPECT_EQ(modeOf(file), "file");
    EXPECT_EQ(valueAt(restart()->open("UserData"), "lastProfileName"), "default");
    EXPECT_EQ(modeOf(f + ".tmp"), "nothing");
    EXPECT_EQ(modeOf(f + ".tmp-aaaaaaaaaa"), "nothing");
    EXPECT_EQ(modeOf(f + ".tmp-bbbbbbbbbb"), "nothing");
    EXPECT_EQ(modeOf(f + ".tmp-cccccccccc"), "directory");
    EXPECT_EQ(readText(f + ".tmp-notes"), "someone's notes");
    EXPECT_EQ(readText(otherRecord), "another record");
    EXPECT_EQ(readText(busy), "being written");
    EXPECT_TRUE(rt::logLines().empty());
    ::close(busyFd);
}

// The folder is listed for leftovers once a run: a record opened later in the
// run still loses its own, and keeps a temporary file made after the listing
// by a write that still holds it.
TEST_F(TemporaryFiles, LeftoversOfARecordOpenedLaterInTheRunGoToo) {
    fs::create_directories(dataDir_);
    const std::string first = fileOf("UserData").string(), later = fileOf("googleEvent").string();
    writeText(first + ".tmp-aaaaaaaaaa", "half a record");
    writeText(later + ".tmp-bbbbbbbbbb", "half another");
    auto store = restart();
    (void)store->open("UserData");
    EXPECT_EQ(modeOf(first + ".tmp-aaaaaaaaaa"), "nothing");
    EXPECT_EQ(modeOf(later + ".tmp-bbbbbbbbbb"), "file");  // not this record's

    const std::string busy = later + ".tmp-cccccccccc";
    writeText(busy, "being written");
    const int busyFd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(::flock(busyFd, LOCK_EX | LOCK_NB), 0);
    auto record = store->open("googleEvent");
    EXPECT_EQ(modeOf(later + ".tmp-bbbbbbbbbb"), "nothing");
    EXPECT_EQ(readText(busy), "being written");
    record->set("mainscreen viewed", 1);
    EXPECT_EQ(record->flush(), rt::Record::FLUSHED);
    ::close(busyFd);
}

TEST_F(TemporaryFiles, AFailedWriteNamesTheFileThatFailed) {
    struct Case {
        const char* story;
        std::function<void(rt::Store&, const fs::path& data, const fs::path& file)> breakIt;
        std::function<std::string(const fs::path& file)> named;  // what the message must name
    };
    const std::vector<Case> cases{
        {"the temporary file cannot be made",
         [](rt::Store&, const fs::path& data, const fs::path&) { fs::remove_all(data); },
         [](const fs::path& file) { return "cannot create " + file.string() + ".tmp-"; }},
        {"the temporary file cannot be written",
         [](rt::Store& s, const fs::path&, const fs::path&) {
             s.setWriteHook([](const rt::Record&, std::size_t, std::size_t) { throw std::runtime_error("disk full"); });
         },
         [](const fs::path& file) { return file.string() + ".tmp-"; }},
        {"a directory took the record file's place",
         [](rt::Store&, const fs::path&, const fs::path& file) { fs::create_directories(file / "inside"); },
         [](const fs::path& file) { return "cannot replace " + file.string() + " with "; }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.story);
        const std::string name = "failing" + std::to_string(i);
        auto store = restart();
        auto record = store->open(name);
        record->set("level", 1);
        c.breakIt(*store, dataDir_, record->file());
        try {
            record->flush();
            ADD_FAILURE() << "the flush did not fail";
        } catch (const rt::Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("\"" + name + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.named(record->file())), std::string::npos) << message;
        }
        EXPECT_EQ(valueAt(record, "level"), 1);
        std::error_code ec;
        if (fs::exists(dataDir_, ec)) {
            EXPECT_TRUE(temporaryFilesOf(record->file()).empty());
        }
    }
}

}  // namespace
}  // namespace store_test

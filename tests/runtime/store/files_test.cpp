// How records reach the disk: flushes, writes at exit, failed and killed
// writes, bad files, pending flushes and names that try to leave the folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "tests/runtime/store/StoreFixture.h"
#include "tests/support/RuntimeReset.h"

namespace store_test {
namespace {

using rt::StoreValue;
using namespace std::string_literals;

// ---- At exit --------------------------------------------------------------

using WritingAtExit = StoreTest;

// Each case starts from a record already flushed, then changes it by one route without flushing,
// so the exit flush alone can carry that change to the disk. The check reads through a new Store
// and gets nothing from the first store's memory.
TEST_F(WritingAtExit, ChangesMadeWithoutAFlushAreWritten) {
    struct Case {
        const char* story;
        std::function<void(rt::Record&)> change;
        std::function<void(const rt::Record&)> check;
    };
    // The three routes differ in what the record gets to see. The first two edit in place, through
    // the pointer from get and the object from getObject, with no set or setObject call to
    // announce the change; the third goes through set.
    const std::vector<Case> cases{
        {"a value deep inside a nested list",
         [](rt::Record& r) { r.get("events")->at(1)["sent"].push_back("award_3"); },
         [](const rt::Record& r) { EXPECT_EQ(valueAt(r, "events").at(1).at("sent").back(), "award_3"); }},
        {"a field of a typed object", [](rt::Record& r) { r.getObject<TestProfile>("default")->angelFoodsArr[2] = 4; },
         [](const rt::Record& r) {
             auto profile = r.getObject<TestProfile>("default");
             ASSERT_NE(profile, nullptr);
             EXPECT_EQ(profile->angelFoodsArr[2], 4);
         }},
        {"a key set and never flushed (the language choice)", [](rt::Record& r) { r.set("savedLang", "es"); },
         [](const rt::Record& r) { EXPECT_EQ(valueAt(r, "savedLang"), "es"); }},
    };
    rt::Store::registerAlias<TestProfile>(kProfileAlias);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.story);
        const std::string name = "record" + std::to_string(i);
        {
            auto store = restart();
            auto record = store->open(name);
            // The list is [1, {"sent": ["award_1"]}], so at(1)["sent"] in the first case reaches
            // the inner list. After its push_back that list holds award_1 and award_3, and back()
            // must read award_3.
            record->set("events", StoreValue::array({1, {{"sent", StoreValue::array({"award_1"})}}}));
            record->setObject("default", rt::make<TestProfile>());
            // This flush matters for the expectations below: with nothing left unwritten here,
            // hasUnwrittenChanges turning true can only come from the case's own change.
            record->flush();
            c.change(*record);
            EXPECT_TRUE(record->hasUnwrittenChanges());
            // The return value counts records written, and this store has one record open. The
            // flag must then drop to false, or a later flush would take the record for changed
            // again.
            EXPECT_EQ(store->flushAllAtExit(), 1U);
            EXPECT_FALSE(record->hasUnwrittenChanges());
        }
        // The temporary store and record live until the end of this full statement, so the
        // reference handed to check stays valid while it runs.
        c.check(*restart()->open(name));
    }
}

// The first store is gone before the file is measured, so the bytes and inode below are its final
// result. Reading a typed object back must not count as a change, even though the caller then
// holds something it could have modified.
TEST_F(WritingAtExit, NothingIsWrittenWhenNothingChanged) {
    rt::Store::registerAlias<TestProfile>(kProfileAlias);
    {
        auto store = restart();
        auto record = store->open("UserData");
        record->set("lastProfileName", "default");
        record->setObject("default", rt::make<TestProfile>());
        record->flush();
    }
    const std::string before = readText(fileOf("UserData"));
    // Comparing bytes alone would miss a rewrite with identical contents. The inode number shows
    // whether the file itself was replaced.
    const ino_t inode = inodeOf(fileOf("UserData"));

    auto store = restart();
    auto record = store->open("UserData");
    auto untouched = store->open("neverSet");                       // opened, empty, never changed
    ASSERT_NE(record->getObject<TestProfile>("default"), nullptr);  // read, as a game start does
    EXPECT_EQ(store->flushAllAtExit(), 0U);

    EXPECT_EQ(inodeOf(fileOf("UserData")), inode);  // a rewrite would rename a new file in
    EXPECT_EQ(readText(fileOf("UserData")), before);
    // Opening a record makes no file by itself; a record that stays empty and unchanged leaves
    // nothing on the disk.
    EXPECT_FALSE(fs::exists(untouched->file()));
}

// ---- Syncing to the disk --------------------------------------------------

using SyncingToTheDisk = StoreTest;

// A record's first file is in place when flush returns and is synced on the
// store's thread; a file that replaces another is synced before it does, so
// nothing waits for it afterwards. The exit flush waits for every sync.
TEST_F(SyncingToTheDisk, AFirstFileIsInPlaceAtOnceAndSyncedSoonAfterAReplacementBeforeItsRename) {
    auto store = restart();
    auto first = store->open("first");
    first->set("caughtTime", 1);
    EXPECT_EQ(first->flush(), rt::Record::FLUSHED);
    // A second store can already read the value although its sync may still be waiting: the file
    // is visible under its name before the data is forced to the disk.
    EXPECT_EQ(valueAt(restart()->open("first"), "caughtTime"), 1);
    // The sync thread runs alongside the test, so the count may be 1 or already 0 here. Only the
    // upper bound can be checked without a race.
    EXPECT_LE(store->syncsWaiting(), 1U);
    // Draining the queue now lets the zero after the second flush speak for that flush alone, not
    // for a leftover sync of the first.
    store->finishSyncs();
    EXPECT_EQ(store->syncsWaiting(), 0U);

    first->set("caughtTime", 2);
    first->flush();
    EXPECT_EQ(store->syncsWaiting(), 0U);  // it replaced a file: synced before its rename
    EXPECT_EQ(valueAt(restart()->open("first"), "caughtTime"), 2);

    // Both records get their first file here, so each may leave a sync waiting when the exit flush
    // starts.
    for (const char* name : {"second", "third"}) {
        auto record = store->open(name);
        record->set("savedLang", "es");
        record->flush();
    }
    // The returned pointer is dropped at the end of the line, so the change survives only because
    // the store keeps the record itself. "first" and "second" have nothing unwritten, which is why
    // the exit flush reports 1.
    store->open("third")->set("savedLang", "fr");
    EXPECT_EQ(store->flushAllAtExit(), 1U);
    EXPECT_EQ(store->syncsWaiting(), 0U);
    EXPECT_EQ(valueAt(restart()->open("second"), "savedLang"), "es");
    EXPECT_EQ(valueAt(restart()->open("third"), "savedLang"), "fr");
    EXPECT_TRUE(temporaryFilesOf(store->open("second")->file()).empty());
}

// A store whose sync thread was started ahead starts no thread at the first
// save (the first start's profile save, as the main menu opens), and still
// syncs that save.
TEST_F(SyncingToTheDisk, AFirstSaveStartsNoThreadOnceTheSyncThreadRuns) {
    // Linux lists one entry per thread of the process under /proc/self/task, so counting the
    // entries counts the threads.
    const auto threads = [] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
        return n;
    };
    auto store = restart();
    store->startSyncThread();
    store->startSyncThread();  // harmless again
    // Counted after startSyncThread, so the sync thread is already in the number. A thread started
    // by the save and still running would make the later count one higher.
    const std::size_t before = threads();
    auto record = store->open("UserData");
    record->set("lastProfileName", "default");
    EXPECT_EQ(record->flush(), rt::Record::FLUSHED);
    EXPECT_EQ(threads(), before);
    store->finishSyncs();
    EXPECT_EQ(store->syncsWaiting(), 0U);
}

// ---- Failed and killed writes -------------------------------------------

using FailedWrites = StoreTest;

// One record goes through the whole cycle in each case: a good save, a failed save, a failed exit
// flush, then a good save once the hook is gone. The hook stands in for the disk, since an
// exception thrown from it makes the write fail.
TEST_F(FailedWrites, AFailedWriteThrowsNamingTheRecordAndKeepsTheOldFile) {
    struct Case {
        const char* story;
        std::function<void(rt::Store&, const fs::path& temp)> breakIt;
        std::function<void(rt::Store&, const fs::path& temp)> mendIt;
    };
    const std::vector<Case> cases{
        {"nothing can be written to the temporary file",
         [](rt::Store& s, const fs::path&) {
             // Throws whatever the byte counts are, so the write fails at the first call of the
             // hook.
             s.setWriteHook(
                 [](const rt::Record&, std::size_t, std::size_t) { throw std::runtime_error("Input/output error"); });
         },
         [](rt::Store& s, const fs::path&) { s.setWriteHook(nullptr); }},
        {"the disk fails halfway through",
         [](rt::Store& s, const fs::path&) {
             s.setWriteHook([](const rt::Record&, std::size_t written, std::size_t) {
                 // Lets the call with written at 0 pass and throws once some bytes are down. That
                 // needs a record written in more than one piece, which the 200,000-byte padding
                 // provides.
                 if (written > 0) throw std::runtime_error("No space left on device");
             });
         },
         [](rt::Store& s, const fs::path&) { s.setWriteHook(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        rt::clearLog();
        auto store = restart();
        auto record = store->open("ZodideDozav_marvesta_UserData");
        record->set("level", 1);
        record->flush();
        const std::string before = readText(record->file());
        fs::path temp = record->file();
        temp += ".tmp";

        record->set("level", 2);
        record->set("padding", std::string(200000, 'p'));  // several chunks
        c.breakIt(*store, temp);
        try {
            // The hook throws a std::runtime_error, but the caller must receive an rt::Error whose
            // text holds the record's name in quotes. If flush returns normally, ADD_FAILURE
            // records it and the remaining checks still run.
            record->flush();
            ADD_FAILURE() << "the flush did not fail";
        } catch (const rt::Error& e) {
            EXPECT_NE(std::string(e.what()).find("\"ZodideDozav_marvesta_UserData\""), std::string::npos) << e.what();
        }
        // The new contents go to a temporary file first, so a write that fails before the rename
        // leaves the record file with the bytes of level 1.
        EXPECT_EQ(readText(record->file()), before);
        EXPECT_EQ(valueAt(record, "level"), 2);  // still in memory for the next save
        EXPECT_TRUE(record->hasUnwrittenChanges());

        // At exit the failure is logged, not thrown.
        EXPECT_EQ(store->flushAllAtExit(), 0U);
        // The log was cleared at the top of the case, so the count of one also shows that the
        // flush that threw did not add a line with this name.
        EXPECT_EQ(logLinesContaining("ZodideDozav_marvesta_UserData"), 1U);
        EXPECT_EQ(valueAt(restart()->open("ZodideDozav_marvesta_UserData"), "level"), 1);

        c.mendIt(*store, temp);
        // The same record object is flushed again with no new set. Its level 2 was kept through
        // both failures, so removing the hook is enough for it to reach the disk.
        EXPECT_EQ(record->flush(), rt::Record::FLUSHED);
        EXPECT_EQ(valueAt(restart()->open("ZodideDozav_marvesta_UserData"), "level"), 2);
        EXPECT_TRUE(temporaryFilesOf(record->file()).empty());
    }
}

// A child process makes the write and stops inside the hook; the parent waits for its signal,
// kills it, and then looks at the folder as the next start would. The first store is destroyed
// before the fork, so the child opens its own instead of inheriting one.
TEST_F(FailedWrites, AProcessKilledInTheMiddleOfAWriteLeavesTheOldRecordWhole) {
    {
        auto store = restart();
        auto record = store->open("UserData");
        record->set("lastProfileName", "default");
        record->flush();
    }
    const std::string before = readText(fileOf("UserData"));

    // Made before the fork so both processes share it. Each side closes the end it does not use,
    // and the parent's closing of the write end lets its read see the end of the pipe if the child
    // dies early.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto store = restart();
        auto record = store->open("UserData");
        record->set("lastProfileName", "other");
        // 4 << 20 is 4,194,304 bytes, large enough for the hook to be called many times before the
        // write ends.
        record->set("big", std::string(4 << 20, 'x'));
        store->setWriteHook([fd = pipeFds[1]](const rt::Record&, std::size_t written, std::size_t total) {
            // The total is a little over 4 MiB, so the calls return until about 2 MiB are down.
            // The child then reports one byte and pauses with the temporary file partly written
            // and not yet renamed.
            if (written < total / 2) return;
            const char ready = 'w';
            (void)!::write(fd, &ready, 1);
            for (;;) ::pause();  // killed here
        });
        // The child must not run on into the rest of the test. Should flush return or throw, _exit
        // ends it with status 3, without the parent's exit handlers, and the parent's checks fail
        // because no signal killed it.
        try {
            record->flush();
        } catch (...) {}
        ::_exit(3);
    }
    ::close(pipeFds[1]);
    char ready = 0;
    // Blocks until the child is inside the write. A result of 0 means the child ended without
    // reporting, and the test stops here instead of hanging.
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::close(pipeFds[0]);
    // Looked at while the child is still paused, so the leftover is seen exactly as the kill will
    // leave it.
    const auto temps = temporaryFilesOf(fileOf("UserData"));
    ASSERT_EQ(temps.size(), 1U);
    EXPECT_GT(fs::file_size(temps[0]), 0U);  // caught in the middle of writing
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Proves that the child died from the signal and not through its own _exit(3), which would
    // mean the write had ended before the kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(readText(fileOf("UserData")), before);
    auto store = restart();
    auto record = store->open("UserData");
    EXPECT_EQ(valueAt(record, "lastProfileName"), "default");
    EXPECT_FALSE(record->has("big"));
    EXPECT_TRUE(rt::logLines().empty());
    EXPECT_TRUE(temporaryFilesOf(fileOf("UserData")).empty()) << "the killed save's leftover was not removed";
    // The half-written leftover does not stand in the way of the next save.
    record->set("lastProfileName", "again");
    record->flush();
    EXPECT_EQ(valueAt(restart()->open("UserData"), "lastProfileName"), "again");
}

// ---- Bad files ----------------------------------------------------------

using BadFiles = StoreTest;

// Whatever stands at the record's path is moved to the same name with ".corrupt" added, which also
// frees the path for the save at the end of each case.
TEST_F(BadFiles, AnUnreadableFileIsSetAsideAndTheRecordStartsEmptyAndSaves) {
    struct Case {
        const char* story;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases{
        {"not JSON", [](const fs::path& f) { writeText(f, "{\"data\": {\"lastProfile"); }},
        {"empty", [](const fs::path& f) { writeText(f, ""); }},
        {"JSON of another shape", [](const fs::path& f) { writeText(f, "[1, 2, 3]"); }},
        {"an entry without its tag", [](const fs::path& f) { writeText(f, R"({"data": {"k": 5}})"); }},
        {"a directory in its place", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
    };
    fs::create_directories(dataDir_);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.story);
        rt::clearLog();
        const std::string name = "bad" + std::to_string(i);
        const fs::path file = fileOf(name);
        c.spoil(file);
        // A directory has no bytes to compare, so for that case only the existence of the
        // set-aside copy is checked.
        const bool wasFile = fs::is_regular_file(file);
        const std::string bytes = wasFile ? readText(file) : "";

        auto store = restart();
        auto record = store->open(name);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->keys().empty());
        // The two counts work together: one line names the file, and one line exists in all, so
        // nothing else was logged about the damage.
        EXPECT_EQ(logLinesContaining(file.string()), 1U);
        EXPECT_EQ(rt::logLines().size(), 1U);
        fs::path aside = file;
        aside += ".corrupt";
        ASSERT_TRUE(fs::exists(aside));
        if (wasFile) {
            EXPECT_EQ(readText(aside), bytes);
        }
        // A second open gives back the same object, so the damaged file is not reported again.
        EXPECT_EQ(store->open(name), record);
        EXPECT_EQ(rt::logLines().size(), 1U);  // logged once

        record->set("lastProfileName", "default");
        EXPECT_EQ(record->flush(), rt::Record::FLUSHED);
        EXPECT_EQ(valueAt(restart()->open(name), "lastProfileName"), "default");
    }
}

// With ".corrupt" already taken, the next copy gets ".corrupt.1". Overwriting the first would lose
// what the earlier damage left.
TEST_F(BadFiles, EarlierSetAsideCopiesAreKept) {
    fs::create_directories(dataDir_);
    const fs::path file = fileOf("UserData");
    const fs::path first = fs::path(file.string() + ".corrupt");
    writeText(first, "first bad copy");
    writeText(file, "second bad copy");

    EXPECT_NE(restart()->open("UserData"), nullptr);
    EXPECT_EQ(readText(first), "first bad copy");
    EXPECT_EQ(readText(file.string() + ".corrupt.1"), "second bad copy");
}

// ---- Pending flushes ----------------------------------------------------

using PendingFlushes = StoreTest;

// While a flush is pending, nothing is written and no event is sent; a later clock tick brings
// both the write, if allowed, and the outcome. A refusal and a failed write look the same to the
// listener: FLUSH_FAILED with level "error".
TEST_F(PendingFlushes, APendingFlushTellsItsOutcomeInALaterTick) {
    struct Case {
        const char* story;
        rt::Store::PendingFlush mode;
        bool blockTheWrite;
        std::string code;
        std::string level;
        int levelOnDisk;
    };
    const std::vector<Case> cases{
        {"the player allows it", rt::Store::PendingFlush::Succeed, false, rt::Record::FLUSH_SUCCESS, "status", 2},
        {"the player refuses", rt::Store::PendingFlush::Fail, false, rt::Record::FLUSH_FAILED, "error", 1},
        {"allowed, but the write fails", rt::Store::PendingFlush::Succeed, true, rt::Record::FLUSH_FAILED, "error", 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.story);
        // Each case expects its event at tick 1, so the tick count has to start afresh. Otherwise
        // the second case would continue from the two ticks of the first.
        test_support::resetRuntime();
        const std::string name = "pending" + std::to_string(i);
        auto store = restart();
        auto record = store->open(name);
        record->set("level", 1);
        // Puts level 1 on the disk before the pending mode and the failing hook are set, giving
        // the failed cases an old value to keep.
        record->flush();  // not pending yet: written at once
        store->setPendingFlush(c.mode);
        if (c.blockTheWrite)
            store->setWriteHook(
                [](const rt::Record&, std::size_t, std::size_t) { throw std::runtime_error("disk full"); });

        std::vector<std::pair<std::string, std::int64_t>> heard;  // code, tick
        record->addEventListener(rt::StatusEvent::STATUS, rt::ListenerToken("test"), [&](rt::Event& e) {
            // A cast to a reference throws std::bad_cast if the event is of another type, so a
            // wrong event cannot pass unnoticed.
            auto& status = dynamic_cast<rt::StatusEvent&>(e);
            EXPECT_EQ(status.level, c.level);
            EXPECT_EQ(e.target(), record.get());
            heard.emplace_back(status.code, rt::Clock::instance().ticks());
        });
        record->set("level", 2);
        EXPECT_EQ(record->flush(), rt::Record::PENDING);
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(valueAt(restart()->open(name), "level"), 1);

        rt::Clock::instance().tick();
        // The first tick delivers the outcome; the second shows that it is not delivered twice.
        // The size of 1 and the recorded tick of 1 check both.
        rt::Clock::instance().tick();
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].first, c.code);
        EXPECT_EQ(heard[0].second, 1);
        EXPECT_EQ(valueAt(restart()->open(name), "level"), c.levelOnDisk);
    }
}

// ---- Names and places ---------------------------------------------------

using RecordNames = StoreTest;

TEST_F(RecordNames, HostileNamesAndPathsStayInsideTheDataDirectory) {
    struct Case {
        std::string name;
        std::string path;
    };
    // Some entries differ only slightly, such as "a/b" and "a%2Fb", or "plain" at "" and at "/",
    // and each must still get its own file. The s suffix on the control-character name keeps its
    // embedded zero byte, where a plain literal would end the string there.
    const std::vector<Case> cases{
        {"../escaped", "/"},
        {"../../../../../../tmp/escaped", "/"},
        {"/etc/passwd", "/"},
        {"a/b", "/"},
        {"a%2Fb", "/"},
        {"..", "/"},
        {".", "/"},
        {"back\\slash", "/"},
        {"line\nbreak\x01\x1b[31m\0nul"s, "/"},
        {"at@sign", "/"},
        {"名前", "/"},
        {"plain", "../../.."},
        {"plain", "/a/../../b"},
        {"plain", ""},
        {"plain", "/"},
    };
    std::set<fs::path> files;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name) + " at " + testing::PrintToString(c.path));
        auto store = restart();
        auto record = store->open(c.name, c.path);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->file().parent_path(), dataDir_);
        for (const char ch : record->file().filename().string()) {
            EXPECT_NE(ch, '/');
            // The cast matters where char is signed: the bytes of a UTF-8 name above 0x7F would be
            // negative and fail this check, although only control characters below 0x20 are meant
            // to.
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20);
        }
        // The name is stored as the value, so reading it back shows that the file belongs to this
        // record and was not overwritten by a similar name.
        record->set("who", c.name);
        record->flush();
        EXPECT_EQ(valueAt(restart()->open(c.name, c.path), "who"), c.name);
        files.insert(record->file());
    }
    EXPECT_EQ(files.size(), cases.size());  // no two records share a file
    // The flat count covers files directly in the data directory, and the recursive one covers
    // everything under the test's root. Both equal the number of cases only if no file landed in a
    // subfolder or elsewhere under the root.
    std::size_t inDataDir = 0;
    for (const auto& entry : fs::directory_iterator(dataDir_)) inDataDir += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(inDataDir, cases.size());
    std::size_t inRoot = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) inRoot += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(inRoot, cases.size());  // nothing written beside or above it
}

TEST_F(RecordNames, OneObjectPerNameAndPath) {
    auto store = restart();
    auto record = store->open("zodidedozav_language_v100");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(store->open("zodidedozav_language_v100"), record);
    // Leaving the path out means "/", so both calls reach the same object. Another path makes a
    // separate record even under the same name.
    EXPECT_EQ(store->open("zodidedozav_language_v100", "/"), record);
    EXPECT_NE(store->open("zodidedozav_language_v100", "/other"), record);
    EXPECT_EQ(record->file(), dataDir_ / "zodidedozav_language_v100.json");
}

TEST_F(RecordNames, AStoreThatCannotHoldTheRecordOpensNone) {
    struct Case {
        const char* story;
        std::string name;
        std::function<fs::path(const fs::path& root)> dataDir;
    };
    // The 300-character name exceeds the 255 bytes that common Linux file systems allow for one
    // file name. In the last case a regular file sits where a parent directory is needed, so the
    // directory cannot be created.
    const std::vector<Case> cases{
        {"an empty name", "", [](const fs::path& root) { return root / "data"; }},
        {"a name too long for a file", std::string(300, 'n'), [](const fs::path& root) { return root / "data"; }},
        {"no data directory known", "UserData", [](const fs::path&) { return fs::path(); }},
        {"a file where the directory goes", "UserData",
         [](const fs::path& root) {
             writeText(root / "file", "x");
             return root / "file" / "marvesta";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // Built directly and not through restart(), which would point it at the fixture's own
        // working directory.
        rt::Store store;
        store.setDataDirectory(c.dataDir(root_));
        EXPECT_EQ(store.open(c.name), nullptr);
    }
    // A missing directory, nested or not, is made.
    rt::Store store;
    store.setDataDirectory(root_ / "deep" / "er" / "marvesta");
    EXPECT_NE(store.open("UserData"), nullptr);
    EXPECT_TRUE(fs::is_directory(root_ / "deep" / "er" / "marvesta"));
}

TEST_F(RecordNames, TheDefaultDataDirectoryFollowsTheEnvironment) {
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so the path falls back to .local/share
    // under HOME. With neither variable set the result is an empty path, the state in which a
    // store opens no record.
    const std::vector<Case> cases{
        {"/xdg/data", "/home/cook", "/xdg/data/marvesta"},
        {nullptr, "/home/cook", "/home/cook/.local/share/marvesta"},
        {"", "/home/cook", "/home/cook/.local/share/marvesta"},
        {"relative/data", "/home/cook", "/home/cook/.local/share/marvesta"},
        {nullptr, nullptr, ""},
    };
    // Copies the text out at once, because the pointer from getenv may no longer be valid after
    // setenv or unsetenv changes the variable.
    auto keep = [](const char* var) -> std::optional<std::string> {
        const char* v = std::getenv(var);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // No value removes the variable, which differs from setting it to an empty string; the table
    // tests both.
    auto put = [](const char* var, const std::optional<std::string>& v) {
        if (v) ::setenv(var, v->c_str(), 1);
        else ::unsetenv(var);
    };
    const auto xdg = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        put("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        put("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(rt::Store::defaultDataDirectory(), c.expected);
        // A newly built store must start with the same directory, without a setDataDirectory call.
        EXPECT_EQ(rt::Store().dataDirectory(), c.expected);
    }
    // The environment belongs to the whole test process, so later tests would see the last case's
    // values. The checks above are EXPECTs, which do not leave the function on a mismatch, so this
    // restore is still reached.
    put("XDG_DATA_HOME", xdg);
    put("HOME", home);
}

}  // namespace
}  // namespace store_test

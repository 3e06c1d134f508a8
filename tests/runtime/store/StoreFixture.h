#pragma once
// A fresh data directory per test, a profile-like typed object, and helpers to
// "restart": a new Store on the same folder sees only what reached the disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Object.h"
#include "runtime/store/Store.h"
#include "tests/support/TempDir.h"

namespace store_test {

namespace fs = std::filesystem;

inline const std::string kProfileAlias = "mirel.data.UserProfile";

// Shaped like the game's saved profile: texts, switches, nested lists, a counter.
class TestProfile : public rt::Object, public rt::Storable {
public:
    std::string quality = "high";
    bool musicEnable = true;
    std::vector<int> angelFoodsArr{2, 1, 1, 1, 1, 1};
    std::int64_t caughtTime = 0;

    [[nodiscard]] rt::StoreValue toValue() const override {
        return {{"quality", quality},
                {"musicEnable", musicEnable},
                {"angelFoodsArr", angelFoodsArr},
                {"caughtTime", caughtTime}};
    }
    void fromValue(const rt::StoreValue& fields) override {
        quality = fields.value("quality", quality);
        musicEnable = fields.value("musicEnable", musicEnable);
        angelFoodsArr = fields.value("angelFoodsArr", angelFoodsArr);
        caughtTime = fields.value("caughtTime", caughtTime);
    }
};

inline std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline ino_t inodeOf(const fs::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The temporary files of a record's writes beside its file ("<file>.tmp-…").
inline std::vector<fs::path> temporaryFilesOf(const fs::path& file) {
    std::vector<fs::path> found;
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

// The value under key, or the text "<missing>" when there is no record or no plain value.
inline rt::StoreValue valueAt(const rt::Record& record, const std::string& key) {
    const rt::StoreValue* value = record.get(key);
    return value ? *value : rt::StoreValue("<missing>");
}
inline rt::StoreValue valueAt(const std::shared_ptr<rt::Record>& record, const std::string& key) {
    return record ? valueAt(*record, key) : rt::StoreValue("<missing>");
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = root_ / "data";
        rt::setLogEcho(false);
    }
    void TearDown() override {
        rt::Store::unregisterAlias(kProfileAlias);
        rt::setLogEcho(true);
    }

    // A new store on the test's data directory: a program started again.
    [[nodiscard]] std::unique_ptr<rt::Store> restart() const {
        auto store = std::make_unique<rt::Store>();
        store->setDataDirectory(dataDir_);
        return store;
    }
    [[nodiscard]] fs::path fileOf(const std::string& name, const std::string& path = "/") const {
        return dataDir_ / rt::Store::fileNameFor(name, path);
    }
    [[nodiscard]] static std::size_t logLinesContaining(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : rt::logLines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    test_support::TempDir folder_{"store"};
    fs::path root_ = folder_.path();
    fs::path dataDir_;  // made by the store at the first open
};

}  // namespace store_test

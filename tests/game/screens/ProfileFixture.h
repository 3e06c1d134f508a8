#pragma once
// The saved profile's tests: a data folder per test and a "start of the game"
// that, like a restart, makes a fresh store on that folder and runs the
// start-up's store and profile set-up.
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/data/Data.h"
#include "game/data/UserProfile.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Log.h"
#include "runtime/store/Store.h"
#include "tests/game/screens/ScreenHarness.h"

namespace screens_test {

inline const std::string kProfileRecord = "ZodideDozav_marvesta_UserData";

class ProfileFixture : public ::testing::Test {
protected:
    using json = nlohmann::ordered_json;

    void SetUp() override { resetAll(); }
    void TearDown() override {
        resetAll();
        rt::Store::unregisterAlias(mirel::UserProfile::ALIAS);
    }
    static void resetAll() {
        mirel::SharedObjectUtil::reset();
        mirel::Data::reset();
        rt::setLogEcho(false);
    }

    // The program starts (again): a fresh store on the same folder, then the
    // start-up's store and profile set-up.
    void startGame() {
        mirel::Data::reset();
        mirel::SharedObjectUtil::reset();
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(folder_);
        mirel::SharedObjectUtil::useStore(store_.get());
        mirel::SharedObjectUtil::init("marvesta", "MARVESTA");
        mirel::Data::init();
    }
    [[nodiscard]] fs::path recordFile() const { return folder_ / rt::Store::fileNameFor(kProfileRecord, "/"); }
    [[nodiscard]] static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    [[nodiscard]] json readRecord() const { return json::parse(bytesOf(recordFile())); }
    void writeRecord(const json& document) const { writeText(recordFile(), document.dump(2)); }

    TempDir temp_;
    fs::path folder_ = temp_.path();  // the data folder; a test may move it
    std::unique_ptr<rt::Store> store_;
};

}  // namespace screens_test

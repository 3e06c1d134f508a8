#pragma once
// The frame the main-class tests play in: the game started as the program
// starts it (its classes registered, the program's asset library, the document
// "Root" made by name and put on a headless host's stage), on a fresh data
// folder, with a scripted player. A restart is a new run of the program on the
// same folder: a fresh store reads the records back from their files. It
// stands on the shared game frame (tests/support/GameHarness.h): the globals
// the program touches beyond the game's are put back around each run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/StartGame.h"
#include "game/GameClasses.h"
#include "game/HideConsole.h"
#include "game/Main.h"
#include "game/MyGamesettings.h"
#include "game/Template/AbstractRootClass.h"
#include "game/data/Data.h"
#include "game/devutils/Attach.h"
#include "game/devutils/TC.h"
#include "game/localization/GameInfo.h"
#include "game/manager/UIManager.h"
#include "game/quilloSystemTool/ZodideDozavServices.h"
#include "game/ui/components/PlaySounds.h"
#include "game/uploadTool/UploadTool.h"
#include "game/utils/DevToolsSetting.h"
#include "game/utils/SharedObjectUtil.h"
#include "game/utils/SoundsManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/store/Store.h"
#include "runtime/system/Links.h"
#include "runtime/system/System.h"
#include "tests/support/GameHarness.h"

namespace main_test {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Display paths into the running game: the document is the stage's first child.
inline const std::string kGameMc = "Clip#0/__mainMc/GameMc";
inline const std::string kMenu =
    kGameMc + "/Clip#4";  // the main menu's art, the first screen, above the upload tool's four hidden dialogs
inline const std::string kRecord = "ZodideDozav_marvesta_UserData";
// A point over the main menu's counter, away from its buttons and toggles.
inline constexpr rt::Point kAside{640, 470};

using game_test::sourceDir;
using game_test::TempDir;

// The program's own library, loaded once per test program (after the classes
// its art places are registered).
inline std::shared_ptr<rt::AssetLibrary> gameLibrary() {
    static const auto library = [] {
        mirel::registerGameClasses();
        return rt::AssetLibrary::load(sourceDir() / "assets");
    }();
    return library;
}

// The sound log lines since the last call ("play sound_otherPress", "stop music_menu").
inline std::vector<std::string> newSounds() {
    std::vector<std::string> lines;
    for (const auto& record : rt::Mixer::instance().takeNewSoundLog()) {
        if (record.kind == rt::SoundLogRecord::Kind::Volume) continue;
        lines.push_back(std::string(record.kind == rt::SoundLogRecord::Kind::Play ? "play " : "stop ") + record.sound);
    }
    return lines;
}

class GameTest : public game_test::GameMcTest {
protected:
    void TearDown() override {
        stop();
        GameMcTest::TearDown();
    }

    // One run of the program on the test's data folder, up to the end of the
    // start (its first tick). `constants` retype the document's build constants.
    void start(const std::map<std::string, rt::Value>& constants = {}) {
        stop();
        resetGlobals();
        // The portal of the settings file in the data folder, as the program has it.
        if (portalFromSettingsFile_) mirel::ZodideDozavServices::install(nullptr);
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(dataDir());
        if (writes_)
            store_->setWriteHook([this](const rt::Record&, std::size_t written, std::size_t) {
                if (written == 0) ++*writes_;
            });
        mirel::SharedObjectUtil::useStore(store_.get());
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{.dataDir = dataDir()});
        if (stageQualityBeforeStart_) host_->stage()->setQuality(*stageQualityBeforeStart_);
        player_ = std::make_unique<player::ScriptedPlayer>(*host_);

        const auto library = gameLibrary();
        mirel::registerGameClasses();
        for (const auto& [name, value] : constants) rt::ClassRegistry::instance().setConstant("Root", name, value);
        rt::AssetLibrary::setMain(library);
        host_->start([this](rt::Stage& stage) { app::putDocumentOnStage(stage, [this] { host_->endStart(); }); },
                     rt::HeadlessHost::StartEnd::ByCall);
        for (int i = 0; i < 200 && !host_->startIsOver(); ++i) host_->tick();
        ASSERT_TRUE(host_->startIsOver()) << "the main class was never built";
    }

    // Ends the run as the program ends: every changed record is written, then
    // the document is taken down.
    void stop() {
        if (!host_) return;
        if (store_) store_->flushAllAtExit();
        if (const auto root = mirel::AbstractRootClass::instance()) root->destroy();
        player_.reset();
        host_.reset();
        mirel::SharedObjectUtil::useStore(nullptr);
        store_.reset();
    }

    void restart(const std::map<std::string, rt::Value>& constants = {}) { start(constants); }

    // Counts the record files written from the next start on.
    void countWrites() { writes_ = 0; }

    [[nodiscard]] fs::path dataDir() const { return temp_.path() / "data"; }
    [[nodiscard]] fs::path profileFile() const { return dataDir() / rt::Store::fileNameFor(kRecord, "/"); }

    // The saved profile's fields as its file holds them now.
    [[nodiscard]] Json savedProfile() const {
        std::ifstream in(profileFile());
        if (!in) return Json();
        return Json::parse(in)["data"]["default"]["fields"];
    }
    // Rewrites one field of the saved profile in its file (between runs).
    void editSavedProfile(const std::string& field, const Json& value) const {
        Json document;
        {
            std::ifstream in(profileFile());
            document = Json::parse(in);
        }
        document["data"]["default"]["fields"][field] = value;
        std::ofstream(profileFile(), std::ios::trunc) << document.dump(2);
    }

    [[nodiscard]] static std::shared_ptr<mirel::Main> main() { return mirel::Main::instance(); }
    // The running game's screen, and its art (the game container's one child).
    [[nodiscard]] static std::shared_ptr<mirel::AbstractScreen> screen() { return main()->uiManager()->screen(); }
    [[nodiscard]] static std::shared_ptr<rt::Container> screenArt() {
        return game_test::screenArtIn(*main()->gameContainer());
    }
    // Clicks a named child of `parent` where hit testing reaches it.
    void clickOn(const std::shared_ptr<rt::Container>& parent, const std::string& child) {
        const auto object = parent->childByName(child);
        ASSERT_TRUE(object) << "no \"" << child << "\"";
        player_->clickOn(rt::displayPath(*object));
    }
    [[nodiscard]] rt::Stage& stage() const { return *host_->stage(); }
    [[nodiscard]] static const std::shared_ptr<mirel::SoundsManager>& sounds() {
        return mirel::SoundsManager::instance();
    }

    [[nodiscard]] std::shared_ptr<rt::Clip> clip(const std::string& path) const {
        return player_->findAs<rt::Clip>(path);
    }

    void resetAreaGlobals() override {
        rt::clearLinks();
        mirel::HideConsole = false;
        mirel::GameInfo::reset();
        mirel::UploadTool::resetInstance();
        mirel::TC::reset();
        mirel::DevToolsSetting::instance()->destroy();
        mirel::Attach::clearBitmapDataCache();
        rt::AssetLibrary::setMain(nullptr);
        mirel::registerGameClasses();  // every constant back to the build's value
    }

    std::optional<std::string> stageQualityBeforeStart_;
    std::optional<int> writes_;
    bool portalFromSettingsFile_ = false;
};

}  // namespace main_test

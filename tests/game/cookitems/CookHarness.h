#pragma once
// The frame the cooking-item tests play in: a headless host with "GameMc" on
// the stage, the test recipe's own library (assets/ beside this file) in place
// of the game's, a scripted player, and every global the cooking engine
// touches reset around each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/MyGamesettings.h"
#include "game/devutils/Attach.h"
#include "game/events/EventCooking.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/ScriptedPlayer.h"

namespace cookitems_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "marvesta-cookitems-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The test recipe's library, loaded once per process.
inline std::shared_ptr<rt::AssetLibrary> testLibrary() {
    static const std::shared_ptr<rt::AssetLibrary> library = [] {
        const char* root = std::getenv("MARVESTA_SOURCE_DIR");
        const fs::path source = root ? fs::path(root) : fs::current_path();
        return rt::AssetLibrary::load(source / "tests/game/cookitems/assets", {.requireRegisteredClasses = false});
    }();
    return library;
}

// The effects playing now, oldest first.
inline std::vector<std::string> playingSounds() {
    std::vector<std::string> names;
    for (const auto& entry : mirel::SoundsManager::instance()->playingSounds()) names.push_back(entry.label);
    return names;
}

// Every "finish action" an object sends, with its sender, in order.
struct Report {
    std::string code;
    rt::EventDispatcher* sender = nullptr;
};
class ReportLog : public rt::Object {
public:
    void listenTo(rt::EventDispatcher& source) {
        source.addEventListener(mirel::EventCooking::FINISH_ACTION, this, &ReportLog::onReport);
    }
    [[nodiscard]] std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& r : reports) out.push_back(r.code);
        return out;
    }
    std::vector<Report> reports;
    // Runs inside each report's dispatch (to see what the sender shows then).
    std::function<void(const Report&)> onEach;

private:
    void onReport(mirel::EventCooking& event) {
        reports.push_back({event.pram().value_or("<none>"), event.target()});
        if (onEach) onEach(reports.back());
    }
};

class CookTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        mirel::Attach::currentDomain = testLibrary();
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{temp_.path() / "data"});
        host_->start([this](rt::Stage& stage) {
            gameMc_ = rt::make<rt::Sprite>();
            gameMc_->setName("GameMc");
            stage.addChild(gameMc_);
        });
        player_ = std::make_unique<player::ScriptedPlayer>(*host_);
    }

    void TearDown() override {
        if (gameMc_) gameMc_->destroy();
        player_.reset();
        host_.reset();
        gameMc_.reset();
        resetGlobals();
    }

    static void resetGlobals() {
        rt::Tweens::instance().cancelAllTweens();
        rt::Clock::instance().reset();
        rt::clearLog();
        rt::setLogEcho(false);
        mirel::MyGamesettings::reset();
        mirel::CookingManager::resetDriverBuilders();
        mirel::PlaySounds::resetInstance();
        mirel::SoundsManager::resetInstance();
        mirel::Attach::currentDomain.reset();
    }

    // A clip of the test library, named, added to `parent`.
    std::shared_ptr<rt::Clip> addClip(rt::Container& parent, const std::string& symbol, const std::string& name,
                                      double x = 0, double y = 0) {
        auto clip = testLibrary()->createClip(symbol);
        clip->setName(name);
        clip->setPosition(x, y);
        parent.addChild(clip);
        return clip;
    }

    TempDir temp_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> gameMc_;
};

}  // namespace cookitems_test

#pragma once
// The frame the screen tests play in: a headless host whose stage holds the
// game container "GameMc", the screen manager on it when a test asks, and a
// scripted player. Everything global the frame touches is reset around each
// test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/MyGamesettings.h"
#include "game/devutils/Attach.h"
#include "game/manager/UIManager.h"
#include "game/ui/components/PlaySounds.h"
#include "game/utils/SoundsManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/support/ScriptedPlayer.h"

namespace screens_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "marvesta-screens-XXXXXX").string();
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

inline void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::size_t logLinesContaining(const std::string& text) {
    std::size_t n = 0;
    for (const auto& line : rt::logLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// A drawing that covers a rectangle: a hit area for test art.
class BoxDrawing : public rt::Drawing {
public:
    explicit BoxDrawing(rt::Rect box) : box_(box) {}
    const std::string& id() const override { return id_; }
    rt::Rect bounds() const override { return box_; }
    bool hits(rt::Point p) const override { return box_.contains(p); }

private:
    std::string id_ = "box";
    rt::Rect box_;
};

inline std::shared_ptr<const rt::Drawing> box(double x, double y, double w, double h) {
    return std::make_shared<BoxDrawing>(rt::Rect{x, y, w, h});
}

// The names of the effects playing now, oldest first.
inline std::vector<std::string> playingSounds() {
    std::vector<std::string> names;
    for (const auto& entry : mirel::SoundsManager::instance()->playingSounds()) names.push_back(entry.label);
    return names;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{temp_.path() / "data"});
        host_->start([this](rt::Stage& stage) {
            gameMc_ = rt::make<rt::Sprite>();
            gameMc_->setName("GameMc");
            stage.addChild(gameMc_);
        });
        player_ = std::make_unique<player::ScriptedPlayer>(*host_);
    }

    void TearDown() override {
        if (manager_) manager_->destroy();
        manager_.reset();
        player_.reset();
        host_.reset();
        gameMc_.reset();
        resetGlobals();
    }

    void startManager() { manager_ = rt::make<mirel::UIManager>(gameMc_); }

    // Loads a library of sounds (name → a short tone) and makes it the one
    // Attach searches.
    void useSounds(const std::vector<std::string>& names) {
        std::string json = "{\"sounds\": {";
        for (std::size_t i = 0; i < names.size(); ++i)
            json += (i ? ", " : "") + ("\"" + names[i] + "\": {\"voices\": [{\"freq\": " + std::to_string(400 + 100 * i) +
                                       ", \"duration\": 120}]}");
        json += "}}";
        const fs::path folder = temp_.path() / "sounds";
        fs::create_directories(folder);
        writeText(folder / "sounds.json", json);
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder);
    }

    static void resetGlobals() {
        rt::Clock::instance().reset();
        rt::clearLog();
        rt::setLogEcho(false);
        mirel::MyGamesettings::reset();
        mirel::UIManager::resetScreenBuilders();
        mirel::PlaySounds::resetInstance();
        mirel::SoundsManager::resetInstance();
        mirel::Attach::currentDomain.reset();
    }

    TempDir temp_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::unique_ptr<player::ScriptedPlayer> player_;
    std::shared_ptr<rt::Sprite> gameMc_;
    std::shared_ptr<mirel::UIManager> manager_;
};

}  // namespace screens_test

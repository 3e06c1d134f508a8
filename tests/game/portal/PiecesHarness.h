#pragma once
// The frame the portal pieces' tests play in: "GameMc" on a headless stage, the
// portal art of the game beside a few test symbols (pieces placed with known
// sizes), the language record in a store under the test's folder, and helpers
// that watch the pieces' announcements.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSetting.h"
#include "game/devutils/Attach.h"
#include "game/display/AbstractBindingDisplay.h"
#include "game/display/BindingDisplayEvent.h"
#include "game/display/BindingDisplayManager.h"
#include "game/localization/CountryCookie.h"
#include "game/localization/CountryInfo.h"
#include "game/localization/GameInfo.h"
#include "game/registry/PortalClasses.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/display/Input.h"
#include "runtime/store/Store.h"
#include "runtime/system/Links.h"
#include "tests/support/GameHarness.h"

namespace portal_test {

namespace fs = std::filesystem;

// Test symbols beside the game's portal art. "Test_Logo_WxH" are placed logos
// that carry their own host frame (labelled with `host`), a picture of W x H
// at (7, 3), the marker "displayArea_mc" and, for "Test_Logo_wh", a "wh" of
// 200 x 50 over an 80 x 30 picture.
inline std::string testSymbolsJson(const std::string& host) {
    auto logo = [&](const std::string& name, int w, int h, bool wh) {
        std::string json = "\"" + name + "\": {\"class\": \"mirel.display.Logo\", \"labels\": [\"" + host +
                           "\"], \"children\": [{\"symbol\": \"Test_Picture_" + std::to_string(w) + "x" +
                           std::to_string(h) + "\", \"x\": 7, \"y\": 3}, {\"name\": \"displayArea_mc\", \"svg\": " +
                           "\"<rect width='200' height='50' fill='#00f'/>\"}";
        if (wh)
            json += ", {\"name\": \"wh\", \"svg\": \"<rect width='200' height='50' fill='#000' fill-opacity='0'/>\"}";
        return json + "]}";
    };
    auto picture = [](int w, int h) {
        return "\"Test_Picture_" + std::to_string(w) + "x" + std::to_string(h) +
               "\": {\"kind\": \"container\", \"svg\": \"<rect width='" + std::to_string(w) + "' height='" +
               std::to_string(h) + "' fill='#e33'/>\"}";
    };
    auto button = [](const std::string& name, const std::string& cls) {
        return "\"" + name + "\": {\"class\": \"" + cls + "\", \"frames\": 3, \"actions\": {\"all\": \"stop\"}, " +
               "\"children\": [{\"svg\": \"<rect width='80' height='30' fill='#fc0'/>\"}]}";
    };
    return "{\"symbols\": {" + picture(300, 100) + ", " + picture(100, 20) + ", " + picture(80, 30) + ", " +
           logo("Test_Logo_300x100", 300, 100, false) + ", " + logo("Test_Logo_100x20", 100, 20, false) + ", " +
           logo("Test_Logo_wh", 80, 30, true) + ", " +
           "\"Test_LogoWithChildren\": {\"class\": \"mirel.display.Logo\", \"children\": [" +
           "{\"svg\": \"<circle r='5' fill='#0a0'/>\"}, {\"svg\": \"<circle r='9' fill='#0a0'/>\"}]}, " +
           "\"Test_TranText\": {\"class\": \"mirel.display.TranText\", \"frames\": 19, \"actions\": {\"all\": "
           "\"stop\"}}, " +
           "\"Test_TranTextKept\": {\"class\": \"mirel.display.TranText\", \"frames\": 19, \"actions\": {\"all\": "
           "\"stop\"}}, " +
           button("Test_Copyright", "mirel.display.Copyright") + ", " +
           button("Test_ExtButton", "mirel.display.ExtButton") + ", " +
           "\"Test_Plinx\": {\"kind\": \"container\", \"class\": \"mirel.display.Plinx\"}, " +
           "\"Test_PlinxLoadingEmpty\": {\"kind\": \"container\", \"class\": \"mirel.display.PlinxLoading\"}, " +
           // Placements with settings, as the screens' art gives them.
           "\"Test_Placed\": {\"kind\": \"container\", \"children\": [" +
           "{\"name\": \"kept\", \"symbol\": \"Test_TranTextKept\", \"params\": {\"change\": false}}, " +
           "{\"name\": \"page\", \"symbol\": \"Test_ExtButton\", \"x\": 300, \"params\": {\"type\": \"thisgame\", " +
           "\"position\": \"button_page\"}}]}" + "}}";
}

// The pieces' announcements, as an observer from outside sees them.
class Announcements : public rt::EventDispatcher {
public:
    void init() override {
        rt::EventDispatcher::init();
        auto& manager = *mirel::BindingDisplayManager::Instance();
        for (const auto* type : {&mirel::BindingDisplayEvent::BINDING_DISPLAY_INIT,
                                 &mirel::BindingDisplayEvent::BINDING_DISPLAY_ADDED_TO_STAGE,
                                 &mirel::BindingDisplayEvent::BINDING_DISPLAY_REMOVE_TO_STAGE,
                                 &mirel::BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT})
            manager.addEventListener(*type, this, &Announcements::onAnnouncement);
    }
    // "TYPE kind" for each announcement of `piece` (all pieces when null).
    [[nodiscard]] std::vector<std::string> of(const mirel::AbstractBindingDisplay* piece = nullptr) const {
        std::vector<std::string> out;
        for (const auto& [who, line] : heard_)
            if (!piece || who == piece) out.push_back(line);
        return out;
    }
    void clear() { heard_.clear(); }

private:
    void onAnnouncement(mirel::BindingDisplayEvent& event) {
        const auto piece = event.bindingDisplay();
        heard_.emplace_back(piece.get(), event.type() + " " + event.displayType());
    }
    std::vector<std::pair<const mirel::AbstractBindingDisplay*, std::string>> heard_;
};

class PiecesTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        rt::clearLinks();
        openStore();
        startGameMc();
        gameMc_->graphics().beginFill(0xFFF4E0);
        gameMc_->graphics().drawRect(0, 0, 660, 480);
        gameMc_->graphics().endFill();
        mirel::Attach::currentDomain = library();
    }
    // The game's portal art and the test symbols, loaded once per program.
    static std::shared_ptr<const rt::AssetLibrary> library() {
        static const auto loaded = [] {
            const fs::path folder = game_test::copyGameAssets({});
            // The girl portal's Argentine host: the test logos' own frame.
            mirel::CountryInfo::Instance().setPortal("girl");
            std::ofstream(folder / "test_pieces.json") << testSymbolsJson(mirel::CountryInfo::Instance().domain());
            mirel::CountryInfo::Instance().destroy();
            return rt::AssetLibrary::load(folder);
        }();
        return loaded;
    }

    // The language record in the test's folder.
    void openStore() {
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(temp_.path() / "store");
        mirel::SharedObjectUtil::useStore(store_.get());
    }
    // A new run on the same data folder: the portal set-up, the facade and the
    // record go; only what is on disk stays.
    void restart() {
        mirel::resetPortalSetUp();
        openStore();
    }
    // The start-up's portal set-up, on "GameMc" (which takes the context menu).
    void setUpPortal(const std::string& portal = "girl") {
        mirel::GameSetting::setUp(*gameMc_, false, portal, "marvesta", std::nullopt, 660, 480);
    }

    // A piece (or art) made by name and put on "GameMc" at (x, y).
    template <class T>
    std::shared_ptr<T> place(const std::string& symbol, double x = 0, double y = 0) {
        auto object = std::dynamic_pointer_cast<T>(mirel::Attach::getDisplayObject(symbol));
        EXPECT_TRUE(object) << symbol << " is not of the kind asked for";
        if (!object) return nullptr;
        object->setPosition(x, y);
        gameMc_->addChild(object);
        return object;
    }

    [[nodiscard]] std::vector<std::string> menuCaptions() {
        host_->move(5, 470);
        return host_->input().contextMenuItems();
    }
};

}  // namespace portal_test

#pragma once
// The frame the upload tool's tests play in: a headless host whose stage holds
// "GameMc", the real art of the menus, the level map, the cook book and the
// upload dialogs, short stand-in tones, a profile in a fresh store (so the
// local portal keeps its pictures in the test's folder), the "girl" portal, the
// services connection and the screen manager, and a scripted player.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameClasses.h"
#include "game/localization/GameInfo.h"
#include "game/manager/GoogleManager.h"
#include "game/quilloSystemTool/FizmoSender.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/ui/UICookBook.h"
#include "game/uploadTool/SiteStatus.h"
#include "game/uploadTool/UploadEvent.h"
#include "game/uploadTool/UploadTool.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "tests/game/book/BookHarness.h"
#include "tests/support/GameHarness.h"

namespace upload_test {

namespace fs = std::filesystem;
using game_test::sourceDir;
using mirel::Data;
using mirel::EventUI;
using mirel::FizmoSender;
using mirel::LocalPortal;
using mirel::PortalSettings;
using mirel::UploadEvent;
using mirel::UploadTool;

// A portal that answers quickly; each test changes what it needs.
inline PortalSettings quickPortal() { return PortalSettings{.connectDelayMs = 0, .answerDelayMs = 200}; }

// A bitmap of one colour.
inline std::shared_ptr<rt::BitmapData> picture(int width, int height, std::uint32_t argb = 0xFF3366CC) {
    return rt::make<rt::BitmapData>(width, height, false, argb);
}

class UploadTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        openProfileStore();
        mirel::GameInfo::portal = "girl";
        useUploadLibrary();
        startGameMc();
        mirel::GoogleManager::instance().clearSent();
    }
    void TearDown() override {
        GameMcTest::TearDown();
        mirel::GameInfo::reset();
    }
    void resetAreaGlobals() override { mirel::registerGameClasses(); }

    // The portal with these settings, connected as the game connects, then the
    // tool started on "GameMc" as the game starts it, and the screen manager.
    std::shared_ptr<LocalPortal> startTool(PortalSettings settings = quickPortal(), bool connect = true) {
        mirel::resetPortalServices();
        portal_ = LocalPortal::use(settings);
        if (connect) mirel::QuilloSetting::instance().init(*gameMc_, "marvesta");
        player_->tick();
        UploadTool::Instance().init(gameMc_, false);
        UploadTool::Instance().setSound("sound_menuTouch", "sound_menuPress");
        listen();
        return portal_;
    }
    void startBook() {
        startManager();
        gameMc_->dispatchEvent(EventUI(EventUI::COOK_BOOK));
    }
    [[nodiscard]] std::shared_ptr<mirel::UICookBook> book() const {
        return std::dynamic_pointer_cast<mirel::UICookBook>(manager_->screen());
    }

    // A child of the open screen's art.
    [[nodiscard]] std::shared_ptr<rt::DisplayObject> clipOrNull(const std::string& name) const {
        auto child = book() ? book()->art()->childByName(name) : nullptr;
        if (!child) throw std::runtime_error("the book holds no \"" + name + "\"");
        return child;
    }
    [[nodiscard]] static UploadTool& tool() { return UploadTool::Instance(); }
    // The tool's answers so far, in order.
    std::vector<std::string> events_;
    void listen() {
        for (const auto& type : {UploadEvent::UPLOAD_SUCC, UploadEvent::UPLOAD_FAIL})
            tool().addEventListener(type, rt::ListenerToken("test"),
                                    [this](rt::Event& e) { events_.push_back(e.type()); });
    }

    // A named child of a dialog (through its "innerMc" levels).
    template <class T = rt::DisplayObject>
    static std::shared_ptr<T> childOf(const std::shared_ptr<rt::Clip>& dialog, const std::string& name) {
        std::shared_ptr<rt::Container> holder = dialog;
        while (auto inner = holder->childByNameAs<rt::Container>("innerMc")) holder = inner;
        auto child = holder->childByNameAs<T>(name);
        if (!child) throw std::runtime_error(dialog->symbolName() + " holds no \"" + name + "\" now");
        return child;
    }
    void clickChild(const std::shared_ptr<rt::Clip>& dialog, const std::string& name) {
        player_->clickOn(game_test::pathOf(childOf(dialog, name)));
    }
    // The dialog is shown and on top of "GameMc".
    [[nodiscard]] bool onTop(const std::shared_ptr<rt::Clip>& dialog) const {
        return dialog->visible() && gameMc_->childAt(gameMc_->numChildren() - 1) == dialog;
    }
    [[nodiscard]] fs::path portalFolder() const { return *portal_->folder(); }
    // With MARVESTA_SHOTS set to a folder, the stage is saved there as PNG.
    void shot(const std::string& name) {
        const char* folder = std::getenv("MARVESTA_SHOTS");
        if (folder) player_->shot(fs::path(folder) / name);
    }

    std::shared_ptr<LocalPortal> portal_;

private:
    void useUploadLibrary() {
        const fs::path folder = game_test::copyGameAssets({"menu", "levelmap", "book", "upload"});
        std::vector<game_test::Tone> tones;
        for (const auto& name : book_test::bookSounds())
            tones.push_back({.name = name,
                             .freq = 400 + 40 * static_cast<int>(tones.size()),
                             .duration = name.rfind("music_", 0) == 0 ? 2000 : 150});
        std::ofstream(folder / "sounds.json") << game_test::toneSoundsJson(tones);
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder);
    }
};

}  // namespace upload_test

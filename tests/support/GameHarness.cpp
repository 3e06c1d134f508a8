/*
 * Builds the world a game test plays in and clears it away again. Free functions copy art into
 * library folders, write sound lists and read back what the mixer and log recorded; the fixture
 * owns the store, host, container and scripted player. The game keeps its state in globals, so
 * these are reset before and after each test. The host must be started before a screen is opened
 * or the stage rendered, since both work on what it creates.
 */
#include "tests/support/GameHarness.h"

#include <algorithm>

#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/registry/PortalClasses.h"

#include <cstdlib>
#include <stdexcept>

#include "game/GameSetting.h"
#include "game/MyGamesettings.h"
#include "game/data/Data.h"
#include "game/data/GlobalData.h"
#include "game/data/UserProfile.h"
#include "game/devutils/Attach.h"
#include "game/display/BindingDisplayManager.h"
#include "game/events/EventUI.h"
#include "game/logic/cooking/CookingManager.h"
#include "game/ui/components/PlaySounds.h"
#include "game/uploadTool/Debugger.h"
#include "game/uploadTool/PrintTool.h"
#include "game/uploadTool/UploadManager.h"
#include "game/uploadTool/UploadTool.h"
#include "game/utils/SharedObjectUtil.h"
#include "game/utils/SoundsManager.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/DisplayPath.h"
#include "runtime/tween/Tweens.h"
#include "tests/support/RuntimeReset.h"

namespace game_test {

// The static folder lasts until the program ends and the counter gives each call its own
// subfolder: library-0, then library-1. Copying overwrites nothing, so a part should be listed
// once; a file already in place makes the copy throw.
fs::path copyGameAssets(const std::vector<std::string>& parts) {
    static TempDir programFolder("assets");
    static int made = 0;
    const fs::path folder = programFolder.path() / ("library-" + std::to_string(made++));
    fs::create_directories(folder);
    for (const auto& part : parts) fs::copy(sourceDir() / "assets" / part, folder / part, fs::copy_options::recursive);
    // Every screen's art places portal pieces (logo, captions), whose art lives
    // here and whose classes the library asks for.
    if (std::find(parts.begin(), parts.end(), "portal") == parts.end())
        fs::copy(sourceDir() / "assets" / "portal", folder / "portal", fs::copy_options::recursive);
    mirel::registerPortalClasses();
    return folder;
}

// The tone {"pop", 440, 150} becomes "pop": {"voices": [{"freq": 440, "duration": 150}]}. Names go
// in unescaped, so they must hold no quotes or backslashes. An empty list still gives a valid,
// empty "sounds" object.
std::string toneSoundsJson(const std::vector<Tone>& tones) {
    std::string json = "{\"sounds\": {";
    for (std::size_t i = 0; i < tones.size(); ++i)
        json +=
            (i ? ", " : "") + ("\"" + tones[i].name + "\": {\"voices\": [{\"freq\": " + std::to_string(tones[i].freq) +
                               ", \"duration\": " + std::to_string(tones[i].duration) + "}]}");
    json += "}}";
    return json;
}

std::vector<std::int64_t> playsOf(const std::string& sound) {
    std::vector<std::int64_t> ticks;
    for (const auto& record : rt::Mixer::instance().soundLog())
        if (record.kind == rt::SoundLogRecord::Kind::Play && record.sound == sound) ticks.push_back(record.tick);
    return ticks;
}

std::vector<std::string> playingSounds() {
    std::vector<std::string> names;
    for (const auto& entry : mirel::SoundsManager::instance()->playingSounds()) names.push_back(entry.label);
    return names;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
std::size_t logLinesContaining(const std::string& text) {
    std::size_t n = 0;
    for (const auto& line : rt::logLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

std::string pathOf(const std::shared_ptr<rt::DisplayObject>& object) { return rt::displayPath(*object); }

// Only clips whose symbol name starts with "UT_" are passed over. The first other child ends the
// search, and the result is null if that child is not a container.
std::shared_ptr<rt::Container> screenArtIn(const rt::Container& gameMc) {
    for (int i = 0; i < gameMc.numChildren(); ++i) {
        const auto child = gameMc.childAt(i);
        const auto clip = std::dynamic_pointer_cast<rt::Clip>(child);
        if (clip && clip->symbolName().rfind("UT_", 0) == 0) continue;
        return std::dynamic_pointer_cast<rt::Container>(child);
    }
    return nullptr;
}

void resetGameGlobals() {
    test_support::resetRuntime();
    rt::setLogEcho(false);
    mirel::MyGamesettings::reset();
    mirel::CookingManager::resetDriverBuilders();
    mirel::UIManager::resetScreenBuilders();
    mirel::PlaySounds::resetInstance();
    mirel::SoundsManager::resetInstance();
    mirel::Data::reset();
    mirel::SharedObjectUtil::reset();
    mirel::Attach::currentDomain.reset();
    mirel::resetPortalSetUp();
    mirel::BindingDisplayManager::reset();
    mirel::UploadTool::resetInstance();
    mirel::UploadManager::resetInstance();
    mirel::PrintTool::instance()->destroy();
    mirel::Debugger::_CHEAT_ = false;
    // A portal that answers on the next tick, so the loading gate opens at once.
    mirel::resetPortalServices();
    mirel::LocalPortal::use(mirel::PortalSettings{.connectDelayMs = 0});
}

// Takes things down from the user to the used: the manager goes before the container it was built
// on, and the player before the host it was given. The null checks let a test stop at any stage of
// setting up. The store goes last, after the globals are reset, and is unbound first because
// SharedObjectUtil was handed a bare pointer to it.
void GameMcTest::TearDown() {
    if (manager_) manager_->destroy();
    manager_.reset();
    if (gameMc_) gameMc_->destroy();
    player_.reset();
    host_.reset();
    gameMc_.reset();
    resetGlobals();
    if (store_) {
        mirel::SharedObjectUtil::useStore(nullptr);
        store_.reset();
        rt::Store::unregisterAlias(mirel::UserProfile::ALIAS);
    }
}

// The data directory is set before the store is bound and the profile initialised, so both work in
// this test's own folder.
void GameMcTest::openProfileStore() {
    store_ = std::make_unique<rt::Store>();
    store_->setDataDirectory(temp_.path() / "store");
    mirel::SharedObjectUtil::useStore(store_.get());
    mirel::SharedObjectUtil::init("marvesta", "MARVESTA");
    mirel::Data::init();
}

void GameMcTest::openCookingProfile(int food) {
    openProfileStore();
    mirel::MyGamesettings::GameMode = mirel::GlobalData::ANGEL_MODE;
    mirel::MyGamesettings::CookingType = food;
}

// The container is created inside the start callback, where the stage is at hand. Host data goes
// to "data", apart from the profile's "store".
void GameMcTest::startGameMc() {
    host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{temp_.path() / "data"});
    host_->start([this](rt::Stage& stage) {
        gameMc_ = rt::make<rt::Sprite>();
        gameMc_->setName("GameMc");
        stage.addChild(gameMc_);
    });
    player_ = std::make_unique<player::ScriptedPlayer>(*host_);
}

void GameMcTest::usePlaceholderScreens(const std::vector<std::pair<std::string, std::string>>& screens) {
    // The builder runs later, when a screen is asked for, so it holds its own copy of the name.
    // resetGameGlobals clears these builders again.
    for (const auto& [type, name] : screens)
        mirel::UIManager::setScreenBuilder(type, [name](const std::shared_ptr<rt::Container>& root, bool) {
            return rt::make<mirel::PlaceholderScreen>(root, name);
        });
}

// The renderer is made on first use and kept for the whole test. The result is a reference, so
// copy the pixels before rendering again if both pictures are needed.
const rt::BitmapData& GameMcTest::render() {
    if (!renderer_) renderer_ = std::make_unique<rt::Renderer>();
    renderer_->render(*host_->stage());
    return renderer_->frame();
}

void GameMcTest::writeStage(const fs::path& file) {
    // Besides refreshing the frame, this creates the renderer that the next line uses.
    render();
    renderer_->writePng(file.string());
}

void GameMcTest::artShot(const std::string& file) {
    const char* folder = std::getenv("MARVESTA_SHOTS");
    if (!folder) return;
    writeStage(fs::path(folder) / file);
}

void GameMcTest::openScreen(const std::string& type) { gameMc_->dispatchEvent(mirel::EventUI(type)); }

}  // namespace game_test

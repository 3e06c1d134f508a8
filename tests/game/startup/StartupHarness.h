#pragma once
// The frame the start-up tests play in: the shared game frame
// (tests/support/GameHarness.h) with a headless host, the start-up's classes
// registered, the start-up art loaded, and a small main class standing in for
// the game's own ("Main"). What the start touches beyond the game's globals is
// put back around each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameSetting.h"
#include "game/HideConsole.h"
#include "game/Root.h"
#include "game/Template/AbstractMainClass.h"
#include "game/Template/TextLoader.h"
#include "game/devutils/Attach.h"
#include "game/localization/GameInfo.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/registry/PortalClasses.h"
#include "game/registry/StartupClasses.h"
#include "game/ui/UILoading.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/store/Store.h"
#include "runtime/system/System.h"
#include "tests/support/GameHarness.h"

namespace startup_test {

namespace fs = std::filesystem;

using game_test::sourceDir;

// The start-up art, with the portal art its loading screen places, loaded once
// per test program.
inline std::shared_ptr<const rt::AssetLibrary> startupArt() {
    static const test_support::TempDir folder("startup-art");
    static const auto library = [] {
        for (const char* area : {"startup", "portal"})
            fs::copy(sourceDir() / "assets" / area, folder.path() / area, fs::copy_options::recursive);
        mirel::registerPortalClasses();
        return rt::AssetLibrary::load(folder.path());
    }();
    return library;
}

// Stands in for the game's main class: it records when the document built it
// and sets nothing of the game up.
class TestMain : public mirel::AbstractMainClass {
public:
    using AbstractMainClass::AbstractMainClass;
    void init() override {
        AbstractMainClass::init();
        builtAtTick = rt::Clock::instance().ticks();
        mainContainer = __mainMc;
    }
    void destroy() override {
        destroyed = true;
        AbstractMainClass::destroy();
    }
    static inline std::optional<std::int64_t> builtAtTick;
    // The only thing it leaves in the main container: its game container.
    static void expectOnlyGameContainerIn(const rt::Container& mainMc) {
        ASSERT_EQ(mainMc.numChildren(), 1);
        EXPECT_EQ(mainMc.childAt(0)->name(), "GameMc");
    }
    static inline std::shared_ptr<rt::Container> mainContainer;
    static inline bool destroyed = false;

protected:
    void initGameSetting() override {}
};

// Collects the developer log lines of each tick.
struct TickLog {
    std::int64_t tick;
    std::string line;
};

class StartupTest : public game_test::GameMcTest {
protected:
    // The cases of one test body run TearDown() and SetUp() between them.
    void SetUp() override {
        GameMcTest::SetUp();
        // The language decision reads the test's own store and an English system.
        store_ = std::make_unique<rt::Store>();
        store_->setDataDirectory(temp_.path() / "store");
        mirel::SharedObjectUtil::useStore(store_.get());
        rt::setSystemLanguage("en");
        mirel::registerPortalClasses();
        mirel::registerStartupClasses();
        mirel::AbstractRootClass::registerBuiltOnMainContainer<TestMain>("Main");
        mirel::Attach::currentDomain = startupArt();
        host_ = std::make_unique<rt::HeadlessHost>();
    }

    void TearDown() override {
        if (root_) root_->destroy();
        root_.reset();
        GameMcTest::TearDown();
    }

    void resetAreaGlobals() override {
        mirel::HideConsole = false;
        mirel::GameInfo::reset();
        TestMain::builtAtTick.reset();
        TestMain::mainContainer.reset();
        TestMain::destroyed = false;
    }

    // Builds the document, puts it on the stage (frame 1's script runs) and
    // ends the host's start when the main class is built, as the app does.
    void start(mirel::DocumentSetup setup = {}) {
        host_->start(
            [&](rt::Stage& stage) {
                root_ = mirel::Root::create(std::move(setup));
                stage.addChild(root_);
            },
            rt::HeadlessHost::StartEnd::ByCall);
        root_->addEventListener(mirel::AbstractRootClass::MAIN_CLASS_BUILT, rt::ListenerToken("startup-test"),
                                [this](rt::Event&) { host_->endStart(); });
    }

    // Starts and ticks until the main class is built or `ticks` have run;
    // returns the message of the error that ended the start, if one did.
    std::optional<std::string> startAndRun(mirel::DocumentSetup setup = {}, int ticks = 3) {
        try {
            start(std::move(setup));
            for (int i = 0; i < ticks && !host_->startIsOver(); ++i) host_->tick();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::nullopt;
    }

    void tick(int n = 1) { host_->tick(n); }

    // Registers a test class (the reset between tests takes it away again).
    template <class T>
    static void registerBuiltOnMainContainer(const std::string& name) {
        mirel::AbstractRootClass::registerBuiltOnMainContainer<T>(name);
    }

    static void setConstant(const std::string& name, rt::Value value) {
        rt::ClassRegistry::instance().setConstant("Root", name, std::move(value));
    }
    static void removeConstant(const std::string& name) { rt::ClassRegistry::instance().removeConstant("Root", name); }

    // A stream of the document's loading over `bytesTotal`, one step a tick.
    static std::shared_ptr<mirel::DocumentLoader> stream(std::int64_t bytesTotal,
                                                         std::vector<mirel::DocumentLoader::Progress> steps) {
        return mirel::DocumentLoader::streaming(3, bytesTotal, std::move(steps));
    }

    [[nodiscard]] std::shared_ptr<mirel::UILoading> loadingScreen() const {
        return std::dynamic_pointer_cast<mirel::UILoading>(root_->loadingScreen());
    }

    static std::size_t logLinesEqualTo(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : rt::logLines())
            if (line == text) ++n;
        return n;
    }

    std::shared_ptr<mirel::Root> root_;
};

}  // namespace startup_test

/*
 * Starts the game's services and screens, and takes them down again. init() runs the base start
 * first, which makes __GameMc and calls back into initGameSetting(); the later steps hang their
 * work on that container. Music stays off until a mouse listener, which removes itself, sees the
 * first move. destroy() releases the listener, the screens and the chooser before the base drops
 * __GameMc.
 */
#include "game/Main.h"

#include <algorithm>
#include <cctype>

#include "game/Root.h"
#include "game/Template/AbstractRootClass.h"
#include "game/data/Data.h"
#include "game/devutils/Attach.h"
#include "game/devutils/TC.h"
#include "game/localization/PortalType.h"
#include "game/quilloSystemTool/GoogleEvent.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/ui/components/PlaySounds.h"
#include "game/uploadTool/UploadTool.h"
#include "game/utils/DevToolsSetting.h"
#include "game/utils/SharedObjectUtil.h"
#include "game/utils/SoundsManager.h"

namespace mirel {

namespace {

constexpr const char* kCountriesBoxArt = "Art_CountriesBox";
constexpr const char* kDefaultQuality = "high";

// Whether the stage knows the quality name (it takes them in any case).
bool stageKnowsQuality(std::string quality) {
    // Taking each byte as unsigned char keeps std::tolower defined where a plain char would be
    // negative. Only the local copy is lowered: "HIGH" passes, and applyQuality() hands the stage
    // the saved spelling.
    std::transform(quality.begin(), quality.end(), quality.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return quality == "high" || quality == "medium" || quality == "low";
}

}  // namespace

Main::Main(std::shared_ptr<rt::Container> mainMc) : AbstractMainClass(std::move(mainMc)) {}

std::shared_ptr<Main> Main::instance() { return _instance.lock(); }

void Main::init() {
    // Set before the base init so that code run from there, initGameSetting() included, can
    // already find instance(). The reference is weak and does not keep the object alive.
    _instance = weakSelf<Main>();
    AbstractMainClass::init();

    // Without a stage _stage stays empty, and applyQuality() and showCountriesBox() return early.
    if (auto* stage = __GameMc->stage()) _stage = stage->weakSelf<rt::Stage>();
    const bool debug = Root::isDebug();

    DevToolsSetting::instance()->init(__GameMc, debug);
    TC::InitTC(__GameMc, 0, 0, false, debug);

    if (debug) {
        showVersion(Root::VERSION_NUM);
        showFPS();
        showCountriesBox();
    }

    // Has to come before applyQuality() and the sound switches, which read Data::userProfile.
    Data::init();
    if (Root::portalType() != PortalType::PORTAL_TYPE_CHINA) {
        UploadTool::Instance().init(__GameMc, false);
        UploadTool::Instance().setSound(PlaySounds::SOUND_MENU_TOUCH, PlaySounds::SOUND_MENU_PRESS);
    }
    applyQuality();
    const auto& sounds = SoundsManager::instance();
    sounds->Enabled(Data::userProfile->soundEnable);
    sounds->MusicEnable(false);
    __GameMc->addEventListener(rt::events::MOUSE_MOVE, this, &Main::onMouseMoveHandler);
    _waitingForFirstMove = true;

    _uiManager = rt::make<UIManager>(__GameMc);
}

// Runs inside AbstractMainClass::init(), when __GameMc exists but _stage is not yet set and the
// profile is not yet loaded, so nothing here may rely on those two.
void Main::initGameSetting() {
    const std::string cutTitle = gameNameUnderline();
    QuilloSetting::instance().init(*__GameMc, cutTitle, Root::isDebug(), Root::QUILLO_ID);
    SharedObjectUtil::init(cutTitle, Root::GAME_NAME);
    if (const auto root = AbstractRootClass::instance()) GoogleEvent::instance().init(cutTitle, *root, Root::isDebug());
}

void Main::applyQuality() {
    const auto stage = _stage.lock();
    if (!stage) return;
    const std::string& saved = Data::userProfile->quality;
    stage->setQuality(stageKnowsQuality(saved) ? saved : std::string(kDefaultQuality));
}

void Main::showCountriesBox() {
    // The chooser's art comes with the portal pieces; a library without it shows none.
    if (!Attach::currentDomain && !rt::AssetLibrary::hasMain()) return;
    const auto library = Attach::domain();
    const auto stage = _stage.lock();
    if (!library || !library->has(kCountriesBoxArt) || !stage) return;
    _countriesBox = Attach::getDisplayObject(kCountriesBoxArt);
    // Right-aligned: with the stage 660 wide, art 100 wide would stand at x = 560.
    _countriesBox->setPosition(Root::STAGE_WIGHT - _countriesBox->width(), 0);
    // The chooser goes on the stage and not into __GameMc, so the base's teardown does not reach
    // it and destroy() has to take it off.
    stage->addChild(_countriesBox);
}

void Main::onMouseMoveHandler(rt::MouseEvent&) {
    // Removed on the first event, so later moves do not apply the saved switch again.
    __GameMc->removeEventListener(rt::events::MOUSE_MOVE, this, &Main::onMouseMoveHandler);
    _waitingForFirstMove = false;
    SoundsManager::instance()->MusicEnable(Data::userProfile->musicEnable);
}

void Main::destroy() {
    if (isDestroyed()) return;
    // The listener is still in place when no mouse move came before the teardown.
    if (__GameMc) __GameMc->removeEventListener(rt::events::MOUSE_MOVE, this, &Main::onMouseMoveHandler);
    _waitingForFirstMove = false;
    if (_uiManager) {
        _uiManager->destroy();
        _uiManager.reset();
    }
    if (_countriesBox) {
        if (auto* parent = _countriesBox->parent()) parent->removeChild(_countriesBox);
        _countriesBox.reset();
    }
    _stage.reset();
    AbstractMainClass::destroy();
    // Cleared only while it still points here, so a Main built since then stays the running one.
    if (_instance.lock().get() == this) _instance.reset();
}

}  // namespace mirel

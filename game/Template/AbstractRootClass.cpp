/*
 * Carries a game from the building of its document to the building of its main class. Building
 * tests the published constants, makes the shared container and waits for the stage; after that
 * three frame scripts each stop the clip, and the tick handler moves it on as loading proceeds.
 * Loading text, loading screen, logo and main class are handed the same container in turn, and
 * each is taken down before the next is made. Constants are looked up in the registry at each use
 * under _childClass, so that name has to stay set until tear-down.
 */
#include "game/Template/AbstractRootClass.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <vector>

#include "game/GameSetting.h"
#include "game/HideConsole.h"
#include "game/Template/AbstractLoadingClass.h"
#include "game/Template/AbstractMainClass.h"
#include "game/Template/TextLoader.h"
#include "game/Template/ZodideDozavChinaLogo.h"
#include "game/Trace.h"
#include "game/localization/GameInfo.h"
#include "game/localization/PortalType.h"
#include "game/quilloSystemTool/Award_HighScore.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/utils/FPVersionCheck.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Symbol.h"

namespace mirel {

namespace {

// A whole number: an Int, or a Number without a fraction that fits an int.
std::optional<int> wholeNumber(const rt::Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        // A 64-bit value outside int's range counts as no number instead of being cut down to a
        // wrong one.
        if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(*i);
    }
    if (const auto* n = std::get_if<double>(&value)) {
        // 30.0 gives 30, while 30.5, NaN and 3e9 give none. The range is tested before the cast
        // because converting a double that does not fit an int is undefined.
        if (!std::isfinite(*n) || std::trunc(*n) != *n || *n < std::numeric_limits<int>::min() ||
            *n > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*n);
    }
    return std::nullopt;
}

}  // namespace

// --- Building ---

DocumentSetup DocumentSetup::from(const rt::CreateArgs& args) {
    if (!args.empty())
        if (const auto* setup = std::any_cast<DocumentSetup>(&args.front())) return *setup;
    return {};
}

// Carries the setup past the library and the registry factory, which have no parameter for it
// here. createDocument() tells its inner call from the outer one by this pointer being set, clears
// it and moves the setup out.
DocumentSetup*& AbstractRootClass::documentUnderConstruction() {
    static DocumentSetup* pending = nullptr;
    return pending;
}

std::shared_ptr<rt::DisplayObject> AbstractRootClass::buildDocument(const std::string& className, DocumentSetup setup) {
    // The loader is settled first because the symbol below takes its frame count from it.
    if (!setup.loader) setup.loader = DocumentLoader::forProgram();
    // Published before the build, since the new document tests and reads its constants while it is
    // being built.
    if (setup.portalType) rt::ClassRegistry::instance().setConstant(className, "PORTAL_TYPE", *setup.portalType);

    auto library = rt::make<rt::SymbolLibrary>();
    library->add(rt::SymbolBuilder(className).frames(setup.loader->totalFrames()).boundTo(className).build());
    // Clears the pointer on every way out, also when a failed start throws. Left set, it would
    // point at a dead setup and the next createDocument() would take itself for the inner call.
    struct Pending {
        explicit Pending(DocumentSetup& setup) { documentUnderConstruction() = &setup; }
        ~Pending() { documentUnderConstruction() = nullptr; }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    } pending(setup);
    return library->build(className);
}

AbstractRootClass::AbstractRootClass(DocumentSetup setup) : _loaderInfo(std::move(setup.loader)) {
    if (!_loaderInfo) _loaderInfo = DocumentLoader::forProgram();
    // Taken in the constructor because init() already looks the constants up under this name.
    if (symbol() && symbol()->className) _childClass = *symbol()->className;
}

void AbstractRootClass::init() {
    rt::Clip::init();
    // The exact type can be tested here but not in the constructor, where typeid would name this
    // base even for a subclass.
    if (typeid(*this) == typeid(AbstractRootClass)) throw rt::ArgumentError("can't be constructed");
    initRootSetting();
    if (stage()) {
        initLoadSetting();
    } else {
        addEventListener(rt::events::ADDED_TO_STAGE, this, &AbstractRootClass::onAddedToStageHandler);
    }
}

void AbstractRootClass::initRootSetting() {
    stopAt(1);
    // Held weakly, so the static does not keep the document alive. TextLoader reaches the loading
    // progress through it.
    instance_ = weakSelf<AbstractRootClass>();

    testConstants();

    _mainMc = rt::make<rt::Sprite>();
    _mainMc->setName("__mainMc");
    addChild(_mainMc);
    // Outside debug, drawing beyond the stage's size is clipped; in debug it stays visible.
    if (!booleanConstant("__debug__"))
        _mainMc->setClipRect(rt::Rect{0, 0, static_cast<double>(intConstant("STAGE_WIGHT")),
                                      static_cast<double>(intConstant("STAGE_HEIGHT"))});

    FPVersionCheck::checkVersion();
    HideConsole = std::vector<std::string>{"|MRC|"};
}

// Walks the table and throws at the first constant that is missing or of the wrong kind, so the
// later reads of these names need no checks of their own.
void AbstractRootClass::testConstants() const {
    struct Wanted {
        const char* name;
        rt::ValueKind kind;
    };
    static constexpr Wanted wanted[] = {
        {"GAME_FRAMERATE", rt::ValueKind::Int},     {"GAME_NAME", rt::ValueKind::String},
        {"STAGE_WIGHT", rt::ValueKind::Int},        {"STAGE_HEIGHT", rt::ValueKind::Int},
        {"PORTAL_TYPE", rt::ValueKind::String},     {"LOADING_CLASS_NAME", rt::ValueKind::String},
        {"GAME_CLASS_NAME", rt::ValueKind::String}, {"VERSION_NUM", rt::ValueKind::String},
        {"__debug__", rt::ValueKind::Boolean},
    };
    const auto& registry = rt::ClassRegistry::instance();
    for (const auto& [name, kind] : wanted) {
        const auto value = registry.constant(_childClass, name);
        // An Int may also be published as a whole Number, so 30.0 passes for GAME_FRAMERATE; the
        // other kinds must match exactly.
        const bool ok =
            value && (kind == rt::ValueKind::Int ? wholeNumber(*value).has_value() : rt::kindOf(*value) == kind);
        if (!ok)
            throw rt::ArgumentError(std::string("Class Root need static const ") + rt::kindName(kind) + " '" + name +
                                    "'");
    }
}

int AbstractRootClass::intConstant(const std::string& name) const {
    const auto value = rt::ClassRegistry::instance().constant(_childClass, name);
    // Uses the same conversion as testConstants(), so a value that passed there is not turned into
    // 0 here.
    return value ? wholeNumber(*value).value_or(0) : 0;
}

std::string AbstractRootClass::stringConstant(const std::string& name) const {
    return rt::ClassRegistry::instance().constantAs<std::string>(_childClass, name).value_or("");
}

bool AbstractRootClass::booleanConstant(const std::string& name) const {
    return rt::ClassRegistry::instance().constantAs<bool>(_childClass, name).value_or(false);
}

std::shared_ptr<AbstractRootClass> AbstractRootClass::instance() { return instance_.lock(); }

// "Sky-War 2" splits into "sky", "war" and "2", joins to "sky_war_2_" and ends as "sky_war_2".
// Neighbouring separators leave an empty part between them, so "a--b" gives "a__b". One character
// is dropped at the end whatever delim's length, which fits a delim of one character.
std::string AbstractRootClass::cutGameName(const std::string& gamename, const std::string& delim,
                                           bool initialToUpperCase) {
    std::vector<std::string> parts(1);
    for (const char c : gamename) {
        if (c == '-' || c == '|' || c == ' ' || c == '_') parts.emplace_back();
        else parts.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    std::string cut;
    for (auto& part : parts) {
        // The empty test guards front(), which is undefined on an empty string.
        if (initialToUpperCase && !part.empty())
            part.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(part.front())));
        cut += part + delim;
    }
    if (!cut.empty()) cut.pop_back();
    return cut;
}

// --- On the stage: the three frames ---

void AbstractRootClass::onAddedToStageHandler(rt::Event&) {
    // Removed at once, so putting the document on the stage again does not restart the loading.
    removeEventListener(rt::events::ADDED_TO_STAGE, this, &AbstractRootClass::onAddedToStageHandler);
    initLoadSetting();
}

void AbstractRootClass::initLoadSetting() {
    if (stage()) stage()->setFrameRate(intConstant("GAME_FRAMERATE"));
    // Reset before the scripts are attached, because frame 1's script starts the listeners that
    // work on these two.
    _loadingComplete = false;
    _debug_loadingInfo_Count = 0;
    // The document stands on frame 1, so its script runs as it is attached.
    setFrameAction(1, [this] { frame1Script(); });
    setFrameAction(2, [this] { frame2Script(); });
    setFrameAction(3, [this] { frame3Script(); });
}

void AbstractRootClass::frame1Script() {
    script0();
    stop();
    initSettingBeforeLoading();
    _textLoader = rt::make<TextLoader>(_mainMc, rt::Stage::kWidth, rt::Stage::kHeight);
    // Thrown before either listener is added; the gate needs a second frame to move to.
    if (totalFrames() < 2) throw rt::ArgumentError("this.totalFrames<2");
    addEventListener(rt::events::ENTER_FRAME, this, &AbstractRootClass::onFrameHandler);
    // Only sets a flag for the gate. The gate also accepts every frame being loaded, so it does
    // not hang on this event alone.
    _loaderInfo->addEventListener(rt::events::COMPLETE, this, &AbstractRootClass::onLoadingCompleteHandler);
}

void AbstractRootClass::initSettingBeforeLoading() {
    const std::string cutTitle = cutGameName(stringConstant("GAME_NAME"));
    GameSetting::setUp(*this, false, stringConstant("PORTAL_TYPE"), cutTitle, std::nullopt, intConstant("STAGE_WIGHT"),
                       intConstant("STAGE_HEIGHT"));
    // QUILLO_ID is not among the tested constants, so an absent one arrives here as an empty
    // string.
    QuilloSetting::instance().init(*this, cutTitle, booleanConstant("__debug__"), stringConstant("QUILLO_ID"));
}

void AbstractRootClass::onLoadingCompleteHandler(rt::Event&) {
    _loadingComplete = true;
    _loaderInfo->removeEventListener(rt::events::COMPLETE, this, &AbstractRootClass::onLoadingCompleteHandler);
}

// The loading gate, on every tick from frame 1 until the document moves to frame 3.
void AbstractRootClass::onFrameHandler(rt::Event&) {
    const int framesLoaded = _loaderInfo->framesLoaded();
    const bool allFramesLoaded = framesLoaded >= totalFrames();

    // The text is filled only while exactly one frame is in; a document loaded at once skips it.
    if (framesLoaded == 1 && _textLoader) _textLoader->update();
    // With 2 of 3 frames in, the document leaves frame 1 here and then waits on frame 2 for the
    // rest.
    if (currentFrame() == 1 && (framesLoaded >= 2 || _loadingComplete || allFramesLoaded)) realLoaderLoadingFinish();
    // A test of its own, not an else, with currentFrame() read again, so a loaded document need
    // not wait for another tick. Loading alone is not enough: Award_HighScore must report its
    // start finished too.
    if (currentFrame() == 2 && (_loadingComplete || allFramesLoaded) && Award_HighScore::initializedFinish()) {
        loadingFinish();
        removeEventListener(rt::events::ENTER_FRAME, this, &AbstractRootClass::onFrameHandler);
    }

    // Off the stage the rate the stage was given still counts.
    const double frameRate = stage() ? stage()->frameRate() : intConstant("GAME_FRAMERATE");
    // Limits the log to about one line a second. At a rate of 30 the first comes on the 32nd tick,
    // then one every 31 ticks.
    if (_debug_loadingInfo_Count > frameRate) {
        _debug_loadingInfo_Count = 0;
        Trace("||MFW||", "currentFrame:", currentFrame(), "framesLoaded", framesLoaded, "_loadingComplete",
              _loadingComplete, "Award_HighScore.initializedFinish", Award_HighScore::initializedFinish());
    }
    ++_debug_loadingInfo_Count;
}

void AbstractRootClass::realLoaderLoadingFinish() {
    // The text leaves the container before frame 2's script puts the loading screen on it.
    delTextLoader();
    stopAt(2);
}

void AbstractRootClass::frame2Script() {
    script1();
    stop();
    const std::string name = stringConstant("LOADING_CLASS_NAME");
    auto& registry = rt::ClassRegistry::instance();
    // The explicit conversion matters: registerBuiltOnMainContainer() casts the argument back to
    // exactly shared_ptr<rt::Container>, and a shared_ptr<rt::Sprite> would make that any_cast
    // throw.
    auto object = registry.create(name, rt::CreateArgs{std::shared_ptr<rt::Container>(_mainMc)});
    if (!object) throw rt::ArgumentError("can`t found the Loading Class " + name);
    if (!registry.isA(*object, LOADING_BASE))
        throw rt::ArgumentError("the Loading Class mush extends Class AbstractLoadingClass");
    _realLoadingUI = std::dynamic_pointer_cast<AbstractLoadingClass>(object);
}

void AbstractRootClass::loadingFinish() {
    delRealLoadingUI();
    stopAt(3);
}

void AbstractRootClass::frame3Script() {
    script2();
    stop();
    if (GameInfo::portal == PortalType::PORTAL_TYPE_CHINA) {
        _chinaLogo = rt::make<ZodideDozavChinaLogo>(_mainMc, rt::Stage::kWidth, rt::Stage::kHeight);
        // Listening starts before check(), which may send "complete" during the call.
        _chinaLogo->addEventListener(rt::events::COMPLETE, this, &AbstractRootClass::onChinaLogoCompleteHandler);
        const auto logo = _chinaLogo;  // its "complete" may already drop it from here
        logo->check();
    } else {
        initMainClass();
    }
}

void AbstractRootClass::onChinaLogoCompleteHandler(rt::Event& event) {
    if (auto* logo = event.targetAs<ZodideDozavChinaLogo>())
        logo->removeEventListener(rt::events::COMPLETE, this, &AbstractRootClass::onChinaLogoCompleteHandler);
    zodideDozavChinaLogoComplete();
}

void AbstractRootClass::zodideDozavChinaLogoComplete() {
    delZodideDozavChinaLogo();
    initMainClass();
}

void AbstractRootClass::initMainClass() {
    const std::string name = stringConstant("GAME_CLASS_NAME");
    auto& registry = rt::ClassRegistry::instance();
    // The game's start runs inside this call, so mainClass() is still null for code that runs
    // meanwhile. MAIN_CLASS_BUILT is sent only after the member is set.
    auto object = registry.create(name, rt::CreateArgs{std::shared_ptr<rt::Container>(_mainMc)});
    if (!object) throw rt::ArgumentError("can`t found the Main Class " + name);
    if (!registry.isA(*object, MAIN_BASE))
        throw rt::ArgumentError("the Main Class mush extends Class AbstractMainClass");
    _mainClass = std::dynamic_pointer_cast<AbstractMainClass>(object);
    rt::Event built(MAIN_CLASS_BUILT);
    dispatchEvent(built);
}

// --- Taking pieces down ---

void AbstractRootClass::delTextLoader() {
    if (!_textLoader) return;
    _textLoader->destroy();
    _textLoader.reset();
}

void AbstractRootClass::delRealLoadingUI() {
    if (!_realLoadingUI) return;
    // Moved to a local first: the member is already empty while destroy() runs, so a nested call
    // returns at the test above, and the object lives until destroy() is done.
    const auto loading = std::move(_realLoadingUI);
    loading->destroy();
}

void AbstractRootClass::delZodideDozavChinaLogo() {
    if (!_chinaLogo) return;
    // May run inside the logo's own "complete"; frame3Script() holds a second reference for that
    // case.
    const auto logo = std::move(_chinaLogo);
    logo->destroy();
}

void AbstractRootClass::delMainClass() {
    if (!_mainClass) return;
    const auto main = std::move(_mainClass);
    main->destroy();
}

// --- The version label ---

void AbstractRootClass::showVersion(const std::string& v) {
    // Built on the first call only; later calls reuse the label and change its text.
    if (!_versionMc) {
        _versionMc = rt::make<rt::Sprite>();
        _versionMc->setName("VersionMc");
        // Mouse input is off so the label does not catch clicks meant for the game beneath it.
        _versionMc->setMouseEnabled(false);
        _versionMc->setMouseChildren(false);
        _versionText = rt::make<rt::TextField>();
        _versionText->setName("versionText");
        _versionText->setSelectable(false);
        _versionText->setMouseEnabled(false);
        rt::TextFormat format;
        format.font = "_sans";
        format.size = 12;
        format.colour = 0x000000;
        _versionText->setFormat(format);
        _versionText->setWidth(200);
        _versionText->setHeight(50);
        _versionText->setPosition(0, 0);
        _versionMc->addChild(_versionText);
        addChild(_versionMc);
    }
    _versionMc->setVisible(true);
    _versionText->setText(v);
}

void AbstractRootClass::hideVersion() {
    if (_versionMc) _versionMc->setVisible(false);
}

// --- Tear-down ---

void AbstractRootClass::destroy() {
    if (isDestroyed()) return;
    // The pieces go before the container because their own tear-down takes their drawings out of
    // it.
    delMainClass();
    delRealLoadingUI();
    delTextLoader();
    if (_mainMc && _mainMc->parent() == this) removeChild(_mainMc);
    _mainMc.reset();
    _childClass.clear();
    // The static is cleared only if it still points here, so a document made later keeps its
    // place.
    if (instance_.lock().get() == this) instance_.reset();
    if (_loaderInfo) _loaderInfo->destroy();
    rt::Clip::destroy();
}

}  // namespace mirel

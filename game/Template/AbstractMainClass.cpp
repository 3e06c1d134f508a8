/*
 * Builds the container the game draws in and offers subclasses the version label and a frame-rate
 * meter. init() makes __GameMc inside __mainMc before it calls the virtual initGameSetting(), so
 * an override finds the container ready. The document is looked up afresh at each use; where there
 * is none the step is skipped or, for the title, a fallback serves. destroy() detaches what was
 * added and does nothing on a second call.
 */
#include "game/Template/AbstractMainClass.h"

#include <cstdio>
#include <typeinfo>

#include "game/Template/AbstractRootClass.h"
#include "game/quilloSystemTool/GoogleEvent.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Error.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/system/System.h"

namespace mirel {

namespace {

// The title the cut name is made from when no document is up.
constexpr const char* kFallbackGameName = "MARVESTA";

// The debug build's meter: the frames drawn in the last wall second against the
// stage's rate, and the memory in use, sampled once a second of game time.
class FpsMeter : public rt::Sprite {
public:
    void init() override {
        rt::Sprite::init();
        setName("fpsMeter");
        // Mouse input is off for the meter and its text, so it does not take clicks meant for the
        // game beneath it.
        setMouseEnabled(false);
        setMouseChildren(false);
        auto& g = graphics();
        g.beginFill(0x000000, 0.6);
        g.drawRect(0, 0, kWidth, kHeight);
        g.endFill();
        _text = rt::make<rt::TextField>();
        _text->setName("fpsText");
        rt::TextFormat format;
        format.font = "_sans";
        format.size = 11;
        format.colour = 0x7CFC00;
        _text->setFormat(format);
        _text->setSelectable(false);
        _text->setMouseEnabled(false);
        _text->setMultiline(true);
        _text->setWidth(kWidth);
        _text->setHeight(kHeight);
        addChild(_text);
        // Fills the text at once instead of leaving it blank for the first second. The meter has
        // no parent yet, so this sample shows the fallback target of 30.
        sample();
        addEventListener(rt::events::ENTER_FRAME, this, &FpsMeter::onFrameHandler);
    }

    void destroy() override {
        if (isDestroyed()) return;
        removeEventListener(rt::events::ENTER_FRAME, this, &FpsMeter::onFrameHandler);
        rt::Sprite::destroy();
    }

private:
    static constexpr double kWidth = 90;
    static constexpr double kHeight = 32;

    void onFrameHandler(rt::Event&) {
        const double rate = stage() ? stage()->frameRate() : 30;
        // Counts frames, not time: at a stage rate of 30 the 30th frame since the last sample
        // triggers the next. If only 15 frames a second are really drawn, that takes two seconds.
        if (++_frames >= rate) {
            _frames = 0;
            sample();
        }
    }

    void sample() {
        const double target = stage() ? stage()->frameRate() : 30;
        char line[96];
        // Bytes are divided by 1024 * 1024, so 52428800 shows as 50.0 MB. snprintf() cuts a longer
        // text to 95 characters and the terminator.
        std::snprintf(line, sizeof line, "FPS: %.0f / %.0f\nMEM: %.1f MB", rt::measuredFrameRate(), target,
                      static_cast<double>(rt::memoryInUse()) / (1024.0 * 1024.0));
        _text->setText(line);
    }

    std::shared_ptr<rt::TextField> _text;
    int _frames = 0;
};

}  // namespace

AbstractMainClass::AbstractMainClass(std::shared_ptr<rt::Container> mainMc) : __mainMc(std::move(mainMc)) {}

void AbstractMainClass::init() {
    // Compares the exact type, so a subclass passes and only the bare base throws.
    if (typeid(*this) == typeid(AbstractMainClass)) throw rt::ArgumentError("can't be constructed");
    rt::Object::init();
    // Checked before anything is attached, since the code below and showFPS() use __mainMc without
    // testing it.
    if (!__mainMc) throw rt::ArgumentError("the main class needs the main container");
    if (const auto root = AbstractRootClass::instance()) _childClass = root->stringConstant("GAME_CLASS_NAME");
    __GameMc = rt::make<rt::Sprite>();
    __GameMc->setName("GameMc");
    __mainMc->addChild(__GameMc);
    initGameSetting();
}

// Runs for a subclass that does not override it. Main's override does not call it, so a step added
// here does not reach Main.
void AbstractMainClass::initGameSetting() {
    // No services user name until the services connection exists.
    SharedObjectUtil::init(gameNameUnderline(), "");
    if (const auto root = AbstractRootClass::instance())
        GoogleEvent::instance().init(gameNameUnderline(), *root, false);
}

std::string AbstractMainClass::gameNameUnderline() const {
    const auto root = AbstractRootClass::instance();
    // The fallback goes through the same cut as the document's title, so the local store gets the
    // same name with or without a document while GAME_NAME is "MARVESTA".
    return AbstractRootClass::cutGameName(root ? root->stringConstant("GAME_NAME") : kFallbackGameName);
}

void AbstractMainClass::showFPS() {
    // A second call keeps the meter already shown.
    if (_fpsMeter) return;
    _fpsMeter = rt::make<FpsMeter>();
    // Added to __mainMc after __GameMc, so the meter is drawn above the game.
    __mainMc->addChild(_fpsMeter);
}

void AbstractMainClass::showVersion(const std::string& v) {
    if (const auto root = AbstractRootClass::instance()) root->showVersion(v);
}

void AbstractMainClass::hideVersion() {
    if (const auto root = AbstractRootClass::instance()) root->hideVersion();
}

void AbstractMainClass::destroy() {
    if (isDestroyed()) return;
    if (_fpsMeter) {
        if (__mainMc && _fpsMeter->parent() == __mainMc.get()) __mainMc->removeChild(_fpsMeter);
        _fpsMeter->destroy();
        _fpsMeter.reset();
    }
    // Detached only while __mainMc is still its parent; a container moved elsewhere stays where it
    // is.
    if (__GameMc && __mainMc && __GameMc->parent() == __mainMc.get()) __mainMc->removeChild(__GameMc);
    __GameMc.reset();
    // Dropped after both detach steps, which need it.
    __mainMc.reset();
    _childClass.clear();
    rt::Object::destroy();
}

}  // namespace mirel

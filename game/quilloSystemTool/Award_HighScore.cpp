/*
 * Passes awards and scores on to their services when these are available and keeps a list of award
 * ids so that repeats can be dropped. The list starts with the ids saved by earlier runs and grows
 * with each submission, while the saved record grows only for awards that may not repeat on one
 * computer. Listener calls are forwarded to the shared QuilloSetting object. In debug mode init()
 * also adds a keyboard shortcut that submits awards by number.
 */
#include "game/quilloSystemTool/Award_HighScore.h"

#include <algorithm>

#include "game/Trace.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace mirel {

namespace {
// Names the key listener, so destroy() can remove the same one that init() added.
const rt::ListenerToken kKeys("Award_HighScore.keys");
}

Award_HighScore& Award_HighScore::instance() {
    // After destroy() the next call makes a new object, which reads the saved record again.
    if (!_instance) _instance.reset(new Award_HighScore());
    return *_instance;
}

Award_HighScore::Award_HighScore() {
    _record = SharedObjectUtil::getLocal(RECORD_NAME);
    // Only the record's keys are read back: an id saved earlier counts as submitted from the
    // start. Without a record the list begins empty.
    if (_record)
        for (const auto& key : _record->keys()) _submitted.push_back(key);
}

bool Award_HighScore::initializedFinish() {
    // With no settings object there is nothing to wait for, so the answer is true and none is
    // created by asking.
    return QuilloSetting::exists() ? QuilloSetting::instance().initZodideDozavServices_finish() : true;
}

bool Award_HighScore::listed(const std::string& id) const {
    return std::find(_submitted.begin(), _submitted.end(), id) != _submitted.end();
}

void Award_HighScore::submitAchievement(const std::string& achievement, bool isRepeatedInOneGame,
                                        bool isRepeatedInOnePC) {
    // Checked before anything is recorded, so an award refused here can still be submitted by a
    // later call to this method.
    if (!AwardsService::isAvailable()) {
        Trace("||MFW||", "No...isAvailable");
        return;
    }
    // A listed id passes only when both flags allow repeats: with true and false a second "award1"
    // is dropped, with true and true it is submitted again.
    if (!(isRepeatedInOneGame && isRepeatedInOnePC) && listed(achievement)) return;
    if (!isRepeatedInOnePC && _record) {
        // The key carries the information; the 1 is not read back by the constructor.
        _record->set(achievement, 1);
        SharedObjectUtil::save(_record);
    }
    _submitted.push_back(achievement);
    AwardsService::submitAward(achievement);
    Trace("||MFW||", "submitAward:" + achievement);
}

void Award_HighScore::submitScore(double score) {
    if (!ScoreService::isAvailable()) {
        Trace("||MFW||", "No...isAvailable");
        return;
    }
    ScoreService::submitScore(score);
    Trace("||MFW||", "submitScore:" + TraceArg::numberText(score));
}

bool Award_HighScore::isAwardsServiceAvailable() const { return AwardsService::isAvailable(); }
bool Award_HighScore::isScoreServiceAvailable() const { return ScoreService::isAvailable(); }
bool Award_HighScore::isComponentInitialized() const { return isAwardsServiceAvailable() && isScoreServiceAvailable(); }

void Award_HighScore::init(const std::string& gameName, rt::DisplayObject& container, bool debug, bool,
                           const std::string& quilloId) {
    // Settings that already exist are kept, and the name, container, debug flag and id of this
    // call are then ignored.
    if (!QuilloSetting::exists()) QuilloSetting::instance().init(container, gameName, debug, quilloId);
    auto& setting = QuilloSetting::instance();
    if (!setting.isDebug()) return;
    const auto mc = setting.mc();
    rt::Stage* stage = mc ? mc->stage() : nullptr;
    // Only one key listener is added for as long as the remembered stage lives; the weak reference
    // does not keep that stage alive.
    if (!stage || !_keyStage.expired()) return;
    _keyStage = stage->weakSelf<rt::EventDispatcher>();
    stage->addEventListener(rt::events::KEY_DOWN, kKeys, [](rt::Event& event) {
        const auto* key = dynamic_cast<const rt::KeyboardEvent*>(&event);
        // Key codes 49 to 57 are the digits 1 to 9, so Ctrl+3 arrives as 51 and 51 − 48 submits
        // "award3". The handler captures nothing and goes through _instance, which is empty once
        // the object has been destroyed.
        if (!key || !key->ctrlKey || key->keyCode < 49 || key->keyCode > 57 || !_instance) return;
        _instance->submitAchievement("award" + std::to_string(key->keyCode - 48));
    });
}

void Award_HighScore::addEventListener(const std::string& type, const rt::ListenerToken& token,
                                       std::function<void(rt::Event&)> fn, bool useCapture, int priority,
                                       bool useWeakReference) {
    QuilloSetting::instance().addEventListener(type, token, std::move(fn), useCapture, priority, useWeakReference);
}

void Award_HighScore::removeEventListener(const std::string& type, const rt::ListenerToken& token, bool useCapture) {
    QuilloSetting::instance().removeEventListener(type, token, useCapture);
}

bool Award_HighScore::hasEventListener(const std::string& type) const {
    return QuilloSetting::instance().hasEventListener(type);
}

void Award_HighScore::destroy() {
    // The stage may be gone already, in which case there is no listener left to remove.
    if (const auto stage = _keyStage.lock()) stage->removeEventListener(rt::events::KEY_DOWN, kKeys);
    _submitted.clear();
    _record.reset();
    _instance.reset();  // ends this object: nothing may follow
}

}  // namespace mirel

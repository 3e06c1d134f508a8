/*
 * Holds the single connection to the portal services and answers questions about the site and the
 * player through it. init starts a one-shot timer, registers the listeners and connects; success,
 * failure and time-out all pass through endConnection, which removes timer and listeners so that
 * later events are not heard. Each ending raises _finish, which means the attempt is over, not
 * that it succeeded. While the SDK is skipped, no connection is made and the getters return fixed
 * values.
 */
#include "game/quilloSystemTool/QuilloSetting.h"

#include <cmath>
#include <exception>
#include <variant>

#include "game/Trace.h"
#include "game/localization/GameInfo.h"
#include "game/localization/PortalType.h"
#include "game/quilloSystemTool/Award_HighScore.h"
#include "game/quilloSystemTool/GoogleEvent.h"
#include "runtime/core/Error.h"
#include "runtime/system/PageScript.h"

namespace mirel {

namespace {

// One token serves every listener added here, so listen(false) can remove them without keeping the
// closures.
const rt::ListenerToken kToken("QuilloSetting");
const std::string kNotInit = "QuilloSetting didn`t init";
const std::string kSkippedLine = "send_Error: __SKIP_QUILLO_SDK__ == true or Portal == china";

// The page's answer counts as logged in only when it plainly says so: a
// boolean true, a number other than 0 and NaN, or the text "true".
bool pageSaysLoggedIn(const std::optional<rt::Value>& answer) {
    if (!answer) return false;
    if (const auto* b = std::get_if<bool>(&*answer)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&*answer)) return *i != 0;
    // NaN needs its own test because NaN != 0 is true.
    if (const auto* d = std::get_if<double>(&*answer)) return *d != 0 && !std::isnan(*d);
    if (const auto* s = std::get_if<std::string>(&*answer)) return *s == "true";
    return false;
}

}  // namespace

QuilloSetting& QuilloSetting::instance() {
    if (!_instance) _instance.reset(new QuilloSetting());
    return *_instance;
}

// Worked out afresh on each call, so the portal has to be set before init for the China case to be
// skipped.
bool QuilloSetting::_SKIP_QUILLO_SDK__() {
    return __SKIP_QUILLO_SDK__ || GameInfo::portal == PortalType::PORTAL_TYPE_CHINA;
}

void QuilloSetting::init(rt::DisplayObject& disObj, const std::string& gameName, bool isDebug,
                         const std::string& quilloId) {
    // Later calls are ignored once a connection was asked for, even if it failed, since _services
    // stays set.
    if (_services || _SKIP_QUILLO_SDK__()) return;
    _gameName = gameName;
    _isDebug = isDebug;
    _quilloId = quilloId;
    _mc = disObj.weakSelf<rt::DisplayObject>();
    // Thrown before the timer, _finish and _services are touched, so init can be called again with
    // an object that is on the stage.
    if (!disObj.stage()) throw rt::ArgumentError("disObj need be added in stage");

    _timer = rt::make<rt::Timer>(MAX_CONNECT_TIME * 1000.0, 1);
    _timer->addEventListener(rt::events::TIMER_COMPLETE, kToken, [this](rt::Event&) { onTimeout(); });
    _timer->start();
    // Lowered before connecting: an event that arrives inside connect() raises it again, and
    // lowering it afterwards would undo that.
    _finish = false;

    _services = ZodideDozavServices::getInstance();
    // The listeners go on before connect(), or an event dispatched during that call would be
    // missed.
    listen(true);
    try {
        _services->connect(disObj.stage(), _quilloId);
    } catch (const std::exception&) {
        onFailed(nullptr);
    }
}

// Returns quietly without services, which lets endConnection run on an object that never
// connected.
void QuilloSetting::listen(bool on) {
    if (!_services) return;
    if (!on) {
        for (const auto* type :
             {&ZodideDozavServices::SERVICES_READY, &ZodideDozavServices::SERVICE_ERROR,
              &ZodideDozavServices::CONFIGURATION_FAILED, &ZodideDozavServices::INITIALIZATION_FAILED})
            _services->removeEventListener(*type, kToken);
        return;
    }
    _services->addEventListener(ZodideDozavServices::SERVICES_READY, kToken, [this](rt::Event& e) { onReady(e); });
    for (const auto* type : {&ZodideDozavServices::SERVICE_ERROR, &ZodideDozavServices::CONFIGURATION_FAILED,
                             &ZodideDozavServices::INITIALIZATION_FAILED})
        _services->addEventListener(*type, kToken, [this](rt::Event& e) { onFailed(&e); });
}

// May run more than once, since the timer is tested for null and removing the listeners again
// changes nothing.
void QuilloSetting::endConnection() {
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(rt::events::TIMER_COMPLETE, kToken);
        _timer.reset();
    }
    listen(false);
}

void QuilloSetting::onReady(rt::Event& event) {
    endConnection();
    Trace("||MFW||", "QuilloSetting_ZodideDozavServices_Initialized_Complete::" + event.toString());
    _finish = true;
}

// A null event means that connect() itself threw, and the general text is logged. The finish flag
// is raised as after success, so whoever waits on it is not held up by a failure.
void QuilloSetting::onFailed(rt::Event* event) {
    endConnection();
    std::string text = "connect error";
    if (event) {
        const auto* error = dynamic_cast<const rt::ErrorEvent*>(event);
        text = error ? error->text : event->toString();
    }
    Trace("||MFW||", "QuilloSetting_ZodideDozavServices_Initialize_Failed:" + text);
    _finish = true;
}

void QuilloSetting::onTimeout() {
    Trace("||MFW||", "QuilloSetting: the services did not answer within", MAX_CONNECT_TIME, "s");
    // Heard by the failure handler like a failure of the services.
    if (_services) _services->dispatchEvent(rt::ErrorEvent(INITIALIZATION_FAILED, false, false, ":connect_Timeout"));
}

bool QuilloSetting::initZodideDozavServices_finish() const { return _SKIP_QUILLO_SDK__() || _finish; }

// On the China portal the page is asked and a script error counts as not logged in; elsewhere the
// services answer, and connected() throws before init.
bool QuilloSetting::checkUserLogin() const {
    if (GameInfo::portal == PortalType::PORTAL_TYPE_CHINA) {
        try {
            return pageSaysLoggedIn(rt::callPageScript("isLoginUser"));
        } catch (const std::exception& e) {
            Trace("||MWF||", "ExternalInterface.call(\"isLoginUser\") error:", e.what());
            return false;
        }
    }
    return !connected().isGuest();
}

// Gives false instead of throwing when no connection was asked for.
bool QuilloSetting::isLoggedIn() const {
    if (!_services && GameInfo::portal != PortalType::PORTAL_TYPE_CHINA) return false;
    return checkUserLogin();
}

// Proves only that init got as far as taking the services, not that they are ready.
const ZodideDozavServices& QuilloSetting::connected() const {
    if (!_services) throw rt::ArgumentError(kNotInit);
    return *_services;
}

// The skip test comes before connected(), so a skipped SDK yields "0" rather than an exception.
std::string QuilloSetting::siteId() const {
    if (_SKIP_QUILLO_SDK__()) {
        Trace("||MFW||", kSkippedLine);
        return "0";
    }
    return connected().getSiteID();
}

std::string QuilloSetting::itemId() const { return _SKIP_QUILLO_SDK__() ? "0" : connected().getItemID(); }

std::string QuilloSetting::hash() const { return _SKIP_QUILLO_SDK__() ? "" : connected().getUserHash(); }

std::string QuilloSetting::username() const {
    if (_SKIP_QUILLO_SDK__()) {
        Trace("||MFW||", kSkippedLine);
        return "";
    }
    return connected().getUserName();
}

void QuilloSetting::addEventListener(const std::string& type, const rt::ListenerToken& token,
                                     std::function<void(rt::Event&)> fn, bool useCapture, int priority, bool) {
    if (_SKIP_QUILLO_SDK__()) return;
    (void)connected();
    _services->addEventListener(type, token, std::move(fn), useCapture, priority);
}

void QuilloSetting::removeEventListener(const std::string& type, const rt::ListenerToken& token, bool useCapture) {
    if (_SKIP_QUILLO_SDK__()) return;
    (void)connected();
    _services->removeEventListener(type, token, useCapture);
}

bool QuilloSetting::hasEventListener(const std::string& type) const {
    if (_SKIP_QUILLO_SDK__()) return false;
    return connected().hasEventListener(type);
}

void QuilloSetting::destroy() {
    // Must come before _services is released: listen(false) needs the pointer, and the listeners
    // left behind would call into a destroyed object.
    endConnection();
    _services.reset();
    _mc.reset();
    _instance.reset();  // ends this object: nothing may follow
}

void QuilloSetting::reset() {
    if (_instance) _instance->destroy();
    // True is the state before any connection was asked for, so nothing waits on a connection that
    // does not exist.
    _finish = true;
    __SKIP_QUILLO_SDK__ = false;
}

// Each exists() test avoids creating an object only to destroy it. The settings go first, so their
// listeners are off before the installed services are taken away.
void resetPortalServices() {
    QuilloSetting::reset();
    if (Award_HighScore::exists()) Award_HighScore::instance().destroy();
    if (GoogleEvent::exists()) GoogleEvent::instance().destroy();
    ZodideDozavServices::install(nullptr);
}

}  // namespace mirel

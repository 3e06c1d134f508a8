/*
 * Carries one picture at a time to the avatar or album service and turns the result into an event.
 * The public send methods refuse null pictures by throwing, then pass a closure to sendChecked,
 * which runs the service test, and to startSend, which arms the timer and makes the call. Replies
 * come back through onAnswer, which filters them by send number and call id, and settle reads the
 * stored item's id out of the XML. _outcome is the latch they share: a reply, the time-out and a
 * throwing call each set it before dispatching, so a listener may start the next send from inside
 * the event.
 */
#include "game/quilloSystemTool/FizmoSender.h"

#include <algorithm>
#include <cmath>

#include "game/Trace.h"
#include "game/devutils/Tools.h"
#include "game/localization/GameInfo.h"
#include "game/localization/PortalType.h"
#include "game/quilloSystemTool/Award_HighScore.h"
#include "game/quilloSystemTool/QuilloSetting.h"
#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/Xml.h"

namespace mirel {

namespace {

bool china() { return GameInfo::portal == PortalType::PORTAL_TYPE_CHINA; }
// Asks exists() first, because instance() would create the settings object just to read a flag.
bool debugConnection() { return QuilloSetting::exists() && QuilloSetting::instance().isDebug(); }

}  // namespace

// The China portal hides the button whatever the business requirements say; they are not even
// asked there.
bool FizmoSender::showAvatarButton() { return !china() && BusinessRequirements::showAvatarDialog(); }
bool FizmoSender::showAlbumButton() { return !china() && BusinessRequirements::showAlbumDialog(); }
bool FizmoSender::showAvatarBrandingInErrorWithLoginScreen() { return BusinessRequirements::showAvatarBranding(); }
bool FizmoSender::showAlbumBrandingInErrorWithLoginScreen() { return BusinessRequirements::showAlbumBranding(); }
bool FizmoSender::isAvatarAvailable() { return AvatarService::isAvailable(); }
bool FizmoSender::isAlbumAvailable() { return AlbumService::isAvailable(); }
bool FizmoSender::initialized_finish() { return Award_HighScore::initializedFinish(); }

void FizmoSender::init(rt::DisplayObject& disObj, const std::string& gameName, bool isDebug,
                       const std::string& quilloId) {
    if (!QuilloSetting::exists()) QuilloSetting::instance().init(disObj, gameName, isDebug, quilloId);
}

// The tighter side decides the scale. For a 640 × 480 limit, 1280 × 480 has the ratio 2.67, above
// 1.33, so the rate is 640 / 1280 = 0.5 and the result 640 × 240; 600 × 960 has 0.625, so the rate
// is 480 / 960 = 0.5 and the result 300 × 480.
std::shared_ptr<rt::BitmapData> FizmoSender::limitSize(const std::shared_ptr<rt::BitmapData>& bitmap, int maxWidth,
                                                       int maxHeight) {
    if (!bitmap) return nullptr;
    const double w = bitmap->width();
    const double h = bitmap->height();
    // The caller gets the same object here, not a copy, so changing the result would change the
    // source picture.
    if (w <= maxWidth && h <= maxHeight) return bitmap;
    // The cast keeps the limit's ratio from integer division: 640 / 480 would give 1, and a 1200 ×
    // 1000 picture (ratio 1.2) would then be fitted by width and come out about 533 high, over the
    // limit of 480.
    const double rate = w / h >= static_cast<double>(maxWidth) / maxHeight ? maxWidth / w : maxHeight / h;
    const int width = static_cast<int>(w * rate);
    const int height = static_cast<int>(h * rate);
    auto holder = rt::make<rt::Sprite>();
    auto shown = rt::make<rt::Bitmap>(bitmap, false);
    shown->setScaleX(rate);
    shown->setScaleY(rate);
    holder->addChild(shown);
    auto drawn = Tools::cutBmp(*holder, width, height, 0, 0, width, height, 0xFFFFFFFF);
    // An opaque bitmap of the same pixels.
    auto result = rt::make<rt::BitmapData>(width, height, false, 0xFFFFFFFF);
    // The mask fills the top byte and keeps the colour bytes, so 0x80112233 is stored as
    // 0xFF112233.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) result->setPixel(x, y, drawn->pixel(x, y) | 0xFF000000u);
    holder->destroy();
    return result;
}

// The skip flag is tested before anything else, so neither the user nor a service is asked while
// the services are switched off. Only the service that matches the kind must be available.
bool FizmoSender::serviceTest(Kind kind) {
    if (QuilloSetting::_SKIP_QUILLO_SDK__()) {
        Trace("||MFW||", "send_Error: __SKIP_QUILLO_SDK__ == true or Portal == china");
        return false;
    }
    if (User::isGuest()) {
        Trace("||MFW||", "not loggin");
        return false;
    }
    if (kind == Kind::Avatar && !AvatarService::isAvailable()) {
        Trace("||MFW||", "AvatarService is unAvailable");
        return false;
    }
    if (kind == Kind::Album && !AlbumService::isAvailable()) {
        Trace("||MFW||", "AlbumService is unAvailable");
        return false;
    }
    return true;
}

bool FizmoSender::sendAvatar(const std::shared_ptr<rt::BitmapData>&,
                             const std::shared_ptr<rt::BitmapData>& picRendering) {
    if (!picRendering) throw rt::Error("rendering image can't be null!");
    // Capturing by reference is sound because startSend runs this closure before it returns and
    // does not store it; only the callback outlives the call.
    return sendChecked(Kind::Avatar, [&](ServiceCallback callback) {
        return AvatarService::saveBitmapData(*picRendering, std::move(callback));
    });
}

bool FizmoSender::sendAvatarByMc(const std::shared_ptr<rt::DisplayObject>& picRendering) {
    if (!picRendering) throw rt::Error("rendering image can't be null!");
    return sendChecked(Kind::Avatar, [&](ServiceCallback callback) {
        return AvatarService::saveDrawable(*picRendering, std::move(callback));
    });
}

// A refused send returns before startSend, so the timer and number of a send already waiting are
// left alone.
bool FizmoSender::sendChecked(Kind kind, const std::function<int(ServiceCallback)>& call) {
    _isAvatar = kind == Kind::Avatar;
    if (!serviceTest(kind)) {
        dispatchEvent(rt::Event(FIZMO_SENT_ERROR));
        return false;
    }
    return startSend(call);
}

bool FizmoSender::send(const std::shared_ptr<rt::BitmapData>& picPreview,
                       const std::shared_ptr<rt::BitmapData>& picRendering, double encodeQuality,
                       const std::optional<std::string>& title, const std::optional<std::string>& description) {
    if (!picPreview || !picRendering) throw rt::Error("preview image or rendering image can't be null!");
    // Scaling happens inside the closure: a refused send does not pay for it, and an exception
    // thrown while scaling ends in FIZMO_SENT_ERROR like a failed service call.
    return sendChecked(Kind::Album, [&](ServiceCallback callback) {
        const auto rendering = limitSize(picRendering, MAX_WIDTH, MAX_HEIGHT);
        const auto preview = limitSize(picPreview, PREVIEW_WIDHT, PREVIEW_HEIGHT);
        const AlbumItemOptions options{encodeQuality, title.value_or(""), description.value_or("")};
        return AlbumService::addItem(*rendering, *preview, std::move(callback), options);
    });
}

bool FizmoSender::startSend(const std::function<int(ServiceCallback)>& call) {
    // A send still waiting is replaced: its answer will find another send under way.
    stopTimer();
    _outcome = false;
    // The callback keeps this number. If send 4 is replaced by send 5, a late reply still carries
    // 4 and onAnswer drops it.
    const std::uint64_t send = ++_send;
    _callId.reset();
    _early.clear();
    _timer = rt::make<rt::Timer>(MAX_CONNECT_TIME * 1000.0, 1);
    _timer->addEventListener(rt::events::TIMER_COMPLETE, rt::ListenerToken(this, "timeout"),
                             [this](rt::Event&) { onTimeout(); });
    _timer->start();

    // The callback holds a bare this, and the weak pointer tells it whether the sender still
    // exists without keeping it alive. The sender must therefore be owned by a shared_ptr;
    // otherwise the weak pointer is empty and each reply is ignored.
    std::weak_ptr<rt::Object> weak = weak_from_this();
    ServiceCallback callback = [this, weak, send](int callId, const ServiceAnswer& answer) {
        if (weak.expired()) return;
        onAnswer(send, callId, answer);
    };
    int callId = 0;
    // While this is set and no id is known, onAnswer stores replies instead of judging them.
    _calling = true;
    try {
        callId = call(std::move(callback));
    } catch (const std::exception& e) {
        _calling = false;
        _early.clear();
        stopTimer();
        // The state is closed before the event goes out, and nothing is touched after it, so a
        // send started by a listener is not overwritten here.
        _outcome = true;
        Trace("||MFW||", "the picture service call failed:", e.what());
        dispatchEvent(rt::Event(FIZMO_SENT_ERROR));
        return false;
    }
    _calling = false;
    // Going on would write the older call's id over the one the newer send has stored.
    if (send != _send) return true;  // replaced during the call
    _callId = callId;
    if (debugConnection()) Trace("||MFW||", "callbackID", callId);
    // An answer that came inside the call is taken now that its id is known.
    auto early = std::move(_early);
    // The loop below runs over a local list because a listener may start another send, which
    // clears _early in the middle of the loop.
    _early.clear();
    for (const auto& [id, answer] : early) onAnswer(send, id, answer);
    return true;
}

// Three gates in order: hold a reply whose call has not returned yet, drop one with a foreign send
// number or call id, and ignore one for a send already closed. If the call returns 7, a held reply
// with id 7 passes and one with id 6 is dropped.
void FizmoSender::onAnswer(std::uint64_t send, int callId, const ServiceAnswer& answer) {
    if (_calling && send == _send && !_callId) {
        _early.emplace_back(callId, answer);
        return;
    }
    if (send != _send || !_callId || callId != *_callId) {
        Trace("||MFW||", "an answer of another send was dropped, call", callId, answer.errorMessage);
        return;
    }
    // A second reply to a call that was already settled ends here too.
    if (_outcome) {
        Trace("||MFW||", "an answer came after the time-out:", answer.errorMessage);
        return;
    }
    settle(answer);
}

void FizmoSender::settle(const ServiceAnswer& answer) {
    _outcome = true;
    stopTimer();
    const bool debug = debugConnection();
    if (!answer.success) {
        if (debug) Trace("||MFW||", "Upload of album item failed due to " + answer.errorMessage);
        dispatchEvent(rt::Event(FIZMO_SENT_ERROR));
        return;
    }
    // Cleared only on success, so a failed send leaves the id of the last stored item in place.
    _fizmoid.clear();
    _fizmotype.clear();
    // The service has already reported success, so unreadable XML or a missing element only leaves
    // the id or type empty; the send still completes, and without an id url() gives nothing.
    try {
        const auto root = rt::parseXml(answer.xml);
        if (const auto* result = root.child("result")) {
            if (const auto* id = result->child("id")) _fizmoid = id->text;
            if (const auto* type = result->child("type")) _fizmotype = type->text;
        }
    } catch (const std::exception& e) {
        Trace("||MFW||", "the answer's XML could not be read:", e.what());
    }
    if (debug) {
        Trace("||MFW||",
              "onAlbumItemSaved\n\tsuccess: true\n\txml: " + answer.xml + "\n\terrorMessage: " + answer.errorMessage);
        Trace("||MFW||", "_fizmoid", _fizmoid);
        Trace("||MFW||", "_fizmotype", _fizmotype);
    }
    if (_isAvatar) Trace("||MFW||", "getActiveAvatarID", AvatarService::getActiveAvatarID());
    dispatchEvent(rt::Event(FIZMO_SENT_COMPLETE));
}

// Setting _outcome here is what makes onAnswer ignore a reply that arrives later.
void FizmoSender::onTimeout() {
    if (_outcome) return;
    _outcome = true;
    stopTimer();
    if (debugConnection()) Trace("||MFW||", "Upload of album item failed due to TimeOut");
    dispatchEvent(rt::Event(FIZMO_SENT_ERROR));
}

// Does nothing without a timer, so each ending path may call it. The token must match the one used
// in startSend, or the listener would stay registered.
void FizmoSender::stopTimer() {
    if (!_timer) return;
    _timer->removeEventListener(rt::events::TIMER_COMPLETE, rt::ListenerToken(this, "timeout"));
    _timer->stop();
    _timer->destroy();
    _timer.reset();
}

// The digit selects the kind of item: for an avatar with id 42, "preview/" gives the base address
// followed by gm/pb/1/preview/42.
std::optional<std::string> FizmoSender::url(const std::string& kind) const {
    if (_fizmoid.empty()) return std::nullopt;
    return (debugConnection() ? devUrl : liveUrl) + "gm/pb/" + (_isAvatar ? "1/" : "2/") + kind + _fizmoid;
}

void FizmoSender::destroy() {}

}  // namespace mirel

#pragma once
// The picture sender: hands a picture to the portal's album service (a picture
// of the player's album) or to its avatar service (the player's portal avatar).
// It tests first that the services may be used, limits album pictures to
// 640 × 480 (their previews to 320 × 240), waits at most MAX_CONNECT_TIME
// seconds for the answer and ends every send it started with exactly one
// FIZMO_SENT_COMPLETE or FIZMO_SENT_ERROR, dispatched on itself.
//
// Each answer is matched to the call it belongs to: an answer of an older,
// replaced send or of another call is logged and dropped, and so is one that
// comes after the time-out. A replaced send ends silently. The time-out is
// running before the service is called, so an answer that comes at once is
// taken like any other.
#include <memory>
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "game/quilloSystemTool/ZodideDozavServices.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

class FizmoSender : public rt::EventDispatcher, public IDestroyable {
public:
    using rt::EventDispatcher::init;
    static constexpr int MAX_WIDTH = 640;
    static constexpr int MAX_HEIGHT = 480;
    static constexpr int PREVIEW_WIDHT = 320;
    static constexpr int PREVIEW_HEIGHT = 240;
    static inline const std::string FIZMO_SENT_COMPLETE = "FIZMO_SENT_COMPLETE";
    static inline const std::string FIZMO_SENT_ERROR = "FIZMO_SENT_ERROR";
    // Seconds to wait for an answer.
    static inline int MAX_CONNECT_TIME = 30;
    // The live and the staging base address of the avatar service's interface:
    // settings, here placeholders of a reserved domain.
    static inline std::string liveUrl = "https://pictures.portal.invalid/";
    static inline std::string devUrl = "https://pictures.staging.portal.invalid/";

    // Whether the game may offer the player's pictures as an avatar or to the album.
    [[nodiscard]] static bool showAvatarButton();
    [[nodiscard]] static bool showAlbumButton();
    // Which login dialog a player who is not logged in sees: the one with the
    // avatar service's branding when true.
    [[nodiscard]] static bool showAvatarBrandingInErrorWithLoginScreen();
    [[nodiscard]] static bool showAlbumBrandingInErrorWithLoginScreen();
    [[nodiscard]] static bool isAvatarAvailable();
    [[nodiscard]] static bool isAlbumAvailable();
    // The connection's finish flag, true when no connection was asked for.
    [[nodiscard]] static bool initialized_finish();
    // Starts the connection when none was asked for.
    static void init(rt::DisplayObject& disObj, const std::string& gameName, bool isDebug = false,
                     const std::string& quilloId = "");

    // A bitmap within maxWidth × maxHeight is returned itself; a larger one is
    // scaled down, keeping its proportions, onto a new opaque white bitmap
    // (sizes cut to whole pixels, no smoothing).
    [[nodiscard]] static std::shared_ptr<rt::BitmapData> limitSize(const std::shared_ptr<rt::BitmapData>& bitmap,
                                                                   int maxWidth, int maxHeight);

    // Sends the rendering as the avatar (the preview is not used). False when
    // the service test failed (FIZMO_SENT_ERROR has then been dispatched) or
    // the call failed at once (the same). Throws rt::Error without a rendering.
    bool sendAvatar(const std::shared_ptr<rt::BitmapData>& picPreview,
                    const std::shared_ptr<rt::BitmapData>& picRendering);
    // Sends an album picture; as sendAvatar. Throws without either bitmap.
    bool send(const std::shared_ptr<rt::BitmapData>& picPreview, const std::shared_ptr<rt::BitmapData>& picRendering,
              double encodeQuality = 100, const std::optional<std::string>& title = std::nullopt,
              const std::optional<std::string>& description = std::nullopt);
    // As sendAvatar, for a display object.
    bool sendAvatarByMc(const std::shared_ptr<rt::DisplayObject>& picRendering);

    // The service addresses of the last stored item; none while no id is held.
    [[nodiscard]] std::optional<std::string> previewUrl() const { return url("preview/"); }
    [[nodiscard]] std::optional<std::string> renderingUrl() const { return url("rendering/"); }
    [[nodiscard]] const std::string& fizmoId() const { return _fizmoid; }
    [[nodiscard]] const std::string& fizmoType() const { return _fizmotype; }
    [[nodiscard]] bool isAvatar() const { return _isAvatar; }
    // Whether a send waits for its answer.
    [[nodiscard]] bool waiting() const { return !_outcome; }

    // Nothing to undo: a send under way still ends in its one event.
    void del() {}
    void destroy() override;

private:
    enum class Kind { Avatar, Album };
    // The service test; logs the first reason that fails.
    [[nodiscard]] static bool serviceTest(Kind kind);
    // The service test, then the send; FIZMO_SENT_ERROR when the test fails.
    bool sendChecked(Kind kind, const std::function<int(ServiceCallback)>& call);
    // Starts the time-out, makes the call and takes its id; false when the call threw.
    bool startSend(const std::function<int(ServiceCallback)>& call);
    void onAnswer(std::uint64_t send, int callId, const ServiceAnswer& answer);
    void settle(const ServiceAnswer& answer);
    void onTimeout();
    void stopTimer();
    [[nodiscard]] std::optional<std::string> url(const std::string& kind) const;

    bool _isAvatar = false;
    bool _outcome = true;
    std::shared_ptr<rt::Timer> _timer;
    // The send under way: its number, and its call id once the call returned.
    std::uint64_t _send = 0;
    std::optional<int> _callId;
    // Answers that came during the call, before its id was known.
    std::vector<std::pair<int, ServiceAnswer>> _early;
    bool _calling = false;
    std::string _fizmoid;
    std::string _fizmotype;
};

}  // namespace mirel

#pragma once
// The game's one connection to the publisher's services and the source of the
// player's portal login state. The start-up starts the connection on the first
// frame; the loading gate waits until it has finished (ready, failed or timed
// out after MAX_CONNECT_TIME seconds). On the "china" portal the services are
// skipped and the hosting page says whether the player is logged in.
#include <functional>
#include <memory>
#include <string>

#include "game/IDestroyable.h"
#include "game/quilloSystemTool/ZodideDozavServices.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"

namespace mirel {

class QuilloSetting : public IDestroyable {
public:
    // Made on first use.
    [[nodiscard]] static QuilloSetting& instance();
    // Whether an instance was made (and not destroyed since): whether a
    // connection was ever asked for.
    [[nodiscard]] static bool exists() { return _instance != nullptr; }

    // Skips the services; nothing in the game sets it.
    static inline bool __SKIP_QUILLO_SDK__ = false;
    static constexpr int MAX_CONNECT_TIME = 15;
    static inline const std::string& INITIALIZATION_FAILED = ZodideDozavServices::INITIALIZATION_FAILED;
    static inline const std::string& SERVICES_READY = ZodideDozavServices::SERVICES_READY;
    static inline const std::string& SERVICE_ERROR = ZodideDozavServices::SERVICE_ERROR;

    // The switch set, or the "china" portal.
    [[nodiscard]] static bool _SKIP_QUILLO_SDK__();

    // disObj: on the stage; gameName: the cut name; quilloId: the game's
    // identifier (never logged). Returns at once once a connection was started
    // or when skipped; throws ArgumentError "disObj need be added in stage".
    void init(rt::DisplayObject& disObj, const std::string& gameName, bool isDebug = false,
              const std::string& quilloId = "");

    // True when skipped, else whether no connection is under way.
    [[nodiscard]] bool initZodideDozavServices_finish() const;
    // Whether the player is logged in to the portal.
    [[nodiscard]] bool checkUserLogin() const;
    // checkUserLogin(), logged out where it would throw for want of a
    // connection: for the screens, which never fail on the login state.
    [[nodiscard]] bool isLoggedIn() const;

    [[nodiscard]] std::string siteId() const;
    [[nodiscard]] std::string itemId() const;
    [[nodiscard]] std::string hash() const;
    [[nodiscard]] std::string username() const;
    void addEventListener(const std::string& type, const rt::ListenerToken& token, std::function<void(rt::Event&)> fn,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const rt::ListenerToken& token, bool useCapture = false);
    [[nodiscard]] bool hasEventListener(const std::string& type) const;

    [[nodiscard]] bool isDebug() const { return _isDebug; }
    [[nodiscard]] std::shared_ptr<rt::DisplayObject> mc() const { return _mc.lock(); }
    [[nodiscard]] const std::string& gameName() const { return _gameName; }
    // The connection object, none before init got past its stage test.
    [[nodiscard]] const std::shared_ptr<ZodideDozavServices>& services() const { return _services; }

    void destroy() override;

    // Back to the state of a new run: no instance, finish flag set, the switch
    // off (tests).
    static void reset();

private:
    QuilloSetting() = default;
    [[nodiscard]] const ZodideDozavServices& connected() const;
    void listen(bool on);
    void onReady(rt::Event& event);
    void onFailed(rt::Event* event);
    void onTimeout();
    void endConnection();

    static inline std::unique_ptr<QuilloSetting> _instance;
    static inline bool _finish = true;

    bool _isDebug = false;
    std::string _quilloId;
    std::string _gameName;
    std::weak_ptr<rt::DisplayObject> _mc;
    std::shared_ptr<ZodideDozavServices> _services;
    std::shared_ptr<rt::Timer> _timer;
};

// Ends the services of a run: the connection, the award sender, the analytics
// sender and the connection object (tests, a new run).
void resetPortalServices();

}  // namespace mirel

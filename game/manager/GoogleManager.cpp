/*
 * Records each analytics event and hands it to GoogleEvent, and keeps the profile's isLogin in
 * step with the login state whenever the main menu reports itself.
 */
#include "game/manager/GoogleManager.h"

#include "game/data/Data.h"
#include "game/quilloSystemTool/GoogleEvent.h"
#include "game/quilloSystemTool/QuilloSetting.h"

namespace mirel {

GoogleManager& GoogleManager::instance() {
    static GoogleManager manager;
    return manager;
}

void GoogleManager::send(const std::string& name, bool isRepeatedInOneGame, bool isRepeatedInOnePC) {
    _sent.push_back(name);
    GoogleEvent::instance().gaTrackEvent(name, isRepeatedInOneGame, isRepeatedInOnePC);
}

bool GoogleManager::loggedIn() { return QuilloSetting::instance().isLoggedIn(); }

void GoogleManager::sendMainScreen() {
    if (loggedIn()) send(USER_LOGGED_IN);
    send(MAIN_SCREEN);
    if (!Data::userProfile) return;
    // A reference, so the assignments below change the profile itself.
    bool& isLogin = Data::userProfile->isLogin;
    // Not saved here: the next save of the profile writes it.
    if (!isLogin && loggedIn()) {
        send(USER_SIGNED_UP, true, true);
        isLogin = true;
    } else if (isLogin && !loggedIn()) {
        // Logging out clears the flag, so the next menu built while logged in hands over the
        // sign-up event again.
        isLogin = false;
    }
}

}  // namespace mirel

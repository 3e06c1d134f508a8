#pragma once
// The publisher services connection. A stand-in until the portal component is
// built: init() does nothing, so no connection is ever started and the loading
// gate does not wait for one (Award_HighScore::initializedFinish() is true).
#include <string>

#include "runtime/display/DisplayObject.h"

namespace mirel {

class QuilloSetting {
public:
    static QuilloSetting& instance();

    // disObj: a display object on the stage; name: the game's cut name; id: the
    // game's identifier for the services (never logged).
    void init(rt::DisplayObject& disObj, const std::string& name, bool debug, const std::string& id);
    // Whether the player is logged in to the portal. With no connection there
    // is no login: always false.
    [[nodiscard]] bool checkUserLogin() const { return false; }

private:
    QuilloSetting() = default;
};

}  // namespace mirel

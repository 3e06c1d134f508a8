#pragma once
// The portal set-up the document makes on frame 1. A stand-in until the portal
// component is built: it records the portal set-up in GameInfo (the page name
// only when given) and does nothing else yet (no language choice, no context menu).
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace mirel {

class GameSetting {
public:
    static inline const std::string PORTAL_TYPE_GIRL = "girl";

    // contextMenuOwner: the object that will receive the context menu;
    // cnversion: the Chinese-version flag; name: the game's cut name; pageName:
    // the portal page's name, none to make it from the title.
    GameSetting(rt::InteractiveObject& contextMenuOwner, bool cnversion, const std::string& portal,
                const std::string& name, const std::optional<std::string>& pageName, int width, int height);
};

}  // namespace mirel

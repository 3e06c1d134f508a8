#pragma once
// The portal component's record of the build's portal set-up, filled once by
// GameSetting on frame 1 and read by the portal pieces, the services
// connection and the picture sender (not by the game's screens).
#include <string>

#include "game/IDestroyable.h"

namespace mirel {

class GameInfo final : public IDestroyable {
public:
    // The language chooser hides and selects "cn" when set.
    static inline bool cnversion = false;
    // The portal type the build runs as.
    static inline std::string portal = "family";
    // The game's cut name (the links' campaign).
    static inline std::string name = "game_name";
    // The page name of this game on the portal.
    static inline std::string html = "Game-Name.html";
    static inline int width = 550;
    static inline int height = 400;

    void destroy() override {}

    // Back to the values at load (tests).
    static void reset() {
        cnversion = false;
        portal = "family";
        name = "game_name";
        html = "Game-Name.html";
        width = 550;
        height = 400;
    }
};

}  // namespace mirel

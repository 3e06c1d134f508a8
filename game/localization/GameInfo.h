#pragma once
// The portal component's record of the build's portal set-up, filled by
// GameSetting on frame 1. Until the portal component is built only the portal
// type is recorded.
#include <string>

namespace mirel {

class GameInfo {
public:
    GameInfo() = delete;

    // The portal type the build runs as.
    static inline std::string portal = "family";

    // Back to the values at load (tests).
    static void reset() { portal = "family"; }
};

}  // namespace mirel

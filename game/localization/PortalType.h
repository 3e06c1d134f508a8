#pragma once
// The portal types the portal layer knows. "girl" is this build's portal;
// "plinx" the partner portal (its logo, no copyright mark, no language
// chooser); "china" skips the publisher's services, asks the hosting page for
// the login state and plays its logo animation first.
#include <string>

#include "game/IDestroyable.h"

namespace mirel {

class PortalType : public IDestroyable {
public:
    static inline const std::string PORTAL_TYPE_FAMILY = "family";
    static inline const std::string PORTAL_TYPE_TWEEN = "tween";
    static inline const std::string PORTAL_TYPE_GIRL = "girl";
    static inline const std::string PORTAL_TYPE_TEEN = "teen";
    static inline const std::string PORTAL_TYPE_KELBO = "kelbo";
    static inline const std::string PORTAL_TYPE_PLINX = "plinx";
    static inline const std::string PORTAL_TYPE_CHINA = "china";

    void destroy() override {}
};

}  // namespace mirel

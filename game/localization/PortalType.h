#pragma once
// The portal types the start-up tells apart.
#include <string>

namespace mirel {

class PortalType {
public:
    PortalType() = delete;

    static inline const std::string PORTAL_TYPE_CHINA = "china";
};

}  // namespace mirel

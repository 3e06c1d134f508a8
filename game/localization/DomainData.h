#pragma once
// The publisher's and the maker's own hosts (build settings): served from one
// of them, the game's links carry no tracking query. Portal component only.
#include <array>
#include <string>

#include "game/localization/PortalHosts.h"

namespace mirel {

class DomainData final {
public:
    // The publisher's games host, the maker's test host, the publisher's
    // development and sandbox hosts.
    static inline const std::array<std::string, 4> allowedDomain = {
        portal_hosts::kOwnGames, portal_hosts::kOwnMakerTest, portal_hosts::kOwnDevelopment, portal_hosts::kOwnSandbox};
};

}  // namespace mirel

#pragma once
// The portal layer's view of the active portal and the current country: the
// current row's language number (the frame translated clips show), host,
// folder word, and the portal's country codes. The portal set-up (GameSetting)
// sets portal and country at start; the language chooser changes the country.
//
// Where the hosts come from:
//   - every host is a build setting in cmake/PortalHosts.cmake (MARVESTA_HOST_*),
//     checked by the build to be a bare host name of [a-z0-9.-];
//   - the country table is game/localization/CountriesDataXml.h.in, which the
//     build turns into CountriesDataXml.h with those hosts filled in;
//   - the publisher's corporate, China and own hosts are in the generated
//     PortalHosts.h (template game/localization/PortalHosts.h.in).
// The hosts of the build's portal, in table order, one each (the logo art needs
// a frame labelled with each of them):
//     CountriesData::hostsOf(Root::portalType())     // "girl" in this build
// and its country codes: CountryInfo::Instance().countryGroup() once the portal
// is set, or the "name" attributes of CountriesData::DATA().child(portal).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "game/localization/Countries.h"

namespace mirel {

class CountryInfo final : public IDestroyable {
    // Only Instance() builds the facade.
    class Token {
        Token() = default;
        friend class CountryInfo;
    };

public:
    static inline const std::string VERSION = "v1.22.201207261657";

    // The facade; its first use starts on the table's first portal ("family")
    // and first row ("arg").
    [[nodiscard]] static CountryInfo& Instance();
    // Whether the facade has been built (and not destroyed since).
    [[nodiscard]] static bool exists() { return _instance != nullptr; }

    explicit CountryInfo(Token);

    [[nodiscard]] const std::string& portal() const { return _countries->portal(); }
    // Throws ArgumentError "Please set portal with value : " and the portal
    // list for a portal the table lacks, changing nothing.
    void setPortal(const std::string& value) { _countries->setPortal(value); }

    [[nodiscard]] const std::string& country() const { return _countries->country(); }
    // A code of no row of the portal selects its first row (two "||MFW||" lines).
    void setCountry(const std::string& value) { _countries->setCountry(value); }

    [[nodiscard]] int language() const { return _countries->current().language; }
    [[nodiscard]] const std::string& domain() const { return _countries->current().domain; }
    // The active portal's codes in table order (the facade's own list).
    [[nodiscard]] const std::vector<std::string>& countryGroup() const { return _countries->countryGroup(); }
    // The folder word of this game's page on the current host (portal component only).
    [[nodiscard]] const std::string& gameFolderName() const { return _countries->current().game; }
    // The code of a row of the active portal whose host is domain (the last such
    // row in table order); none when no row has it.
    [[nodiscard]] std::optional<std::string> getCountryByDomain(const std::string& value) const {
        return _countries->getCountryByDomain(value);
    }

    // Drops the state and the facade: a later Instance() starts afresh.
    void destroy() override;

private:
    std::unique_ptr<Countries> _countries;
    static inline std::unique_ptr<CountryInfo> _instance;
};

}  // namespace mirel

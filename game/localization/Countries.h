#pragma once
// The state behind CountryInfo: the portal list of a country table, the active
// portal with its rows, and the current country, always one of its codes.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "game/localization/CountryItem.h"
#include "runtime/system/Xml.h"

namespace mirel {

class Countries final : public IDestroyable {
public:
    static inline const std::string VERSION = "v1.22.201207261657";
    static inline const std::string INIT_ERROR = "init CountriesData error!!";

    // Starts on the table's first portal and its first row. Throws ArgumentError
    // INIT_ERROR for a table without portals or a first portal without rows.
    explicit Countries(rt::XmlElement data);

    // The portal types, in table order.
    [[nodiscard]] const std::vector<std::string>& portals() const { return _portals; }

    [[nodiscard]] const std::string& portal() const { return _portal; }
    // A portal the table lacks throws ArgumentError "Please set portal with value : "
    // and the portal list, leaving everything as it was. Otherwise the current
    // code stays when the new portal has it, else falls back as setCountry does.
    void setPortal(const std::string& name);

    [[nodiscard]] const std::string& country() const { return _country; }
    // A code of no row of the active portal selects its first row and logs two
    // "||MFW||" lines; nothing is thrown.
    void setCountry(const std::string& code);

    // The current row.
    [[nodiscard]] const CountryItem& current() const;
    // The active portal's codes, in table order.
    [[nodiscard]] const std::vector<std::string>& countryGroup() const { return _countryGroup; }
    // The code of the last row, in table order, whose host is domain; none when no row has it.
    [[nodiscard]] std::optional<std::string> getCountryByDomain(const std::string& domain) const;

    void destroy() override;

private:
    // The rows of a portal element, by code, and their codes in order.
    void buildRows(const rt::XmlElement& portalElement, std::map<std::string, CountryItem>& rows,
                   std::vector<std::string>& codes) const;

    rt::XmlElement _data;
    std::vector<std::string> _portals;
    std::string _portal;
    std::map<std::string, CountryItem> _rows;
    std::vector<std::string> _countryGroup;
    std::string _country;
};

}  // namespace mirel

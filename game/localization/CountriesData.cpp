/*
 * Parses the built-in country table once, on first use, and shares that tree between callers;
 * hostsOf reads a portal's hosts from it, giving an empty list for an unknown portal.
 */
#include "game/localization/CountriesData.h"

#include <algorithm>

#include "game/localization/CountriesDataXml.h"

namespace mirel {

std::string_view CountriesData::text() { return countries_data::kXml; }

const rt::XmlElement& CountriesData::DATA() {
    static const rt::XmlElement data = rt::parseXml(text());
    return data;
}

std::vector<std::string> CountriesData::hostsOf(const std::string& portal) {
    std::vector<std::string> hosts;
    const rt::XmlElement* rows = DATA().child(portal);
    if (!rows) return hosts;
    for (const rt::XmlElement& row : rows->children) {
        const std::string host = row.attribute("domain").value_or("");
        // Keeps the first of each host: a, b, a gives a, b.
        if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) hosts.push_back(host);
    }
    return hosts;
}

}  // namespace mirel

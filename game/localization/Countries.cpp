/*
 * Turns a parsed country table into lookup state: each child of the root is a portal, and its
 * country elements become rows keyed by code. The constructor selects the first portal and its
 * first row, setPortal swaps in another portal's rows, and setCountry moves within them. The map
 * answers lookups while the code list keeps table order, so the two have to be filled and cleared
 * together.
 */
#include "game/localization/Countries.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "game/Trace.h"
#include "runtime/core/Error.h"

namespace mirel {

namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ",";
        text += parts[i];
    }
    return text;
}

// The whole text must be one int: an empty attribute, "3x", a leading space or an overflow throws,
// so a bad row stops the load instead of becoming language 0.
int languageNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw rt::ArgumentError(Countries::INIT_ERROR);
    return value;
}

}  // namespace

Countries::Countries(rt::XmlElement data) : _data(std::move(data)) {
    for (const rt::XmlElement& portalElement : _data.children) {
        if (portalElement.name.empty()) throw rt::ArgumentError(INIT_ERROR);
        _portals.push_back(portalElement.name);
    }
    if (_portals.empty()) throw rt::ArgumentError(INIT_ERROR);
    _portal = _portals.front();
    buildRows(_data.children.front(), _rows, _countryGroup);
    if (_countryGroup.empty() || _countryGroup.front().empty()) throw rt::ArgumentError(INIT_ERROR);
    _country = _countryGroup.front();
}

void Countries::buildRows(const rt::XmlElement& portalElement, std::map<std::string, CountryItem>& rows,
                          std::vector<std::string>& codes) const {
    for (const rt::XmlElement& row : portalElement.children) {
        if (row.name != "country") continue;
        CountryItem item(row.attribute("game").value_or(""), row.attribute("domain").value_or(""),
                         row.attribute("name").value_or(""), languageNumber(row.attribute("language").value_or("")));
        // Copied before item is moved into the map, because the code is needed again for the list.
        const std::string code = item.name;
        // A repeated code replaces the earlier row but keeps its place: rows a, b, a give the list
        // a, b, with a holding the third row's data.
        if (rows.insert_or_assign(code, std::move(item)).second) codes.push_back(code);
    }
}

void Countries::setPortal(const std::string& name) {
    const auto found = std::find(_portals.begin(), _portals.end(), name);
    if (found == _portals.end()) throw rt::ArgumentError("Please set portal with value : " + joined(_portals));
    // Filled as locals, so a throw from buildRows or the empty check leaves the active portal
    // untouched.
    std::map<std::string, CountryItem> rows;
    std::vector<std::string> codes;
    // The position in _portals is also the child index, since the constructor adds one name per
    // child.
    buildRows(_data.children[static_cast<std::size_t>(found - _portals.begin())], rows, codes);
    // A portal without rows could never have a current country.
    if (codes.empty()) throw rt::ArgumentError(INIT_ERROR);
    _portal = name;
    _rows = std::move(rows);
    _countryGroup = std::move(codes);
    setCountry(_country);
}

void Countries::setCountry(const std::string& code) {
    if (std::find(_countryGroup.begin(), _countryGroup.end(), code) != _countryGroup.end()) {
        _country = code;
        return;
    }
    _country = _countryGroup.front();
    Trace("||MFW||", "Error in the country value,set country with default value : " + _country);
    Trace("||MFW||", "Please set country with value : " + joined(_countryGroup));
}

const CountryItem& Countries::current() const { return _rows.at(_country); }

std::optional<std::string> Countries::getCountryByDomain(const std::string& domain) const {
    std::optional<std::string> answer;
    for (const std::string& code : _countryGroup)
        if (_rows.at(code).domain == domain) answer = code;
    return answer;
}

void Countries::destroy() {
    _rows.clear();
    _countryGroup.clear();
}

}  // namespace mirel

/*
 * Assembles the portal addresses as plain strings from the current country's host and folder, the
 * fixed portal hosts and GameInfo's page name. Links that carry tracking get it from
 * GetAnalyseParameter, so the choice between a query and none is made in one place. No link is
 * kept, so a change of country or of GameInfo shows in the next one built.
 */
#include "game/localization/Linker.h"

#include "game/localization/CountryInfo.h"
#include "game/localization/CountryType.h"
#include "game/localization/DomainInfo.h"
#include "game/localization/GameInfo.h"
#include "game/localization/PortalHosts.h"

namespace mirel {

namespace {

const std::string kScheme = "http://";

bool isChina() { return CountryInfo::Instance().country() == CountryType::CHINA; }

}  // namespace

// Works byte by byte, so a character of several bytes becomes several escapes; a space, 0x20,
// becomes "%20".
std::string Linker::encodeQueryValue(const std::string& value) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Without the unsigned cast a byte from 0x80 up could be negative, and the shift below
        // would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string Linker::GetAnalyseParameter(const std::optional<std::string>& utm_content) {
    if (isChina() || DomainInfo::Instance().allowed()) return "";
    std::string query = "?utm_medium=" + encodeQueryValue("brandedgames_external");
    query += "&utm_campaign=" + encodeQueryValue(GameInfo::name);
    query += "&utm_source=" + encodeQueryValue(DomainInfo::Instance().domainAb());
    // A present but empty content still adds the pair, with nothing after the equals sign.
    if (utm_content) query += "&utm_content=" + encodeQueryValue(*utm_content);
    return query;
}

std::string Linker::GetMoreGameLink(const std::optional<std::string>& utm_content) {
    const std::string host = kScheme + CountryInfo::Instance().domain() + "/";
    if (isChina()) return host + "moregames/";
    return host + GetAnalyseParameter(utm_content);
}

// The page name goes in as it stands, without percent-encoding, so it must already be fit for a
// URL path.
std::string Linker::GetOneGameLink(const std::string& gameHtmlName, const std::optional<std::string>& utm_content) {
    const auto& info = CountryInfo::Instance();
    return kScheme + info.domain() + "/" + info.gameFolderName() + "/" + gameHtmlName +
           GetAnalyseParameter(utm_content);
}

std::string Linker::GetThisGameLink(const std::optional<std::string>& utm_content) {
    return GetOneGameLink(GameInfo::html, utm_content);
}

std::string Linker::GetSendToFriendLink() { return GetThisGameLink(std::string("send_to_friend")); }

std::string Linker::GetCopyRightLink() {
    if (isChina()) return GetChinaSiteLink();
    return kScheme + portal_hosts::kCorporateSite + "/" + GetAnalyseParameter(std::string("Mainscreen"));
}

std::string Linker::GetChinaSiteLink() { return kScheme + portal_hosts::kChinaSite; }

}  // namespace mirel

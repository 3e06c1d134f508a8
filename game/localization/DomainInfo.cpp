/*
 * Reads the document's host once, when the singleton is made, and derives from it a short form and
 * whether it exactly equals a listed host.
 */
#include "game/localization/DomainInfo.h"

#include <algorithm>

#include "game/localization/DomainData.h"
#include "runtime/system/System.h"

namespace mirel {

DomainInfo& DomainInfo::Instance() {
    if (!_instance) _instance = std::make_unique<DomainInfo>(Token());
    return *_instance;
}

DomainInfo::DomainInfo(Token) : _domain(rt::documentDomain()) {
    const auto& own = DomainData::allowedDomain;
    _allowed = std::find(own.begin(), own.end(), _domain) != own.end();
    _domainAb = shortForm(_domain);
}

// Keeps the last two labels: "a.b.com" has its dots at 1 and 3, so the text from 2 on, "b.com", is
// returned.
std::string DomainInfo::shortForm(const std::string& domain) {
    if (domain == "localhost") return "offline_play";
    const std::size_t last = domain.rfind('.');
    if (last == std::string::npos) return domain;
    // With the only dot at index 0, last - 1 would wrap round and search the whole text again.
    const std::size_t before = last == 0 ? std::string::npos : domain.rfind('.', last - 1);
    return before == std::string::npos ? domain : domain.substr(before + 1);
}

void DomainInfo::destroy() {
    if (_instance.get() == this) _instance.reset();
}

}  // namespace mirel

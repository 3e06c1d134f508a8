#pragma once
// Where the game is served from, read once from the runtime on first use and
// kept for the run: the domain, whether it is one of our own hosts, and its
// short form for the links' utm_source.
#include <memory>
#include <string>

#include "game/IDestroyable.h"

namespace mirel {

class DomainInfo final : public IDestroyable {
    class Token {
        Token() = default;
        friend class DomainInfo;
    };

public:
    [[nodiscard]] static DomainInfo& Instance();
    [[nodiscard]] static bool exists() { return _instance != nullptr; }

    explicit DomainInfo(Token);

    // The serving domain; "localhost" when the game runs from a local file.
    [[nodiscard]] const std::string& domain() const { return _domain; }
    // Whether the domain is exactly one of DomainData's own hosts.
    [[nodiscard]] bool allowed() const { return _allowed; }
    // "offline_play" for "localhost"; else the last two dot-separated labels
    // ("b.c" for "a.b.c"), and a single-label domain as it stands.
    [[nodiscard]] const std::string& domainAb() const { return _domainAb; }

    // The short form of a domain, by the rule above.
    [[nodiscard]] static std::string shortForm(const std::string& domain);

    // Forgets the values: the next Instance() reads the runtime again.
    void destroy() override;

private:
    std::string _domain;
    bool _allowed = false;
    std::string _domainAb;
    static inline std::unique_ptr<DomainInfo> _instance;
};

}  // namespace mirel

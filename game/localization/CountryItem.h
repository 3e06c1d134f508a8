#pragma once
// One row of the country table: a country of one portal.
#include <string>
#include <utility>

#include "game/IDestroyable.h"

namespace mirel {

class CountryItem final : public IDestroyable {
public:
    // The portal component's own version mark.
    static inline const std::string VERSION = "v1.12.201108231900";

    CountryItem(std::string game, std::string domain, std::string name, int language)
        : game(std::move(game)), domain(std::move(domain)), name(std::move(name)), language(language) {}

    std::string game;    // the folder word under which the host keeps its game pages
    std::string domain;  // the portal host, a bare host name
    std::string name;    // the country code
    int language;        // the language number: the frame translated clips show

    void destroy() override {}
};

}  // namespace mirel

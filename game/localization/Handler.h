#pragma once
// Opens the portal links in a new browser window, each logged under
// "||Tester||" first.
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/core/Event.h"

namespace mirel {

class Handler final : public IDestroyable {
public:
    // The more-games page, with the position as the tracking content.
    static void OnClickMoreGames(const std::optional<std::string>& _position);
    // This game's page on the current host.
    static void OnClickThisGame(const std::optional<std::string>& _position);
    // The publisher's copyright page (the China site on "cn").
    static void OnClickCopyRightHandler(rt::Event* event = nullptr);
    static void OnClickGameCnHandler(rt::Event* event = nullptr);
    // Reloads the hosting page and opens its address in the same window; any
    // failure of the page (there is none on the desktop) is ignored.
    static void OnRefurbishHandler(rt::Event* event = nullptr);

    void destroy() override {}
};

}  // namespace mirel

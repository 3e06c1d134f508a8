#pragma once
// The main menu's more-games button, a piece of its own that the art places as
// "moreBtn" of "Art_main" ("MoreGamesMain"). The menu gives it the button
// frames and sounds; its own click is to open the portal's more-games link.
// TEMPORARY: until the portal component is built it keeps the tracking content
// the art gives and shows its frames, and its click opens nothing.
#include <string>

#include "game/IDestroyable.h"
#include "runtime/display/Clip.h"

namespace mirel {

class MoreGamesMain : public rt::Clip, public IDestroyable {
public:
    static inline const std::string CLASS_NAME = "MoreGamesMain";

    // The link's tracking content (the art's "position").
    void setLinkPosition(const std::string& value) { _position = value; }
    [[nodiscard]] const std::string& linkPosition() const { return _position; }

    void destroy() override { rt::Clip::destroy(); }

private:
    std::string _position;
};

}  // namespace mirel

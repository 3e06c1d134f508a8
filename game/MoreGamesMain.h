#pragma once
// The main menu's more-games button, a piece of its own that the art places as
// "moreBtn" of "Art_main" ("MoreGamesMain"). The menu gives it the button
// frames and sounds; its own click opens the portal's more-games link with the
// art's "position" as the tracking content.
#include <string>

#include "game/IDestroyable.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class MoreGamesMain : public rt::Clip, public IDestroyable {
public:
    static inline const std::string CLASS_NAME = "MoreGamesMain";

    void init() override;

    // The link's tracking content (the art's "position").
    void setLinkPosition(const std::string& value) { _position = value; }
    [[nodiscard]] const std::string& linkPosition() const { return _position; }

    void destroy() override;

private:
    void onClick(rt::MouseEvent& event);

    std::string _position;
};

}  // namespace mirel

#pragma once
// The portal's link button the art places ("mirel.display.ExtButton"; not the
// six-frame button behaviour mirel::utils::ExtButton). A click opens the
// more-games page when `type` is "moregames" (the default) and this game's page
// for any other type, with `position` as the link's tracking content.
#include <string>

#include "game/display/LinkPiece.h"

namespace mirel {

class ExtButton : public LinkPiece {
public:
    static inline const std::string CLASS_NAME = "mirel.display.ExtButton";
    static inline const std::string TYPE_MOREGAMES = "moregames";

    void setType(const std::string& value) { _type = value; }
    void setLinkPosition(const std::string& value) { _position = value; }
    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] const std::string& linkPosition() const { return _position; }

    [[nodiscard]] std::string displayType() const override { return "ExtButton"; }

protected:
    void open() override;

private:
    static constexpr const char* VERSION = "v1.22.201207261657";

    std::string _type = TYPE_MOREGAMES;
    std::string _position = "button_preloader";
};

}  // namespace mirel

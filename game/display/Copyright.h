#pragma once
// The copyright mark the art places ("mirel.display.Copyright"): a click opens
// the publisher's copyright page. Hidden on the partner portal (as the portal
// stands when the mark is built).
#include <string>

#include "game/display/LinkPiece.h"

namespace mirel {

class Copyright : public LinkPiece {
public:
    static inline const std::string CLASS_NAME = "mirel.display.Copyright";
    [[nodiscard]] std::string displayType() const override { return "Copyright"; }

protected:
    void construct() override;
    void open() override;

private:
    static constexpr const char* VERSION = "v1.22.201207261657";
};

}  // namespace mirel

#pragma once
// The partner-portal pieces the art places. Each looks at the portal once,
// when it is built (art built after the portal set-up sees the build's portal).
//   Plinx ("mirel.display.Plinx"): art shown only on the partner portal.
//   PlinxLoading ("mirel.display.PlinxLoading"): the loading screen's logos,
//   the publisher's "logo" and the partner's "logoplinx", one of which shows.
#include <string>

#include "game/IDestroyable.h"
#include "runtime/display/Sprite.h"

namespace mirel {

class Plinx : public rt::Sprite, public IDestroyable {
public:
    static inline const std::string CLASS_NAME = "mirel.display.Plinx";
    void init() override;
    void destroy() override { rt::Sprite::destroy(); }

private:
    static constexpr const char* VERSION = "v1.12.201108231900";
};

// On the partner portal hides "logo" (one missing is logged under "||error||"
// and the piece shows what it has); elsewhere hides "logoplinx" (one missing is
// logged and the whole piece hides).
class PlinxLoading : public rt::Sprite, public IDestroyable {
public:
    static inline const std::string CLASS_NAME = "mirel.display.PlinxLoading";
    void init() override;
    void destroy() override { rt::Sprite::destroy(); }
};

}  // namespace mirel

#pragma once
// The plate of the cookie's fourth scene ("cookieDishMc", arrow "step3"): its
// own cookies "cookie_1".."cookie_4" (frame 1, baked) stand hidden until put.
// Each click while a cookie is carried shows the next one with
// "sound_putItem" and reports "finish put to dish"; the scene reads
// clickNum() 1 at the first report and 4 at the last. The mechanism is the
// baked-plate family's.
#include <string>

#include "game/logic/cooking/cookingItem/families/BakedTray.h"

namespace mirel::cookieItems::scene4 {

class ItemDish final : public BakedPlate<ItemDish> {
public:
    static constexpr const char* PIECE_PREFIX = "cookie_";
    static constexpr int PIECES = 4;
    static constexpr int SHOWN_FRAME = 1;
    static constexpr const char* PUT_SOUND = PlaySounds::SOUND_PUT_ITEM;
    [[nodiscard]] static const std::string& putCode();  // "finish put to dish"

    using BakedPlate::BakedPlate;

    // Cookies the plate takes (4).
    [[nodiscard]] int cookieNum() const { return PIECES; }
    // Shows one of its cookies (index 0 to 3; others change nothing).
    void showCookie(int index) { showPiece(index); }
};

}  // namespace mirel::cookieItems::scene4

#pragma once
// The baking tray of the cookie's fourth scene ("cookieBoxMc", arrow "step2"):
// four cookies "cookie_1".."cookie_4" (frame 2 raw, frame 1 baked) under the
// tray's own arrows "step1".."step4". Clicked into the oven ("add item"),
// then it offers its cookies one by one, each picked up with its origin 15 px
// left of and 20 px above the pointer ("finish drag cookie"). Every offer
// shows its cookies baked. The mechanism is the baked-tray family's.
#include <memory>
#include <string>
#include <vector>

#include "game/logic/cooking/cookingItem/families/BakedTray.h"

namespace mirel::cookieItems::scene4 {

class ItemCookieBox final : public BakedTray<ItemCookieBox> {
public:
    static constexpr const char* PIECE_PREFIX = "cookie_";
    static constexpr int PIECES = 4;
    static constexpr int RAW_FRAME = 2;
    static constexpr int BAKED_FRAME = 1;
    static constexpr bool BAKE_AT_FIRST_OFFER = false;
    static constexpr double OFFSET_X = -15;
    static constexpr double OFFSET_Y = -20;
    [[nodiscard]] static const std::string& addCode();   // "add item"
    [[nodiscard]] static const std::string& pickCode();  // "finish drag cookie"

    using BakedTray::BakedTray;

    // Cookies put on the dish so far (0 to 4), and the one carried (null when none).
    [[nodiscard]] int clickCookieNum() const { return _putNum; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& currCookie() const { return _carried; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& cookieArr() const { return _pieceArr; }
};

}  // namespace mirel::cookieItems::scene4

#pragma once
// The baking tray of the cookie's fourth scene ("cookieBoxMc", arrow "step2"):
// four cookies "cookie_1".."cookie_4" (frame 2 raw, frame 1 baked) under the
// tray's own arrows "step1".."step4", which never take the mouse.
//
//   [0] taken (the armed tray clicked): "sound_pickItem", arrow hidden,
//       disarmed, the tray hidden (the oven's loading shows it going in);
//       reports "add item";
//   [1] offer: the tray a mouse target, every cookie baked (frame 1); while
//       fewer than four are on the dish, the tray shown, its children
//       reachable, and the next cookie offered under its arrow;
//   [2] put (the dish took it): counted, the carried cookie dropped and hidden.
// A click on the offered cookie picks it up: "sound_pickItem", the tray no
// mouse target, the cookie carried with its origin 15 px left of and 20 px
// above the pointer (deaf, so the click that puts it lands on the dish), every
// arrow hidden; reports "finish drag cookie".
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::cookieItems::scene4 {

class ItemCookieBox final : public AbstractCookingItem {
public:
    static constexpr int COOKIE_NUM = 4;
    static constexpr double OFFSET_X = -15;
    static constexpr double OFFSET_Y = -20;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    // The cookies' listeners and any carry end, the lists go, then the base.
    void destroy() override;

    // Cookies put on the dish so far (0 to 4), and the one carried (null when none).
    [[nodiscard]] int clickCookieNum() const { return _clickCookieNum; }
    [[nodiscard]] const std::shared_ptr<rt::Clip>& currCookie() const { return _currCookie; }
    [[nodiscard]] const std::vector<std::shared_ptr<rt::Clip>>& cookieArr() const { return _cookieArr; }

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    void takeTray();
    void offerCookie();
    void putCookie();
    void onCookieClick(rt::MouseEvent& event);
    void onCookieOver(rt::MouseEvent& event);
    void onCookieOut(rt::MouseEvent& event);

    int _cookieNum = COOKIE_NUM;
    int _clickCookieNum = 0;
    std::vector<std::shared_ptr<rt::Clip>> _cookieArr;             // cookie 1 first
    std::vector<std::shared_ptr<rt::InteractiveObject>> _arrowArr;  // over cookie 1 first
    std::shared_ptr<rt::Clip> _offered;                            // takes a click now
    std::shared_ptr<rt::Clip> _currCookie;                         // being carried
};

}  // namespace mirel::cookieItems::scene4

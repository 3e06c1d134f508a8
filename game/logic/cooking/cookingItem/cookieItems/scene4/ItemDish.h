#pragma once
// The plate of the cookie's fourth scene ("cookieDishMc", arrow "step3"): its
// own cookies "cookie_1".."cookie_4" (frame 1, baked) stand hidden until put.
// A click while armed hides the arrow and disarms it (its fifth step), shows
// the next cookie with "sound_putItem", counts it and then reports "finish put
// to dish", so the scene reads 1 at the first report and 4 at the last. Where
// the carried cookie is does not matter, only that the click lands on the
// plate.
//
//   [k - 1] (k = 1..4) "sound_putItem", cookie k shown     [4] arrow hidden, disarmed
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::cookieItems::scene4 {

class ItemDish final : public AbstractCookingItem {
public:
    static constexpr int COOKIE_NUM = 4;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

    // Cookies the plate takes (4), and those put on it so far.
    [[nodiscard]] int cookieNum() const { return _cookieNum; }
    [[nodiscard]] int clickNum() const { return _clickNum; }
    // Shows one of its cookies (index 0 to 3; others change nothing).
    void showCookie(int index);

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    int _cookieNum = COOKIE_NUM;
    int _clickNum = 0;
    std::vector<std::shared_ptr<rt::Clip>> _cookieArr;  // cookie 1 first
};

}  // namespace mirel::cookieItems::scene4

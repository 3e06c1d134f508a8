#pragma once
// The mixing bowl of the cookie's first scene ("bowlMc", arrow "step5"). It is
// never armed: it acts only when its scene runs its steps, and reports each
// pour when its animation has ended.
//   [0] the sugar: "1start" to "1end" in 0.8 s, "finish add sugar";
//   [1] the butter: "2start" to "2end" in 0.8 s, "finish add butter";
//   [2] the first egg: "3start" to "3end" in 0.5 s, "finish add egg";
//   [3] the second egg: "4start" to "4end" in 0.5 s, "finish add egg";
//   [4] ready to stir: its arrow and the whisk in it shown, at "5start".
// While stirring, each rise of the bar steps it one frame through the loop
// "5start" … the frame before "5end". The whisk "stirrerMc" follows the
// pointer inside the rectangle x 30 to 180, y 10 to 90 of the bowl, its origin
// 30 px left of and 120 px above the clamped point.
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"

namespace mirel::cookieItems::scene1 {

class ItemBowl final : public AbstractCookingItem {
public:
    static constexpr rt::Rect STIRRER_AREA{30, 10, 150, 80};
    static constexpr rt::Point STIRRER_OFFSET{30, 120};

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

    // point: the pointer in the bowl's own coordinates.
    void updateStirrer(rt::Point point) { _stirrer.update(point); }
    // One rise of the bar: one frame on, back to "5start" on reaching "5end".
    void stepStirring();
    [[nodiscard]] const Stirrer& stirrer() const { return _stirrer; }

protected:
    void initActionArr() override;

private:
    void pour(const std::string& number, double seconds, const std::string& code);

    Stirrer _stirrer;
};

}  // namespace mirel::cookieItems::scene1

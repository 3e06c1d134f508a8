#pragma once
// The mixing bowl of the macaron's first scene ("bowlMc", no arrow). It is
// never armed: it acts only when its scene runs its steps, and reports each
// pour when its animation has ended.
//   [0] the sugar: "1start" to "1end" in 0.8 s, "finish add sugar";
//   [1] the vanilla: "2start" to "2end" in 0.8 s, "finish add vanilla";
//   [2] the egg whites: "3start" to "3end" in 0.8 s, "finish add protein";
//   [3] ready to whip: the whisk in it shown, at "4start".
// While whipping, each rise of the bar steps it one frame; on reaching "4end"
// it goes back to 6 frames after "4start", so the first six whipping frames
// show only once. The whisk "stirrerMc" is a plain container that may
// animate on its own; it follows the pointer inside the rectangle x 60 to
// 200, y 0 to 80 of the bowl, its origin 20 px left of and 60 px above the
// clamped point.
#include <memory>
#include <string>
#include <utility>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"

namespace mirel::macaron::scene1 {

class ItemBowl final : public AbstractCookingItem {
public:
    static constexpr rt::Rect STIRRER_AREA{60, 0, 140, 80};
    static constexpr rt::Point STIRRER_OFFSET{20, 60};
    // Frames after "4start" where the whipping loop starts again.
    static constexpr int LOOP_RESTART = 6;

    // No hint arrow.
    explicit ItemBowl(std::shared_ptr<rt::Clip> item) : AbstractCookingItem(std::move(item), nullptr) {}
    void init() override;
    void destroy() override;

    // point: the pointer in the bowl's own coordinates.
    void updateStirrer(rt::Point point) { _stirrer.update(point); }
    // One rise of the bar: one frame on, back to "4start" + 6 on reaching "4end".
    void stepStirring();
    [[nodiscard]] const Stirrer& stirrer() const { return _stirrer; }

protected:
    void initActionArr() override;

private:
    void pour(const std::string& number, const std::string& code);

    Stirrer _stirrer;
};

}  // namespace mirel::macaron::scene1

#pragma once
// The mixing bowl of the cupcake's first scene ("bowlMc", arrow "step5"). It is
// never armed: it acts only when its scene runs its steps.
//   0 the sugar pours in: "1start" to "1end" in 0.8 s, then "finish add sugar";
//   1 the milk: "2start" to "2end" in 1.1 s, then "finish add milk";
//   2 the first egg: "3start" to "3end" in 0.6 s, then "finish add egg";
//   3 the second egg: "4start" to "4end" in 0.6 s, then "finish add egg";
//   4 ready to stir: its arrow and the whisk in it shown, at "5start".
#include <memory>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"

namespace mirel::cupCakeItems::scene1 {

class ItemBowl final : public AbstractCookingItem {
public:
    static constexpr rt::Rect STIRRER_AREA{24, 20, 150, 80};
    static constexpr rt::Point STIRRER_OFFSET{20, 60};

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

    // point: the pointer in the bowl's own coordinates.
    void updateStirrer(rt::Point point) { _stirrer.update(point); }
    [[nodiscard]] const Stirrer& stirrer() const { return _stirrer; }

protected:
    void initActionArr() override;

private:
    void pour(const char* from, const char* to, double seconds, const std::string& code);

    Stirrer _stirrer;
};

}  // namespace mirel::cupCakeItems::scene1

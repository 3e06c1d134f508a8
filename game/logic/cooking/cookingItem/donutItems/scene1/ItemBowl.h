#pragma once
// The mixing bowl of the donut's first scene ("bowlMc", arrow "step5", which
// this scene never shows). It is never armed: it acts only when its scene runs
// its steps.
//   0 the sugar: "startAddSugar" to "finishAddSugar" in 0.8 s, "finish add sugar";
//   1 the butter: "startAddButtercup" to "finishAddButtercup" in 0.8 s, "finish add buttercup";
//   2 the salt: "startAddSalt" to "finishAddSalt" in 0.8 s, "finish add salt";
//   3 ready to stir: the whisk in it shown, at "startCue".
// While stirring, each rise of the bar steps it one frame through the loop
// "startCue" … the frame before "finishCue".
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"

namespace mirel::donutItems::scene1 {

class ItemBowl final : public AbstractCookingItem {
public:
    static constexpr rt::Rect STIRRER_AREA{50, 0, 140, 80};
    static constexpr rt::Point STIRRER_OFFSET{20, 60};

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

    // point: the pointer in the bowl's own coordinates.
    void updateStirrer(rt::Point point) { _stirrer.update(point); }
    // One rise of the bar: one frame on, back to "startCue" on reaching "finishCue".
    void stepStirring();
    [[nodiscard]] const Stirrer& stirrer() const { return _stirrer; }

protected:
    void initActionArr() override;

private:
    void pour(const char* from, const char* to, const std::string& code);

    Stirrer _stirrer;
};

}  // namespace mirel::donutItems::scene1

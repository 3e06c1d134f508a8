#pragma once
// The pot of the pudding's second scene ("boilerMc", arrow "step6", which is
// never shown). It takes no click: butter, sugar, flour and vanilla melt into
// it as its scene runs its steps, and then the cream is whisked in it. It holds
// the scene's two hint icons (icon 1 marks the stirring) and its whisk
// "stirrerMc", hidden until the stirring.
//
// Steps (entry n - 1 of the step table), each timed step 0.8 s:
//   1  "startAddButter" to "addButterFinish", then "finish add butter"
//   2  "startAddSugar" to "addSugarFinish", then "finish add sugar"
//   3  "startAddFlour" to "addFlourFinish", then "finish add flour"
//   4  "startAddVanilla" to "addVanillaFinish", then "finish add vanilla"
//   5  the stirring pose: the whisk shown, the pot at "cue1", hint icon 1 shown
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"
#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel::puddingItems::scene2 {

class ItemBoiler final : public AbstractCookingItem {
public:
    // Where the whisk may go, in the pot's own coordinates, and how far the
    // whisk's origin lies from the pointer.
    static constexpr rt::Rect STIRRER_AREA{-25, -45, 75, 50};
    static constexpr rt::Point STIRRER_OFFSET{20, 60};
    // The three stirring cycles, thin, thicker and thick, chosen by how full the bar is.
    static constexpr int THIN_FIRST = 120, THICKER_FIRST = 149, THICK_FIRST = 179, THICK_END = 210;

    ItemBoiler(std::shared_ptr<rt::Clip> item, std::shared_ptr<rt::Clip> stepArrow, std::shared_ptr<rt::Clip> iconMc1,
               std::shared_ptr<rt::Clip> iconMc2);
    void init() override;
    void destroy() override;

    // The pointer in the pot's own coordinates: the whisk follows it inside its area.
    void updateStirrer(rt::Point point);
    // One rise of the stirring bar, with its fill as a fraction (it may pass 1):
    // the pot steps one frame on, within the cycle the fraction chooses.
    void stepStirring(double fraction);

    [[nodiscard]] const Stirrer& stirrer() const { return _stirrer; }

protected:
    void initActionArr() override;

private:
    void addIngredient(const char* startLabel, const char* endLabel, const std::string& code);

    StrokeIcons _icons;
    Stirrer _stirrer;
};

}  // namespace mirel::puddingItems::scene2

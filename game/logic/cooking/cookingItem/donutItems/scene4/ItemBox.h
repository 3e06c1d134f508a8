#pragma once
// The box of raw rings of the donut's fourth scene ("boxMc"): it stands open
// (frame 2) from the start, with the rings "donut_1".."donut_3" and an inner
// arrow "step1".."step3" above each. Arming offers ring 1 (its own arrow
// "step4" stays hidden); a click on the offered ring hides it and reports
// "finish click donut". Then the scene runs:
//
//   [0] "sound_fry", ring 2 offered     [1] "sound_fry", ring 3 offered
//   [2] "sound_fry", every inner arrow hidden
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"
#include "runtime/display/Clip.h"

namespace mirel::donutItems::scene4 {

class ItemBox final : public AbstractCookingItem {
public:
    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;
    // Offers ring 1; the base arming is not run.
    void startAction() override;

protected:
    void initActionArr() override;

private:
    // Ring n (from 1) takes clicks and its arrow alone shows; 0: no arrow.
    void offer(int n);
    void onDonutClickHandler(rt::MouseEvent& event);
    void onDonutOverHandler(rt::MouseEvent& event);
    void onDonutOutHandler(rt::MouseEvent& event);

    int _totalDonutNum = 3;
    std::vector<std::shared_ptr<rt::Clip>> _donutArr;
    std::vector<std::shared_ptr<rt::Clip>> _arrowArr;
};

}  // namespace mirel::donutItems::scene4

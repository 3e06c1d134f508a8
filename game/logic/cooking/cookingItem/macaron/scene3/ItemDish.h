#pragma once
// The plate of the macaron's third scene ("macaronDishMc", arrow "step3"):
// its own shells "mc_1".."mc_4" (frame 2, baked) stand hidden until put. A
// click while armed hides the arrow and disarms it (its fifth step), shows the
// next shell with "sound_pickItem", counts it and then reports
// "FINISH_PUT_TO_DISH", so the scene reads 1 at the first report and 4 at the
// last. Where the carried shell is does not matter, only that the click lands
// on the plate.
//
//   [k - 1] (k = 1..4) "sound_pickItem", shell k shown     [4] arrow hidden, disarmed
#include <memory>
#include <vector>

#include "game/logic/cooking/cookingItem/AbstractCookingItem.h"

namespace mirel::macaron::scene3 {

class ItemDish final : public AbstractCookingItem {
public:
    static constexpr int MACARON_NUM = 4;

    using AbstractCookingItem::AbstractCookingItem;
    void init() override;
    void destroy() override;

    // Shells the plate takes (4), and those put on it so far.
    [[nodiscard]] int macaronNum() const { return _macaronNum; }
    [[nodiscard]] int clickNum() const { return _clickNum; }
    // Shows one of its shells (index 0 to 3; others change nothing).
    void showMacaron(int index);

protected:
    void initActionArr() override;
    void onPressHandler(rt::MouseEvent& event) override;

private:
    int _macaronNum = MACARON_NUM;
    int _clickNum = 0;
    std::vector<std::shared_ptr<rt::Clip>> _macaronArr;  // shell 1 first
};

}  // namespace mirel::macaron::scene3

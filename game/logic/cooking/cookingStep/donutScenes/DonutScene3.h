#pragma once
// The donut's third scene ("Art_Donut_3"): the rolling pin rolls the dough
// flat with four drawn strokes (down, right, down, right), the cutter is
// pressed on it three times, and the three rings are clicked one by one onto
// the tray. Six icons of the strip: the pin taken, the fourth roll, the third
// cut and each ring taken.
//
// Items, in step order: 0 the rolling pin, 1 the cutter, 2 the tray, 3 the
// dough (no arrow; holds both hint icons).
#include <memory>

#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel {

namespace donutItems::scene3 {
class ItemRollingPin;
class ItemDonutModel;
class ItemBox;
class ItemDough;
}  // namespace donutItems::scene3

class DonutScene3 final : public StrokeScene<DonutScene3> {
public:
    DonutScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    // The arming step after the pin and after each roll, by the gesture's count.
    void armRoll();
    void step3();
    void step5();
    void step6();
    void step7();

    std::shared_ptr<donutItems::scene3::ItemRollingPin> _rollingPin;
    std::shared_ptr<donutItems::scene3::ItemDonutModel> _model;
    std::shared_ptr<donutItems::scene3::ItemBox> _box;
    std::shared_ptr<donutItems::scene3::ItemDough> _dough;
};

}  // namespace mirel

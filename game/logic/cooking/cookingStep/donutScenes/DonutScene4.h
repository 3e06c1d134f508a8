#pragma once
// The donut's fourth scene ("Art_Donut_4"): the pan goes onto the stove, the
// gas is lit, olive oil is poured in and heats, and the three raw rings are
// taken from their box one by one into the pan, where they fry for 6 s. Four
// icons of the strip: the pan on the stove, the gas, the heating and the third
// ring in the pan.
//
// Items, in step order: 0 the olive oil, 1 the gas stove, 2 the box of rings,
// 3 the pan.
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace donutItems::scene4 {
class ItemOliveOil;
class ItemGascooker;
class ItemBox;
class ItemPan;
}  // namespace donutItems::scene4

class DonutScene4 final : public AbstractCookingScene {
public:
    DonutScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step3();
    void step4();
    void step5();
    void step6();
    void step7();
    void step8();

    std::shared_ptr<donutItems::scene4::ItemOliveOil> _oliveOil;
    std::shared_ptr<donutItems::scene4::ItemGascooker> _gascooker;
    std::shared_ptr<donutItems::scene4::ItemBox> _box;
    std::shared_ptr<donutItems::scene4::ItemPan> _pan;
};

}  // namespace mirel

#pragma once
// The donut's second scene ("Art_Donut_2"): flour, two eggs and a small bowl
// of liquid go into the big bowl, then the dough is kneaded with three drawn
// strokes, left to right, right to left and left to right again, each started
// on the hint icon the bowl shows. Six icons of the strip: the flour, the
// second egg, the first stroke armed and each stroke done.
//
// Items, in step order: 0 the flour, 1 the egg bowl, 2 the small bowl, 3 the
// big bowl (no arrow; holds both hint icons).
#include <memory>

#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel {

namespace donutItems::scene2 {
class ItemFlour;
class ItemEggBowl;
class ItemSmallBowl;
class ItemBigBowl;
}  // namespace donutItems::scene2

class DonutScene2 final : public StrokeScene<DonutScene2> {
public:
    DonutScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;

    [[nodiscard]] int addEggNum() const { return _addEggNum; }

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
    // The arming step: the next stroke by the gesture's count, or the end.
    void step7();
    void step8();

    std::shared_ptr<donutItems::scene2::ItemFlour> _flour;
    std::shared_ptr<donutItems::scene2::ItemEggBowl> _egg;
    std::shared_ptr<donutItems::scene2::ItemSmallBowl> _smallBowl;
    std::shared_ptr<donutItems::scene2::ItemBigBowl> _bigBowl;
    int _addEggNum = 0;
};

}  // namespace mirel

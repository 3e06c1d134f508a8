#pragma once
// The donut's last scene ("Art_Donut_5"): the icing bag is picked up and ices
// the three fried donuts on the tray, one click each; then the sprinkle box is
// taken and, with a sprinkle cursor that follows the pointer, the donuts are
// sprinkled with three more clicks. Three icons of the strip: the first pick
// of the bag, the third icing and the sprinkles taken. Its end ends the recipe.
//
// Items, in step order: 0 the icing bag, 1 the sprinkle box, 2 the tray, 3 the
// sprinkle cursor (from the library clip "Art_CandyMc", added when the
// sprinkles are taken).
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace donutItems::scene5 {
class ItemCream;
class ItemSugarBox;
class ItemBox;
class ItemCandy;
}  // namespace donutItems::scene5

class DonutScene5 final : public AbstractCookingScene {
public:
    DonutScene5(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step4();
    void step5();
    void step6();
    void step7();
    void step8();

    std::shared_ptr<donutItems::scene5::ItemCream> _cream;
    std::shared_ptr<donutItems::scene5::ItemSugarBox> _sugarBox;
    std::shared_ptr<donutItems::scene5::ItemBox> _box;
    std::shared_ptr<donutItems::scene5::ItemCandy> _candy;
};

}  // namespace mirel

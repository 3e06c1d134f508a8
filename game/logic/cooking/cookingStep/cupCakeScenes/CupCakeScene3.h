#pragma once
// Cupcake scene 3, baking ("Art_CupCake_3"): the oven opened, the box of two
// cupcakes put in, the door closed, the switch pressed, 4 s of baking, the box
// taken out, and each baked cupcake carried onto the dish. The icon strip
// advances eight times: door open, box in, door closed, baked, taken out, each
// pick, and the first cake on the dish.
#include <memory>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace cupCakeItems::scene3 {
class ItemCakeBox;
class ItemCakeDish;
class ItemOven;
}  // namespace cupCakeItems::scene3

class CupCakeScene3 final : public AbstractCookingScene {
public:
    CupCakeScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step3();
    void step4();
    void step5();
    void step7();
    void step8();
    void step9();

    std::shared_ptr<cupCakeItems::scene3::ItemOven> _oven;
    std::shared_ptr<cupCakeItems::scene3::ItemCakeBox> _box;
    std::shared_ptr<cupCakeItems::scene3::ItemCakeDish> _dish;
};

}  // namespace mirel

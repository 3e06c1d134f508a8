#pragma once
// Cupcake scene 4, decorating ("Art_CupCake_4"), the recipe's last: the cream
// bag picked up and carried, then each baked cupcake clicked to pipe cream on
// it. The icon strip advances once, at the first pick of the bag.
#include <memory>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace cupCakeItems::scene4 {
class ItemCake;
class ItemDecoratingBags;
}  // namespace cupCakeItems::scene4

class CupCakeScene4 final : public AbstractCookingScene {
public:
    CupCakeScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

    [[nodiscard]] int addCreamCakeNum() const { return _addCreamCakeNum; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step3();
    void step4();

    int _addCreamCakeNum = 0;  // cakes with their cream
    std::shared_ptr<cupCakeItems::scene4::ItemDecoratingBags> _bag;
    std::shared_ptr<cupCakeItems::scene4::ItemCake> _cake1;
    std::shared_ptr<cupCakeItems::scene4::ItemCake> _cake2;
};

}  // namespace mirel

#pragma once
// The cocktail's third scene ("Art_Cocktail_3"): pouring. The bottle is
// clicked once to take its cap off and once more to pour; the wine runs into
// the glass for 2 s, the bottle standing in its pouring pose; then the ice
// bucket beside the glass, which has no arrow, is clicked and the ice drops
// in, which ends the scene. The strip advances twice: when the cap is off and
// when the wine is in.
//
// Items, in step order: 0 the bottle (arrow "step1"), 1 the glass (no arrow;
// its ice bucket takes the click).
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace cocktailItems::scene3 {
class ItemBottle;
class ItemGlass;
}  // namespace cocktailItems::scene3

class CocktailScene3 final : public AbstractCookingScene {
public:
    CocktailScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<cocktailItems::scene3::ItemBottle>& bottle() const { return _bottle; }
    [[nodiscard]] const std::shared_ptr<cocktailItems::scene3::ItemGlass>& glass() const { return _glass; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step3();
    void step4();
    void step5();

    std::shared_ptr<cocktailItems::scene3::ItemBottle> _bottle;
    std::shared_ptr<cocktailItems::scene3::ItemGlass> _glass;
};

}  // namespace mirel

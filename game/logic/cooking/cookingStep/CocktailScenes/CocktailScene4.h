#pragma once
// The cocktail's last scene ("Art_Cocktail_4"): decorating. The cream bag is
// taken up and the glass clicked: the whipped cream goes on for 1 s, the bag
// hidden meanwhile and sent home after; then a cherry is taken from the bowl
// and the glass clicked again, which puts it on top and ends the recipe. The
// strip advances three times: at each pick-up and when the cream is on.
//
// Items, in step order: 0 the cream bag (arrow "step1"), 1 the cherry bowl
// ("step2"), 2 the glass ("step3").
#include <memory>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace cocktailItems::scene4 {
class ItemDecoratingBags;
class ItemBowl;
class ItemCocktailGlass;
}  // namespace cocktailItems::scene4

class CocktailScene4 final : public AbstractCookingScene {
public:
    CocktailScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<cocktailItems::scene4::ItemDecoratingBags>& bag() const { return _bag; }
    [[nodiscard]] const std::shared_ptr<cocktailItems::scene4::ItemBowl>& bowl() const { return _bowl; }
    [[nodiscard]] const std::shared_ptr<cocktailItems::scene4::ItemCocktailGlass>& glass() const { return _glass; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step3();
    void step4();
    void step5();

    std::shared_ptr<cocktailItems::scene4::ItemDecoratingBags> _bag;
    std::shared_ptr<cocktailItems::scene4::ItemBowl> _bowl;
    std::shared_ptr<cocktailItems::scene4::ItemCocktailGlass> _glass;
};

}  // namespace mirel

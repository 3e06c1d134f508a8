#pragma once
// The cocktail's second scene ("Art_Cocktail_2"): shaking. One egg from the
// bowl goes into the shaker; then the player clicks, on the shaker, the ice
// bucket, the cover and the bottle in turn, and shakes it with three drawn
// strokes, left to right, right to left and left to right again, each started
// on the hint icon the shaker shows. Five advances of the strip: the egg, the
// ice and the cover in, and the asks for the first and the third shake.
//
// Items, in step order: 0 the egg bowl (arrow "step1"; armed once, so its
// second egg stays), 1 the shaker (no arrow; holds both hint icons).
#include <memory>

#include "game/logic/cooking/cookingItem/families/StrokeMixing.h"

namespace mirel {

namespace cocktailItems::scene2 {
class ItemEggBowl;
class ItemCup;
}  // namespace cocktailItems::scene2

class CocktailScene2 final : public StrokeScene<CocktailScene2> {
public:
    CocktailScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;

    [[nodiscard]] const std::shared_ptr<cocktailItems::scene2::ItemEggBowl>& eggBowl() const { return _egg; }
    [[nodiscard]] const std::shared_ptr<cocktailItems::scene2::ItemCup>& shaker() const { return _cup; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step3();
    void step4();
    void step5();
    // After the bottle and after each shake: the next shake by the gesture's count, or the end.
    void step6();
    void step7();

    std::shared_ptr<cocktailItems::scene2::ItemEggBowl> _egg;
    std::shared_ptr<cocktailItems::scene2::ItemCup> _cup;
};

}  // namespace mirel

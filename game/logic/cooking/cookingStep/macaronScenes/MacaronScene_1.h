#pragma once
// The macaron's first scene ("Art_Macaron_1"): the icing sugar, the vanilla
// and the egg whites go into the mixing bowl one after the other, the whisk
// is taken, and the batter is whipped with the mouse button held until the
// stirring bar is full. Four advances of the strip: each ingredient in and
// the whisk taken. It is the only macaron scene with the progress bar and
// the stirring hint clip.
//
// Items, in step order: 0 the sugar, 1 the vanilla, 2 the egg whites, 3 the
// whisk, 4 the mixing bowl (never armed, no arrow).
#include <memory>
#include <string>

#include "game/logic/cooking/cookingItem/families/StirringBowl.h"
#include "runtime/display/Clip.h"

namespace mirel {

namespace macaron::scene1 {
class ItemSugar;
class ItemVanilla;
class ItemProtein;
class ItemEggbeater;
class ItemBowl;
}  // namespace macaron::scene1

class MacaronScene_1 final : public StirringScene<MacaronScene_1> {
public:
    // The scene's art, also announced before the kitchen opens.
    static inline const std::string ART_NAME = "Art_Macaron_1";
    using StirringScene::StirringScene;
    void init() override;
    void destroy() override;

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    // An ingredient is in: the strip on, the ingredient back, the next one armed.
    void ingredientIn(AbstractCookingItem& poured, AbstractCookingItem& next);
    void startWhipping();
    void onStirrerMove(rt::Point stagePoint) override;
    void onBarUpdate(EventProgressBar& event) override;
    // The bar is full.
    void onFinishStirring() override;

    std::shared_ptr<macaron::scene1::ItemSugar> _sugar;
    std::shared_ptr<macaron::scene1::ItemVanilla> _vanilla;
    std::shared_ptr<macaron::scene1::ItemProtein> _protein;
    std::shared_ptr<macaron::scene1::ItemEggbeater> _eggbeater;
    std::shared_ptr<macaron::scene1::ItemBowl> _bowl;
};

}  // namespace mirel

#pragma once
// The pudding's second scene, "Art_pudding_2": cooking the cream. Butter,
// sugar, flour and vanilla go one after another into the pot on the stove;
// then the whisk is taken and the cream is stirred, with the button held,
// until the stirring bar is full. While it is stirred the pot runs through a
// thin, a thicker and a thick cycle of frames as the bar fills. The icon strip
// advances five times: four ingredients in, the whisk taken.
#include <memory>

#include "game/logic/cooking/cookingItem/families/StirringBowl.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemBoiler.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemButtercup.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemSugar.h"
#include "game/logic/cooking/cookingItem/puddingItems/scene2/ItemVanilla.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

class ActionProgressBar;

class PuddingScene2 final : public AbstractCookingScene {
public:
    PuddingScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                  std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    // The base building, then the butter cup is armed.
    void init() override;
    // The items, then the stage's mouse and the bar's "update" while stirring may come.
    void initSceneEvent() override;
    // Safe to repeat.
    void removeSceneEvent() override;
    void destroy() override;

    [[nodiscard]] std::shared_ptr<puddingItems::scene2::ItemBoiler> boiler() const;
    [[nodiscard]] const std::shared_ptr<AbstractCookingItem>& item(int index) const {
        return _itemArr.at(static_cast<std::size_t>(index));
    }
    // Stirring is under way.
    [[nodiscard]] bool isCircular() const { return _stirring && _stirring->isCircular(); }
    // Held stirring moves so far.
    [[nodiscard]] int cueTime() const { return _stirring ? _stirring->cueTime() : 0; }

    // The positions in the item list.
    enum Item { BUTTERCUP, BOILER, SUGAR, FLOUR, VANILLA, EGGBEATER };

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    // An ingredient is in: one icon, the ingredient back in its place, the next one armed.
    void ingredientIn(Item ingredient, Item next);
    void startStirring();

    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;  // the stirring hint
    std::shared_ptr<Stirring> _stirring;
};

}  // namespace mirel

/*
 * Supplies the cocktail's scenes to the flow in AbstractCooking, which slides them, listens to
 * them and ends the recipe. The bar and the clip are taken because the builders in CookingManager
 * pass the same four arguments to each driver; here they are only held and released.
 */
#include "game/logic/cooking/Cocktail.h"

#include <utility>

#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene1.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene2.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene3.h"
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene4.h"

namespace mirel {

Cocktail::Cocktail(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                   std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Cocktail::destroy() {
    AbstractCooking::destroy();
    _progressBar.reset();
    _circularMc.reset();
}

void Cocktail::initAllScene() {
    // Must come before the pushes: the base empties the list and would drop scenes already added.
    AbstractCooking::initAllScene();
    _sceneArr.push_back(rt::make<CocktailScene1>(_root, _iconManager));
    _sceneArr.push_back(rt::make<CocktailScene2>(_root, _iconManager));
    _sceneArr.push_back(rt::make<CocktailScene3>(_root, _iconManager));
    _sceneArr.push_back(rt::make<CocktailScene4>(_root, _iconManager));
}

}  // namespace mirel

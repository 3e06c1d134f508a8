/*
 * Serves the drink: a bottle is opened and poured, then ice is added to the glass. The bottle's
 * reports move the strip on or start the glass's wine; the glass's reports move the bottle on or
 * close the scene. The scene holds no counter, so the order comes from the items' own reports.
 */
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene3.h"

#include <string>
#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemBottle.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene3/ItemGlass.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cocktailItems::scene3;

CocktailScene3::CocktailScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void CocktailScene3::init() {
    AbstractCookingScene::init();
    _bottle->startAction();
}

// The base goes first because it unhooks and destroys the items through _itemArr; the resets then
// drop the scene's own remaining references to them.
void CocktailScene3::destroy() {
    AbstractCookingScene::destroy();
    _bottle.reset();
    _glass.reset();
}

void CocktailScene3::initScene() {
    _scene = Attach::getSprite("Art_Cocktail_3");
    _root->addChild(_scene);
}

void CocktailScene3::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _bottle = rt::make<ItemBottle>(clip("bottleMc"), clip("step1"));
    _glass = rt::make<ItemGlass>(clip("glassMc"));
    _itemArr = {_bottle, _glass};
}

void CocktailScene3::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    // The bottle sends two codes: the one for the cap only moves the strip, the one for the pour
    // starts the glass.
    if (event.targetAs<ItemBottle>()) {
        if (code == CookingActionCocktail::FINISH_OPEN_COVER) step2();
        else if (code == CookingActionCocktail::ADD_ITEM) step3();
    } else if (event.targetAs<ItemGlass>()) {
        if (code == CookingActionCocktail::FINISH_ADD_WINE) step4();
        else if (code == CookingActionCocktail::FINISH_ADD_ICE) step5();
    }
}

// The cap is off; the bottle has armed itself again for the pour.
void CocktailScene3::step2() { _iconManager->nextIcon(); }

// The bottle pours: the wine runs into the glass.
void CocktailScene3::step3() { _glass->actionArr()[0](); }

// The wine is in: the bottle stands again and the ice bucket waits.
void CocktailScene3::step4() {
    _iconManager->nextIcon();
    _bottle->actionArr()[2]();
}

// The ice ends the scene without moving the strip, which has advanced twice here, for the cap and
// for the wine.
void CocktailScene3::step5() { changeScene(); }

}  // namespace mirel

/*
 * Runs the measuring as a chain of reports: a bottle's pour starts a step of the glass, and the
 * glass's finish report arms the next bottle or ends the scene. init() arms the gin alone; the
 * lemon juice and the syrup wait until the drink before them is in the glass. _addToGlassNum is
 * the one progress counter, and the rest of the order rests on what the items report.
 */
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene1.h"

#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemCup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemGin.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemLemonJuice.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene1/ItemPomegranateSyrup.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cocktailItems::scene1;

CocktailScene1::CocktailScene1(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

// The base call builds _gin, so it must come before the arming.
void CocktailScene1::init() {
    AbstractCookingScene::init();
    _gin->startAction();
}

void CocktailScene1::initScene() {
    _scene = Attach::getSprite(ART_NAME);
    _root->addChild(_scene);
}

void CocktailScene1::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _gin = rt::make<ItemGin>(clip("ginMc"), clip("step1"));
    _lemonJuice = rt::make<ItemLemonJuice>(clip("LemonJuiceMc"), clip("step2"));
    _syrup = rt::make<ItemPomegranateSyrup>(clip("pomegranateSyrupMc"), clip("step3"));
    _cup = rt::make<ItemCup>(clip("cupMc"));
    // The base listens to and destroys what is in this array; an item left out would be neither
    // heard nor destroyed.
    _itemArr = {_gin, _lemonJuice, _syrup, _cup};
}

void CocktailScene1::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    // All three bottles send the same ADD_ITEM, so the sender picks the glass's entry: 0 for the
    // gin, 2 for the lemon juice, 4 for the syrup.
    if (event.targetAs<ItemGin>()) {
        if (code == CookingActionCocktail::ADD_ITEM) _cup->actionArr()[0]();
    } else if (event.targetAs<ItemLemonJuice>()) {
        if (code == CookingActionCocktail::ADD_ITEM) _cup->actionArr()[2]();
    } else if (event.targetAs<ItemPomegranateSyrup>()) {
        if (code == CookingActionCocktail::ADD_ITEM) _cup->actionArr()[4]();
    } else if (event.targetAs<ItemCup>()) {
        if (code == CookingActionCocktail::FINISH_ADD_TO_SMALL_CUP) step3();
        else if (code == CookingActionCocktail::FINISH_ADD_GIN) step4();
        else if (code == CookingActionCocktail::FINISH_ADD_LEMON_JUICE) step6();
        else if (code == CookingActionCocktail::FINISH_ADD_POMEGRANATE_SYRUP) step8();
    }
}

// Something has reached the measuring cup, which the glass has armed already.
void CocktailScene1::step3() {
    // The glass sends one code for both drinks, so the count tells which bottle to act on: 1 the
    // gin, 2 the lemon juice.
    ++_addToGlassNum;
    if (_addToGlassNum == 1) _gin->actionArr()[1]();
    else if (_addToGlassNum == 2) _lemonJuice->actionArr()[1]();
    _iconManager->nextIcon();
}

void CocktailScene1::step4() {
    _iconManager->nextIcon();
    _lemonJuice->startAction();
}

void CocktailScene1::step6() {
    _iconManager->nextIcon();
    _syrup->startAction();
}

void CocktailScene1::step8() {
    _iconManager->nextIcon();
    _syrup->actionArr()[1]();
    changeScene();
}

}  // namespace mirel

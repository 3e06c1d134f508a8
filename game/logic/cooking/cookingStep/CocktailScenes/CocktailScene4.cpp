/*
 * Runs the decorating of the drink as a chain of item reports. Each item tells the scene what has
 * happened through onFinishActionHandler, which picks a step by the sender's type and its code;
 * the step then arms the next item or calls one of an item's numbered actions. The chain goes bag,
 * glass, cherry bowl, glass. The glass is thus armed twice, both times by step2, and its two
 * passes are told apart by the codes it reports.
 */
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene4.h"

#include <string>
#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemBowl.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemCocktailGlass.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene4/ItemDecoratingBags.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cocktailItems::scene4;

CocktailScene4::CocktailScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

// The base init has to run first: _bag is empty until initItemArr has filled it, and this class
// does not call that itself. Arming the bag sets the chain going.
void CocktailScene4::init() {
    AbstractCookingScene::init();
    _bag->startAction();
}

void CocktailScene4::destroy() {
    AbstractCookingScene::destroy();
    _bag.reset();
    _bowl.reset();
    _glass.reset();
}

void CocktailScene4::initScene() {
    _scene = Attach::getSprite("Art_Cocktail_4");
    _root->addChild(_scene);
}

void CocktailScene4::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _bag = rt::make<ItemDecoratingBags>(clip("bagMc"), clip("step1"));
    _bowl = rt::make<ItemBowl>(clip("bowlMc"), clip("step2"));
    _glass = rt::make<ItemCocktailGlass>(clip("glassMc"), clip("step3"));
    _itemArr = {_bag, _bowl, _glass};
}

void CocktailScene4::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemDecoratingBags>()) {
        if (code == CookingActionCocktail::ADD_ITEM) step2();
    } else if (event.targetAs<ItemBowl>()) {
        if (code == CookingActionCocktail::ADD_ITEM) step2();
    } else if (event.targetAs<ItemCocktailGlass>()) {
        if (code == CookingActionCocktail::START_ADD_CREAM) step3();
        else if (code == CookingActionCocktail::FINISH_ADD_CREAM) step4();
        else if (code == CookingActionCocktail::FINISH_ADD_CHERRY) step5();
    }
}

// The bag or a cherry is taken up: the glass waits for it.
void CocktailScene4::step2() {
    _iconManager->nextIcon();
    _glass->startAction();
}

// The cream starts: the bag pipes it, unseen.
void CocktailScene4::step3() { _bag->actionArr()[1](); }

// The cream is on. The bowl is armed only now, and its ADD_ITEM leads back to step2, which arms
// the glass for its second click.
void CocktailScene4::step4() {
    _iconManager->nextIcon();
    _bag->actionArr()[2]();
    _bowl->startAction();
}

// The cherry is on top: the drink is done.
void CocktailScene4::step5() {
    _glass->hideStepArrow();
    _bowl->actionArr()[1]();
    changeScene();
}

}  // namespace mirel

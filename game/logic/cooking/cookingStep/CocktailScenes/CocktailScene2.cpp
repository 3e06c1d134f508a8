/*
 * Leads the shaking by reports: the egg bowl starts the shaker, the shaker reports each part
 * added, and then step6() and step7() alternate. step6() asks for a stroke, the finished stroke
 * brings step7(), and the shaker's FINISH_SHAKE brings step6() back until drawNum() passes 2. The
 * stroke count comes from the base class, so this scene keeps no counter of its own.
 */
#include "game/logic/cooking/cookingStep/CocktailScenes/CocktailScene2.h"

#include <utility>

#include "game/data/CookingActionCocktail.h"
#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemCup.h"
#include "game/logic/cooking/cookingItem/cocktailItems/scene2/ItemEggBowl.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cocktailItems::scene2;

CocktailScene2::CocktailScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : StrokeScene(std::move(root), std::move(iconManager)) {}

void CocktailScene2::init() {
    StrokeScene::init();
    _egg->startAction();
}

void CocktailScene2::initScene() {
    _scene = Attach::getSprite("Art_Cocktail_2");
    _root->addChild(_scene);
}

void CocktailScene2::initItemArr() {
    StrokeScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _egg = rt::make<ItemEggBowl>(clip("eggMc"), clip("step1"));
    _cup = rt::make<ItemCup>(clip("cupMc"), nullptr, strokeIcon(1), strokeIcon(2));
    _itemArr = {_egg, _cup};
}

void CocktailScene2::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    // The gesture reports with a pudding code, hence that header beside the cocktail one.
    if (event.targetAs<DrawLine>()) {
        if (code == CookingActionPudding::FINISH_DRAW_LINE) step7();
    } else if (event.targetAs<ItemEggBowl>()) {
        if (code == CookingActionCocktail::ADD_ITEM) _cup->actionArr()[0]();
    } else if (event.targetAs<ItemCup>()) {
        if (code == CookingActionCocktail::FINISH_ADD_EGG) step3();
        else if (code == CookingActionCocktail::FINISH_ADD_ICE) step4();
        else if (code == CookingActionCocktail::FINISH_ADD_COVER) step5();
        else if (code == CookingActionCocktail::FINISH_SHAKE) step6();
    }
}

// The egg is in; the shaker has armed its ice bucket.
void CocktailScene2::step3() { _iconManager->nextIcon(); }

// The ice is in; the shaker has armed its cover.
void CocktailScene2::step4() { _iconManager->nextIcon(); }

void CocktailScene2::step5() {
    _iconManager->nextIcon();
    _cup->actionArr()[7]();
}

void CocktailScene2::step6() {
    // Traced: 0 asks for left to right, 1 for right to left, 2 for left to right again, 3 ends the
    // scene. The strip moves on at 0 and 2 only, so the second shake keeps the icon of the first.
    switch (drawNum()) {
        case 0:
        case 2:
            _iconManager->nextIcon();
            armStroke(DrawLine::LEFT_RIGHT);
            _cup->actionArr()[3]();
            break;
        case 1:
            armStroke(DrawLine::RIGHT_LEFT);
            _cup->actionArr()[4]();
            break;
        default:
            stopDrawing();
            changeScene();
            break;
    }
}

void CocktailScene2::step7() {
    // The next stroke is not armed here: that waits for FINISH_SHAKE, which leads back to step6().
    _cup->actionArr()[6]();
    stopDrawing();
}

}  // namespace mirel

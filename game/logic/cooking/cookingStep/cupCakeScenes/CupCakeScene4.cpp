/*
 * Runs the decorating scene, where one cream bag serves two cakes in a fixed order. Reports from
 * the bag and the cakes reach onFinishActionHandler(), which selects a step. _addCreamCakeNum
 * counts the finished cakes and decides whether the bag returns for the second cake or the scene
 * ends.
 */
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene4.h"

#include <utility>

#include "game/data/CookingActionCupCake.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene4/ItemCake.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene4/ItemDecoratingBags.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cupCakeItems::scene4;

CupCakeScene4::CupCakeScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void CupCakeScene4::init() {
    AbstractCookingScene::init();
    _bag->startAction();
}

void CupCakeScene4::initScene() {
    _scene = Attach::getSprite("Art_CupCake_4");
    _root->addChild(_scene);
}

void CupCakeScene4::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _bag = rt::make<ItemDecoratingBags>(clip("decoratingBagsMc"), clip("step1"));
    _cake1 = rt::make<ItemCake>(clip("cakeMc_1"), clip("step2"));
    _cake2 = rt::make<ItemCake>(clip("cakeMc_2"), clip("step3"));
    _itemArr = {_bag, _cake1, _cake2};
}

void CupCakeScene4::destroy() {
    AbstractCookingScene::destroy();
    _bag.reset();
    _cake1.reset();
    _cake2.reset();
}

void CupCakeScene4::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemDecoratingBags>()) {
        // The bag's pick counts only while no cake has its cream. Later picks, with the count at
        // 1, are ignored here, so the strip does not advance again and the first cake is not
        // restarted; step4() starts the second one itself.
        if (code == CookingActionCupCake::ADD_ITEM && _addCreamCakeNum == 0) step2();
    } else if (event.targetAs<ItemCake>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step3();
        else if (code == CookingActionCupCake::FINISH_ADD_CREAM) step4();
    }
}

void CupCakeScene4::step2() {
    _iconManager->nextIcon();
    _cake1->startAction();
}

// A cake clicked: the bag pipes (and hides) while the cream swirls on.
void CupCakeScene4::step3() { _bag->actionArr()[1](); }

void CupCakeScene4::step4() {
    // Counted before the test, so the number includes the cake just finished: 1 brings the bag
    // back and starts the second cake, 2 changes the scene.
    ++_addCreamCakeNum;
    if (_addCreamCakeNum == 1) {
        _bag->actionArr()[0]();
        _cake2->startAction();
    } else if (_addCreamCakeNum == 2) {
        changeScene();
    }
}

}  // namespace mirel

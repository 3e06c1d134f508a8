/*
 * Moves the baking scene forward by reports from three items: the oven, the cake box and the dish.
 * onFinishActionHandler() picks a step by sender and code, and the step advances the icon strip
 * and starts whatever comes next. The oven and the box hand control back and forth until the box
 * is out again. The box and the dish then repeat a pick and a drop for two cakes, with the dish's
 * own count deciding when the scene ends.
 */
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene3.h"

#include <utility>

#include "game/data/CookingActionCupCake.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene3/ItemCakeBox.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene3/ItemCakeDish.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene3/ItemOven.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cupCakeItems::scene3;

CupCakeScene3::CupCakeScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void CupCakeScene3::init() {
    AbstractCookingScene::init();
    _oven->startAction();
}

void CupCakeScene3::initScene() {
    _scene = Attach::getSprite("Art_CupCake_3");
    _root->addChild(_scene);
}

void CupCakeScene3::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _oven = rt::make<ItemOven>(clip("ovenMc"), clip("step1"));
    _box = rt::make<ItemCakeBox>(clip("boxMc"), clip("step2"));
    _dish = rt::make<ItemCakeDish>(clip("dishMc"), clip("step3"));
    _itemArr = {_oven, _box, _dish};
}

void CupCakeScene3::destroy() {
    AbstractCookingScene::destroy();
    _oven.reset();
    _box.reset();
    _dish.reset();
}

void CupCakeScene3::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    // FINISH_PICK_CAKE comes from both the oven and the box with different meanings: from the oven
    // it brings the box back through step7(), from the box it readies the dish through step8().
    // The sender test keeps them apart.
    if (event.targetAs<ItemOven>()) {
        if (code == CookingActionCupCake::FINISH_OPEN_DOOR) step2();
        else if (code == CookingActionCupCake::FINISH_CLOSE_DOOR) step4();
        else if (code == CookingActionCupCake::FINISH_ROASTED) step5();
        else if (code == CookingActionCupCake::FINISH_PICK_CAKE) step7();
    } else if (event.targetAs<ItemCakeBox>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step3();
        else if (code == CookingActionCupCake::FINISH_PICK_CAKE) step8();
    } else if (event.targetAs<ItemCakeDish>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step9();
    }
}

void CupCakeScene3::step2() {
    _iconManager->nextIcon();
    _box->startAction();
}

// The box taken: it goes into the oven.
void CupCakeScene3::step3() {
    _iconManager->nextIcon();
    _oven->actionArr()[1]();
}

// Only the strip moves here and in step5(). No item is started, and the report that follows comes
// from the oven again.
void CupCakeScene3::step4() { _iconManager->nextIcon(); }

void CupCakeScene3::step5() { _iconManager->nextIcon(); }

// Taken out: the box back in view, offering the first cake.
void CupCakeScene3::step7() {
    _iconManager->nextIcon();
    _box->actionArr()[1]();
}

// Runs once for each cake picked, so the dish is started twice and the strip advances both times.
void CupCakeScene3::step8() {
    _iconManager->nextIcon();
    _dish->startAction();
}

// A cake on the dish; the dish counts it only after this report.
void CupCakeScene3::step9() {
    _box->actionArr()[4]();
    // The count read here does not yet include the cake just dropped. For the first cake it is 0,
    // so the box and the dish are set up for another round; for the second it is 1, and the scene
    // changes.
    if (_dish->addCakeNum() == 0) {
        _iconManager->nextIcon();
        _box->actionArr()[2]();
        _dish->actionArr()[2]();
        return;
    }
    changeScene();
}

}  // namespace mirel

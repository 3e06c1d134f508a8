/*
 * Has two macarons filled and closed on the sandwich plate, with the plate leading and the cream
 * bag answering it. Once the bag is taken, the scene runs a single plate step and from then on
 * reacts to the plate's reports. The plate also keeps the progress: one flag tells whether the
 * creaming is finished, another whether the macarons are.
 */
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_4.h"

#include <utility>

#include "game/data/CookingActionMacaron.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDecoratingBags.h"
#include "game/logic/cooking/cookingItem/macaron/scene4/ItemDish.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace macaron::scene4;

MacaronScene_4::MacaronScene_4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void MacaronScene_4::init() {
    AbstractCookingScene::init();
    _bag->startAction();
}

void MacaronScene_4::destroy() {
    AbstractCookingScene::destroy();
    _bag.reset();
    _dish.reset();
}

void MacaronScene_4::initScene() {
    _scene = Attach::getSprite("Art_Macaron_4");
    _root->addChild(_scene);
}

void MacaronScene_4::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _bag = rt::make<ItemDecoratingBags>(clip("bagMc"), clip("step1"));
    _dish = rt::make<ItemDish>(clip("dishMc"));
    _itemArr = {_bag, _dish};
}

void MacaronScene_4::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemDecoratingBags>()) {
        if (code == CookingActionMacaron::ADD_ITEM) bagTaken();
    } else if (event.targetAs<ItemDish>()) {
        // The plate reports that creaming has begun, and that report sets the bag's step 1 going,
        // so the bag moves in time with the plate.
        if (code == CookingActionMacaron::START_CREAM_ACTION) _bag->actionArr()[1]();
        else if (code == CookingActionMacaron::FINISH_ADD_CREAM) creamDone();
        else if (code == CookingActionMacaron::FINISH_PICK_COVER) _iconManager->nextIcon();
        else if (code == CookingActionMacaron::FINISH_ADD_COVER) coverAdded();
    }
}

// The bag up: the first bottom shell answers.
void MacaronScene_4::bagTaken() {
    _iconManager->nextIcon();
    _dish->actionArr()[0]();
}

// After the first cream the bag shows again for the second.
void MacaronScene_4::creamDone() {
    _iconManager->nextIcon();
    // The plate must have counted the cream before it reports: after the second one the flag is
    // set and the bag stays as it is.
    if (!_dish->isFinishAddCream()) _bag->actionArr()[2]();
}

void MacaronScene_4::coverAdded() {
    // The first closed macaron moves the strip, while the second goes straight to the scene
    // change. That makes 1 advance for the bag, 2 for the creams, 2 for the tops taken and 1 here,
    // 6 in all.
    if (!_dish->isfinishMacaron()) {
        _iconManager->nextIcon();
        return;
    }
    changeScene();
}

}  // namespace mirel

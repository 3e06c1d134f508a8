/*
 * Leads the shells through the oven and then onto the plate. The first half alternates between
 * oven and tray: the open door arms the tray, the clicked tray runs the oven's loading step, and
 * the loaded oven is started again for closing and baking. The second half is a loop in which the
 * tray offers a shell, the pick-up arms the plate, and the plate's report brings the next offer or
 * the end.
 */
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_3.h"

#include <utility>

#include "game/data/CookingActionMacaron.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemDish.h"
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemMacaronBox.h"
#include "game/logic/cooking/cookingItem/macaron/scene3/ItemOven.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace macaron::scene3;

MacaronScene_3::MacaronScene_3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void MacaronScene_3::init() {
    AbstractCookingScene::init();
    _oven->startAction();
}

void MacaronScene_3::destroy() {
    AbstractCookingScene::destroy();
    _oven.reset();
    _box.reset();
    _dish.reset();
}

void MacaronScene_3::initScene() {
    _scene = Attach::getSprite("Art_Macaron_3");
    _root->addChild(_scene);
}

void MacaronScene_3::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _oven = rt::make<ItemOven>(clip("ovenMc"), clip("step1"));
    _box = rt::make<ItemMacaronBox>(clip("macaronBoxMc"), clip("step2"));
    _dish = rt::make<ItemDish>(clip("macaronDishMc"), clip("step3"));
    _itemArr = {_oven, _box, _dish};
}

void MacaronScene_3::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemOven>()) {
        if (code == CookingActionMacaron::FINISH_OPEN_DOOR) doorOpen();
        else if (code == CookingActionMacaron::FINISH_PUT_MACARON) trayIn();
        else if (code == CookingActionMacaron::FINISH_CLOSE_DOOR || code == CookingActionMacaron::FINISH_ROASTED)
            stripStep();
        else if (code == CookingActionMacaron::FINISH_PICK_MACARON) trayOut();
    } else if (event.targetAs<ItemMacaronBox>()) {
        if (code == CookingActionMacaron::ADD_ITEM) trayTaken();
        else if (code == CookingActionMacaron::FINISH_DRAG_MACARON) macaronPicked();
    } else if (event.targetAs<ItemDish>()) {
        if (code == CookingActionMacaron::FINISH_PUT_TO_DISH) macaronPut();
    }
}

void MacaronScene_3::doorOpen() {
    _iconManager->nextIcon();
    // The tray is first armed here, so it doesn't answer to the chain until the oven has reported
    // its door open.
    _box->startAction();
}

// The tray clicked: the oven's loading shows it going in.
void MacaronScene_3::trayTaken() { _oven->actionArr()[1](); }

void MacaronScene_3::trayIn() {
    _iconManager->nextIcon();
    // This is the oven's second startAction: the one in init led to the open door, and this one
    // goes on with the tray inside.
    _oven->startAction();
}

// The door closed, and the bake done: the oven itself waits for the next click.
void MacaronScene_3::stripStep() { _iconManager->nextIcon(); }

// The tray out: its first baked shell offered.
void MacaronScene_3::trayOut() {
    _iconManager->nextIcon();
    // Tray step 1 offers one shell. With four shells it runs four times, once here and three times
    // from macaronPut.
    _box->actionArr()[1]();
}

void MacaronScene_3::macaronPicked() {
    // A shell moves the strip twice, on its offer and on its pick-up: 4 shells give 8 advances,
    // which with the 4 up to the end of the bake make 12.
    _iconManager->nextIcon();
    _dish->startAction();
}

// The plate counts the shell before it reports: 1 to 4 here.
void MacaronScene_3::macaronPut() {
    // Tray step 2 stands before the count test, so it runs for the last shell too.
    _box->actionArr()[2]();
    if (_dish->clickNum() < _dish->macaronNum()) {
        _iconManager->nextIcon();
        _box->actionArr()[1]();
        return;
    }
    changeScene();
}

}  // namespace mirel

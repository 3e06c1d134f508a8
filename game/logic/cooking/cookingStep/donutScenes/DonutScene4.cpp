/*
 * Runs the frying stage as a fixed chain in which one finished action sets off the next: pan, gas,
 * oil, heating, rings, frying. Much of the work is done by the pan, so the scene largely turns the
 * reports of the other items into numbered pan steps. step7 is the one repeated link, indexed by
 * the pan's own ring count.
 */
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene4.h"

#include <cstddef>
#include <utility>

#include "game/data/CookingActionDonut.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemBox.h"
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemGascooker.h"
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemOliveOil.h"
#include "game/logic/cooking/cookingItem/donutItems/scene4/ItemPan.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace donutItems::scene4;

namespace {
// PAN_ADD_DONUT is the first of three consecutive steps, 4, 5 and 6 for rings 0, 1 and 2. The
// values are indexes into the pan's action array and must match its order.
constexpr std::size_t PAN_OIL = 1, PAN_HEAT = 2, PAN_READY = 3, PAN_ADD_DONUT = 4, PAN_FRY = 7;
}  // namespace

DonutScene4::DonutScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void DonutScene4::init() {
    AbstractCookingScene::init();
    // The pan pointer is filled in initItemArr and used here unchecked, so the item set-up has to
    // be over by this line.
    _pan->startAction();
}

void DonutScene4::initScene() {
    _scene = Attach::getSprite("Art_Donut_4");
    _root->addChild(_scene);
}

void DonutScene4::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _oliveOil = rt::make<ItemOliveOil>(clip("oliveOilMc"), clip("step2"));
    _gascooker = rt::make<ItemGascooker>(clip("gascookerMc"), clip("step3"));
    _box = rt::make<ItemBox>(clip("boxMc"), clip("step4"));
    _pan = rt::make<ItemPan>(clip("panMc"), clip("step1"));
    // The array order isn't the order of play: the pan is started first but sits last, at index 3.
    _itemArr = {_oliveOil, _gascooker, _box, _pan};
}

void DonutScene4::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemGascooker>()) {
        if (code == CookingActionDonut::FINISH_OPEN_SWITCH) step3();
    } else if (event.targetAs<ItemOliveOil>()) {
        if (code == CookingActionDonut::ADD_ITEM) step4();
    } else if (event.targetAs<ItemPan>()) {
        if (code == CookingActionDonut::FINISH_MOVE_PAN) step2();
        else if (code == CookingActionDonut::FINISH_ADD_OLIVE_OIL) step5();
        else if (code == CookingActionDonut::FINISH_HEATING_OLIVE_OIL) step6();
        else if (code == CookingActionDonut::FINISH_FRY) step8();
    } else if (event.targetAs<ItemBox>()) {
        if (code == CookingActionDonut::FINISH_CLICK_DONUT) step7();
    }
}

void DonutScene4::step2() {
    _iconManager->nextIcon();
    _gascooker->startAction();
}

void DonutScene4::step3() {
    _iconManager->nextIcon();
    _oliveOil->startAction();
}

void DonutScene4::step4() { _pan->actionArr()[PAN_OIL](); }

void DonutScene4::step5() {
    _oliveOil->actionArr()[1]();
    _pan->actionArr()[PAN_HEAT]();
}

void DonutScene4::step6() {
    _iconManager->nextIcon();
    _pan->actionArr()[PAN_READY]();
    _box->startAction();
}

void DonutScene4::step7() {
    const int n = _pan->donutNum();
    // The range check guards both indexes below: a count of 3 would give pan step 4 + 3 = 7, which
    // is PAN_FRY, and a negative count would wrap in the cast.
    if (n < 0 || n > 2) return;
    _pan->actionArr()[PAN_ADD_DONUT + static_cast<std::size_t>(n)]();
    _box->actionArr()[static_cast<std::size_t>(n)]();
    // The third ring, n = 2, runs pan step 6 and then step 7 in the same call, so frying needs no
    // further click.
    if (n == 2) {
        _iconManager->nextIcon();
        _pan->actionArr()[PAN_FRY]();
    }
}

void DonutScene4::step8() { changeScene(); }

}  // namespace mirel

/*
 * Takes two puddings through three rounds, turning out, lifting off the moulds and adding sauce,
 * and handles pudding 1 before pudding 2 in each. A counter per round decides which mould or
 * pudding a report is about, since the handler looks only at the sender's type and code. The last
 * report of one round starts the first item of the next. In the sauce round the jug can be picked
 * up repeatedly, so that step is written to be entered more than once.
 */
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene4.h"

#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/families/HoverPour.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using puddingItems::scene4::ItemDish;
using puddingItems::scene4::ItemMold;
using puddingItems::scene4::ItemPudding;
using puddingItems::scene4::ItemSauce;

void PuddingScene4::init() {
    AbstractCookingScene::init();
    _itemArr[MOLD_1]->startAction();
}

void PuddingScene4::initScene() {
    _scene = Attach::getSprite("Art_pudding_4");
    _root->addChild(_scene);
}

void PuddingScene4::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    // Moulds and puddings each hold two neighbouring positions, in the order of the Item enum; the
    // getters cast by position and depend on it.
    _itemArr.push_back(rt::make<ItemMold>(clip("moldMc_1"), clip("step1_1")));
    _itemArr.push_back(rt::make<ItemMold>(clip("moldMc_2"), clip("step1_2")));
    _itemArr.push_back(rt::make<ItemDish>(clip("dishMc"), clip("step2")));
    _itemArr.push_back(rt::make<ItemPudding>(clip("puddingMc_1"), clip("step3_1")));
    _itemArr.push_back(rt::make<ItemPudding>(clip("puddingMc_2"), clip("step3_2")));
    _itemArr.push_back(rt::make<ItemSauce>(clip("sauceMc"), clip("step4")));
}

std::shared_ptr<ItemMold> PuddingScene4::mold(int n) const {
    return std::static_pointer_cast<ItemMold>(_itemArr.at(n == 1 ? MOLD_1 : MOLD_2));
}
std::shared_ptr<ItemPudding> PuddingScene4::pudding(int n) const {
    return std::static_pointer_cast<ItemPudding>(_itemArr.at(n == 1 ? PUDDING_1 : PUDDING_2));
}
std::shared_ptr<ItemDish> PuddingScene4::dish() const { return std::static_pointer_cast<ItemDish>(_itemArr.at(DISH)); }
std::shared_ptr<ItemSauce> PuddingScene4::sauce() const {
    return std::static_pointer_cast<ItemSauce>(_itemArr.at(SAUCE));
}

void PuddingScene4::onFinishActionHandler(EventCooking& event) {
    using Code = CookingActionPudding;
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemMold>()) {
        // The lifting of a mould is reported by the pudding under it, as REMOVE_MOLD, and not by
        // the mould, whose codes cover only picking and putting.
        if (code == Code::PICK_PUDDING) moldPicked();
        else if (code == Code::PUT_PUDDING) moldPut();
    } else if (event.targetAs<ItemPudding>()) {
        if (code == Code::REMOVE_MOLD) moldLifted();
        else if (code == Code::START_ADD_SAUCE) step(SAUCE, 2);
        else if (code == Code::FINISH_ADD_SAUCE) sauceDone();
    } else if (event.targetAs<ItemSauce>()) {
        if (code == Code::PICK_SAUCE) saucePicked();
    }
}

void PuddingScene4::moldPicked() {
    // The dish is started at each pick-up, but the icon advances only while no mould has been
    // turned out.
    _itemArr[DISH]->startAction();
    if (_pickMoldNum == 0) _iconManager->nextIcon();
}

void PuddingScene4::moldPut() {
    // Both are chosen before the counter goes up. At 0 the pair is mould 1 and pudding 1, at 1 it
    // is mould 2 and pudding 2.
    const Item mold = _pickMoldNum == 0 ? MOLD_1 : MOLD_2;
    const Item pudding = _pickMoldNum == 0 ? PUDDING_1 : PUDDING_2;
    // Only a mould whose box overlaps the dish's is turned out; elsewhere it stays in hand.
    if (!dish()->hitTest(*_itemArr[mold]->item())) return;
    ++_pickMoldNum;
    step(DISH, 1);
    step(mold, 1);
    step(pudding, 3);
    // Reads the raised counter: 1 means the second mould is still to come, 2 means both are out
    // and the lifting begins with pudding 1.
    if (_pickMoldNum == 1) _itemArr[MOLD_2]->startAction();
    else _itemArr[PUDDING_1]->startAction();
}

void PuddingScene4::moldLifted() {
    // Pudding 2 is started only after mould 1 is off, so the second report must be about mould 2.
    // The counter stays at 1 then.
    if (_openMoldNum == 0) {
        _openMoldNum = 1;
        step(MOLD_1, 2);
        _itemArr[PUDDING_2]->startAction();
    } else {
        _iconManager->nextIcon();
        step(MOLD_2, 2);
        _itemArr[SAUCE]->startAction();
    }
}

void PuddingScene4::saucePicked() {
    // The pudding follows from the sauces finished so far: 0 gives pudding 1, 1 gives pudding 2.
    const Item pudding = _addSauceNum == 0 ? PUDDING_1 : PUDDING_2;
    _itemArr[pudding]->startAction();
    // The strip shows the pour once, however often the jug is picked up again.
    if (_addSauceNum == 0 && !_sauceIconDone) {
        _sauceIconDone = true;
        _iconManager->nextIcon();
    }
    listenHover(*_itemArr[pudding], this, &PuddingScene4::onPuddingOverHandler, &PuddingScene4::onPuddingOutHandler);
}

void PuddingScene4::sauceDone() {
    if (_addSauceNum == 0) {
        // Raised before the jug is stepped: the PICK_SAUCE that follows must find 1 in
        // saucePicked, or it would choose pudding 1 again.
        _addSauceNum = 1;
        step(SAUCE, 1);
    } else {
        step(SAUCE, 3);
        changeScene();
    }
}

PuddingScene4::Item PuddingScene4::puddingOf(const rt::Event& event) const {
    // A target that is not pudding 2 counts as pudding 1.
    return event.target() == _itemArr[PUDDING_2].get() ? PUDDING_2 : PUDDING_1;
}

void PuddingScene4::onPuddingOverHandler(rt::MouseEvent& event) {
    step(puddingOf(event), 4);
    step(SAUCE, 2);
}

void PuddingScene4::onPuddingOutHandler(rt::MouseEvent& event) {
    step(puddingOf(event), 5);
    // Puts the jug back in hand, with the same step that sends it on to the second pudding in
    // sauceDone.
    step(SAUCE, 1);
}

}  // namespace mirel

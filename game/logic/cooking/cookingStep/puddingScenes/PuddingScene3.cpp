/*
 * Moves two moulds through filling, chilling and taking out, with the pot, fridge and clock
 * answering one another's reports. The same codes come back for both moulds, so each phase keeps
 * its own counter to tell the first pass from the second. Several items are started more than
 * once: the moulds for filling and again for the fridge, and the fridge before and after the
 * alarm. Hover listeners sit on one mould at a time and switch over when the first is filled.
 */
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene3.h"

#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/families/HoverPour.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using puddingItems::scene3::ItemBoiler;
using puddingItems::scene3::ItemClock;
using puddingItems::scene3::ItemFridge;
using puddingItems::scene3::ItemMold;

void PuddingScene3::init() {
    AbstractCookingScene::init();
    _itemArr[BOILER]->startAction();
}

void PuddingScene3::initScene() {
    _scene = Attach::getSprite("Art_pudding_3");
    _root->addChild(_scene);
}

void PuddingScene3::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    // The order must match the Item enum, as the getters cast by position. The clock gets no hint
    // clip and is driven by step(CLOCK, 1) and step(CLOCK, 2), not by startAction.
    _itemArr.push_back(rt::make<ItemBoiler>(clip("boilerMc"), clip("step1")));
    _itemArr.push_back(rt::make<ItemFridge>(clip("fridgeMc"), clip("step2")));
    _itemArr.push_back(rt::make<ItemMold>(clip("moldMc_1"), clip("step3")));
    _itemArr.push_back(rt::make<ItemMold>(clip("moldMc_2"), clip("step4")));
    _itemArr.push_back(rt::make<ItemClock>(clip("clockMc")));
}

std::shared_ptr<ItemBoiler> PuddingScene3::boiler() const {
    return std::static_pointer_cast<ItemBoiler>(_itemArr.at(BOILER));
}
std::shared_ptr<ItemFridge> PuddingScene3::fridge() const {
    return std::static_pointer_cast<ItemFridge>(_itemArr.at(FRIDGE));
}
std::shared_ptr<ItemMold> PuddingScene3::mold(int n) const {
    // Any number other than 1 gives the second mould.
    return std::static_pointer_cast<ItemMold>(_itemArr.at(n == 1 ? MOLD_1 : MOLD_2));
}
std::shared_ptr<ItemClock> PuddingScene3::clock() const {
    return std::static_pointer_cast<ItemClock>(_itemArr.at(CLOCK));
}

void PuddingScene3::onFinishActionHandler(EventCooking& event) {
    using Code = CookingActionPudding;
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemBoiler>()) {
        if (code == Code::ADD_ITEM) potPicked();
    } else if (event.targetAs<ItemFridge>()) {
        // The two openings of the fridge arrive under different codes: FINISH_OPEN_FRIDGE before
        // the moulds go in, FINISH_FROZEN after the alarm. Only the first starts a mould.
        if (code == Code::FINISH_OPEN_FRIDGE) fridgeOpened();
        else if (code == Code::FINISH_CLOSE_FRIDGE) step(CLOCK, 1);
        else if (code == Code::FINISH_FROZEN) frozen();
        else if (code == Code::GET_MOLD) moldTaken();
    } else if (event.targetAs<ItemMold>()) {
        // Pouring for real uses the same pot step as hovering over the mould.
        if (code == Code::START_ADD_MIXTURE) step(BOILER, 2);
        else if (code == Code::FINISH_ADD_MIXTURE) moldFilled();
        else if (code == Code::FINISH_ADD_MOLD) moldIn();
    } else if (event.targetAs<ItemClock>()) {
        if (code == Code::START_ALARM) alarm();
    }
}

void PuddingScene3::potPicked() {
    if (_addMixtureNum == 0) {
        _iconManager->nextIcon();
        _itemArr[MOLD_1]->startAction();
        listenMold(MOLD_1);
    } else {
        // Picked up again after the first mould: carried on to the second.
        step(BOILER, 4);
        _itemArr[MOLD_2]->startAction();
    }
}

void PuddingScene3::moldFilled() {
    if (_addMixtureNum == 0) {
        unlistenMold(MOLD_1);
        // Set before the pot is stepped, so that a pick-up reported from now on takes the second
        // branch of potPicked.
        _addMixtureNum = 1;
        step(BOILER, 1);
        listenMold(MOLD_2);
    } else {
        // The counter stays at 1 here: it separates the first mould from the second and does not
        // reach 2.
        unlistenMold(MOLD_2);
        _iconManager->nextIcon();
        step(BOILER, 3);
        _itemArr[FRIDGE]->startAction();
    }
}

void PuddingScene3::fridgeOpened() {
    _iconManager->nextIcon();
    // Second start of this mould; the first, in potPicked, was for filling. Its report is now
    // FINISH_ADD_MOLD, which leads to moldIn.
    _itemArr[MOLD_1]->startAction();
}

void PuddingScene3::moldIn() {
    // The first mould in starts the second and runs fridge step 2; the second runs fridge step 5,
    // and the icon advances only then, once for both.
    if (_addMoldNum == 0) {
        _addMoldNum = 1;
        _itemArr[MOLD_2]->startAction();
        step(FRIDGE, 2);
    } else {
        _iconManager->nextIcon();
        step(FRIDGE, 5);
    }
}

void PuddingScene3::alarm() {
    _iconManager->nextIcon();
    _itemArr[FRIDGE]->startAction();
}

void PuddingScene3::frozen() {
    _iconManager->nextIcon();
    step(CLOCK, 2);
}

void PuddingScene3::moldTaken() {
    // The fridge's report is not asked which mould was meant: the first GET_MOLD steps mould 1,
    // the second steps mould 2 and ends the scene.
    if (_pickMoldNum == 0) {
        _pickMoldNum = 1;
        step(MOLD_1, 3);
    } else {
        _pickMoldNum = 2;
        step(MOLD_2, 3);
        changeScene();
    }
}

void PuddingScene3::listenMold(Item mold) {
    listenHover(*_itemArr[mold], this, &PuddingScene3::onMoldOverHandler, &PuddingScene3::onMoldOutHandler);
}

void PuddingScene3::unlistenMold(Item mold) {
    // The same handlers as in listenMold must be named here, since a listener is removed by
    // matching what was added.
    unlistenHover(*_itemArr[mold], this, &PuddingScene3::onMoldOverHandler, &PuddingScene3::onMoldOutHandler);
}

PuddingScene3::Item PuddingScene3::moldOf(const rt::Event& event) const {
    // Compares addresses: a target that is not the second mould counts as the first.
    return event.target() == _itemArr[MOLD_2].get() ? MOLD_2 : MOLD_1;
}

void PuddingScene3::onMoldOverHandler(rt::MouseEvent& event) {
    step(moldOf(event), 4);
    step(BOILER, 2);
}

void PuddingScene3::onMoldOutHandler(rt::MouseEvent& event) {
    step(moldOf(event), 5);
    step(BOILER, 4);
}

}  // namespace mirel

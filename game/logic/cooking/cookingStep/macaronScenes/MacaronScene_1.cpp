/*
 * Fills the mixing bowl and whips its contents. An ingredient's ADD_ITEM starts the matching bowl
 * step, and the bowl's finish report sends that ingredient back and arms the next item. Taking the
 * whisk hands control to the inherited stirring code, which calls back with pointer moves, bar
 * updates and the end of the stirring, and that last call changes the scene.
 */
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_1.h"

#include "game/data/CookingActionMacaron.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemProtein.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/macaron/scene1/ItemVanilla.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace macaron::scene1;

namespace {
// The simple items' "back": the item shown again.
constexpr std::size_t BACK = 1;
}  // namespace

void MacaronScene_1::init() {
    StirringScene::init();
    _sugar->startAction();
}

void MacaronScene_1::destroy() {
    // The base teardown runs first, while the item pointers are still set. _itemArr was given the
    // same pointers, so a reset drops just this member's share of an item.
    StirringScene::destroy();
    _sugar.reset();
    _vanilla.reset();
    _protein.reset();
    _eggbeater.reset();
    _bowl.reset();
}

void MacaronScene_1::initScene() {
    _scene = Attach::getSprite(ART_NAME);
    _root->addChild(_scene);
}

void MacaronScene_1::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _sugar = rt::make<ItemSugar>(clip("sugarMc"), clip("step1"));
    _vanilla = rt::make<ItemVanilla>(clip("vanillaMc"), clip("step2"));
    _protein = rt::make<ItemProtein>(clip("proteinMc"), clip("step3"));
    _eggbeater = rt::make<ItemEggbeater>(clip("eggbeaterMc"), clip("step4"));
    _bowl = rt::make<ItemBowl>(clip("bowlMc"));
    _itemArr = {_sugar, _vanilla, _protein, _eggbeater, _bowl};
}

void MacaronScene_1::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemSugar>()) {
        if (code == CookingActionMacaron::ADD_ITEM) _bowl->actionArr()[0]();
    } else if (event.targetAs<ItemVanilla>()) {
        if (code == CookingActionMacaron::ADD_ITEM) _bowl->actionArr()[1]();
    } else if (event.targetAs<ItemProtein>()) {
        if (code == CookingActionMacaron::ADD_ITEM) _bowl->actionArr()[2]();
    } else if (event.targetAs<ItemEggbeater>()) {
        if (code == CookingActionMacaron::ADD_ITEM) startWhipping();
    } else if (event.targetAs<ItemBowl>()) {
        // The chain moves on from the bowl's reports, not the ingredients', so the next item isn't
        // armed until the bowl has finished its step.
        if (code == CookingActionMacaron::FINISH_ADD_SUGAR) ingredientIn(*_sugar, *_vanilla);
        else if (code == CookingActionMacaron::FINISH_ADD_VANILLA) ingredientIn(*_vanilla, *_protein);
        else if (code == CookingActionMacaron::FINISH_ADD_PROTEIN) ingredientIn(*_protein, *_eggbeater);
    }
}

void MacaronScene_1::ingredientIn(AbstractCookingItem& poured, AbstractCookingItem& next) {
    _iconManager->nextIcon();
    poured.actionArr()[BACK]();
    next.startAction();
}

void MacaronScene_1::startWhipping() {
    _iconManager->nextIcon();
    // Bowl step 3 follows the ingredient steps 0 to 2, and runs before startStirring so that the
    // bowl has changed over when the stirring begins.
    _bowl->actionArr()[3]();
    startStirring();
}

void MacaronScene_1::onStirrerMove(rt::Point stagePoint) {
    // destroy leaves _bowl null, hence the test. The bowl takes the whisk position in its own
    // clip's coordinates, so the stage point is converted first.
    if (_bowl && _bowl->item()) _bowl->updateStirrer(_bowl->item()->globalToLocal(stagePoint));
}

void MacaronScene_1::onBarUpdate(EventProgressBar&) {
    // The event's content isn't used: one bar update is one stirring step, so the bowl's pace
    // follows how often the bar reports.
    if (_bowl) _bowl->stepStirring();
}

void MacaronScene_1::onFinishStirring() { changeScene(); }

}  // namespace mirel

/*
 * Mixes the dough by passing control back and forth between the ingredients and the bowl. An
 * ingredient's ADD_ITEM starts a pour in the bowl, and the bowl's finish code then arms the next
 * ingredient. The egg bowl goes through that loop twice. Once the whisk is taken, the stirring
 * base class takes over and calls back through onStirrerMove, onBarUpdate and onFinishStirring,
 * the last of which ends the scene.
 */
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene1.h"

#include "game/data/CookingActionCookie.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemButtercup.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cookieItems::scene1;

namespace {
// The egg bowl's picture with one egg left.
constexpr int ONE_EGG_LEFT = 2;
}  // namespace

void CookieScene1::init() {
    StirringScene::init();
    _sugar->startAction();
}

void CookieScene1::destroy() {
    StirringScene::destroy();
    _sugar.reset();
    _buttercup.reset();
    _egg.reset();
    _eggbeater.reset();
    _bowl.reset();
}

void CookieScene1::initScene() {
    _scene = Attach::getSprite(ART_NAME);
    _root->addChild(_scene);
}

void CookieScene1::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _sugar = rt::make<ItemSugar>(clip("sugarMc"), clip("step1"));
    _buttercup = rt::make<ItemButtercup>(clip("buttercupMc"), clip("step2"));
    _egg = rt::make<ItemEggBowl>(clip("eggMc"), clip("step3"));
    _eggbeater = rt::make<ItemEggbeater>(clip("eggbeaterMc"), clip("step4"));
    _bowl = rt::make<ItemBowl>(clip("bowlMc"), clip("step5"));
    _itemArr = {_sugar, _buttercup, _egg, _eggbeater, _bowl};
}

// ADD_ITEM is one code shared by four senders, so the sender's type is tested first. The numbers
// are positions in the bowl's actionArr and must stay in line with its order.
void CookieScene1::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemSugar>()) {
        if (code == CookingActionCookie::ADD_ITEM) _bowl->actionArr()[0]();
    } else if (event.targetAs<ItemButtercup>()) {
        if (code == CookingActionCookie::ADD_ITEM) _bowl->actionArr()[1]();
    } else if (event.targetAs<ItemEggBowl>()) {
        if (code == CookingActionCookie::ADD_ITEM) step6();
    } else if (event.targetAs<ItemEggbeater>()) {
        if (code == CookingActionCookie::ADD_ITEM) step8();
    } else if (event.targetAs<ItemBowl>()) {
        if (code == CookingActionCookie::FINISH_ADD_SUGAR) step3();
        else if (code == CookingActionCookie::FINISH_ADD_BUTTER) step5();
        else if (code == CookingActionCookie::FINISH_ADD_EGG) step7();
    }
}

void CookieScene1::step3() {
    _iconManager->nextIcon();
    _sugar->actionArr()[1]();
    _buttercup->startAction();
}

void CookieScene1::step5() {
    _iconManager->nextIcon();
    _buttercup->actionArr()[1]();
    _egg->startAction();
}

// Picks the pour by the count: the first egg finds 0, sets it to 1 and runs bowl action 2; the
// second finds 1 and runs action 3.
void CookieScene1::step6() {
    if (_addEggNum == 0) {
        _addEggNum = 1;
        _bowl->actionArr()[2]();
    } else {
        _bowl->actionArr()[3]();
    }
}

// Runs after each egg's pour. At frame 2 an egg remains, so the egg bowl is armed again and the
// strip stays put; after the second egg the frame has moved on, and the whisk's turn comes.
void CookieScene1::step7() {
    if (_egg->item()->currentFrame() == ONE_EGG_LEFT) {
        _egg->startAction();
        return;
    }
    _iconManager->nextIcon();
    _eggbeater->startAction();
}

// Unlike the pours, this waits for no report from the bowl: its action 4 and the stirring start in
// the same call.
void CookieScene1::step8() {
    _iconManager->nextIcon();
    _bowl->actionArr()[4]();
    startStirring();
}

// The pointer comes in stage coordinates and is converted to the space of the bowl's clip. The
// test covers the time before initItemArr and after destroy, when there is no bowl.
void CookieScene1::onStirrerMove(rt::Point stagePoint) {
    if (_bowl && _bowl->item()) _bowl->updateStirrer(_bowl->item()->globalToLocal(stagePoint));
}

// The bowl's stirring is stepped by the bar's updates; mouse moves only place the stirrer.
void CookieScene1::onBarUpdate(EventProgressBar&) {
    if (_bowl) _bowl->stepStirring();
}

void CookieScene1::onFinishStirring() {
    _bowl->hideStepArrow();
    changeScene();
}

}  // namespace mirel

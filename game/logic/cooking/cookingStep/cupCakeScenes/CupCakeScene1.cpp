/*
 * Mixes the batter in a chain of reports, then hands over to a stirring helper. Taking an
 * ingredient starts a pour in the bowl, and the bowl's finish code arms the next ingredient; the
 * eggs go round that loop twice. The scene owns its Stirring object and connects it to the bowl
 * through hooks made in init. The helper's finished hook, not an item's report, is what ends the
 * scene.
 */
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene1.h"

#include <utility>

#include "game/data/CookingActionCupCake.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemMilk.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"

namespace mirel {

using namespace cupCakeItems::scene1;

// The bar and the hint clip are passed in and shared; the scene holds them to give them to the
// stirring helper in init.
CupCakeScene1::CupCakeScene1(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                             std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCookingScene(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void CupCakeScene1::init() {
    AbstractCookingScene::init();
    // The hooks capture this and look up _bowl when they run, so the helper must not be in use
    // after the scene or the bowl is gone. The mouse-up hook is empty because this scene adds
    // nothing of its own there.
    _stirring = rt::make<Stirring>(
        _progressBar, _circularMc,
        Stirring::Hooks{
            .moveStirrer = [this](rt::Point stage) { _bowl->updateStirrer(_bowl->item()->globalToLocal(stage)); },
            .stepBowl = [this](EventProgressBar&) { stepStirringLoop(*_bowl->item(), "5start", "5end", 3); },
            .finished = [this] { step10(); },
            .mouseUp = {},
        });
    _sugar->startAction();
}

void CupCakeScene1::initScene() {
    _scene = Attach::getSprite(ART_NAME);
    _root->addChild(_scene);
}

// The array follows the step order, from 0 for the sugar to 4 for the bowl, matching the arrows
// "step1" to "step5".
void CupCakeScene1::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _sugar = rt::make<ItemSugar>(clip("sugarMc"), clip("step1"));
    _milk = rt::make<ItemMilk>(clip("milkMc"), clip("step2"));
    _egg = rt::make<ItemEggBowl>(clip("eggMc"), clip("step3"));
    _eggbeater = rt::make<ItemEggbeater>(clip("eggbeaterMc"), clip("step4"));
    _bowl = rt::make<ItemBowl>(clip("bowlMc"), clip("step5"));
    _itemArr = {_sugar, _milk, _egg, _eggbeater, _bowl};
}

// The stage listeners are added only once init has made the helper and while there is a root to
// get the stage from.
void CupCakeScene1::initSceneEvent() {
    AbstractCookingScene::initSceneEvent();
    if (_stirring && _root) _stirring->listen(_root->stage());
}

// Undoes initSceneEvent in reverse order: the helper's listeners go first, then the base's.
void CupCakeScene1::removeSceneEvent() {
    rt::log("remove scene event 1");
    if (_stirring) _stirring->unlisten();
    AbstractCookingScene::removeSceneEvent();
}

// The helper is destroyed before the bowl is released, since its hooks reach into the bowl.
// Resetting the bar and the hint gives up only this scene's share of them.
void CupCakeScene1::destroy() {
    AbstractCookingScene::destroy();
    if (_stirring) _stirring->destroy();
    _stirring.reset();
    _progressBar.reset();
    _circularMc.reset();
    _sugar.reset();
    _milk.reset();
    _egg.reset();
    _eggbeater.reset();
    _bowl.reset();
}

void CupCakeScene1::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemSugar>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step2();
    } else if (event.targetAs<ItemMilk>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step4();
    } else if (event.targetAs<ItemEggBowl>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step6();
    } else if (event.targetAs<ItemEggbeater>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step8();
    } else if (event.targetAs<ItemBowl>()) {
        if (code == CookingActionCupCake::FINISH_ADD_SUGAR) step3();
        else if (code == CookingActionCupCake::FINISH_ADD_MILK) step5();
        else if (code == CookingActionCupCake::FINISH_ADD_EGG) step7();
    }
}

// The sugar taken: it pours into the bowl.
void CupCakeScene1::step2() { _bowl->actionArr()[0](); }

// The sugar's pour has ended. The milk is armed only here, which keeps the two pours from
// overlapping.
void CupCakeScene1::step3() {
    _iconManager->nextIcon();
    _sugar->actionArr()[1]();
    _milk->startAction();
}

// The milk taken: its pour is bowl action 1, and FINISH_ADD_MILK then leads to step5.
void CupCakeScene1::step4() { _bowl->actionArr()[1](); }

void CupCakeScene1::step5() {
    _iconManager->nextIcon();
    _milk->actionArr()[1]();
    _egg->startAction();
}

// The egg bowl shows the egg just taken: one left (frame 2) or none (3).
void CupCakeScene1::step6() {
    // The egg bowl's frame picks the pour: frame 2 runs bowl action 2 for the first egg, frame 3
    // runs action 3 for the second. Another frame starts no pour.
    if (_egg->item()->currentFrame() == 2) _bowl->actionArr()[2]();
    else if (_egg->item()->currentFrame() == 3) _bowl->actionArr()[3]();
}

// After the first egg the frame is still 2, so the egg bowl is armed again and the strip does not
// move. After the second it is 3, and the strip and the whisk follow.
void CupCakeScene1::step7() {
    if (_egg->item()->currentFrame() == 2) {
        _egg->startAction();
        return;
    }
    _iconManager->nextIcon();
    _eggbeater->startAction();
}

// The whisk taken: stirring starts.
void CupCakeScene1::step8() {
    // No report from the bowl is awaited here: the helper starts in the same call, and the next
    // step comes from its finished hook.
    _bowl->actionArr()[4]();
    _stirring->start();
    _iconManager->nextIcon();
}

// The bar is full (the stirring helper has cleared the flag, reset and hidden
// the bar and the hint). The bowl's arrow stays: it leaves with the scene.
void CupCakeScene1::step10() { changeScene(); }

}  // namespace mirel

/*
 * Runs the cup-filling scene as a chain of reports: an item finishes, onFinishActionHandler()
 * matches the sender and its code to a step, and that step starts the next item or plays an entry
 * of the big bowl's actionArr(). Between the whisk and the cups, control passes to the stirring
 * object, which calls back through its hooks. Its end leads to a wait for a mouse up and then a
 * short delay before the bowl can be picked. For the cups, _fillCakeNum selects the current one,
 * and the hover handlers are moved from the first cup to the second.
 */
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene2.h"

#include <utility>

#include "game/data/CookingActionCupCake.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemBigBowl.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemCake.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/cupCakeItems/scene2/ItemSmallBowl.h"
#include "game/logic/cooking/cookingItem/families/HoverPour.h"
#include "game/logic/cooking/cookingTools/IconManager.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"

namespace mirel {

using namespace cupCakeItems::scene2;

CupCakeScene2::CupCakeScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                             std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCookingScene(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {
    _fillCakeNum = 0;
}

void CupCakeScene2::init() {
    AbstractCookingScene::init();
    // The hooks hold a bare this and use _bigBowl unchecked, so the stirring must not outlive the
    // scene or its items. destroy() therefore ends the stirring before it resets the bowl. The
    // stirrer's position arrives in stage coordinates and is converted into those of the bowl's
    // clip.
    _stirring = rt::make<Stirring>(
        _progressBar, _circularMc,
        Stirring::Hooks{
            .moveStirrer = [this](rt::Point stage) { _bigBowl->updateStirrer(_bigBowl->item()->globalToLocal(stage)); },
            .stepBowl = [this](EventProgressBar&) { stepStirringLoop(*_bigBowl->item(), "3start", "3end", 3); },
            .finished = [this] { step8(); },
            .mouseUp = [this] { step9(); },
        });
    // Only the small bowl is started here; every other item waits for a step. The items must exist
    // by now, so initItemArr() has to have run.
    _smallBowl->startAction();
}

void CupCakeScene2::initScene() {
    _scene = Attach::getSprite("Art_CupCake_2");
    _root->addChild(_scene);
}

void CupCakeScene2::initItemArr() {
    AbstractCookingScene::initItemArr();
    // The item clips are looked up as children of _scene, so initScene() must come first.
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _smallBowl = rt::make<ItemSmallBowl>(clip("bowlMc"), clip("step1"));
    _flour = rt::make<ItemFlour>(clip("flourMc"), clip("step2"));
    _eggbeater = rt::make<ItemEggbeater>(clip("eggbeaterMc"), clip("step3"));
    _bigBowl = rt::make<ItemBigBowl>(clip("bigBowlMc"), clip("step4"));
    _cake1 = rt::make<ItemCake>(clip("cakeMc_1"), clip("step5"));
    _cake2 = rt::make<ItemCake>(clip("cakeMc_2"), clip("step6"));
    _itemArr = {_smallBowl, _flour, _eggbeater, _bigBowl, _cake1, _cake2};
}

void CupCakeScene2::initSceneEvent() {
    AbstractCookingScene::initSceneEvent();
    // Without a stirring object or a root there is nothing to attach, so a call before the
    // stirring is made, or after destroy(), skips this part.
    if (_stirring && _root) _stirring->listen(_root->stage());
}

void CupCakeScene2::removeSceneEvent() {
    if (_stirring) _stirring->unlisten();
    AbstractCookingScene::removeSceneEvent();
}

void CupCakeScene2::destroy() {
    // The delayed callback uses the whisk and the big bowl, both reset below, so a pending delay
    // has to be cancelled first.
    if (_timeId != 0) rt::cancelDelay(_timeId);
    _timeId = 0;
    // The hover handlers may sit on either cup, depending on how far the player got, so they are
    // taken off both while the pointers are still set.
    for (const auto& cake : {_cake1, _cake2})
        if (cake) unlistenHover(*cake, this, &CupCakeScene2::onCakeOverHandler, &CupCakeScene2::onCakeOutHandler);
    AbstractCookingScene::destroy();
    if (_stirring) _stirring->destroy();
    _stirring.reset();
    _progressBar.reset();
    _circularMc.reset();
    _smallBowl.reset();
    _flour.reset();
    _eggbeater.reset();
    _bigBowl.reset();
    _cake1.reset();
    _cake2.reset();
}

void CupCakeScene2::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    // The sender has to be tested along with the code, because ADD_ITEM is shared: from the small
    // bowl it leads to step2(), from the flour to step4(), from a cup to step14().
    if (event.targetAs<ItemSmallBowl>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step2();
    } else if (event.targetAs<ItemFlour>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step4();
    } else if (event.targetAs<ItemEggbeater>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step6();
    } else if (event.targetAs<ItemBigBowl>()) {
        if (code == CookingActionCupCake::FINISH_ADD_MIXTURE) step3();
        else if (code == CookingActionCupCake::FINISH_ADD_FLOUR) step5();
        else if (code == CookingActionCupCake::ADD_ITEM) step11();
    } else if (event.targetAs<ItemCake>()) {
        if (code == CookingActionCupCake::ADD_ITEM) step14();
        else if (code == CookingActionCupCake::FINISH_ADD_MIXTURE) step15();
    }
}

// The count moves only from 0 to 1, in step15(), so the choice is between two cups. Callers get a
// reference to the member itself, not a copy of the pointer.
const std::shared_ptr<ItemCake>& CupCakeScene2::currCake() const { return _fillCakeNum == 0 ? _cake1 : _cake2; }

// The small bowl taken: it pours into the big bowl.
void CupCakeScene2::step2() { _bigBowl->actionArr()[0](); }

// Reached when the big bowl reports the mixture added, not when the small bowl is picked, so the
// strip advances only after the pour.
void CupCakeScene2::step3() {
    _iconManager->nextIcon();
    _smallBowl->actionArr()[1]();
    _flour->startAction();
}

void CupCakeScene2::step4() { _bigBowl->actionArr()[1](); }

void CupCakeScene2::step5() {
    _iconManager->nextIcon();
    _flour->actionArr()[1]();
    _eggbeater->startAction();
}

// The whisk taken: stirring starts.
void CupCakeScene2::step6() {
    _iconManager->nextIcon();
    _bigBowl->actionArr()[2]();
    _stirring->start();
}

// The bar is full: the bowl waits for the release of the button.
void CupCakeScene2::step8() {
    _isClickBigBowl = true;
    _iconManager->nextIcon();
}

// Every stage mouse up; only the first after the stirring arms the bowl, a
// little later, so the release that ends the stirring never picks it.
void CupCakeScene2::step9() {
    if (!_isClickBigBowl) return;
    // Cleared before the delay is set, so a second mouse up within the 100 ms returns above.
    // Otherwise it would schedule another delay and overwrite _timeId, leaving the first one
    // impossible to cancel.
    _isClickBigBowl = false;
    _timeId = rt::delay(this, BIG_BOWL_DELAY_MS, [this] {
        // The delay has fired, so the id goes back to 0 and destroy() has nothing left to cancel.
        _timeId = 0;
        _eggbeater->actionArr()[1]();
        _bigBowl->actionArr()[3]();
    });
}

// The bowl picked (or picked up again after leaving a cup): the current cup is
// the target. The strip advances for the first cup only at its first pick.
void CupCakeScene2::step11() {
    if (_fillCakeNum == 0 && !_firstCupIconShown) {
        _firstCupIconShown = true;
        _iconManager->nextIcon();
    }
    const auto& cake = currCake();
    cake->startAction();
    // Each pick of the bowl reports here again, so both this call and startAction() can run more
    // than once for the same cup.
    listenHover(*cake, this, &CupCakeScene2::onCakeOverHandler, &CupCakeScene2::onCakeOutHandler);
}

// The bowl over the armed cup: the pour preview, the bowl hidden.
void CupCakeScene2::onCakeOverHandler(rt::MouseEvent&) {
    currCake()->actionArr()[1]();
    _bigBowl->actionArr()[5]();
}

// Off the armed cup again: the cup restored and the bowl picked up again.
void CupCakeScene2::onCakeOutHandler(rt::MouseEvent&) {
    currCake()->actionArr()[2]();
    _bigBowl->actionArr()[4]();
}

// The cup pours: the bowl stays hidden.
void CupCakeScene2::step14() { _bigBowl->actionArr()[5](); }

void CupCakeScene2::step15() {
    if (_fillCakeNum == 0) {
        // The count changes before the bowl is picked up again below, so the report of that pick
        // reaches step11() with the second cup as currCake(), and the 0 test there no longer
        // passes.
        _fillCakeNum = 1;
        unlistenHover(*_cake1, this, &CupCakeScene2::onCakeOverHandler, &CupCakeScene2::onCakeOutHandler);
        _cake2->startAction();
        listenHover(*_cake2, this, &CupCakeScene2::onCakeOverHandler, &CupCakeScene2::onCakeOutHandler);
        _bigBowl->actionArr()[4]();
        return;
    }
    // Second cup done: with the count already 1, the branch above is skipped. The hover handlers
    // come off before the scene changes, so a late hover cannot start another pour preview.
    _bigBowl->actionArr()[6]();
    unlistenHover(*_cake2, this, &CupCakeScene2::onCakeOverHandler, &CupCakeScene2::onCakeOutHandler);
    changeScene();
}

}  // namespace mirel

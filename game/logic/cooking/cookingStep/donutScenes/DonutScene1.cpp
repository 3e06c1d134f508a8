/*
 * Runs the dough-mixing scene: three ingredients go into the bowl, then the whisk starts the
 * stirring. Each ingredient's pick plays one of the bowl's actions, and the bowl's report that it
 * has finished starts the next item, so the order is fixed by this exchange. During stirring, the
 * Stirring object calls back into the scene through hooks that move the stirrer, step the bowl and
 * finally change the scene.
 */
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene1.h"

#include <utility>

#include "game/data/CookingActionDonut.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemButtercup.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemEggbeater.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemSalt.h"
#include "game/logic/cooking/cookingItem/donutItems/scene1/ItemSugar.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace donutItems::scene1;

DonutScene1::DonutScene1(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                         std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCookingScene(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void DonutScene1::init() {
    // The scene owns the stirring through a shared pointer, so a strong pointer in the hooks would
    // form a cycle and keep both alive. Each hook locks the weak one and does nothing once the
    // scene is gone.
    auto weak = weakSelf<DonutScene1>();
    // Made before the base init(), so an initSceneEvent() call during that init already finds a
    // stirring to attach to the stage.
    _stirring = rt::make<Stirring>(_progressBar, _circularMc,
                                   Stirring::Hooks{.moveStirrer =
                                                       [weak](rt::Point p) {
                                                           if (auto scene = weak.lock()) scene->onStirrerMove(p);
                                                       },
                                                   .stepBowl =
                                                       [weak](EventProgressBar& e) {
                                                           if (auto scene = weak.lock()) scene->onBarUpdate(e);
                                                       },
                                                   .finished =
                                                       [weak] {
                                                           if (auto scene = weak.lock()) scene->step11();
                                                       },
                                                   .mouseUp = {}});
    // _sugar is set in initItemArr(), so the base init() has to come before the first item is
    // started.
    AbstractCookingScene::init();
    _sugar->startAction();
}

void DonutScene1::initSceneEvent() {
    AbstractCookingScene::initSceneEvent();
    if (_stirring && _root) _stirring->listen(_root->stage());
}

void DonutScene1::removeSceneEvent() {
    // The stirring lets go of its input before the base class removes its own events, the reverse
    // of the order in initSceneEvent().
    if (_stirring) _stirring->unlisten();
    AbstractCookingScene::removeSceneEvent();
}

void DonutScene1::destroy() {
    AbstractCookingScene::destroy();
    if (_stirring) _stirring->destroy();
    _stirring.reset();
    _progressBar.reset();
    _circularMc.reset();
}

// There is no stirring before init() or after destroy(); callers then get false here and 0 from
// cueTime().
bool DonutScene1::isCircular() const { return _stirring && _stirring->isCircular(); }
int DonutScene1::cueTime() const { return _stirring ? _stirring->cueTime() : 0; }

void DonutScene1::initScene() {
    _scene = Attach::getSprite(ART_NAME);
    _root->addChild(_scene);
}

void DonutScene1::initItemArr() {
    AbstractCookingScene::initItemArr();
    // Clips are searched for under _scene, so initScene() must already have set it.
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _sugar = rt::make<ItemSugar>(clip("sugarMc"), clip("step1"));
    _buttercup = rt::make<ItemButtercup>(clip("buttercupMc"), clip("step2"));
    _salt = rt::make<ItemSalt>(clip("saltMc"), clip("step3"));
    _eggbeater = rt::make<ItemEggbeater>(clip("eggbeaterMc"), clip("step4"));
    _bowl = rt::make<ItemBowl>(clip("bowlMc"), clip("step5"));
    _itemArr = {_sugar, _buttercup, _salt, _eggbeater, _bowl};
}

void DonutScene1::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemSugar>()) {
        // The ingredients' picks need no step of their own: sugar, butter cup and salt go straight
        // to bowl actions 0, 1 and 2. The matching finish codes from the bowl then lead to
        // step3(), step5() and step7().
        if (code == CookingActionDonut::ADD_ITEM) _bowl->actionArr()[0]();
    } else if (event.targetAs<ItemButtercup>()) {
        if (code == CookingActionDonut::ADD_ITEM) _bowl->actionArr()[1]();
    } else if (event.targetAs<ItemSalt>()) {
        if (code == CookingActionDonut::ADD_ITEM) _bowl->actionArr()[2]();
    } else if (event.targetAs<ItemEggbeater>()) {
        if (code == CookingActionDonut::ADD_ITEM) step8();
    } else if (event.targetAs<ItemBowl>()) {
        if (code == CookingActionDonut::FINISH_ADD_SUGAR) step3();
        else if (code == CookingActionDonut::FINISH_ADD_BUTTERCUP) step5();
        else if (code == CookingActionDonut::FINISH_ADD_SALT) step7();
    }
}

// Waits for the bowl's report rather than the sugar's pick, so the butter cup cannot be started
// while the sugar is still going in. step5() and step7() follow the same pattern for the salt and
// the whisk.
void DonutScene1::step3() {
    _iconManager->nextIcon();
    _sugar->actionArr()[1]();
    _buttercup->startAction();
}

void DonutScene1::step5() {
    _iconManager->nextIcon();
    _buttercup->actionArr()[1]();
    _salt->startAction();
}

void DonutScene1::step7() {
    _iconManager->nextIcon();
    _salt->actionArr()[1]();
    _eggbeater->startAction();
}

// Unlike the ingredients, the whisk advances the strip as soon as it is picked, because no bowl
// report follows it; from here on progress comes through the stirring hooks.
void DonutScene1::step8() {
    _iconManager->nextIcon();
    _bowl->actionArr()[3]();
    _stirring->start();
}

void DonutScene1::onStirrerMove(rt::Point stagePoint) {
    // Mouse moves come from the stage, not from the bowl, so both the bowl and its clip are
    // checked before the point is converted into the clip's coordinates.
    if (_bowl && _bowl->item()) _bowl->updateStirrer(_bowl->item()->globalToLocal(stagePoint));
}

void DonutScene1::onBarUpdate(EventProgressBar&) {
    if (_bowl) _bowl->stepStirring();
}

void DonutScene1::step11() {
    _bowl->hideStepArrow();
    changeScene();
}

}  // namespace mirel

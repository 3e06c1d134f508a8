/*
 * Feeds ingredients into the pot one at a time, then hands control to a Stirring object until it
 * calls its finished hook. An ingredient's ADD_ITEM starts the matching pour in the pot, and the
 * pot's own finish code is what starts the next ingredient, so the order is fixed by
 * onFinishActionHandler. Stirring owns the mouse and progress bar side and reaches the pot only
 * through the hooks given in init. It has to exist before the scene's events are set up and is
 * released in destroy.
 */
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene2.h"

#include <utility>

#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using puddingItems::scene2::ItemBoiler;
using puddingItems::scene2::ItemButtercup;
using puddingItems::scene2::ItemEggbeater;
using puddingItems::scene2::ItemFlour;
using puddingItems::scene2::ItemSugar;
using puddingItems::scene2::ItemVanilla;

PuddingScene2::PuddingScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                             std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCookingScene(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void PuddingScene2::init() {
    // Built before the base init because initSceneEvent skips listening while _stirring is null.
    // The hooks capture this and look the pot up only when called, so the still empty item list
    // does no harm here.
    _stirring = rt::make<Stirring>(
        _progressBar, _circularMc,
        Stirring::Hooks{
            .moveStirrer =
                [this](rt::Point stagePoint) { boiler()->updateStirrer(boiler()->item()->globalToLocal(stagePoint)); },
            .stepBowl = [this](EventProgressBar& event) { boiler()->stepStirring(event.currProgress()); },
            .finished = [this] { changeScene(); },
            .mouseUp = nullptr,
        });
    AbstractCookingScene::init();
    _itemArr[BUTTERCUP]->startAction();
}

void PuddingScene2::initScene() {
    _scene = Attach::getSprite("Art_pudding_2");
    _root->addChild(_scene);
}

void PuddingScene2::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    // The order must follow the Item enum in the header, where the pot is second. The numbers in
    // the hint names follow the order of play instead: the pot, at position 1, takes "step6".
    _itemArr.push_back(rt::make<ItemButtercup>(clip("butterCupMc"), clip("step1")));
    _itemArr.push_back(
        rt::make<ItemBoiler>(clip("boilerMc"), clip("step6"), clip("rotationIcon_1"), clip("rotationIcon_2")));
    _itemArr.push_back(rt::make<ItemSugar>(clip("sugarMc"), clip("step2")));
    _itemArr.push_back(rt::make<ItemFlour>(clip("flourMc"), clip("step3")));
    _itemArr.push_back(rt::make<ItemVanilla>(clip("vanillaMc"), clip("step4")));
    _itemArr.push_back(rt::make<ItemEggbeater>(clip("eggbeaterMc"), clip("step5")));
}

void PuddingScene2::initSceneEvent() {
    AbstractCookingScene::initSceneEvent();
    if (_stirring && _root) _stirring->listen(_root->stage());
}

void PuddingScene2::removeSceneEvent() {
    // Mirrors initSceneEvent: the stage listening goes first, then the base's. The null check lets
    // this run after destroy has reset _stirring.
    if (_stirring) _stirring->unlisten();
    AbstractCookingScene::removeSceneEvent();
}

void PuddingScene2::destroy() {
    // The base goes first, while _stirring still exists, so a removeSceneEvent reached from there
    // can still unlisten it.
    AbstractCookingScene::destroy();
    if (_stirring) _stirring->destroy();
    _stirring.reset();
    _progressBar.reset();
    _circularMc.reset();
}

std::shared_ptr<ItemBoiler> PuddingScene2::boiler() const {
    return std::static_pointer_cast<ItemBoiler>(_itemArr.at(BOILER));
}

void PuddingScene2::onFinishActionHandler(EventCooking& event) {
    using Code = CookingActionPudding;
    const std::string code = event.pram().value_or("");
    // Pot actions 0 to 3 are the pours in playing order: butter, sugar, flour, vanilla. The index
    // counts from zero.
    const auto pour = [this](int step) { _itemArr[BOILER]->actionArr()[static_cast<std::size_t>(step)](); };
    if (event.targetAs<ItemButtercup>()) {
        if (code == Code::ADD_ITEM) pour(0);
    } else if (event.targetAs<ItemBoiler>()) {
        // Sugar as an example: its ADD_ITEM runs pour(1), the pot answers FINISH_ADD_SUGAR, and
        // ingredientIn(SUGAR, FLOUR) then starts the flour.
        if (code == Code::FINISH_ADD_BUTTER) ingredientIn(BUTTERCUP, SUGAR);
        else if (code == Code::FINISH_ADD_SUGAR) ingredientIn(SUGAR, FLOUR);
        else if (code == Code::FINISH_ADD_FLOUR) ingredientIn(FLOUR, VANILLA);
        else if (code == Code::FINISH_ADD_VANILLA) ingredientIn(VANILLA, EGGBEATER);
    } else if (event.targetAs<ItemSugar>()) {
        if (code == Code::ADD_ITEM) pour(1);
    } else if (event.targetAs<ItemFlour>()) {
        if (code == Code::ADD_ITEM) pour(2);
    } else if (event.targetAs<ItemVanilla>()) {
        if (code == Code::ADD_ITEM) pour(3);
    } else if (event.targetAs<ItemEggbeater>()) {
        if (code == Code::ADD_ITEM) startStirring();
    }
}

void PuddingScene2::ingredientIn(Item ingredient, Item next) {
    _iconManager->nextIcon();
    _itemArr[ingredient]->actionArr()[1]();
    _itemArr[next]->startAction();
}

void PuddingScene2::startStirring() {
    _iconManager->nextIcon();
    // Action 4 follows the four pours and readies the pot before Stirring starts to drive it
    // through the hooks.
    _itemArr[BOILER]->actionArr()[4]();
    // The bar has not been used by an earlier pudding scene: shown as it stands.
    _stirring->start(false);
}

}  // namespace mirel

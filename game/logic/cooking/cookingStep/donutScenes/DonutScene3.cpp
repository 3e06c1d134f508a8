/*
 * Takes the dough through rolling, cutting and the move to the tray as a chain of finish events:
 * an item is started, reports a code, and onFinishActionHandler picks the step that sets off the
 * next one. Rolling is a loop between armRoll and step3, driven by the inherited stroke count,
 * until the dough gives no further direction. After that the dough's own counts of cuts and rings
 * decide when to move on.
 */
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene3.h"

#include <cstddef>
#include <utility>

#include "game/data/CookingActionDonut.h"
#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemBox.h"
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemDonutModel.h"
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemDough.h"
#include "game/logic/cooking/cookingItem/donutItems/scene3/ItemRollingPin.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace donutItems::scene3;

DonutScene3::DonutScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : StrokeScene(std::move(root), std::move(iconManager)) {}

void DonutScene3::init() {
    StrokeScene::init();
    _rollingPin->startAction();
}

void DonutScene3::initScene() {
    _scene = Attach::getSprite("Art_Donut_3");
    _root->addChild(_scene);
}

void DonutScene3::initItemArr() {
    StrokeScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _rollingPin = rt::make<ItemRollingPin>(clip("rollingPinMc"), clip("step1"));
    _model = rt::make<ItemDonutModel>(clip("modelMc"), clip("step2"));
    _box = rt::make<ItemBox>(clip("boxMc"));
    _dough = rt::make<ItemDough>(clip("doughMc"), strokeIcon(1), strokeIcon(2));
    _itemArr = {_rollingPin, _model, _box, _dough};
}

// The sender's type is tested before the code, because ADD_ITEM comes from both the pin and the
// cutter and leads to a different step for each.
void DonutScene3::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemRollingPin>()) {
        if (code == CookingActionDonut::ADD_ITEM) armRoll();
    } else if (event.targetAs<DrawLine>()) {
        if (code == CookingActionPudding::FINISH_DRAW_LINE) step3();
    } else if (event.targetAs<ItemDough>()) {
        if (code == CookingActionDonut::FINISH_ROLL) armRoll();
        else if (code == CookingActionDonut::FINISH_USE_MODEL) step6();
        else if (code == CookingActionDonut::FINISH_CLICK_DONUT) step7();
    } else if (event.targetAs<ItemDonutModel>()) {
        if (code == CookingActionDonut::ADD_ITEM) step5();
    }
}

void DonutScene3::armRoll() {
    const int n = drawNum();
    // armRoll runs again after each roll, so this test keeps the advance for the pin to the pass
    // made before any stroke is drawn.
    if (n == 0) _iconManager->nextIcon();
    const std::string direction = _dough->promptRoll(n);
    if (!direction.empty()) {
        armStroke(direction);
        return;
    }
    _iconManager->nextIcon();
    _rollingPin->actionArr()[1]();
    _model->startAction();
}

void DonutScene3::step3() {
    stopDrawing();
    _dough->rollFor(drawNum());
}

void DonutScene3::step5() { _dough->actionArr()[ItemDough::CUT_READY](); }

void DonutScene3::step6() {
    // With a PIECE_COUNT of 3, cuts 1 and 2 return here, and the cutter gets its step 1 after the
    // third.
    if (_dough->useModelConut() != ItemDough::PIECE_COUNT) return;
    _model->actionArr()[1]();
    _iconManager->nextIcon();
}

void DonutScene3::step7() {
    _iconManager->nextIcon();
    const int n = _dough->donutNum();
    // Rings count from 1 and box steps from 0: ring 1 runs box step 0, then dough step OFFER + 1.
    // A count of 0 would wrap to a huge index in the cast.
    _box->actionArr()[static_cast<std::size_t>(n - 1)]();
    if (n == ItemDough::PIECE_COUNT) {
        _dough->actionArr()[ItemDough::DONE]();
        changeScene();
    } else {
        _dough->actionArr()[ItemDough::OFFER + static_cast<std::size_t>(n)]();
    }
}

}  // namespace mirel

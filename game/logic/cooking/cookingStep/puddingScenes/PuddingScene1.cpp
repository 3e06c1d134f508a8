/*
 * Runs a fixed chain of steps by turning the items' reports into calls on other items. An item
 * reports a finished action as an EventCooking; onFinishActionHandler picks the step from the
 * sender and the code, and that step usually advances the icon strip and starts the next item. The
 * pot sits in the middle: its actions are called by index through actionArr(), and its own reports
 * move the chain on. The stirring part goes round between strokeDone and stirDone until enough
 * strokes have been drawn.
 */
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene1.h"

#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using puddingItems::scene1::ItemBoiler;
using puddingItems::scene1::ItemGascooker;
using puddingItems::scene1::ItemMilk;
using puddingItems::scene1::ItemSpoon;

namespace {
// Positions in _itemArr. They must match the order of the push_back calls in initItemArr, because
// the getters cast by position with no type check.
enum Item { MILK, BOILER, SPOON, GASCOOKER };
}

void PuddingScene1::init() {
    StrokeScene::init();
    // The base init comes first: the list must be filled before position MILK is read.
    _itemArr[MILK]->startAction();
}

void PuddingScene1::initScene() {
    _scene = Attach::getSprite(ART_NAME);
    _root->addChild(_scene);
}

void PuddingScene1::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _itemArr.push_back(rt::make<ItemMilk>(clip("milkMc"), clip("step1")));
    _itemArr.push_back(rt::make<ItemBoiler>(clip("boilerMc"), clip("step2"), clip(ICON_1), clip(ICON_2)));
    _itemArr.push_back(rt::make<ItemSpoon>(clip("spoonMc"), clip("step4")));
    _itemArr.push_back(rt::make<ItemGascooker>(clip("gascookerMc"), clip("step3")));
}

std::shared_ptr<ItemMilk> PuddingScene1::milk() const { return std::static_pointer_cast<ItemMilk>(_itemArr.at(MILK)); }
std::shared_ptr<ItemBoiler> PuddingScene1::boiler() const {
    return std::static_pointer_cast<ItemBoiler>(_itemArr.at(BOILER));
}
std::shared_ptr<ItemSpoon> PuddingScene1::spoon() const {
    return std::static_pointer_cast<ItemSpoon>(_itemArr.at(SPOON));
}
std::shared_ptr<ItemGascooker> PuddingScene1::gascooker() const {
    return std::static_pointer_cast<ItemGascooker>(_itemArr.at(GASCOOKER));
}

void PuddingScene1::onFinishActionHandler(EventCooking& event) {
    using Code = CookingActionPudding;
    const std::string code = event.pram().value_or("");
    // The sender is tested before the code, since ADD_ITEM comes from both the milk and the spoon
    // and leads to different steps.
    if (event.targetAs<ItemMilk>()) {
        if (code == Code::ADD_ITEM) _itemArr[BOILER]->actionArr()[0]();
    } else if (event.targetAs<ItemBoiler>()) {
        if (code == Code::FINISH_ADD_MILK) milkPoured();
        else if (code == Code::MOVE_COMPLETE) potOnStove();
        else if (code == Code::FINISH_CUE) stirDone();
    } else if (event.targetAs<ItemGascooker>()) {
        if (code == Code::OPEN_SWITCH) gasOn();
    } else if (event.targetAs<DrawLine>()) {
        if (code == Code::FINISH_DRAW_LINE) strokeDone();
    } else if (event.targetAs<ItemSpoon>()) {
        if (code == Code::ADD_ITEM) spoonTaken();
    }
}

void PuddingScene1::milkPoured() {
    _iconManager->nextIcon();
    _itemArr[MILK]->actionArr()[1]();
    _itemArr[BOILER]->actionArr()[1]();
}

void PuddingScene1::potOnStove() {
    _iconManager->nextIcon();
    _itemArr[GASCOOKER]->startAction();
}

void PuddingScene1::gasOn() {
    _iconManager->nextIcon();
    _itemArr[SPOON]->startAction();
}

void PuddingScene1::spoonTaken() {
    _iconManager->nextIcon();
    // Arms only the first stroke; stirDone arms the later ones. The pot's action 3 goes with
    // left-right and its action 4 with right-left.
    armStroke(DrawLine::LEFT_RIGHT);
    _itemArr[BOILER]->actionArr()[3]();
}

void PuddingScene1::strokeDone() {
    // The next stroke is not armed here but in stirDone, once the pot reports FINISH_CUE for this
    // stir.
    _itemArr[BOILER]->actionArr()[5]();
    stopDrawing();
}

void PuddingScene1::stirDone() {
    // The count includes the stroke just stirred. With STROKES at 3, a count of 1 is odd and asks
    // for right-left, 2 is even and asks for left-right, and 3 ends the scene.
    const int strokes = drawNum();
    if (strokes < STROKES && strokes % 2 == 0) {
        armStroke(DrawLine::LEFT_RIGHT);
        _itemArr[BOILER]->actionArr()[3]();
    } else if (strokes < STROKES) {
        armStroke(DrawLine::RIGHT_LEFT);
        _itemArr[BOILER]->actionArr()[4]();
    } else {
        changeScene();
    }
}

}  // namespace mirel

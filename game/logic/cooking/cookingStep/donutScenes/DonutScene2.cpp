/*
 * Runs the kneading scene in two phases. First the flour, two eggs and the small bowl each trigger
 * an action of the big bowl, whose reports start the next item. Then step7() and step8()
 * alternate: one arms a stroke, the other plays the dough's response, and the big bowl's report
 * leads back to arming. _addEggNum drives the first phase and drawNum() the second.
 */
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene2.h"

#include <utility>

#include "game/data/CookingActionDonut.h"
#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemBigBowl.h"
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemEggBowl.h"
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/donutItems/scene2/ItemSmallBowl.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace donutItems::scene2;

DonutScene2::DonutScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : StrokeScene(std::move(root), std::move(iconManager)) {}

void DonutScene2::init() {
    StrokeScene::init();
    _flour->startAction();
}

void DonutScene2::initScene() {
    _scene = Attach::getSprite("Art_Donut_2");
    _root->addChild(_scene);
}

void DonutScene2::initItemArr() {
    StrokeScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _flour = rt::make<ItemFlour>(clip("flourMc"), clip("step1"));
    _egg = rt::make<ItemEggBowl>(clip("eggMc"), clip("step2"));
    _smallBowl = rt::make<ItemSmallBowl>(clip("bowlMc"), clip("step3"));
    // The big bowl gets the two stroke icons where the other items get a step clip.
    _bigBowl = rt::make<ItemBigBowl>(clip("bigBowlMc"), strokeIcon(1), strokeIcon(2));
    _itemArr = {_flour, _egg, _smallBowl, _bigBowl};
}

void DonutScene2::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemFlour>()) {
        if (code == CookingActionDonut::ADD_ITEM) step2();
    } else if (event.targetAs<ItemEggBowl>()) {
        if (code == CookingActionDonut::ADD_ITEM) step4();
    } else if (event.targetAs<ItemSmallBowl>()) {
        if (code == CookingActionDonut::ADD_ITEM) step6();
    } else if (event.targetAs<DrawLine>()) {
        // The stroke gesture reports with a code from CookingActionPudding, while the items here
        // use CookingActionDonut.
        if (code == CookingActionPudding::FINISH_DRAW_LINE) step8();
    } else if (event.targetAs<ItemBigBowl>()) {
        if (code == CookingActionDonut::FINISH_ADD_FLOUR) step3();
        else if (code == CookingActionDonut::FINISH_ADD_EGG) step5();
        else if (code == CookingActionDonut::FINISH_ADD_MIXTURE || code == CookingActionDonut::FINISH_DOUGH) step7();
    }
}

void DonutScene2::step2() { _bigBowl->actionArr()[0](); }

void DonutScene2::step3() {
    _iconManager->nextIcon();
    _flour->actionArr()[1]();
    _egg->startAction();
}

void DonutScene2::step4() {
    // The same egg bowl is used twice, so the count tells the picks apart: the first plays bowl
    // action 1, the second action 2.
    if (_addEggNum == 0) {
        _addEggNum = 1;
        _bigBowl->actionArr()[1]();
    } else {
        _addEggNum = 2;
        _bigBowl->actionArr()[2]();
    }
}

void DonutScene2::step5() {
    // After the first egg the bowl of eggs is offered again without advancing the strip. Only
    // after the second, with the count at 2, does the strip move and the small bowl start.
    if (_addEggNum == 1) {
        _egg->startAction();
        return;
    }
    _iconManager->nextIcon();
    _smallBowl->startAction();
}

void DonutScene2::step6() { _bigBowl->actionArr()[3](); }

void DonutScene2::step7() {
    _iconManager->nextIcon();
    // drawNum() is the number of strokes done: 0, 1 and 2 arm the next stroke and play bowl
    // actions 4, 5 and 6, and 3 falls to the default and leaves the scene. The small bowl's action
    // 1 belongs to the first round only.
    switch (drawNum()) {
        case 0:
            armStroke(DrawLine::LEFT_RIGHT);
            _smallBowl->actionArr()[1]();
            _bigBowl->actionArr()[4]();
            break;
        case 1:
            armStroke(DrawLine::RIGHT_LEFT);
            _bigBowl->actionArr()[5]();
            break;
        case 2:
            armStroke(DrawLine::LEFT_RIGHT);
            _bigBowl->actionArr()[6]();
            break;
        default:
            stopDrawing();
            changeScene();
            break;
    }
}

void DonutScene2::step8() {
    stopDrawing();
    const int n = drawNum();
    // The count already includes the stroke just drawn, so 1, 2 and 3 select bowl actions 7, 8 and
    // 9, right after the arming actions 4 to 6. The range test keeps other counts from indexing
    // outside these three.
    if (n >= 1 && n <= 3) _bigBowl->actionArr()[static_cast<std::size_t>(6 + n)]();
}

}  // namespace mirel

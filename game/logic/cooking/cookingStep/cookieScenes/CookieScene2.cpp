/*
 * Fills the big bowl and then mixes it with drawn strokes, in two rounds of reports. In the first,
 * an ingredient is taken, the big bowl pours it, and the bowl's finish code arms what comes next.
 * In the second, an accepted stroke comes back from the DrawLine gesture, the big bowl runs its
 * action 4, and its FINISH_CUE lets step7 choose the next stroke or the end. The stroke count is
 * kept outside this class and read through drawNum().
 */
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene2.h"

#include <utility>

#include "game/data/CookingActionCookie.h"
#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemBigBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemFlour.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemSmallBowl.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cookieItems::scene2;

CookieScene2::CookieScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : StrokeScene(std::move(root), std::move(iconManager)) {}

void CookieScene2::init() {
    StrokeScene::init();
    _flour->startAction();
}

void CookieScene2::destroy() {
    StrokeScene::destroy();
    _flour.reset();
    _smallBowl.reset();
    _bigBowl.reset();
}

void CookieScene2::initScene() {
    _scene = Attach::getSprite("Art_Cookie_2");
    _root->addChild(_scene);
}

void CookieScene2::initItemArr() {
    StrokeScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _flour = rt::make<ItemFlour>(clip("flourMc"), clip("step1"));
    _smallBowl = rt::make<ItemSmallBowl>(clip("smallBowlMc"), clip("step2"));
    // The big bowl gets the two numbered hint icons where the other items get a step arrow.
    _bigBowl = rt::make<ItemBigBowl>(clip("bigBowlMc"), strokeIcon(1), strokeIcon(2));
    _itemArr = {_flour, _smallBowl, _bigBowl};
}

void CookieScene2::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemFlour>()) {
        if (code == CookingActionCookie::ADD_ITEM) _bigBowl->actionArr()[0]();
    } else if (event.targetAs<ItemSmallBowl>()) {
        if (code == CookingActionCookie::ADD_ITEM) _bigBowl->actionArr()[1]();
    } else if (event.targetAs<DrawLine>()) {
        // The gesture is a sender like the items, but it reports with a code from the pudding's
        // set.
        if (code == CookingActionPudding::FINISH_DRAW_LINE) step6();
    } else if (event.targetAs<ItemBigBowl>()) {
        if (code == CookingActionCookie::FINISH_ADD_FLOUR) step3();
        else if (code == CookingActionCookie::FINISH_ADD_MIXTURE) step5();
        else if (code == CookingActionCookie::FINISH_CUE) step7();
    }
}

void CookieScene2::step3() {
    _iconManager->nextIcon();
    _flour->actionArr()[1]();
    _smallBowl->startAction();
}

// Direction and bowl action go in pairs: LEFT_RIGHT with action 2 here and in step7, RIGHT_LEFT
// with action 3. Change them together, or the hint no longer fits the stroke being waited for.
void CookieScene2::step5() {
    _iconManager->nextIcon();
    armStroke(DrawLine::LEFT_RIGHT);
    _smallBowl->actionArr()[1]();
    _bigBowl->actionArr()[2]();
}

// Drawing stops while the bowl shows the stroke; step7 arms it again after FINISH_CUE.
void CookieScene2::step6() {
    _bigBowl->actionArr()[4]();
    stopDrawing();
}

// Step5 has asked for the first stroke, so count 1 asks for the second, 2 for the third, and 3
// ends the scene. With another count nothing is armed and the scene stays.
void CookieScene2::step7() {
    switch (drawNum()) {
        case 1:
            armStroke(DrawLine::RIGHT_LEFT);
            _bigBowl->actionArr()[3]();
            break;
        case 2:
            armStroke(DrawLine::LEFT_RIGHT);
            _bigBowl->actionArr()[2]();
            break;
        case 3:
            stopDrawing();
            changeScene();
            break;
        default: break;
    }
}

}  // namespace mirel

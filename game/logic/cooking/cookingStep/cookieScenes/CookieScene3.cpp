/*
 * Takes the dough from rolling to cutting to packing, each phase ruled by a count: the strokes
 * from the gesture, the cuts and lifted cookies from the dough. While rolling, armRoll and
 * rollDough alternate: one asks for a stroke, the other plays its roll, and FINISH_ROLL leads back
 * to the first. When no direction is left the cutter is armed. After that the dough reports each
 * cut and each lifted cookie, and the scene answers through the cutter, the tin and the dough.
 */
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene3.h"

#include <cstddef>
#include <utility>

#include "game/data/CookingActionCookie.h"
#include "game/data/CookingActionPudding.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemBox.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDonutModel.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemDough.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene3/ItemRollingPin.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cookieItems::scene3;

CookieScene3::CookieScene3(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : StrokeScene(std::move(root), std::move(iconManager)) {}

void CookieScene3::init() {
    StrokeScene::init();
    _rollingPin->startAction();
}

void CookieScene3::destroy() {
    StrokeScene::destroy();
    _rollingPin.reset();
    _model.reset();
    _box.reset();
    _dough.reset();
}

void CookieScene3::initScene() {
    _scene = Attach::getSprite("Art_Cookie_3");
    _root->addChild(_scene);
}

void CookieScene3::initItemArr() {
    StrokeScene::initItemArr();
    // Each hint icon is one press target: the gesture takes presses on the icon itself.
    for (int n : {1, 2})
        if (auto icon = strokeIcon(n)) icon->setMouseChildren(false);
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _rollingPin = rt::make<ItemRollingPin>(clip("rollingPinMc"), clip("step1"));
    _model = rt::make<ItemDonutModel>(clip("modelMc"), clip("step2"));
    _box = rt::make<ItemBox>(clip("boxMc"));
    _dough = rt::make<ItemDough>(clip("doughMc"), nullptr, strokeIcon(1), strokeIcon(2));
    _itemArr = {_rollingPin, _model, _box, _dough};
}

void CookieScene3::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemRollingPin>()) {
        if (code == CookingActionCookie::ADD_ITEM) armRoll();
    } else if (event.targetAs<DrawLine>()) {
        if (code == CookingActionPudding::FINISH_DRAW_LINE) rollDough();
    } else if (event.targetAs<ItemDough>()) {
        if (code == CookingActionCookie::FINISH_ROLL) armRoll();
        else if (code == CookingActionCookie::FINISH_USE_MODEL) cookieCut();
        else if (code == CookingActionCookie::FINISH_CLICK_DONUT) cookieLifted();
    } else if (event.targetAs<ItemDonutModel>()) {
        if (code == CookingActionCookie::ADD_ITEM) cutterTaken();
    }
}

// The count is 0 when the pin is taken and 1 to 3 after the first three rolls, and the dough
// answers each with a direction. After the fourth roll it is 4, the answer is empty, and the code
// goes on to the cutter. The strip moves at 0 and at that end, not between rolls.
void CookieScene3::armRoll() {
    const int n = drawNum();
    if (n == 0) _iconManager->nextIcon();
    const std::string direction = _dough->promptRoll(n);
    if (!direction.empty()) {
        armStroke(direction);
        return;
    }
    _iconManager->nextIcon();
    _model->startAction();
    _rollingPin->actionArr()[1]();
}

// An accepted stroke: the roll of that number.
void CookieScene3::rollDough() {
    // Drawing stops before the roll plays, and armRoll arms it again on FINISH_ROLL. The count
    // already includes the stroke just accepted: 1 for the first roll.
    stopDrawing();
    _dough->rollFor(drawNum());
}

void CookieScene3::cutterTaken() {
    _iconManager->nextIcon();
    _dough->actionArr()[ItemDough::CUT_READY]();
}

// The cutter comes back to its place once the fourth cookie is cut.
void CookieScene3::cookieCut() {
    // Reports of the first three cuts do nothing here, so the cutter stays in use.
    if (_dough->useModelConut() == ItemDough::PIECE_COUNT) _model->actionArr()[1]();
}

// The dough counts the lifted cookie before it reports: 1 to 4 here.
void CookieScene3::cookieLifted() {
    const int n = _dough->cookieNum();
    // The test protects the index below: with n at 0, n - 1 cast to std::size_t would become a
    // huge number.
    if (n < 1 || n > ItemDough::PIECE_COUNT) return;
    // With n = 1 the tin runs action 0 and the dough OFFER + 1, which brings up the second cookie;
    // n = 3 gives 2 and OFFER + 3. With n = 4 the tin runs action 3 and the dough goes to DONE
    // instead.
    _box->actionArr()[static_cast<std::size_t>(n - 1)]();
    if (n < ItemDough::PIECE_COUNT) {
        _dough->actionArr()[ItemDough::OFFER + static_cast<std::size_t>(n)]();
        return;
    }
    _dough->actionArr()[ItemDough::DONE]();
    changeScene();
}

}  // namespace mirel

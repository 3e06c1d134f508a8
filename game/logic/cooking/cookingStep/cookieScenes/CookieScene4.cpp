/*
 * Bakes the cookies and moves them to the plate in two halves. In the first the oven leads: init
 * arms it, trayIn arms it again, and its five codes mark the progress of door, load and bake. The
 * second is a loop between tray and plate: the tray's action 1 offers a cookie, FINISH_DRAG_COOKIE
 * arms the plate, and the plate's report leads to cookiePut, which offers the next cookie or ends
 * the scene.
 */
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene4.h"

#include <utility>

#include "game/data/CookingActionCookie.h"
#include "game/devutils/Attach.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemCookieBox.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemDish.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene4/ItemOven.h"
#include "game/logic/cooking/cookingTools/IconManager.h"

namespace mirel {

using namespace cookieItems::scene4;

CookieScene4::CookieScene4(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager)
    : AbstractCookingScene(std::move(root), std::move(iconManager)) {}

void CookieScene4::init() {
    AbstractCookingScene::init();
    _oven->startAction();
}

void CookieScene4::destroy() {
    AbstractCookingScene::destroy();
    _oven.reset();
    _box.reset();
    _dish.reset();
}

void CookieScene4::initScene() {
    _scene = Attach::getSprite("Art_Cookie_4");
    _root->addChild(_scene);
}

void CookieScene4::initItemArr() {
    AbstractCookingScene::initItemArr();
    auto clip = [this](const char* name) { return _scene->childByNameAs<rt::Clip>(name); };
    _oven = rt::make<ItemOven>(clip("ovenMc"), clip("step1"));
    _box = rt::make<ItemCookieBox>(clip("cookieBoxMc"), clip("step2"));
    _dish = rt::make<ItemDish>(clip("cookieDishMc"), clip("step3"));
    _itemArr = {_oven, _box, _dish};
}

// The tray sends two codes for two phases: ADD_ITEM when it is clicked as a whole before the bake,
// FINISH_DRAG_COOKIE when a single baked cookie is picked up.
void CookieScene4::onFinishActionHandler(EventCooking& event) {
    const std::string code = event.pram().value_or("");
    if (event.targetAs<ItemOven>()) {
        if (code == CookingActionCookie::FINISH_OPEN_DOOR) doorOpen();
        else if (code == CookingActionCookie::FINISH_PUT_COOKIE) trayIn();
        else if (code == CookingActionCookie::FINISH_CLOSE_DOOR || code == CookingActionCookie::FINISH_ROASTED)
            stripStep();
        else if (code == CookingActionCookie::FINISH_PICK_COOKIE) trayOut();
    } else if (event.targetAs<ItemCookieBox>()) {
        if (code == CookingActionCookie::ADD_ITEM) trayTaken();
        else if (code == CookingActionCookie::FINISH_DRAG_COOKIE) cookiePicked();
    } else if (event.targetAs<ItemDish>()) {
        if (code == CookingActionCookie::FINISH_PUT_TO_DISH) cookiePut();
    }
}

void CookieScene4::doorOpen() {
    _iconManager->nextIcon();
    _box->startAction();
}

// The tray clicked: the oven's loading shows it going in.
void CookieScene4::trayTaken() { _oven->actionArr()[1](); }

// The oven is armed a second time, now for closing the door; the first time, in init, was for
// opening it.
void CookieScene4::trayIn() {
    _iconManager->nextIcon();
    _oven->startAction();
}

// The door closed, and the bake done: the oven itself waits for the next click.
void CookieScene4::stripStep() { _iconManager->nextIcon(); }

// The tray out: its first baked cookie offered.
void CookieScene4::trayOut() {
    _iconManager->nextIcon();
    _box->actionArr()[1]();
}

void CookieScene4::cookiePicked() {
    _iconManager->nextIcon();
    _dish->startAction();
}

// The plate counts the cookie before it reports: 1 to 4 here.
void CookieScene4::cookiePut() {
    // Action 2 runs for each cookie put down, the last one too, and before the next is offered.
    _box->actionArr()[2]();
    // With four cookies, counts 1 to 3 offer another, while 4 < 4 fails and ends the scene. On the
    // strip the offers are moves 5, 7, 9 and 11, the first of them made in trayOut, and the
    // pick-ups are 6, 8, 10 and 12.
    if (_dish->clickNum() < _dish->cookieNum()) {
        _iconManager->nextIcon();
        _box->actionArr()[1]();
        return;
    }
    changeScene();
}

}  // namespace mirel

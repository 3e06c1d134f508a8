/*
 * Supplies the cookie's scenes to the flow in AbstractCooking and hands the shared bar and clip to
 * the first of them. The remaining scenes work with the container and the icon strip alone.
 */
#include "game/logic/cooking/Cookie.h"

#include <utility>

#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene1.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene2.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene3.h"
#include "game/logic/cooking/cookingStep/cookieScenes/CookieScene4.h"

namespace mirel {

Cookie::Cookie(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
               std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Cookie::destroy() {
    // The base destroys the scenes first, while this driver still holds the bar and the clip.
    AbstractCooking::destroy();
    _progressBar.reset();
    _circularMc.reset();
}

void Cookie::initAllScene() {
    AbstractCooking::initAllScene();
    // The constructor has stored the bar and the clip by the time init() leads here, so the scene
    // receives them filled in.
    _sceneArr.push_back(rt::make<CookieScene1>(_root, _iconManager, _progressBar, _circularMc));
    _sceneArr.push_back(rt::make<CookieScene2>(_root, _iconManager));
    _sceneArr.push_back(rt::make<CookieScene3>(_root, _iconManager));
    _sceneArr.push_back(rt::make<CookieScene4>(_root, _iconManager));
}

}  // namespace mirel

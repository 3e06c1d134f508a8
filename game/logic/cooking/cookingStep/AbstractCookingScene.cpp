/*
 * Builds a scene's art and items, listens to the items while armed and tears it all down again.
 * init() calls the virtual initScene() before initItemArr(), so items can look up their clips in
 * finished art; it adds no listeners, which is left to initSceneEvent(). The position passes
 * through to the art: without art, reads give 0 and writes do nothing.
 */
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

#include <utility>

namespace mirel {

AbstractCookingScene::AbstractCookingScene(std::shared_ptr<rt::Container> root,
                                           std::shared_ptr<IconManager> iconManager)
    : _root(std::move(root)), _iconManager(std::move(iconManager)) {}

void AbstractCookingScene::init() {
    rt::EventDispatcher::init();
    initScene();
    // _scene stays null when initScene() is not overridden, and the art may have no such child.
    if (_scene) _background = _scene->childByName("background");
    if (_background) _background->setVisible(false);
    initItemArr();
}

void AbstractCookingScene::initSceneEvent() {
    for (const auto& item : _itemArr)
        if (item)
            item->addEventListener(EventCooking::FINISH_ACTION, this, &AbstractCookingScene::onFinishActionHandler);
}

void AbstractCookingScene::removeSceneEvent() {
    for (const auto& item : _itemArr)
        if (item)
            item->removeEventListener(EventCooking::FINISH_ACTION, this, &AbstractCookingScene::onFinishActionHandler);
}

void AbstractCookingScene::destroy() {
    // Listeners go first, while _itemArr is still filled, so nothing an item reports during its
    // destruction reaches the router; the art leaves the container before _root is let go.
    removeSceneEvent();
    removeItemArr();
    removeScene();
    _root.reset();
    _background.reset();
    _iconManager.reset();
    rt::EventDispatcher::destroy();
}

void AbstractCookingScene::removeItemArr() {
    for (const auto& item : _itemArr)
        if (item) item->destroy();
    _itemArr.clear();
}

void AbstractCookingScene::removeScene() {
    if (!_scene) return;
    if (_root) _root->removeChild(_scene);
    _scene->destroy();
    _scene.reset();
}

double AbstractCookingScene::x() const { return _scene ? _scene->x() : 0; }
double AbstractCookingScene::y() const { return _scene ? _scene->y() : 0; }
void AbstractCookingScene::setX(double value) {
    if (_scene) _scene->setX(value);
}
void AbstractCookingScene::setY(double value) {
    if (_scene) _scene->setY(value);
}

// An empty result, unlike the 0 of x(), tells the caller that the art or the name is absent.
std::optional<double> AbstractCookingScene::numberProperty(const std::string& name) const {
    if (!_scene) return std::nullopt;
    if (name == "x") return x();
    if (name == "y") return y();
    return std::nullopt;
}

bool AbstractCookingScene::setNumberProperty(const std::string& name, double value) {
    if (!_scene) return false;
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else return false;
    return true;
}

void AbstractCookingScene::onFinishActionHandler(EventCooking&) {}
void AbstractCookingScene::initScene() {}

void AbstractCookingScene::initItemArr() { _itemArr.clear(); }

void AbstractCookingScene::changeScene() {
    EventCooking event(EventCooking::CHANGE_SCENE);
    dispatchEvent(event);
}

}  // namespace mirel

/*
 * Builds the donut's five scenes over one shared container and icon strip, keeping the bar and
 * hint clip only to hand them to the first scene, and lets go of both on destroy().
 */
#include "game/logic/cooking/Donut.h"

#include <utility>

#include "game/logic/cooking/cookingStep/donutScenes/DonutScene1.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene2.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene3.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene4.h"
#include "game/logic/cooking/cookingStep/donutScenes/DonutScene5.h"

namespace mirel {

Donut::Donut(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
             std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Donut::destroy() {
    // The base tears down first, while this driver still holds the bar and clip; the resets then
    // give up its own shares, and other owners keep theirs.
    AbstractCooking::destroy();
    _progressBar.reset();
    _circularMc.reset();
}

void Donut::initAllScene() {
    AbstractCooking::initAllScene();
    // Entries follow recipe order, so a scene added between two others shifts the index of those
    // after it.
    _sceneArr.push_back(rt::make<DonutScene1>(_root, _iconManager, _progressBar, _circularMc));
    _sceneArr.push_back(rt::make<DonutScene2>(_root, _iconManager));
    _sceneArr.push_back(rt::make<DonutScene3>(_root, _iconManager));
    _sceneArr.push_back(rt::make<DonutScene4>(_root, _iconManager));
    _sceneArr.push_back(rt::make<DonutScene5>(_root, _iconManager));
}

}  // namespace mirel

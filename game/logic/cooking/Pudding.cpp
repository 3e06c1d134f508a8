/*
 * Builds the pudding's four scenes; the bar and hint clip wait in the driver's fields until
 * initAllScene() gives them to the second scene, and destroy() releases them after the base has
 * finished.
 */
#include "game/logic/cooking/Pudding.h"

#include <utility>

#include "game/logic/cooking/ActionProgressBar.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene1.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene2.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene3.h"
#include "game/logic/cooking/cookingStep/puddingScenes/PuddingScene4.h"

namespace mirel {

Pudding::Pudding(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                 std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Pudding::destroy() {
    AbstractCooking::destroy();
    // This lets go of a shared pointer and does not call destroy() on the bar, which the cooking
    // manager does itself.
    _progressBar.reset();
    _circularMc.reset();
}

void Pudding::initAllScene() {
    AbstractCooking::initAllScene();
    _sceneArr.push_back(rt::make<PuddingScene1>(_root, _iconManager));
    // The stirring scene sits at index 1 here, behind the milk scene, which needs neither the bar
    // nor the hint.
    _sceneArr.push_back(rt::make<PuddingScene2>(_root, _iconManager, _progressBar, _circularMc));
    _sceneArr.push_back(rt::make<PuddingScene3>(_root, _iconManager));
    _sceneArr.push_back(rt::make<PuddingScene4>(_root, _iconManager));
}

}  // namespace mirel

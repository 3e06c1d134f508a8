/*
 * Builds the macaron's four scenes from the pointers given to the constructor; only the first
 * scene takes the bar and hint clip, and destroy() drops the driver's hold on them.
 */
#include "game/logic/cooking/Macaron.h"

#include <utility>

#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_1.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_2.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_3.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_4.h"

namespace mirel {

Macaron::Macaron(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                 std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

// After this the driver can build no working first scene, since `_progressBar` and `_circularMc`
// are null.
void Macaron::destroy() {
    AbstractCooking::destroy();
    _progressBar.reset();
    _circularMc.reset();
}

void Macaron::initAllScene() {
    // The base call comes before the appends, so whatever it does to `_sceneArr` cannot disturb
    // the scenes added here.
    AbstractCooking::initAllScene();
    _sceneArr.push_back(rt::make<MacaronScene_1>(_root, _iconManager, _progressBar, _circularMc));
    _sceneArr.push_back(rt::make<MacaronScene_2>(_root, _iconManager));
    _sceneArr.push_back(rt::make<MacaronScene_3>(_root, _iconManager));
    _sceneArr.push_back(rt::make<MacaronScene_4>(_root, _iconManager));
}

}  // namespace mirel

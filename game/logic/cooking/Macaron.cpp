#include "game/logic/cooking/Macaron.h"

#include <utility>

#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_1.h"
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_2.h"
#if __has_include("game/logic/cooking/cookingStep/macaronScenes/MacaronScene_3.h")
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_3.h"
#define MACARON_OVEN_SCENE 1
#endif
#if __has_include("game/logic/cooking/cookingStep/macaronScenes/MacaronScene_4.h")
#include "game/logic/cooking/cookingStep/macaronScenes/MacaronScene_4.h"
#define MACARON_SANDWICH_SCENE 1
#endif

namespace mirel {

Macaron::Macaron(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                 std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Macaron::destroy() {
    AbstractCooking::destroy();
    _progressBar.reset();
    _circularMc.reset();
}

void Macaron::initAllScene() {
    AbstractCooking::initAllScene();
    _sceneArr.push_back(rt::make<MacaronScene_1>(_root, _iconManager, _progressBar, _circularMc));
    _sceneArr.push_back(rt::make<MacaronScene_2>(_root, _iconManager));
#ifdef MACARON_OVEN_SCENE
    _sceneArr.push_back(rt::make<MacaronScene_3>(_root, _iconManager));
#endif
#ifdef MACARON_SANDWICH_SCENE
    _sceneArr.push_back(rt::make<MacaronScene_4>(_root, _iconManager));
#endif
}

}  // namespace mirel

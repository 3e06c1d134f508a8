/*
 * Builds the cupcake's four scenes: the constructor passes the container and icon strip to the
 * base and keeps the bar and hint clip, which initAllScene() hands to the first two scenes.
 */
#include "game/logic/cooking/CupCake.h"

#include <utility>

#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene1.h"
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene2.h"
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene3.h"
#include "game/logic/cooking/cookingStep/cupCakeScenes/CupCakeScene4.h"

namespace mirel {

CupCake::CupCake(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                 std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void CupCake::init() { AbstractCooking::init(); }

// The scenes go in behind whatever the base leaves in `_sceneArr`, so moving a line here moves
// that scene in the list.
void CupCake::initAllScene() {
    AbstractCooking::initAllScene();
    // The pointers are copied, not moved, because the next scene needs them too.
    _sceneArr.push_back(rt::make<CupCakeScene1>(_root, _iconManager, _progressBar, _circularMc));
    _sceneArr.push_back(rt::make<CupCakeScene2>(_root, _iconManager, _progressBar, _circularMc));
    _sceneArr.push_back(rt::make<CupCakeScene3>(_root, _iconManager));
    _sceneArr.push_back(rt::make<CupCakeScene4>(_root, _iconManager));
}

}  // namespace mirel

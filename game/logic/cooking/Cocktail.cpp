#include "game/logic/cooking/Cocktail.h"

#include <utility>

#include "game/Trace.h"

namespace mirel {

Cocktail::Cocktail(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                   std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Cocktail::init() {
    // The scenes of the cocktail are not in the game yet: no scene and no icon strip.
    Trace("recipe missing: Cocktail");
    rt::EventDispatcher::init();
}

void Cocktail::initAllScene() {
    AbstractCooking::initAllScene();
}

}  // namespace mirel

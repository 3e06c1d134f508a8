#include "game/logic/cooking/Cookie.h"

#include <utility>

#include "game/Trace.h"

namespace mirel {

Cookie::Cookie(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
               std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Cookie::init() {
    // The scenes of the cookie are not in the game yet: no scene and no icon strip.
    Trace("recipe missing: Cookie");
    rt::EventDispatcher::init();
}

void Cookie::initAllScene() {
    AbstractCooking::initAllScene();
}

}  // namespace mirel

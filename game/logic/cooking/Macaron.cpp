#include "game/logic/cooking/Macaron.h"

#include <utility>

#include "game/Trace.h"

namespace mirel {

Macaron::Macaron(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                 std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc)
    : AbstractCooking(std::move(root), std::move(iconManager)),
      _progressBar(std::move(progressBar)),
      _circularMc(std::move(circularMc)) {}

void Macaron::init() {
    // The scenes of the macaron are not in the game yet: no scene and no icon strip.
    Trace("recipe missing: Macaron");
    rt::EventDispatcher::init();
}

void Macaron::initAllScene() {
    AbstractCooking::initAllScene();
}

}  // namespace mirel

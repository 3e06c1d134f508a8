/*
 * Creates the shared manager lazily; reset strips its listeners first, so a pointer held elsewhere
 * falls silent too.
 */
#include "game/display/BindingDisplayManager.h"

namespace mirel {

const std::shared_ptr<BindingDisplayManager>& BindingDisplayManager::Instance() {
    if (!instance_) instance_ = rt::make<BindingDisplayManager>();
    return instance_;
}

void BindingDisplayManager::reset() {
    if (instance_) instance_->removeAllEventListeners();
    instance_.reset();
}

}  // namespace mirel

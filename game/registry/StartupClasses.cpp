/*
 * Registers the classes the program starts with, then publishes Root's constants. Root has its own
 * factory, while the loading screen goes through the helper shared with the main class.
 */
#include "game/registry/StartupClasses.h"

#include "game/Root.h"
#include "game/Template/AbstractLoadingClass.h"
#include "game/Template/AbstractMainClass.h"
#include "game/ui/UILoading.h"

namespace mirel {

void registerStartupClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerClass<Root>(Root::CLASS_NAME, [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
        // The whole list goes to DocumentSetup::from, so no position is read here.
        return Root::create(DocumentSetup::from(args));
    });
    AbstractRootClass::registerBuiltOnMainContainer<UILoading>("mirel.ui.UILoading");
    registry.registerBase<AbstractRootClass>(AbstractRootClass::ROOT_BASE);
    registry.registerBase<AbstractLoadingClass>(AbstractRootClass::LOADING_BASE);
    registry.registerBase<AbstractMainClass>(AbstractRootClass::MAIN_BASE);
    Root::publishConstants();
}

}  // namespace mirel

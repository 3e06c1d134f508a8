#include "game/registry/PortalClasses.h"

#include "game/MoreGamesMain.h"
#include "game/display/ComponentParameters.h"
#include "game/display/Logo.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

void registerPortalClasses() {
    using namespace component_parameters;
    auto& registry = rt::ClassRegistry::instance();

    const std::string& logo = Logo::CLASS_NAME;
    registry.registerClass<Logo>(logo);
    registry.registerSetter<Logo>(logo, "maxWidth", numberSetter<Logo>("maxWidth", &Logo::setMaxWidth));
    registry.registerSetter<Logo>(logo, "maxHeight", numberSetter<Logo>("maxHeight", &Logo::setMaxHeight));
    registry.registerSetter<Logo>(logo, "position", textSetter<Logo>("position", &Logo::setLinkPosition));
    registry.registerSetter<Logo>(logo, "alignHorizontal", textSetter<Logo>("alignHorizontal", &Logo::setAlignHorizontal));
    registry.registerSetter<Logo>(logo, "alignVertical", textSetter<Logo>("alignVertical", &Logo::setAlignVertical));
    registry.registerSetter<Logo>(logo, "reInitWhenAddToStage",
                                  booleanSetter<Logo>("reInitWhenAddToStage", &Logo::setReInitWhenAddToStage));

    const std::string& moreGames = MoreGamesMain::CLASS_NAME;
    registry.registerClass<MoreGamesMain>(moreGames);
    registry.registerSetter<MoreGamesMain>(moreGames, "position",
                                           textSetter<MoreGamesMain>("position", &MoreGamesMain::setLinkPosition));
}

}  // namespace mirel

/*
 * Registers the portal pieces and, for each, the named settings that can be applied to it. A
 * setting pairs a text name with a member function, wrapped by a number, text or boolean adapter
 * according to the value it takes. The names come from each class's own CLASS_NAME, so a class and
 * its settings are filed under the same text.
 */
#include "game/registry/PortalClasses.h"

#include "game/MoreGamesMain.h"
#include "game/display/ComponentParameters.h"
#include "game/display/Copyright.h"
#include "game/display/CountriesBox.h"
#include "game/display/ExtButton.h"
#include "game/display/Logo.h"
#include "game/display/Plinx.h"
#include "game/display/TranText.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

namespace {

// The setting every piece on the common base takes.
template <class T>
void registerReInit(rt::ClassRegistry& registry, const std::string& name) {
    // T appears in neither parameter, so it cannot be deduced and each call must name it. The name
    // passed has to be that same class's name, or the setter is filed under another piece.
    registry.registerSetter<T>(
        name, "reInitWhenAddToStage",
        component_parameters::booleanSetter<T>("reInitWhenAddToStage", &T::setReInitWhenAddToStage));
}

}  // namespace

void registerPortalClasses() {
    using namespace component_parameters;
    auto& registry = rt::ClassRegistry::instance();

    const std::string& logo = Logo::CLASS_NAME;
    registry.registerClass<Logo>(logo);
    // The setting's name is written twice, for the registry and for the adapter; keep the two
    // equal when renaming.
    registry.registerSetter<Logo>(logo, "maxWidth", numberSetter<Logo>("maxWidth", &Logo::setMaxWidth));
    registry.registerSetter<Logo>(logo, "maxHeight", numberSetter<Logo>("maxHeight", &Logo::setMaxHeight));
    // The setting is called "position" but goes to setLinkPosition, here and for the two other
    // pieces that have it.
    registry.registerSetter<Logo>(logo, "position", textSetter<Logo>("position", &Logo::setLinkPosition));
    registry.registerSetter<Logo>(logo, "alignHorizontal",
                                  textSetter<Logo>("alignHorizontal", &Logo::setAlignHorizontal));
    registry.registerSetter<Logo>(logo, "alignVertical", textSetter<Logo>("alignVertical", &Logo::setAlignVertical));
    registerReInit<Logo>(registry, logo);

    const std::string& tranText = TranText::CLASS_NAME;
    registry.registerClass<TranText>(tranText);
    registry.registerSetter<TranText>(tranText, "change", booleanSetter<TranText>("change", &TranText::setChange));
    registerReInit<TranText>(registry, tranText);

    registry.registerClass<Copyright>(Copyright::CLASS_NAME);
    registerReInit<Copyright>(registry, Copyright::CLASS_NAME);

    // This is the ExtButton from game/display; the button behaviour utils::ExtButton is a separate
    // class, registered as "mirel.utils.ExtButton".
    const std::string& button = ExtButton::CLASS_NAME;
    registry.registerClass<ExtButton>(button);
    registry.registerSetter<ExtButton>(button, "type", textSetter<ExtButton>("type", &ExtButton::setType));
    registry.registerSetter<ExtButton>(button, "position",
                                       textSetter<ExtButton>("position", &ExtButton::setLinkPosition));
    registerReInit<ExtButton>(registry, button);

    registry.registerClass<CountriesBox>(CountriesBox::CLASS_NAME);
    registerReInit<CountriesBox>(registry, CountriesBox::CLASS_NAME);

    // These two get no settings at all, not even the shared reInitWhenAddToStage.
    registry.registerClass<Plinx>(Plinx::CLASS_NAME);
    registry.registerClass<PlinxLoading>(PlinxLoading::CLASS_NAME);

    // Takes a position only and is left out of registerReInit.
    const std::string& moreGames = MoreGamesMain::CLASS_NAME;
    registry.registerClass<MoreGamesMain>(moreGames);
    registry.registerSetter<MoreGamesMain>(moreGames, "position",
                                           textSetter<MoreGamesMain>("position", &MoreGamesMain::setLinkPosition));
}

}  // namespace mirel

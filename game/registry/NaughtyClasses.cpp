/*
 * Makes the naughty game's classes known to the registry by name. Only the screen gets a factory,
 * which reads the container from the argument list; the other eleven are registered without one.
 */
#include "game/registry/NaughtyClasses.h"

#include <any>
#include <memory>

#include "game/logic/game/AbstractCharacter.h"
#include "game/logic/game/Cook.h"
#include "game/logic/game/CookAIAction.h"
#include "game/logic/game/CookController.h"
#include "game/logic/game/GameLogicManager.h"
#include "game/logic/game/Rascal.h"
#include "game/logic/game/RascalController.h"
#include "game/ui/UIGame.h"
#include "game/ui/components/AbstractLoadBar.h"
#include "game/ui/components/EnergyShadow.h"
#include "game/ui/components/GameManager.h"
#include "game/ui/components/LoadBar.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

void registerNaughtyClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerClass<UIGame>("mirel.ui.UIGame", [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
        // The container is required as the first argument: an empty list throws std::out_of_range,
        // and any other stored type throws std::bad_any_cast.
        return rt::make<UIGame>(std::any_cast<std::shared_ptr<rt::Container>>(args.at(0)));
    });
    // From here on the entries carry no factory. A class that should become creatable by name from
    // arguments needs registerClass with a factory that unpacks them, as UIGame has.
    registry.registerBase<AbstractLoadBar>("mirel.ui.components.AbstractLoadBar");
    registry.registerBase<LoadBar>("mirel.ui.components.LoadBar");
    registry.registerBase<EnergyShadow>("mirel.ui.components.EnergyShadow");
    registry.registerBase<GameManager>("mirel.ui.components.GameManager");
    // The base and both characters are registered separately, so a test can name the common type
    // or one side.
    registry.registerBase<AbstractCharacter>("mirel.logic.game.AbstractCharacter");
    registry.registerBase<Cook>("mirel.logic.game.Cook");
    registry.registerBase<Rascal>("mirel.logic.game.Rascal");
    registry.registerBase<CookController>("mirel.logic.game.CookController");
    registry.registerBase<RascalController>("mirel.logic.game.RascalController");
    registry.registerBase<GameLogicManager>("mirel.logic.game.GameLogicManager");
    registry.registerBase<CookAIAction>("mirel.logic.game.CookAIAction");
}

}  // namespace mirel

/*
 * Registers the menu screens and pop-up windows with factories that turn an untyped argument list
 * into constructor arguments. The container comes first in each list. A second argument is
 * optional for the help window and required for the food window.
 */
#include "game/registry/MenuClasses.h"

#include <any>
#include <memory>

#include "game/ui/UIMain.h"
#include "game/ui/UISelectCharacter.h"
#include "game/ui/components/AbstractPopWin.h"
#include "game/ui/components/HowToPlayWin.h"
#include "game/ui/components/PauseWin.h"
#include "game/ui/components/PlayLevelWin.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

namespace {

using GameMc = std::shared_ptr<rt::Container>;

// Throws std::out_of_range for an empty list, and std::bad_any_cast unless exactly this pointer
// type was stored.
GameMc rootOf(const rt::CreateArgs& args) { return std::any_cast<GameMc>(args.at(0)); }

// T is deduced from the fallback, so the fallback also fixes the type the argument must have:
// false means a stored bool, and an int there throws. Only an argument missing from the end of the
// list gets the fallback; one that is present but of the wrong type does not.
template <class T>
[[nodiscard]] T argOr(const rt::CreateArgs& args, std::size_t i, T fallback) {
    return args.size() > i ? std::any_cast<T>(args[i]) : fallback;
}

}  // namespace

void registerMenuClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerClass<UIMain>("mirel.ui.UIMain", [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
        return rt::make<UIMain>(rootOf(args));
    });
    registry.registerClass<UISelectCharacter>("mirel.ui.UISelectCharacter",
                                              [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                                  return rt::make<UISelectCharacter>(rootOf(args));
                                              });
    registry.registerBase<AbstractPopWin>("mirel.ui.components.AbstractPopWin");
    registry.registerClass<HowToPlayWin>("mirel.ui.components.HowToPlayWin",
                                         [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                             // A list with only the container has size 1, which is
                                             // not above 1, so the flag becomes false.
                                             return rt::make<HowToPlayWin>(rootOf(args), argOr(args, 1, false));
                                         });
    registry.registerClass<PauseWin>(
        "mirel.ui.components.PauseWin",
        [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> { return rt::make<PauseWin>(rootOf(args)); });
    registry.registerClass<PlayLevelWin>(
        "mirel.ui.components.PlayLevelWin", [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
            // The level has no default: leaving it out throws std::out_of_range.
            return rt::make<PlayLevelWin>(rootOf(args), std::any_cast<int>(args.at(1)));
        });
}

}  // namespace mirel

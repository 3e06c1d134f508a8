/*
 * Links three result and book screens to the names they are created by, each with a factory that
 * unpacks an untyped argument list. Position 0 holds the container in all three, and the loss
 * screen also reads a flag at position 1.
 */
#include "game/registry/BookClasses.h"

#include <any>
#include <memory>

#include "game/ui/UICookBook.h"
#include "game/ui/UIGameComplete.h"
#include "game/ui/UIGameOver.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

namespace {

// An empty list throws std::out_of_range. The cast matches the stored type exactly, so a
// shared_ptr to a class derived from Container throws std::bad_any_cast.
[[nodiscard]] std::shared_ptr<rt::Container> rootOf(const rt::CreateArgs& args) {
    return std::any_cast<std::shared_ptr<rt::Container>>(args.at(0));
}

}  // namespace

void registerBookClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerClass<UICookBook>(
        "mirel.ui.UICookBook",
        [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> { return rt::make<UICookBook>(rootOf(args)); });
    registry.registerClass<UIGameComplete>("mirel.ui.UIGameComplete",
                                           [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                               return rt::make<UIGameComplete>(rootOf(args));
                                           });
    registry.registerClass<UIGameOver>("mirel.ui.UIGameOver",
                                       [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                           // The size test comes first, so a list with only the
                                           // container gives false instead of throwing: size 1
                                           // fails "> 1" and at(1) is not reached. A flag that is
                                           // present must be stored as bool.
                                           const bool caught = args.size() > 1 && std::any_cast<bool>(args.at(1));
                                           return rt::make<UIGameOver>(rootOf(args), caught);
                                       });
}

}  // namespace mirel

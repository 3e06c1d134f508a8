/*
 * Registers the level map and its parts, so that they can be created from a name and an untyped
 * argument list. Each factory unpacks its arguments by position and exact type, then passes them
 * to the constructor. The food-row base has no factory, while its two sides do.
 */
#include "game/registry/LevelMapClasses.h"

#include <any>
#include <memory>
#include <string>

#include "game/ui/UILevelMap.h"
#include "game/ui/components/AbstractChooseFood.h"
#include "game/ui/components/AngleChooseFood.h"
#include "game/ui/components/BookEffect.h"
#include "game/ui/components/DemonChooseFood.h"
#include "game/ui/components/FoodIcon.h"
#include "runtime/core/ClassRegistry.h"

namespace mirel {

namespace {

// Reads argument i as a shared_ptr to T. A missing argument throws std::out_of_range. T must be
// the very type the caller stored: a Clip pointer read as a Container pointer throws
// std::bad_any_cast, even if the classes are related.
template <class T>
[[nodiscard]] std::shared_ptr<T> argAs(const rt::CreateArgs& args, std::size_t i) {
    return std::any_cast<std::shared_ptr<T>>(args.at(i));
}

}  // namespace

void registerLevelMapClasses() {
    auto& registry = rt::ClassRegistry::instance();
    registry.registerClass<UILevelMap>("mirel.ui.UILevelMap",
                                       [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                           return rt::make<UILevelMap>(argAs<rt::Container>(args, 0));
                                       });
    registry.registerBase<AbstractChooseFood>("mirel.ui.components.AbstractChooseFood");
    registry.registerClass<AngleChooseFood>("mirel.ui.components.AngleChooseFood",
                                            [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                                return rt::make<AngleChooseFood>(argAs<rt::Container>(args, 0));
                                            });
    registry.registerClass<DemonChooseFood>("mirel.ui.components.DemonChooseFood",
                                            [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                                return rt::make<DemonChooseFood>(argAs<rt::Container>(args, 0));
                                            });
    // All three arguments are required.
    registry.registerClass<FoodIcon>(
        "mirel.ui.components.FoodIcon", [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
            // The second argument must be stored as std::string: a bare literal put into std::any
            // is held as const char* and fails the cast. The third must likewise be an int, not
            // another number type.
            return rt::make<FoodIcon>(argAs<rt::Clip>(args, 0), std::any_cast<std::string>(args.at(1)),
                                      std::any_cast<int>(args.at(2)));
        });
    registry.registerClass<BookEffect>("mirel.ui.components.BookEffect",
                                       [](const rt::CreateArgs& args) -> std::shared_ptr<rt::Object> {
                                           // This takes a Clip, as FoodIcon does, where the map
                                           // and the food rows take a Container.
                                           return rt::make<BookEffect>(argAs<rt::Clip>(args, 0));
                                       });
}

}  // namespace mirel

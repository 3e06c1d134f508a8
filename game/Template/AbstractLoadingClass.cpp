/*
 * Lets only subclasses be initialised and destroyed; both rules are checked at run time and
 * reported by throwing.
 */
#include "game/Template/AbstractLoadingClass.h"

#include <typeinfo>

#include "runtime/core/Error.h"

namespace mirel {

AbstractLoadingClass::AbstractLoadingClass(const std::shared_ptr<rt::Container>&) {}

void AbstractLoadingClass::init() {
    // The check sits here because inside the base constructor typeid would name the base even for
    // a subclass.
    if (typeid(*this) == typeid(AbstractLoadingClass)) throw rt::ArgumentError("can't be constructed");
    rt::Object::init();
}

void AbstractLoadingClass::destroy() { throw rt::ArgumentError("function destroy must be override"); }

}  // namespace mirel

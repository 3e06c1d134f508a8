#include "game/Template/AbstractMainClass.h"

#include <typeinfo>

#include "runtime/core/Error.h"

namespace mirel {

AbstractMainClass::AbstractMainClass(std::shared_ptr<rt::Container> mainMc) : __mainMc(std::move(mainMc)) {}

void AbstractMainClass::init() {
    if (typeid(*this) == typeid(AbstractMainClass)) throw rt::ArgumentError("can't be constructed");
    rt::Object::init();
}

void AbstractMainClass::destroy() {
    if (isDestroyed()) return;
    __mainMc.reset();
    rt::Object::destroy();
}

}  // namespace mirel

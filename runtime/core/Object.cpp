/*
 * Destroying an object runs the shared hooks on it in registration order.
 */
#include "runtime/core/Object.h"

#include <vector>

namespace rt {

namespace {
std::vector<Object::DestroyHook>& hooks() {
    static std::vector<Object::DestroyHook> list;
    return list;
}
}  // namespace

void Object::addDestroyHook(DestroyHook hook) { hooks().push_back(std::move(hook)); }

void Object::destroy() {
    if (destroyed_) return;
    // Set first, so a hook calling destroy() again returns at once.
    destroyed_ = true;
    for (auto& hook : hooks()) hook(*this);
}

void collectGarbage() {}

}  // namespace rt

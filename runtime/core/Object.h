#pragma once
// Base of every runtime and game object.
//
// Objects live in std::shared_ptr and are built in two phases: rt::make<T>()
// constructs, then calls init(), where self() works and identity-bound set-up
// (listeners, delays, tweens) belongs. Overridable building steps run from
// init(), never from a constructor, because a base constructor's virtual calls
// reach the base.
//
// destroy() tears the object down (listeners, delays, tweens, children in the
// subclasses) and marks it destroyed; memory goes only when the last holder lets
// go, so destroying an object inside its own handler is safe.
#include <functional>
#include <memory>
#include <utility>

namespace rt {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Second building phase; overrides call their base's init() first.
    virtual void init() {}
    // Idempotent tear-down; overrides call their base's destroy().
    virtual void destroy();

    [[nodiscard]] bool isDestroyed() const { return destroyed_; }

    // The owning pointer of this object; empty before it is owned (in a constructor).
    template <class T = Object>
    [[nodiscard]] std::shared_ptr<T> self() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T = Object>
    [[nodiscard]] std::weak_ptr<T> weakSelf() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }

    // Modules that own per-object state (delays, tweens) register a hook run by
    // every destroy().
    using DestroyHook = std::function<void(Object&)>;
    static void addDestroyHook(DestroyHook hook);

protected:
    Object() = default;

private:
    bool destroyed_ = false;
};

// Creates T in a shared_ptr, then runs its init().
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->init();
    return object;
}

// Asks for a garbage collection: with reference counting, memory is already
// freed when the last holder lets go, so this never fails and frees nothing held.
void collectGarbage();

}  // namespace rt

#pragma once
// Listener registration and synchronous dispatch.
//
// A listener is identified by (type, receiver, member function, capture flag);
// a lambda listener by (type, token, capture flag). Adding the same one twice
// registers it once. Receivers are held weakly: a freed or destroyed receiver is
// never called, and a receiver is kept alive while its handler runs.
//
// dispatchEvent takes every snapshot it needs (every object on the path, every
// phase) when it starts: listeners added meanwhile are not called in it, and
// listeners removed meanwhile are not called either.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

namespace rt {

// Identity of a lambda listener: an owner (held weakly, like a receiver; may be
// null for run-long listeners) and a key naming the listener within it.
struct ListenerToken {
    ListenerToken(Object* owner, std::string key) : owner(owner), key(std::move(key)) {}
    explicit ListenerToken(std::string key) : key(std::move(key)) {}
    Object* owner = nullptr;
    std::string key;
};

namespace detail {
// Counts the listeners in existence, so that a test can see that what was
// taken down left none behind.
struct ListenerCount {
    ListenerCount();
    ListenerCount(const ListenerCount&);
    ListenerCount& operator=(const ListenerCount&) = default;
    ~ListenerCount();
};
}  // namespace detail

class EventDispatcher : public Object {
public:
    // What names a listener within its receiver: a member function (its
    // pointer's type and bytes) or a lambda listener's key.
    struct FunctionKey {
        const std::type_info* type = nullptr;  // null for a lambda listener
        std::array<unsigned char, 2 * sizeof(void*)> member{};
        std::string token;
        [[nodiscard]] bool operator==(const FunctionKey& other) const {
            const bool sameType = type == other.type || (type && other.type && *type == *other.type);
            return sameType && member == other.member && token == other.token;
        }
    };
    struct Listener {
        std::string type;
        bool capture = false;
        int priority = 0;
        std::uint64_t order = 0;
        const void* receiverKey = nullptr;
        FunctionKey functionKey;
        bool hasReceiver = false;
        std::weak_ptr<Object> receiver;
        std::function<void(Event&)> call;
        bool removed = false;
        detail::ListenerCount counted;
    };
    using ListenerPtr = std::shared_ptr<Listener>;

    EventDispatcher() = default;

    template <class R, class E>
    void addEventListener(const std::string& type, R* receiver, void (R::*handler)(E&), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        (void)useWeakReference;  // receivers are always held weakly
        static_assert(std::is_base_of_v<Event, E>, "a handler takes an Event or a subclass");
        std::weak_ptr<Object> weak = static_cast<Object*>(receiver)->weak_from_this();
        if (weak.expired())
            throw Error("a listener's receiver must be owned by a shared_ptr (add listeners in init())");
        addListener(type, useCapture, priority, static_cast<const Object*>(receiver), memberKey(handler), true,
                    std::move(weak), [receiver, handler](Event& event) {
                        E* typed = dynamic_cast<E*>(&event);
                        if (!typed)
                            throw TypeError("event " + event.type() + " cannot be passed as the handler's type");
                        (receiver->*handler)(*typed);
                    });
    }
    template <class R, class E>
    void removeEventListener(const std::string& type, R* receiver, void (R::*handler)(E&), bool useCapture = false) {
        removeListener(type, useCapture, static_cast<const Object*>(receiver), memberKey(handler));
    }
    template <class R, class E>
    [[nodiscard]] bool hasListenerOf(const std::string& type, R* receiver, void (R::*handler)(E&),
                                     bool useCapture = false) const {
        return findListener(type, useCapture, static_cast<const Object*>(receiver), memberKey(handler)) != nullptr;
    }

    void addEventListener(const std::string& type, const ListenerToken& token, std::function<void(Event&)> fn,
                          bool useCapture = false, int priority = 0);
    void removeEventListener(const std::string& type, const ListenerToken& token, bool useCapture = false);

    [[nodiscard]] bool hasEventListener(const std::string& type) const;
    // The listeners registered on every dispatcher and not yet dropped.
    [[nodiscard]] static std::size_t liveListenerCount();
    void removeAllEventListeners();

    // Runs every listener on the path before returning; returns false when a
    // listener prevented the default. An exception from a listener ends the
    // dispatch and propagates out.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    void destroy() override;

protected:
    // For the display objects' broadcasts (enter-frame), which call the
    // listeners of many dispatchers in one go:
    // The listeners of a type and phase now registered here, in calling order.
    [[nodiscard]] std::vector<ListenerPtr> snapshot(const std::string& type, bool capture) const;
    // Calls one listener of a snapshot, unless it was removed or its receiver is
    // gone or destroyed since. Returns whether it was called.
    static bool invoke(const ListenerPtr& listener, Event& event);
    // Prepares an event for calls on `target`.
    static void prepareBroadcast(Event& event, EventDispatcher* target);

    // Display objects name the propagation path here: parent first, stage last.
    [[nodiscard]] virtual std::vector<std::shared_ptr<EventDispatcher>> propagationParents() const { return {}; }

private:
    template <class M>
    static FunctionKey memberKey(M member) {
        static_assert(sizeof(M) <= sizeof(FunctionKey::member), "a member function pointer fits the key");
        FunctionKey key;
        key.type = &typeid(M);
        std::memcpy(key.member.data(), &member, sizeof(member));
        return key;
    }
    void addListener(const std::string& type, bool capture, int priority, const void* receiverKey,
                     FunctionKey functionKey, bool hasReceiver, std::weak_ptr<Object> receiver,
                     std::function<void(Event&)> call);
    void removeListener(const std::string& type, bool capture, const void* receiverKey, const FunctionKey& functionKey);
    [[nodiscard]] const Listener* findListener(const std::string& type, bool capture, const void* receiverKey,
                                               const FunctionKey& functionKey) const;

    // By event type, in the order first added: a dispatcher has listeners of a
    // few types at most, found faster by comparing than by hashing.
    using TypeList = std::pair<std::string, std::vector<ListenerPtr>>;
    [[nodiscard]] std::vector<TypeList>::iterator listOf(const std::string& type);
    [[nodiscard]] std::vector<TypeList>::const_iterator listOf(const std::string& type) const;
    std::vector<TypeList> listeners_;
};

}  // namespace rt

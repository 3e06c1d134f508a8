/*
 * Keeps listeners in lists by event type and calls them along a propagation path. Registration and
 * removal edit the lists, while dispatchEvent() works from snapshots that share the same Listener
 * objects. Removal therefore sets a listener's removed flag as well as dropping its entry, and
 * invoke() checks that flag just before each call. The flag is how a handler's removals take
 * effect within a dispatch already under way.
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>

namespace rt {

namespace {
// Changed only by ListenerCount, so a removed listener still counts while a running snapshot holds
// it.
std::size_t gListeners = 0;

// One sequence serves all dispatchers, starting at 1, so orders can be compared between them.
std::uint64_t nextListenerOrder() {
    static std::uint64_t order = 0;
    return ++order;
}

// Priority is not part of the identity, so adding a listener again with another priority counts as
// a duplicate.
bool matches(const EventDispatcher::Listener& l, bool capture, const void* receiverKey,
             const EventDispatcher::FunctionKey& functionKey) {
    return l.capture == capture && l.receiverKey == receiverKey && l.functionKey == functionKey;
}

// The type stays null, which keeps a token from equalling a member function's key on the same
// receiver, as memberKey() always sets one.
EventDispatcher::FunctionKey tokenKey(const ListenerToken& token) {
    EventDispatcher::FunctionKey key;
    key.token = token.key;
    return key;
}

// A listener whose receiver has been freed can never be called again.
bool receiverGone(const EventDispatcher::Listener& l) { return l.hasReceiver && l.receiver.expired(); }
}  // namespace

detail::ListenerCount::ListenerCount() { ++gListeners; }
// A copied listener is destroyed separately, so the copy must be counted too or the total would
// fall too low.
detail::ListenerCount::ListenerCount(const ListenerCount&) { ++gListeners; }
detail::ListenerCount::~ListenerCount() { --gListeners; }

std::size_t EventDispatcher::liveListenerCount() { return gListeners; }

std::vector<EventDispatcher::TypeList>::iterator EventDispatcher::listOf(const std::string& type) {
    return std::find_if(listeners_.begin(), listeners_.end(), [&](const TypeList& l) { return l.first == type; });
}

std::vector<EventDispatcher::TypeList>::const_iterator EventDispatcher::listOf(const std::string& type) const {
    return std::find_if(listeners_.begin(), listeners_.end(), [&](const TypeList& l) { return l.first == type; });
}

void EventDispatcher::addListener(const std::string& type, bool capture, int priority, const void* receiverKey,
                                  FunctionKey functionKey, bool hasReceiver, std::weak_ptr<Object> receiver,
                                  std::function<void(Event&)> call) {
    auto ofType = listOf(type);
    // The insertion may move the whole vector, so the iterator is taken again from its result.
    if (ofType == listeners_.end()) ofType = listeners_.insert(listeners_.end(), {type, {}});
    auto& list = ofType->second;
    // Listeners of freed receivers go first, so run-long dispatchers do not
    // collect them (a snapshot under way keeps its own references).
    std::erase_if(list, [](const ListenerPtr& l) {
        if (!receiverGone(*l)) return false;
        l->removed = true;
        return true;
    });
    // A duplicate leaves the first registration as it was, with its priority, place and callback.
    // Receivers are compared by address, so the purge above must come first: a new object at a
    // freed one's address would otherwise pass for the old listener.
    for (const auto& l : list)
        if (matches(*l, capture, receiverKey, functionKey)) return;
    auto entry = std::make_shared<Listener>();
    entry->type = type;
    entry->capture = capture;
    entry->priority = priority;
    entry->order = nextListenerOrder();
    entry->receiverKey = receiverKey;
    entry->functionKey = std::move(functionKey);
    // An empty weak pointer also reads as expired, so this flag tells a listener without an owner
    // from one whose owner was freed.
    entry->hasReceiver = hasReceiver;
    entry->receiver = std::move(receiver);
    entry->call = std::move(call);
    // Higher priority first, then in the order added.
    auto at = std::find_if(list.begin(), list.end(), [&](const ListenerPtr& l) { return l->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes in before the first 0, and a new 0 goes at
    // the end.
    list.insert(at, std::move(entry));
}

void EventDispatcher::removeListener(const std::string& type, bool capture, const void* receiverKey,
                                     const FunctionKey& functionKey) {
    auto found = listOf(type);
    if (found == listeners_.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (matches(**it, capture, receiverKey, functionKey)) {
            (*it)->removed = true;
            // Erasing invalidates the iterator, so the loop must end here; addListener() admits no
            // duplicates, so there is no second match to look for.
            list.erase(it);
            break;
        }
    }
    if (list.empty()) listeners_.erase(found);
}

// Returns null when nothing matches. A freed receiver's entry may still be in the list, as it is
// purged only when a listener of that type is next added, so it is skipped here.
const EventDispatcher::Listener* EventDispatcher::findListener(const std::string& type, bool capture,
                                                               const void* receiverKey,
                                                               const FunctionKey& functionKey) const {
    auto found = listOf(type);
    if (found == listeners_.end()) return nullptr;
    for (const auto& l : found->second)
        if (matches(*l, capture, receiverKey, functionKey) && !receiverGone(*l)) return l.get();
    return nullptr;
}

void EventDispatcher::addEventListener(const std::string& type, const ListenerToken& token,
                                       std::function<void(Event&)> fn, bool useCapture, int priority) {
    std::weak_ptr<Object> owner;
    if (token.owner) {
        owner = token.owner->weak_from_this();
        // An owner not held by a shared_ptr, such as one still in its constructor, is refused
        // before anything is registered.
        if (owner.expired()) throw Error("a listener's owner must be owned by a shared_ptr (add listeners in init())");
    }
    addListener(type, useCapture, priority, token.owner, tokenKey(token), token.owner != nullptr, std::move(owner),
                std::move(fn));
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerToken& token, bool useCapture) {
    removeListener(type, useCapture, token.owner, tokenKey(token));
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto found = listOf(type);
    if (found == listeners_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const ListenerPtr& l) { return !receiverGone(*l); });
}

void EventDispatcher::removeAllEventListeners() {
    // Marking comes before clearing, because snapshots in use keep these listeners alive and would
    // still call them.
    for (auto& [type, list] : listeners_)
        for (auto& l : list) l->removed = true;
    listeners_.clear();
}

void EventDispatcher::destroy() {
    if (isDestroyed()) return;
    // Listeners go first, so the destroy hooks run by Object::destroy() see a dispatcher that has
    // none.
    removeAllEventListeners();
    Object::destroy();
}

std::vector<EventDispatcher::ListenerPtr> EventDispatcher::snapshot(const std::string& type, bool capture) const {
    std::vector<ListenerPtr> out;
    auto found = listOf(type);
    if (found == listeners_.end()) return out;
    for (const auto& l : found->second)
        if (l->capture == capture) out.push_back(l);
    return out;
}

bool EventDispatcher::invoke(const ListenerPtr& listener, Event& event) {
    if (listener->removed) return false;
    std::shared_ptr<Object> hold;
    // The callback of a member function holds a raw receiver pointer, so the locked pointer must
    // live until the call returns.
    if (listener->hasReceiver) {
        hold = listener->receiver.lock();
        if (!hold || hold->isDestroyed()) return false;
    }
    const ListenerPtr keep = listener;  // the listener may be removed (and its entry dropped) while it runs
    keep->call(event);
    return true;
}

void EventDispatcher::prepareBroadcast(Event& event, EventDispatcher* target) {
    event.target_ = target;
    event.currentTarget_ = target;
    event.targetRef_ = std::dynamic_pointer_cast<EventDispatcher>(target->weak_from_this().lock());
    event.phase_ = EventPhase::AtTarget;
    // Marked as dispatched, so a listener that passes this event to dispatchEvent() sends a clone
    // and leaves the broadcast's target alone.
    event.dispatched_ = true;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.dispatched_) {
        auto copy = event.clone();
        // The clone copies the dispatched flag too; without this reset the call below would clone
        // again without end. The original keeps its target and flags, and the result comes from
        // the copy.
        copy->dispatched_ = false;
        return dispatchEvent(*copy);
    }
    // Hold the target and the whole path alive until the dispatch returns.
    std::shared_ptr<Object> holdSelf = weak_from_this().lock();
    const auto parents = propagationParents();

    event.dispatched_ = true;
    event.target_ = this;
    event.targetRef_ = std::dynamic_pointer_cast<EventDispatcher>(holdSelf);
    // A clone brings along the stop and prevent flags of its earlier dispatch, which would cut
    // this one short.
    event.stopped_ = event.stoppedNow_ = event.prevented_ = false;

    struct Step {
        EventDispatcher* object;
        EventPhase phase;
        std::vector<ListenerPtr> listeners;
    };
    std::vector<Step> steps;
    steps.reserve(parents.size() * 2 + 1);
    // Parents are listed nearest first, so walking them backwards captures from the outermost
    // object inwards.
    for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
        auto list = (*it)->snapshot(event.type(), true);
        if (!list.empty()) steps.push_back({it->get(), EventPhase::Capturing, std::move(list)});
    }
    {
        auto list = snapshot(event.type(), false);
        // Added even when empty, unlike the other steps. It separates a parent's capturing step
        // from its bubbling step, so that stopPropagation() during capture ends at this change of
        // object. The target's own capture listeners are not called.
        steps.push_back({this, EventPhase::AtTarget, std::move(list)});
    }
    if (event.bubbles()) {
        for (const auto& parent : parents) {
            auto list = parent->snapshot(event.type(), false);
            if (!list.empty()) steps.push_back({parent.get(), EventPhase::Bubbling, std::move(list)});
        }
    }

    EventDispatcher* lastObject = nullptr;
    for (auto& step : steps) {
        // stopPropagation lets the current object's remaining listeners run.
        if (event.stopped_ && step.object != lastObject) break;
        lastObject = step.object;
        event.currentTarget_ = step.object;
        event.phase_ = step.phase;
        for (const auto& listener : step.listeners) {
            if (event.stoppedNow_) break;
            invoke(listener, event);
        }
        if (event.stoppedNow_) break;
    }
    // The target stays set, so the caller can still read it after the dispatch.
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
    return !event.prevented_;
}

}  // namespace rt

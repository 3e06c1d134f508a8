// Dispatch and listeners: order, propagation, identity, snapshots, clones and
// errors. Propagation is shown on a small fake tree (each node names its parent
// chain) so dispatch is tested apart from the display tree.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"

namespace {

using Journal = std::vector<std::string>;
// Shared by nearly all the tests below. Listeners are kept per type, so tests that need a second
// one use a plain literal.
const std::string PING = "ping";

// A dispatcher with a parent chain, as display objects have.
class Node : public rt::EventDispatcher {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    // The broadcast hooks, called here as the display objects call them.
    using rt::EventDispatcher::invoke;
    using rt::EventDispatcher::prepareBroadcast;
    using rt::EventDispatcher::snapshot;
    std::string name;
    // Weak, so a child does not keep its parents alive. What holds them in these tests is Path,
    // and during a dispatch the list that propagationParents() returns.
    std::weak_ptr<Node> parent;

protected:
    // Lists the parents from the nearest outwards, without the node itself: the target gives mid,
    // then stage. A node with no parent gives an empty list, and its event stays with it.
    [[nodiscard]] std::vector<std::shared_ptr<rt::EventDispatcher>> propagationParents() const override {
        std::vector<std::shared_ptr<rt::EventDispatcher>> out;
        // Each step locks the next link, so the entries are owning pointers and cannot vanish
        // while the list exists. An expired link simply ends the chain.
        for (auto p = parent.lock(); p; p = p->parent.lock()) out.push_back(p);
        return out;
    }
};

// stage <- mid <- target
struct Path {
    // The three nodes are owned here and nowhere else, so resetting one of these members can free
    // the node. One test relies on that.
    std::shared_ptr<Node> stage = rt::make<Node>("stage");
    std::shared_ptr<Node> mid = rt::make<Node>("mid");
    std::shared_ptr<Node> target = rt::make<Node>("target");
    Path() {
        mid->parent = stage;
        target->parent = mid;
    }
};

// Adds a lambda listener that writes `label` into the journal, then runs `then`.
void record(rt::EventDispatcher& on, const std::string& label, Journal& journal, bool capture = false, int priority = 0,
            std::function<void(rt::Event&)> then = {}) {
    // The label doubles as the token, so a listener can later be removed with
    // ListenerToken(label). It also means that recording the same label twice on one node in the
    // same phase adds one listener, not two.
    on.addEventListener(
        PING, rt::ListenerToken(label),
        [&journal, label, then](rt::Event& e) {
            // The label is written before the extra action runs, so a listener that throws or
            // dispatches again still appears in the journal, and ahead of what it sets off.
            journal.push_back(label);
            // An empty std::function throws when called, so the default argument has to be tested
            // for.
            if (then) then(e);
        },
        capture, priority);
}

// A receiver with two handlers, for member-function identities.
class Receiver : public rt::Object {
public:
    Receiver(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void onPing(rt::Event& e) { write("onPing", e); }
    void onOther(rt::Event& e) { write("onOther", e); }

private:
    // The suffix separates the two phases in which one handler can be reached: "r0.onPing/capture"
    // on the way down, plain "r0.onPing" at the target or on the way up.
    void write(const std::string& member, const rt::Event& e) {
        journal_.push_back(name_ + "." + member + (e.eventPhase() == rt::EventPhase::Capturing ? "/capture" : ""));
    }
    // A reference, so the journal must be declared before the receivers and outlive them.
    Journal& journal_;
    std::string name_;
};

// A game event with fields of its own, which a plain copy would slice.
class CookingEvent : public rt::Event {
public:
    // The event bubbles by construction, which is why its text form shows bubbles=true although no
    // caller asks for it.
    CookingEvent(std::string type, std::string pram, int index, bool isBeCatch)
        : Event(std::move(type), true), pram(std::move(pram)), index(index), isBeCatch(isBeCatch) {}
    std::string pram;
    int index;
    bool isBeCatch;
    // Copies through the derived type. Code that holds a base reference must come through here, as
    // copying rt::Event directly would lose the three fields and the class.
    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<CookingEvent>(*this); }
    // The catch flag is not part of the text, so comparing strings says nothing about it. The
    // re-dispatch test checks that field directly.
    [[nodiscard]] std::string toString() const override {
        return formatToString("CookingEvent", {{"pram", quote(pram)}, {"index", std::to_string(index)}});
    }
};

// The switch has no default, which lets a compiler point out a phase without a name. The return
// below it covers a value outside the enumeration.
const char* phaseName(rt::EventPhase phase) {
    switch (phase) {
        case rt::EventPhase::None: return "none";
        case rt::EventPhase::Capturing: return "capture";
        case rt::EventPhase::AtTarget: return "target";
        case rt::EventPhase::Bubbling: return "bubble";
    }
    return "?";
}

}  // namespace

TEST(Dispatch, RunsNestedDispatchesToTheEndBeforeReturning) {
    auto a = rt::make<Node>("a");
    auto b = rt::make<Node>("b");
    Journal journal;
    record(*b, "b heard", journal, false, 0, [&](rt::Event&) { journal.push_back("b's handler ends"); });
    // The nested dispatch sits between two journal entries of the same handler. If events were
    // queued instead of run at once, "b heard" would come after "a first, after dispatching on b".
    record(*a, "a first", journal, false, 0, [&](rt::Event&) {
        b->dispatchEvent(rt::Event(PING));
        journal.push_back("a first, after dispatching on b");
    });
    record(*a, "a second", journal);

    a->dispatchEvent(rt::Event(PING));
    journal.push_back("returned");

    EXPECT_EQ(journal, (Journal{"a first", "b heard", "b's handler ends", "a first, after dispatching on b", "a second",
                                "returned"}));
}

TEST(Dispatch, GoesDownInCaptureThenTargetThenUpInBubbleForBubblingEvents) {
    struct Case {
        bool bubbles;
        Journal expected;
    };
    const Case cases[] = {
        {true, {"capture stage", "capture mid", "target target", "bubble mid", "bubble stage"}},
        {false, {"capture stage", "capture mid", "target target"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bubbles ? "bubbling" : "not bubbling");
        Path path;
        Journal journal;
        rt::EventDispatcher* seenTarget = nullptr;
        for (const auto& node : {path.stage, path.mid, path.target}) {
            for (bool capture : {true, false}) {
                // The target gets a single listener, the non-capture one, so it contributes
                // exactly one line and the expected lists show one entry for each step of the
                // path.
                if (node == path.target && capture) continue;
                node->addEventListener(
                    PING, rt::ListenerToken(capture ? "c" : "b"),
                    [&journal, &seenTarget](rt::Event& e) {
                        seenTarget = e.target();
                        journal.push_back(std::string(phaseName(e.eventPhase())) + " " +
                                          e.currentTargetAs<Node>()->name);
                    },
                    capture);
            }
        }
        // A named event, not a temporary, because its state is read after the dispatch: the target
        // stays, while the current target and the phase go back to their resting values.
        rt::Event event(PING, c.bubbles);
        path.target->dispatchEvent(event);

        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(seenTarget, path.target.get());
        EXPECT_EQ(event.target(), path.target.get());
        EXPECT_EQ(event.currentTarget(), nullptr);
        EXPECT_EQ(event.eventPhase(), rt::EventPhase::None);
    }
}

// Priority orders the listeners of one object within one phase, and equal priorities keep the
// order in which they were added. So 5, 5, 0, 0, -1 on the target all come before the 100 on mid.
TEST(Dispatch, CallsHigherPriorityFirstThenInTheOrderAdded) {
    Path path;
    Journal journal;
    record(*path.target, "0 first", journal, false, 0);
    record(*path.target, "5 first", journal, false, 5);
    record(*path.target, "0 second", journal, false, 0);
    record(*path.target, "5 second", journal, false, 5);
    record(*path.target, "-1", journal, false, -1);
    // However high its priority, a parent's bubble listener waits for the target's.
    record(*path.mid, "mid bubble at 100", journal, false, 100);

    path.target->dispatchEvent(rt::Event(PING, true));

    EXPECT_EQ(journal, (Journal{"5 first", "5 second", "0 first", "0 second", "-1", "mid bubble at 100"}));
}

// The labels are built from node, phase and number: "sc2" is the stage's second capture listener,
// "mb1" is mid's first bubble listener. Both kinds of stop cover the whole remaining path, so
// stopping during capture also keeps the target from hearing the event.
TEST(Dispatch, StopPropagationFinishesTheCurrentObjectAndImmediateStopsAtOnce) {
    struct Case {
        const char* story;
        std::string stopper;
        bool immediate;
        Journal expected;
    };
    const Case cases[] = {
        {"nobody stops", "", false, {"sc1", "sc2", "mc1", "t1", "t2", "mb1", "mb2", "sb1"}},
        {"stop in the stage's capture", "sc1", false, {"sc1", "sc2"}},
        {"immediate stop in the stage's capture", "sc1", true, {"sc1"}},
        {"stop in mid's capture skips mid's bubble", "mc1", false, {"sc1", "sc2", "mc1"}},
        {"stop at the target", "t1", false, {"sc1", "sc2", "mc1", "t1", "t2"}},
        {"immediate stop at the target", "t1", true, {"sc1", "sc2", "mc1", "t1"}},
        {"stop in mid's bubble", "mb1", false, {"sc1", "sc2", "mc1", "t1", "t2", "mb1", "mb2"}},
        {"immediate stop in mid's bubble", "mb1", true, {"sc1", "sc2", "mc1", "t1", "t2", "mb1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        Path path;
        Journal journal;
        auto add = [&](Node& node, const std::string& label, bool capture) {
            // The label is captured by value because the parameter ends with this call, while the
            // case is captured by reference and outlives the dispatch.
            record(node, label, journal, capture, 0, [&c, label](rt::Event& e) {
                if (label != c.stopper) return;
                if (c.immediate) e.stopImmediatePropagation();
                else e.stopPropagation();
            });
        };
        add(*path.stage, "sc1", true);
        add(*path.stage, "sc2", true);
        add(*path.mid, "mc1", true);
        add(*path.target, "t1", false);
        add(*path.target, "t2", false);
        add(*path.mid, "mb1", false);
        add(*path.mid, "mb2", false);
        add(*path.stage, "sb1", false);

        path.target->dispatchEvent(rt::Event(PING, true));
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(Dispatch, PreventDefaultIsReportedOnlyForCancelableEvents) {
    for (bool cancelable : {true, false}) {
        SCOPED_TRACE(cancelable ? "cancelable" : "not cancelable");
        auto node = rt::make<Node>("n");
        Journal journal;
        record(*node, "prevents", journal, false, 0, [](rt::Event& e) { e.preventDefault(); });
        rt::Event event(PING, false, cancelable);
        // dispatchEvent() returns false once the default has been prevented. For an event that is
        // not cancelable the call in the listener has no effect, so the result stays true.
        EXPECT_EQ(node->dispatchEvent(event), !cancelable);
        EXPECT_EQ(event.isDefaultPrevented(), cancelable);
    }
}

TEST(Listeners, AreIdentifiedByReceiverMemberAndCaptureFlag) {
    enum Kind { Add, Remove };
    enum Member { OnPing, OnOther };
    // One step in a listener's history: add or remove a member of receiver 0 or 1. The steps of a
    // case run in order, before a single dispatch shows what is left.
    struct Op {
        Kind kind;
        int receiver;
        Member member;
        bool capture = false;
    };
    struct Case {
        const char* story;
        std::vector<Op> ops;
        Journal expected;
    };
    const Case cases[] = {
        {"the same receiver and member twice registers once", {{Add, 0, OnPing}, {Add, 0, OnPing}}, {"r0.onPing"}},
        {"two members of one receiver are two listeners",
         {{Add, 0, OnPing}, {Add, 0, OnOther}},
         {"r0.onPing", "r0.onOther"}},
        {"one member on two receivers is two listeners",
         {{Add, 0, OnPing}, {Add, 1, OnPing}},
         {"r0.onPing", "r1.onPing"}},
        {"removing a listener never added does nothing",
         {{Add, 0, OnPing}, {Remove, 0, OnOther}, {Remove, 1, OnPing}},
         {"r0.onPing"}},
        {"removing twice removes one listener and nothing else",
         {{Add, 0, OnPing}, {Add, 1, OnPing}, {Remove, 0, OnPing}, {Remove, 0, OnPing}},
         {"r1.onPing"}},
        {"a listener removed and added again goes last",
         {{Add, 0, OnPing}, {Add, 1, OnPing}, {Remove, 0, OnPing}, {Add, 0, OnPing}},
         {"r1.onPing", "r0.onPing"}},
        {"capture and bubble are two listeners",
         {{Add, 0, OnPing, true}, {Add, 0, OnPing, false}},
         {"r0.onPing/capture", "r0.onPing"}},
        {"removing with the other capture flag does nothing",
         {{Add, 0, OnPing, false}, {Remove, 0, OnPing, true}},
         {"r0.onPing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        Path path;
        Journal journal;
        // Two objects of the same class, so just the receiver's address tells their handlers
        // apart. Both write into one journal, which keeps their relative order visible.
        std::shared_ptr<Receiver> receivers[] = {rt::make<Receiver>(journal, "r0"), rt::make<Receiver>(journal, "r1")};
        for (const auto& op : c.ops) {
            Receiver* r = receivers[op.receiver].get();
            // Both members have the same signature, so one variable can hold either. The identity
            // must come from the value of the member pointer, not from its type.
            auto member = op.member == OnPing ? &Receiver::onPing : &Receiver::onOther;
            // The listeners sit on the target's parent so that both phases reach them.
            if (op.kind == Add) path.mid->addEventListener(PING, r, member, op.capture);
            else path.mid->removeEventListener(PING, r, member, op.capture);
        }
        // The event has to bubble, or mid would hear it in capture only and the plain listeners
        // would look as if they were missing.
        path.target->dispatchEvent(rt::Event(PING, true));
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(Listeners, TheWeakFlagIsAcceptedAndChangesNothing) {
    auto node = rt::make<Node>("n");
    Journal journal;
    auto r = rt::make<Receiver>(journal, "r");
    node->addEventListener(PING, r.get(), &Receiver::onPing, false, 0, true);
    // This differs from the line before in the weak flag alone. One journal entry then proves two
    // things: the flag is not part of the identity, and the first registration still works.
    node->addEventListener(PING, r.get(), &Receiver::onPing, false, 0, false);
    node->dispatchEvent(rt::Event(PING));
    EXPECT_EQ(journal, Journal{"r.onPing"});
}

TEST(Listeners, ALambdaKeepsTheIdentityOfItsToken) {
    auto node = rt::make<Node>("n");
    auto owner = rt::make<Node>("owner");
    auto other = rt::make<Node>("other");
    Journal journal;
    // Each call returns a new lambda of the same type with its own text. Lambdas cannot be
    // compared, so the dispatcher has nothing but the token to identify them by.
    auto say = [&journal](std::string what) { return [&journal, what](rt::Event&) { journal.push_back(what); }; };

    // The token pairs an owner with a key. The journal later holds "first" and not "second", so a
    // repeated add keeps the existing function and does not replace it.
    node->addEventListener(PING, rt::ListenerToken(owner.get(), "onPing"), say("first"));
    // Same token: the second lambda is the same listener and is not added.
    node->addEventListener(PING, rt::ListenerToken(owner.get(), "onPing"), say("second"));
    // Same key under another owner, or another key: different listeners.
    node->addEventListener(PING, rt::ListenerToken(other.get(), "onPing"), say("other owner"));
    node->addEventListener(PING, rt::ListenerToken(owner.get(), "onOther"), say("other key"));
    node->dispatchEvent(rt::Event(PING));
    EXPECT_EQ(journal, (Journal{"first", "other owner", "other key"}));

    // A token rebuilt from the same owner and key removes it.
    journal.clear();
    // The token is built anew, with no need to keep the original. Identity follows from equal
    // owner and key, so code that adds a lambda can remove it later without storing anything.
    node->removeEventListener(PING, rt::ListenerToken(owner.get(), "onPing"));
    node->removeEventListener(PING, rt::ListenerToken(owner.get(), "onPing"), true);  // absent: nothing
    node->dispatchEvent(rt::Event(PING));
    EXPECT_EQ(journal, (Journal{"other owner", "other key"}));
}

TEST(Listeners, PresenceIsAnsweredByTypeAndByIdentity) {
    auto node = rt::make<Node>("n");
    Journal journal;
    auto r = rt::make<Receiver>(journal, "r");
    EXPECT_FALSE(node->hasEventListener(PING));

    node->addEventListener(PING, r.get(), &Receiver::onPing);
    // The presence questions differ: hasEventListener() counts this lambda, while hasListenerOf()
    // asks about one receiver, member and capture flag and does not.
    node->addEventListener(PING, rt::ListenerToken("lambda"), [](rt::Event&) {});
    EXPECT_TRUE(node->hasEventListener(PING));
    EXPECT_FALSE(node->hasEventListener("pong"));
    EXPECT_TRUE(node->hasListenerOf(PING, r.get(), &Receiver::onPing));
    EXPECT_FALSE(node->hasListenerOf(PING, r.get(), &Receiver::onOther));
    // Registered for bubbling, so asking with the capture flag set finds nothing, just as a
    // removal with that flag would.
    EXPECT_FALSE(node->hasListenerOf(PING, r.get(), &Receiver::onPing, true));

    node->removeEventListener(PING, r.get(), &Receiver::onPing);
    EXPECT_TRUE(node->hasEventListener(PING));  // the lambda remains
    node->removeEventListener(PING, rt::ListenerToken("lambda"));
    EXPECT_FALSE(node->hasEventListener(PING));
}

// Adding and removing differ. An added listener waits for the next dispatch because the lists are
// taken at the start, but a removed one is skipped at once, even on an object that the event has
// not reached yet.
TEST(Listeners, ChangesDuringADispatchWaitForTheNextOne) {
    struct Case {
        const char* story;
        // Run by the target's first listener during the first dispatch only.
        std::function<void(Path&, Journal&)> change;
        // The two journals are compared apart: the first shows what a change does to the dispatch
        // under way, the second that it has taken full effect afterwards.
        Journal firstDispatch;
        Journal secondDispatch;
    };
    const Case cases[] = {
        {"a listener added to the target is not called until the next dispatch",
         [](Path& p, Journal& j) { record(*p.target, "added t3", j); },
         {"t1", "t2", "mb"},
         {"t1", "t2", "added t3", "mb"}},
        {"a listener added further up the path is not called until the next dispatch",
         [](Path& p, Journal& j) { record(*p.stage, "added sb", j); },
         {"t1", "t2", "mb"},
         {"t1", "t2", "mb", "added sb"}},
        {"a listener removed from the target is not called",
         [](Path& p, Journal&) { p.target->removeEventListener(PING, rt::ListenerToken("t2")); },
         {"t1", "mb"},
         {"t1", "mb"}},
        {"a listener removed further up the path is not called",
         [](Path& p, Journal&) { p.mid->removeEventListener(PING, rt::ListenerToken("mb")); },
         {"t1", "t2"},
         {"t1", "t2"}},
        {"a listener removed and added again is not called in this dispatch",
         [](Path& p, Journal& j) {
             // The new registration has the same token as the old one but is not the same entry.
             // The running dispatch holds the old entry, finds it removed and calls neither.
             p.mid->removeEventListener(PING, rt::ListenerToken("mb"));
             record(*p.mid, "mb", j);
         },
         {"t1", "t2"},
         {"t1", "t2", "mb"}},
        {"every listener of a parent that is torn down is not called",
         [](Path& p, Journal&) { p.mid->destroy(); },
         {"t1", "t2"},
         {"t1", "t2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        Path path;
        Journal journal;
        bool first = true;
        record(*path.target, "t1", journal, false, 0, [&](rt::Event&) {
            // The change runs in the first dispatch alone. Repeating it in the second would, for
            // instance, remove and add "mb" again, and the second journal would no longer show the
            // settled state.
            if (first) c.change(path, journal);
            first = false;
        });
        record(*path.target, "t2", journal);
        record(*path.mid, "mb", journal);

        // Bubbling matters here: t1 runs first and makes its change while mid and stage are still
        // ahead, which is how changes further up the path are put to the test.
        path.target->dispatchEvent(rt::Event(PING, true));
        EXPECT_EQ(journal, c.firstDispatch);
        journal.clear();
        path.target->dispatchEvent(rt::Event(PING, true));
        EXPECT_EQ(journal, c.secondDispatch);
    }
}

TEST(Dispatch, ThePathIsFixedWhenTheDispatchStartsAndHeldUntilItReturns) {
    auto path = std::make_unique<Path>();
    Journal journal;
    // These watch the parents without holding them, so the test can tell when the dispatch lets
    // go.
    std::weak_ptr<Node> mid = path->mid;
    std::weak_ptr<Node> stage = path->stage;
    // After these three resets the running dispatch is the last holder of both parents. They still
    // hear the event because the path was fixed before the handler ran, and they are freed when
    // the dispatch returns, as the two expired() checks show.
    record(*path->target, "target", journal, false, 0, [&](rt::Event&) {
        // The handler takes the target out of the tree and lets go of its old parents.
        path->target->parent.reset();
        path->mid.reset();
        path->stage.reset();
    });
    record(*path->mid, "old parent", journal);
    record(*path->stage, "old stage", journal);

    path->target->dispatchEvent(rt::Event(PING, true));

    EXPECT_EQ(journal, (Journal{"target", "old parent", "old stage"}));
    EXPECT_TRUE(mid.expired());
    EXPECT_TRUE(stage.expired());
}

TEST(Dispatch, ReDispatchingSendsACloneWithAFreshTargetAndEveryField) {
    struct Case {
        const char* story;
        bool fromInsideTheFirstDispatch;
    };
    for (const Case c : {Case{"re-sent from a handler of the first dispatch", true},
                         Case{"re-sent after the first dispatch returned", false}}) {
        SCOPED_TRACE(c.story);
        auto item = rt::make<Node>("item");
        auto gameMc = rt::make<Node>("GameMc");
        // Kept for its address only. It points at the clone, which may be gone once the dispatch
        // has returned, so the fields are copied out inside the handler and the pointer is never
        // followed later.
        const CookingEvent* heardByGameMc = nullptr;
        std::string pram;
        int index = 0;
        bool isBeCatch = false;
        rt::EventDispatcher* target = nullptr;
        gameMc->addEventListener(PING, rt::ListenerToken("heard"), [&](rt::Event& e) {
            auto* cooking = dynamic_cast<CookingEvent*>(&e);
            // A failed ASSERT leaves just this lambda, not the test. The copied fields then keep
            // their starting values and the checks at the end fail as well.
            ASSERT_NE(cooking, nullptr) << "the clone lost its class";
            heardByGameMc = cooking;
            pram = cooking->pram;
            index = cooking->index;
            isBeCatch = cooking->isBeCatch;
            target = e.target();
        });
        // Every field differs from the starting value of the local it is copied to, so a clone
        // that lost one of them cannot pass by chance.
        CookingEvent original("ping", "finish cooking", 3, true);
        if (c.fromInsideTheFirstDispatch)
            item->addEventListener(PING, rt::ListenerToken("resend"), [&](rt::Event& e) { gameMc->dispatchEvent(e); });
        item->dispatchEvent(original);
        // An event that already has a target is re-sent as a clone, whether its first dispatch is
        // still running or long over. Reusing the object would overwrite the target that later
        // handlers on the item still read.
        if (!c.fromInsideTheFirstDispatch) gameMc->dispatchEvent(original);

        // This has to be checked as well: if nothing had been heard, the pointer would be null and
        // the next comparison would pass for the wrong reason.
        EXPECT_NE(heardByGameMc, nullptr);
        EXPECT_NE(heardByGameMc, &original);
        EXPECT_EQ(pram, "finish cooking");
        EXPECT_EQ(index, 3);
        EXPECT_TRUE(isBeCatch);
        EXPECT_EQ(target, gameMc.get());
        EXPECT_EQ(original.target(), item.get()) << "the original keeps its own target";
    }
}

TEST(Dispatch, AnExceptionFromAListenerEndsTheDispatchAndComesOut) {
    Path path;
    Journal journal;
    auto outer = rt::make<Node>("outer");
    record(*path.target, "throws", journal, false, 0, [](rt::Event&) { throw rt::Error("can`t found the item"); });
    record(*path.target, "after", journal);
    record(*path.mid, "parent", journal);
    // The error also passes through a dispatch that is under way further out.
    record(*outer, "outer", journal, false, 0, [&](rt::Event&) { path.target->dispatchEvent(rt::Event(PING, true)); });
    record(*outer, "outer after", journal);

    try {
        outer->dispatchEvent(rt::Event(PING));
        // Reached only if no exception came out. The reference to the base class below then
        // catches the error with its text intact after it has crossed two dispatches.
        FAIL() << "the error was swallowed";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "can`t found the item");
    }
    // The error skips the target's second listener, mid's bubble listener and the second listener
    // on the outer node, in that order of distance.
    EXPECT_EQ(journal, (Journal{"outer", "throws"}));

    // The dispatchers stay usable.
    journal.clear();
    // The next dispatch checks for state left by the abandoned one. The listeners that were
    // skipped must be called now, in their usual order.
    path.target->removeEventListener(PING, rt::ListenerToken("throws"));
    path.target->dispatchEvent(rt::Event(PING, true));
    EXPECT_EQ(journal, (Journal{"after", "parent"}));
}

TEST(Dispatch, ABroadcastTakesEveryObjectsListenersBeforeCallingAny) {
    // The enter-frame broadcast reaches many dispatchers in one dispatch.
    auto a = rt::make<Node>("a");
    auto b = rt::make<Node>("b");
    auto c = rt::make<Node>("c");
    Journal journal;
    // The first listener changes the other two objects before their turn: c loses its listener and
    // b gains one. Neither change may alter the lists that were already taken.
    record(*a, "a", journal, false, 0, [&](rt::Event&) {
        c->removeEventListener(PING, rt::ListenerToken("c"));
        record(*b, "b added", journal);
    });
    record(*b, "b", journal);
    record(*c, "c", journal);

    std::vector<std::pair<rt::EventDispatcher*, std::vector<rt::EventDispatcher::ListenerPtr>>> all;
    // Each list is taken in a loop of its own, before anything is called. Taking b's list inside
    // the calling loop would pick up "b added" in the same broadcast.
    for (const auto& node : {a, b, c}) all.emplace_back(node.get(), node->snapshot(PING, false));
    rt::Event event(PING);
    std::vector<bool> called;
    for (auto& [target, listeners] : all) {
        // One event object serves the whole broadcast, so it is pointed at the next dispatcher
        // before that one's listeners run.
        Node::prepareBroadcast(event, target);
        // invoke() reports whether the listener was called. The entry from c is still in the list,
        // but it was removed in the meantime, so it yields false and writes nothing.
        for (const auto& listener : listeners) called.push_back(Node::invoke(listener, event));
    }

    EXPECT_EQ(journal, (Journal{"a", "b"}));
    EXPECT_EQ(called, (std::vector<bool>{true, true, false}));
}

TEST(Events, HaveATextFormNamingClassTypeAndFields) {
    struct Case {
        // Held through the base class, so both toString() and clone() have to find the derived
        // class by virtual call.
        std::shared_ptr<rt::Event> event;
        std::string expected;
    };
    const Case cases[] = {
        {std::make_shared<rt::Event>("complete"),
         R"([Event type="complete" bubbles=false cancelable=false eventPhase=0])"},
        {std::make_shared<rt::ErrorEvent>("error", false, false, "connect_Timeout"),
         R"([ErrorEvent type="error" bubbles=false cancelable=false eventPhase=0 text="connect_Timeout"])"},
        {std::make_shared<rt::StatusEvent>("status", "SharedObject.Flush.Success", "status"),
         R"([StatusEvent type="status" bubbles=false cancelable=false eventPhase=0 code="SharedObject.Flush.Success" level="status"])"},
        {std::make_shared<CookingEvent>("finish cooking", "cake", 2, false),
         R"([CookingEvent type="finish cooking" bubbles=true cancelable=false eventPhase=0 pram="cake" index=2])"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.event->toString(), c.expected);
        // The text is compared because it names the class: a clone cut down to the base would
        // begin with "[Event" and lack the extra fields.
        EXPECT_EQ(c.event->clone()->toString(), c.expected) << "clone() keeps the class and its fields";
    }
}

TEST(Events, ShowTheirPhaseInTheTextFormWhileDispatched) {
    auto node = rt::make<Node>("n");
    std::string during;
    // The text is taken inside the handler, as the phase is set back once the dispatch ends. At
    // the target it reads 2, where an event at rest shows 0.
    node->addEventListener("error", rt::ListenerToken("t"), [&](rt::Event& e) { during = e.toString(); });
    node->dispatchEvent(rt::ErrorEvent("error", false, false, "x"));
    EXPECT_EQ(during, R"([ErrorEvent type="error" bubbles=false cancelable=false eventPhase=2 text="x"])");
}

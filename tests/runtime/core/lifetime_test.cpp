// Lifetime: weak receivers, destroyed receivers, objects that destroy
// themselves inside their own handlers, two-phase creation, and handlers whose
// event type does not match. Run under AddressSanitizer: a use-after-free here
// is a failure even when every expectation holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"
#include "tests/support/RuntimeReset.h"

namespace {

using Journal = std::vector<std::string>;
const std::string CLICK = "click";

// Writes its own name into a journal that belongs to the test, so the journal shows which
// receivers ran and in what order even after the receivers are gone.
class Receiver : public rt::EventDispatcher {
public:
    Receiver(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void onClick(rt::Event&) { journal_.push_back(name_); }

private:
    // Held by reference, so the journal has to be declared before the receiver and outlive it.
    Journal& journal_;
    std::string name_;
};

class Button : public rt::EventDispatcher {};

// A screen that owns its button, its timer and its delay, and closes itself
// from whichever of them calls it, letting go of its last outside owner there.
class Screen : public rt::EventDispatcher {
public:
    // The owner is still empty while this constructor runs, because it is assigned only once make
    // returns. Keeping a reference rather than a copy lets close() empty the caller's own variable
    // later.
    Screen(std::shared_ptr<Screen>& owner, Journal& journal) : owner_(owner), journal_(journal) {}

    void init() override {
        button = rt::make<Button>();
        // The button, the screen itself and the timer all lead to onClose, so whichever one fires,
        // the same closing path runs.
        button->addEventListener(CLICK, this, &Screen::onClose);
        addEventListener(CLICK, this, &Screen::onClose);
        timer = rt::make<rt::Timer>(100.0);
        timer->addEventListener(rt::events::TIMER, this, &Screen::onClose);
    }
    // The guard makes a repeated call do nothing. The button and timer are torn down but their
    // pointers are kept, so both objects stay allocated until the screen itself is freed.
    void destroy() override {
        if (isDestroyed()) return;
        button->destroy();
        timer->destroy();
        EventDispatcher::destroy();
    }
    void onClose(rt::Event&) { close(); }
    // Has no guard of its own: a second run would skip the teardown but still lengthen the name to
    // "UIGame closed closed" and add another journal entry. The tests use that to prove it ran
    // once.
    void close() {
        destroy();
        // Empties the last owning pointer outside the runtime. From here on the screen lives only
        // through what the runtime holds for the running handler.
        owner_.reset();
        // Collecting while the handler is still on the stack checks that a collection cannot free
        // the screen under it.
        rt::collectGarbage();
        // Still here until the handler returns: members can be read and written.
        name += " closed";
        journal_.push_back(name);
    }

    std::shared_ptr<Button> button;
    std::shared_ptr<rt::Timer> timer;
    std::string name = "UIGame";

private:
    std::shared_ptr<Screen>& owner_;
    Journal& journal_;
};

class GameEvent : public rt::Event {
public:
    explicit GameEvent(std::string type) : Event(std::move(type)) {}
    // Differs from the 0 that Typed::indexSeen starts with, so a handler that really read the
    // event can be told from one that never ran.
    int index = 7;
    // Copies as a GameEvent. A copy made as a plain Event would lose index and no longer match a
    // handler that takes GameEvent&.
    [[nodiscard]] std::unique_ptr<rt::Event> clone() const override { return std::make_unique<GameEvent>(*this); }
};

// Derives from Object rather than EventDispatcher: a receiver need not be able to dispatch events.
class Typed : public rt::Object {
public:
    void onGameEvent(GameEvent& e) { indexSeen = e.index; }
    void onAnyEvent(rt::Event& e) { typeSeen = e.type(); }
    int indexSeen = 0;
    std::string typeSeen;
};

}  // namespace

TEST(Lifetime, AFreedReceiverIsNeverCalled) {
    auto button = rt::make<Button>();
    Journal journal;
    auto gone = rt::make<Receiver>(journal, "gone");
    auto kept = rt::make<Receiver>(journal, "kept");
    // Only the raw pointer is handed over, which leaves the local shared_ptr as the sole visible
    // owner.
    button->addEventListener(CLICK, gone.get(), &Receiver::onClick);
    button->addEventListener(CLICK, kept.get(), &Receiver::onClick);
    // Adds no ownership, so it expires on the reset below unless the registration kept a strong
    // reference.
    std::weak_ptr<Receiver> watch = gone;

    gone.reset();
    EXPECT_TRUE(watch.expired()) << "a listener must not keep its receiver alive";
    button->dispatchEvent(rt::Event(CLICK));

    EXPECT_EQ(journal, Journal{"kept"});
}

TEST(Lifetime, AFreedReceiversPlaceGoesToItsSuccessor) {
    // A run-long dispatcher outlives many short-lived receivers that never
    // removed their listeners; each new one must still be heard.
    auto dispatcher = rt::make<Button>();
    Journal journal;
    // Each piece is freed at the end of its round with its listener still registered. If the
    // allocator gives the next piece the same address, an old entry matched by address alone would
    // look like a duplicate and the new receiver would stay silent.
    for (int i = 0; i < 3; ++i) {
        auto piece = rt::make<Receiver>(journal, "piece " + std::to_string(i));
        dispatcher->addEventListener("languageChanged", piece.get(), &Receiver::onClick);
        EXPECT_TRUE(dispatcher->hasListenerOf("languageChanged", piece.get(), &Receiver::onClick));
        dispatcher->dispatchEvent(rt::Event("languageChanged"));
    }
    EXPECT_EQ(journal, (Journal{"piece 0", "piece 1", "piece 2"}));
    EXPECT_FALSE(dispatcher->hasEventListener("languageChanged")) << "only freed receivers are left";
}

TEST(Lifetime, ADestroyedReceiverIsNeverCalled) {
    struct Case {
        const char* story;
        bool destroyDuringTheDispatch;
    };
    for (const Case c : {Case{"destroyed before the dispatch", false},
                         Case{"destroyed by an earlier listener of the same dispatch", true}}) {
        SCOPED_TRACE(c.story);
        auto button = rt::make<Button>();
        Journal journal;
        auto receiver = rt::make<Receiver>(journal, "destroyed");
        // This listener has no receiver behind it and is registered first, so its entry proves
        // that the dispatch ran in both cases.
        button->addEventListener(CLICK, rt::ListenerToken("first"), [&](rt::Event&) {
            journal.push_back("first");
            // The dispatch is already under way here, so whether a receiver is destroyed must be
            // checked just before its call, not once at the start.
            if (c.destroyDuringTheDispatch) receiver->destroy();
        });
        // The local shared_ptr keeps the receiver allocated throughout. It is destroyed but not
        // freed, so a check for an expired weak pointer alone would still call it.
        button->addEventListener(CLICK, receiver.get(), &Receiver::onClick);
        // A lambda tied to the receiver by its token follows the receiver too.
        button->addEventListener(CLICK, rt::ListenerToken(receiver.get(), "lambda"),
                                 [&](rt::Event&) { journal.push_back("destroyed's lambda"); });
        if (!c.destroyDuringTheDispatch) receiver->destroy();

        button->dispatchEvent(rt::Event(CLICK));
        EXPECT_EQ(journal, Journal{"first"});
    }
}

TEST(Lifetime, DestroyTearsDownTheObjectsOwnListenersOnce) {
    auto node = rt::make<Button>();
    // Hooks stay registered for the whole run: this one holds nothing of the test's stack.
    auto hooks = std::make_shared<int>(0);
    // The watched address is only compared, never dereferenced, so it does no harm once the node
    // is freed. The counter is shared with the hook and lives as long as the hook does.
    rt::Object::addDestroyHook([hooks, watched = static_cast<const rt::Object*>(node.get())](rt::Object& o) {
        if (&o == watched) ++*hooks;
    });
    node->addEventListener(CLICK, rt::ListenerToken("x"), [](rt::Event&) {});
    node->destroy();
    // The second call must not reach the hooks again, or the count below would be 2.
    node->destroy();
    EXPECT_TRUE(node->isDestroyed());
    EXPECT_FALSE(node->hasEventListener(CLICK));
    EXPECT_EQ(*hooks, 1);
}

TEST(Lifetime, AScreenClosedInsideItsOwnHandlerUnwindsSafely) {
    struct Case {
        const char* story;
        // The reference passed in stays valid only until the closing handler has returned, so a
        // trigger must not touch the screen after that.
        std::function<void(Screen&)> trigger;
    };
    const Case cases[] = {
        {"a click on its own button", [](Screen& s) { s.button->dispatchEvent(rt::Event(CLICK)); }},
        {"an event dispatched on itself", [](Screen& s) { s.dispatchEvent(rt::Event(CLICK)); }},
        {"a tick of its own timer",
         [](Screen& s) {
             // After this call the loop uses only the clock, so it can carry on when one of the
             // ticks closes and frees the screen.
             s.timer->start();
             for (int i = 0; i < 4; ++i) rt::Clock::instance().tick();
         }},
        {"its own delay",
         [](Screen& s) {
             // The delay is tied to the very screen it closes, so its owner is destroyed while the
             // callback is still running.
             rt::delay(&s, 0, [&s] { s.close(); });
             rt::Clock::instance().tick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The cases share one clock instance, so each starts from a reset runtime.
        test_support::resetRuntime();
        std::shared_ptr<Screen> owner;
        Journal journal;
        // The variable is passed by reference to the object it will soon own. That lets the screen
        // drop its own owner from inside a handler.
        owner = rt::make<Screen>(owner, journal);
        std::weak_ptr<Screen> screen = owner;
        // These watches are taken before the trigger, because afterwards the owner is empty and
        // offers no way to reach the button or timer.
        std::weak_ptr<Button> button = owner->button;
        std::weak_ptr<rt::Timer> timer = owner->timer;

        c.trigger(*owner);

        EXPECT_EQ(journal, Journal{"UIGame closed"}) << "closed once, and nothing ran on it afterwards";
        EXPECT_FALSE(owner);
        EXPECT_TRUE(screen.expired());
        EXPECT_TRUE(button.expired());
        EXPECT_TRUE(timer.expired());
    }
}

TEST(Lifetime, ADispatcherLetGoByItsOwnListenerLivesUntilTheDispatchReturns) {
    auto owner = rt::make<Button>();
    std::weak_ptr<Button> watch = owner;
    // The first listener empties the owner, so the dispatch is started through a raw pointer. It
    // must not be used after dispatchEvent returns, when the button is gone.
    Button* button = owner.get();
    std::string laterListenerSaw;
    // This closure is stored in the button it lets go of. Freeing the button at once would destroy
    // the closure while it runs, along with the listener still waiting its turn.
    button->addEventListener(CLICK, rt::ListenerToken("lets go"), [&](rt::Event&) { owner.reset(); });
    button->addEventListener(CLICK, rt::ListenerToken("reads the target"), [&](rt::Event& e) {
        laterListenerSaw = e.targetAs<Button>()->hasEventListener(CLICK) ? "listeners" : "none";
    });
    button->dispatchEvent(rt::Event(CLICK));
    EXPECT_EQ(laterListenerSaw, "listeners");
    EXPECT_TRUE(watch.expired()) << "freed once the dispatch returned";
}

TEST(Lifetime, MakeRunsInitAfterConstructionWhereSelfWorks) {
    class Base : public rt::EventDispatcher {
    public:
        void init() override {
            EventDispatcher::init();
            // Only the raw address is kept; a stored shared_ptr to itself would keep the object
            // alive for good.
            selfInInit = self<Base>().get();
            addEventListener(CLICK, this, &Base::onClick);
            // Construction is complete, so the call reaches the override in Scene and art_ is
            // already set. From the constructor of Base it would run the base step instead.
            initScene();  // an overridable building step
        }
        virtual void initScene() { steps.push_back("base step"); }
        void onClick(rt::Event&) { steps.push_back("click"); }
        Base* selfInInit = nullptr;
        std::vector<std::string> steps;
    };
    class Scene : public Base {
    public:
        explicit Scene(std::string art) : art_(std::move(art)) {}
        void initScene() override { steps.push_back("scene step with " + art_); }

    private:
        std::string art_;
    };

    auto scene = rt::make<Scene>("Art_scene1");
    EXPECT_EQ(scene->selfInInit, scene.get());
    scene->dispatchEvent(rt::Event(CLICK));
    // "base step" is absent because the override replaces it, and "click" shows that the listener
    // added in init works.
    EXPECT_EQ(scene->steps, (std::vector<std::string>{"scene step with Art_scene1", "click"}));
}

TEST(Lifetime, SetUpFromAConstructorIsRefusedLoudlyInsteadOfNeverRunning) {
    // In a constructor nothing holds the object yet: a listener, delay or timer
    // tied to it could never be called.
    class EagerScreen : public rt::EventDispatcher {
    public:
        // The flag picks which kind of set-up is tried, so both refusals are tested with one
        // class.
        EagerScreen(rt::EventDispatcher& on, bool withDelay) {
            if (withDelay) rt::delay(this, 500, [] {});
            else on.addEventListener(CLICK, this, &EagerScreen::onClick);
        }
        void onClick(rt::Event&) {}
    };
    auto button = rt::make<Button>();
    EXPECT_THROW(rt::make<EagerScreen>(*button, false), rt::Error);
    // The refused call must leave no entry behind on the button, which outlives the failed object.
    EXPECT_FALSE(button->hasEventListener(CLICK));
    EXPECT_THROW(rt::make<EagerScreen>(*button, true), rt::Error);
    // The count covers the whole clock, so 0 also relies on no other delay being pending.
    EXPECT_EQ(rt::Clock::instance().pendingDelays(), 0U);

    // A timer on the stack has no shared_ptr owning it, so it is refused in the same way as an
    // object still under construction.
    rt::Timer unowned(100.0);
    EXPECT_THROW(unowned.start(), rt::Error);
    EXPECT_FALSE(unowned.running());
}

TEST(Lifetime, AHandlerWhoseEventTypeDoesNotMatchThrowsTypeError) {
    auto node = rt::make<Button>();
    auto typed = rt::make<Typed>();
    // The stricter handler comes first, so a plain Event meets the mismatch before the handler
    // that would accept it.
    node->addEventListener("game", typed.get(), &Typed::onGameEvent);
    node->addEventListener("game", typed.get(), &Typed::onAnyEvent);

    EXPECT_THROW(node->dispatchEvent(rt::Event("game")), rt::TypeError);
    // Still 0: the mismatch is found before the handler body runs.
    EXPECT_EQ(typed->indexSeen, 0);

    // The same dispatcher must still work after the exception, and this event suits both handlers.
    node->dispatchEvent(GameEvent("game"));
    EXPECT_EQ(typed->indexSeen, 7);
    EXPECT_EQ(typed->typeSeen, "game") << "a handler of the base class takes any event";
}

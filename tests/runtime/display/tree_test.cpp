// Children, names, the stage and its arrival and departure events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tests/runtime/display/DisplayDoubles.h"

using namespace rt;

namespace {
// Builds small trees of named sprites and checks their child order, their parent links and the
// events sent when a subtree joins or leaves a stage. The names turn a tree or a run of events
// into a list of strings that can be compared whole. Listeners write into such lists, and several
// of them change the tree or add further listeners while events are still being delivered. The
// last tests destroy objects, one of them from inside its own handler.
std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = make<Sprite>();
    s->setName(name);
    return s;
}

// Lists the direct children from index 0 upwards, so the lowest in the stack comes first and the
// topmost last.
std::vector<std::string> namesOf(const Container& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
}

// Records every stage event of a subtree as "added:name" / "removed:name".
struct Journal {
    std::vector<std::string> lines;
    // The listeners hold the object by raw pointer: a shared pointer kept in the object's own
    // listener would make it own itself and never be freed. The name is read when the event
    // arrives, not when watching starts.
    void watch(const std::shared_ptr<DisplayObject>& object) {
        DisplayObject* o = object.get();
        o->addEventListener(events::ADDED_TO_STAGE, ListenerToken("journal"),
                            [this, o](Event&) { lines.push_back("added:" + o->name()); });
        o->addEventListener(events::REMOVED_FROM_STAGE, ListenerToken("journal"),
                            [this, o](Event&) { lines.push_back("removed:" + o->name()); });
    }
};
}  // namespace

TEST(Children, AddingAtAnIndexIsClampedAndPutsAChildBeneathOrOnTop) {
    auto box = make<Sprite>();
    box->addChild(named("a"));
    box->addChildAt(named("under"), 0);
    // An index past the end appends, and the negative one below becomes 0. The order grows from
    // "a" to "under, a", then "under, a, far", and at last "neg" goes beneath them all.
    box->addChildAt(named("far"), 99);
    box->addChildAt(named("neg"), -4);
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"neg", "under", "a", "far"}));
}

TEST(Children, SetChildIndexIsClampedToTheChildren) {
    struct Case {
        int index;
        std::vector<std::string> order;
    };
    // The child "c" starts at index 2, the highest there is. Index 7 is therefore held at 2 and
    // changes nothing, while -3 is held at 0 and puts "c" at the bottom.
    const Case cases[] = {
        {0, {"c", "a", "b"}}, {1, {"a", "c", "b"}}, {2, {"a", "b", "c"}}, {7, {"a", "b", "c"}}, {-3, {"c", "a", "b"}},
    };
    for (const auto& c : cases) {
        auto box = make<Sprite>();
        box->addChild(named("a"));
        box->addChild(named("b"));
        // addChild hands back the child it was given, which lets a test create, add and keep an
        // object in one line.
        auto moved = box->addChild(named("c"));
        box->setChildIndex(moved, c.index);
        EXPECT_EQ(namesOf(*box), c.order) << "index " << c.index;
    }
}

TEST(Children, QueriesAnswerForChildrenAndNonChildren) {
    auto box = make<Sprite>();
    auto inner = box->addChild(named("inner"));
    auto deep = inner->addChild(named("deep"));
    auto stranger = named("stranger");

    EXPECT_EQ(box->childIndex(inner), 0);
    // The index is answered for direct children only, so a grandchild gives -1 like a stranger,
    // although contains() below accepts it at any depth.
    EXPECT_EQ(box->childIndex(deep), -1);
    EXPECT_EQ(box->childIndex(stranger), -1);
    // A container counts as containing itself. Together with its descendants, that is the set it
    // can never be added beneath.
    EXPECT_TRUE(box->contains(box.get()));
    EXPECT_TRUE(box->contains(deep));
    EXPECT_FALSE(box->contains(stranger));
    EXPECT_EQ(box->childAt(1), nullptr);
    EXPECT_EQ(box->childAt(-1), nullptr);
    // Null says that nothing was removed; the call does not throw, unlike the refused additions in
    // a later test.
    EXPECT_EQ(box->removeChild(stranger), nullptr);  // a non-child: nothing
    EXPECT_EQ(box->numChildren(), 1);
    EXPECT_EQ(deep->parent(), inner.get());
}

TEST(Children, AddingAChildOfAnotherParentTakesItAway) {
    auto first = make<Sprite>();
    auto second = make<Sprite>();
    auto child = first->addChild(named("child"));
    // There is no removeChild first: the addition itself takes the child from its old parent, so
    // it is never listed under two parents.
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
}

TEST(Children, AnObjectCannotContainItselfOrAnAncestor) {
    auto outer = make<Sprite>();
    auto inner = outer->addChild(make<Sprite>());
    EXPECT_THROW(outer->addChild(outer), ArgumentError);
    // outer already holds inner, so this would close a loop in which each is an ancestor of the
    // other.
    EXPECT_THROW(inner->addChild(outer), ArgumentError);
    EXPECT_THROW(inner->addChild(std::shared_ptr<Sprite>()), ArgumentError);
    // A stage is always the root of its tree and is refused as a child, even a new and empty one.
    EXPECT_THROW(inner->addChild(make<Stage>()), ArgumentError);
}

TEST(Children, ChildByNameLooksAtDirectChildrenOnlyAndTakesTheLowestIndex) {
    auto scene = make<Sprite>();
    auto box = scene->addChild(named("boxMc"));
    // This one comes first in a depth-first walk, as boxMc is at index 0. A search that went into
    // children would return it instead of the scene's own.
    box->addChild(named("step1"));                 // an arrow inside the box...
    auto first = scene->addChild(named("step1"));  // ...and the scene's own arrows
    scene->addChild(named("step1"));

    // Two direct children share the name, at indices 1 and 2, and the lower one wins.
    EXPECT_EQ(scene->childByName("step1"), first);
    EXPECT_EQ(scene->childByName("missing"), nullptr);
    EXPECT_EQ(box->childByNameAs<Sprite>("step1")->parent(), box.get());
    EXPECT_EQ(make<Sprite>()->name(), "");
}

TEST(Children, ContainersAreToldApartFromShapesAndBitmaps) {
    auto sprite = make<Sprite>();
    auto shape = make<Shape>();
    EXPECT_TRUE(sprite->isContainer());
    EXPECT_FALSE(shape->isContainer());
    // A shape can be drawn and hit but takes no input itself, so it has no interactive side,
    // whereas a sprite has one.
    EXPECT_EQ(shape->asInteractive(), nullptr);
    EXPECT_NE(sprite->asInteractive(), nullptr);
}

TEST(StageEvents, ASubtreeArrivesRootFirstWithTheStageAlreadySetEverywhere) {
    auto stage = make<Stage>();
    auto root = named("root");
    auto a = root->addChild(named("a"));
    auto b = a->addChild(named("b"));
    auto c = a->addChild(named("c"));
    auto d = root->addChild(named("d"));
    Journal journal;
    // The explicit element type turns the sprites into display objects, which is what watch()
    // takes.
    for (auto o : std::vector<std::shared_ptr<DisplayObject>>{root, a, b, c, d}) journal.watch(o);
    bool lastAlreadyOnStage = false;
    // root is told first and d last, so this looks at the far end of the subtree from its very
    // first event. If the stage were set one object at a time, d would still have none here.
    root->addEventListener(events::ADDED_TO_STAGE, ListenerToken("probe"),
                           [&](Event&) { lastAlreadyOnStage = d->stage() == stage.get(); });

    stage->addChild(root);

    // Delivery is depth first: b and c, the children of a, come before its sibling d.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added:root", "added:a", "added:b", "added:c", "added:d"}));
    EXPECT_TRUE(lastAlreadyOnStage);
    EXPECT_EQ(b->stage(), stage.get());
}

TEST(StageEvents, RemovalIsDeliveredWhileStillOnTheStageAndClearedAfterTheLast) {
    auto stage = make<Stage>();
    auto root = stage->addChild(named("root"));
    auto a = root->addChild(named("a"));
    auto b = a->addChild(named("b"));
    Journal journal;
    for (auto o : std::vector<std::shared_ptr<DisplayObject>>{root, a, b}) journal.watch(o);
    std::vector<bool> onStageWhenTold;
    // The pointer is copied into the lambda because the loop's own variable is gone once the
    // iteration ends; root and the result list live in the test and can be taken by reference.
    for (auto o : std::vector<std::shared_ptr<DisplayObject>>{root, a, b})
        o->addEventListener(events::REMOVED_FROM_STAGE, ListenerToken("probe"),
                            [&, o = o.get()](Event&) { onStageWhenTold.push_back(root->stage() && o->stage()); });

    stage->removeChild(root);

    EXPECT_EQ(journal.lines, (std::vector<std::string>{"removed:root", "removed:a", "removed:b"}));
    // At each of the three events both root and the object told still had their stage. It is
    // cleared for the whole subtree after the last listener, so a handler can still reach the
    // stage to clean up after itself.
    EXPECT_EQ(onStageWhenTold, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(root->stage(), nullptr);
    EXPECT_EQ(b->stage(), nullptr);
}

TEST(StageEvents, AnAncestorsCaptureListenerHearsEveryArrivalAndDepartureEvenOnesAddedMeanwhile) {
    // Only b and its descendants have listeners of their own; the rest of the
    // subtree is heard through the stage's capture listener, which the first
    // arrival also adds to a, so that a's descendants are heard there too.
    auto stage = make<Stage>();
    auto root = named("root");
    auto a = root->addChild(named("a"));
    auto a1 = a->addChild(named("a1"));
    auto b = root->addChild(named("b"));
    auto b1 = b->addChild(named("b1"));
    std::vector<std::string> heard;
    for (const auto& type : {events::ADDED_TO_STAGE, events::REMOVED_FROM_STAGE}) {
        // The tag belongs to one turn of the loop, so the lambdas below copy it.
        const std::string tag = type == events::ADDED_TO_STAGE ? "+" : "-";
        stage->addEventListener(
            type, ListenerToken("stage"),
            [&heard, tag](Event& e) {
                heard.push_back("stage" + tag + static_cast<DisplayObject*>(e.target())->name());
            },
            true);
        // Listening at b1 itself shows the order within one event: the capture listener on the
        // stage speaks first, then the target, hence "stage+b1" before "b1+".
        b1->addEventListener(type, ListenerToken("own"), [&heard, tag](Event&) { heard.push_back("b1" + tag); });
    }
    bool armed = false;
    stage->addEventListener(
        events::ADDED_TO_STAGE, ListenerToken("arm"),
        [&](Event&) {
            // This listener hears every arrival in the subtree; the guard makes the first one,
            // that of root, the only one to add the listener to a.
            if (armed) return;
            armed = true;
            a->addEventListener(
                events::ADDED_TO_STAGE, ListenerToken("late"),
                [&heard](Event& e) { heard.push_back("a+" + static_cast<DisplayObject*>(e.target())->name()); }, true);
        },
        true);

    stage->addChild(root);
    // There is no "a+a": a capture listener hears events on their way to descendants, not those
    // aimed at its own object. "a+a1" shows that the listener added during root's event already
    // counts for a1.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"stage+root", "stage+a", "stage+a1", "a+a1", "stage+b", "stage+b1", "b1+"}));
    heard.clear();
    stage->removeChild(root);
    // The late listener on a is still there, but it was added for arrivals only and so leaves no
    // trace in the removal.
    EXPECT_EQ(heard, (std::vector<std::string>{"stage-root", "stage-a", "stage-a1", "stage-b", "stage-b1", "b1-"}));
}

TEST(StageEvents, AListenerThatAStageEventAddsAboveTheSubtreeHearsTheRestOfIt) {
    auto stage = make<Stage>();
    auto holder = stage->addChild(named("holder"));
    auto root = named("root");
    auto a = root->addChild(named("a"));
    auto a1 = a->addChild(named("a1"));
    std::vector<std::string> heard;
    // The arming listener sits on root itself. By the time it runs, root's event has already
    // passed the stage, so the new capture listener misses root and starts with a.
    for (const auto& type : {events::ADDED_TO_STAGE, events::REMOVED_FROM_STAGE})
        root->addEventListener(type, ListenerToken("arm"), [&heard, &stage, type](Event&) {
            stage->addEventListener(
                type, ListenerToken("stage"),
                [&heard](Event& e) { heard.push_back(static_cast<DisplayObject*>(e.target())->name()); }, true);
        });

    holder->addChild(root);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a1"}));
    heard.clear();
    holder->removeChild(root);
    // The listener left from the arrival does not hear removals; these two names come from the one
    // that root's removal has just added. Each of them is heard once.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a1"}));
}

TEST(StageEvents, ObjectsThatLeaveMeanwhileAreSkipped) {
    auto stage = make<Stage>();
    auto root = named("root");
    auto a = root->addChild(named("a"));
    auto b = root->addChild(named("b"));
    Journal journal;
    for (auto o : std::vector<std::shared_ptr<DisplayObject>>{root, a, b}) journal.watch(o);
    // The root's own arrival handler throws b out before b's turn.
    root->addEventListener(events::ADDED_TO_STAGE, ListenerToken("evict"), [&](Event&) { root->removeChild(b); });

    stage->addChild(root);
    // b was on the stage (set on the whole subtree first) when it was thrown out, so it
    // hears its removal, and its arrival is skipped.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added:root", "removed:b", "added:a"}));
    EXPECT_EQ(b->stage(), nullptr);

    journal.lines.clear();
    // b has gone already, and now a is taken out while root's removal is being delivered. It hears
    // its removal at once from this inner call and is skipped when its turn comes, so it is told
    // once and not twice.
    root->addEventListener(events::REMOVED_FROM_STAGE, ListenerToken("evict"), [&](Event&) { root->removeChild(a); });
    stage->removeChild(root);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"removed:root", "removed:a"}));
}

TEST(StageEvents, MovingAChildWithinItsParentSendsNothing) {
    auto stage = make<Stage>();
    auto dialog = stage->addChild(named("dialog"));
    stage->addChild(named("other"));
    Journal journal;
    journal.watch(dialog);

    // Adding an existing child again only moves it. The order goes from "dialog, other" to "other,
    // dialog", back again with index 0, and ends as "other, dialog", where dialog has index 1.
    stage->addChild(dialog);  // to the top
    stage->setChildIndex(dialog, 0);
    stage->addChildAt(dialog, 1);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(stage->childIndex(dialog), 1);

    auto holder = stage->addChild(named("holder"));
    // The stage is the same before and after, but a change of parent still counts as a full
    // departure followed by an arrival.
    holder->addChild(dialog);  // another parent: leaves, then arrives
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"removed:dialog", "added:dialog"}));
}

TEST(Destroy, RemovesFromTheParentDestroysChildrenAndSilencesListeners) {
    auto stage = make<Stage>();
    auto screen = stage->addChild(named("screen"));
    auto button = screen->addChild(named("button"));
    int removals = 0, clicks = 0;
    button->addEventListener(events::REMOVED_FROM_STAGE, ListenerToken("r"), [&](Event&) { ++removals; });
    button->addEventListener("click", ListenerToken("c"), [&](Event&) { ++clicks; });

    // Only screen is destroyed by hand; button goes with it as its child. The test's own pointers
    // keep both objects in memory, so their state can be read afterwards.
    screen->destroy();

    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(removals, 1);  // told while its listeners were still there
    EXPECT_TRUE(button->isDestroyed());
    EXPECT_EQ(screen->numChildren(), 0);
    // Dispatching on a destroyed object is allowed and reaches nobody, as its listeners are gone.
    button->dispatchEvent(Event("click"));
    EXPECT_EQ(clicks, 0);
}

TEST(Destroy, AScreenDestroyedInItsOwnHandlerUnwindsSafely) {
    auto stage = make<Stage>();
    std::weak_ptr<Sprite> watch;
    {
        auto screen = stage->addChild(named("screen"));
        auto button = screen->addChild(named("button"));
        // A weak pointer observes the screen without keeping it alive, so that its release can be
        // checked at the end.
        watch = screen;
        // The raw pointer matters: a shared one would let button's listener own the screen, and
        // how long the screen lives is exactly what is measured here.
        button->addEventListener(
            "click", ListenerToken("c"), [screen = screen.get()](Event&) { screen->destroy(); }, false);
        // From here the tree is the only lasting owner of the screen, and the handler removes it
        // from there while the dispatch is still running.
        screen.reset();
        Event click("click", true);
        button->dispatchEvent(click);  // the path holds the screen until the dispatch returns
    }
    // Once the dispatch has returned, nothing owns the screen any more. Had the destroyed screen
    // been kept in a list or a listener, this would fail.
    EXPECT_TRUE(watch.expired());
}

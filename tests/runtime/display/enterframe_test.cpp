// The enter-frame broadcast of a tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

using namespace rt;

// Registers enter-frame listeners on sprites and runs the static broadcast by hand, with one call
// standing for one tick. The listeners push names or raise counters, which show who was called and
// in what order. The later tests change the set of listeners from inside a listener, by adding,
// removing, freeing, destroying or throwing, and check what the rest of that tick still does.
TEST(EnterFrame, ReachesEveryListenerInTheOrderAddedOnTheStageOrNot) {
    auto stage = make<Stage>();
    auto onStage = stage->addChild(make<Sprite>());
    auto offStage = make<Sprite>();
    auto silent = make<Sprite>();
    std::vector<std::string> calls;
    offStage->addEventListener(events::ENTER_FRAME, ListenerToken("a"), [&](Event&) { calls.push_back("off 1"); });
    onStage->addEventListener(events::ENTER_FRAME, ListenerToken("a"), [&](Event& e) {
        calls.push_back("on");
        EXPECT_EQ(e.target(), onStage.get());
    });
    offStage->addEventListener(events::ENTER_FRAME, ListenerToken("b"), [&](Event&) { calls.push_back("off 2"); });

    // The order is that of registration across all objects, not object by object: the second
    // listener of offStage comes after the one of onStage, which was added in between.
    DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"off 1", "on", "off 2"}));
}

TEST(EnterFrame, IsOneSnapshotTakenBeforeTheFirstListener) {
    auto screen = make<Sprite>();
    auto bar = make<Sprite>();
    std::shared_ptr<Sprite> built;
    std::vector<std::string> calls;
    screen->addEventListener(events::ENTER_FRAME, ListenerToken("tick"), [&](Event&) {
        calls.push_back("screen");
        // This listener runs again in the second broadcast; without the guard it would build
        // another sprite there.
        if (built) return;
        // A screen built during the tick gets its first tick on the next frame.
        built = make<Sprite>();
        built->addEventListener(events::ENTER_FRAME, ListenerToken("tick"), [&](Event&) { calls.push_back("built"); });
        screen->addEventListener(events::ENTER_FRAME, ListenerToken("more"), [&](Event&) { calls.push_back("more"); });
        // bar was listening when the tick began, but a listener removed before its turn is
        // skipped, so the first tick records "screen" alone.
        bar->removeEventListener(events::ENTER_FRAME, ListenerToken("tick"));
    });
    bar->addEventListener(events::ENTER_FRAME, ListenerToken("tick"), [&](Event&) { calls.push_back("bar"); });

    DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"screen"}));
    calls.clear();
    DisplayObject::broadcastEnterFrame();
    // "built" comes before "more" because its listener was added first during the previous tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"screen", "built", "more"}));
}

TEST(EnterFrame, AnObjectFreedOrDestroyedDuringTheBroadcastIsNotCalled) {
    auto first = make<Sprite>();
    auto second = make<Sprite>();
    auto third = make<Sprite>();
    int secondCalls = 0, thirdCalls = 0;
    first->addEventListener(events::ENTER_FRAME, ListenerToken("k"), [&](Event&) {
        // This drops the sole owner of second, so the object is gone before its turn. third is
        // still owned by the test and is silenced by destroy() instead.
        second.reset();
        third->destroy();
    });
    second->addEventListener(events::ENTER_FRAME, ListenerToken("k"), [&](Event&) { ++secondCalls; });
    third->addEventListener(events::ENTER_FRAME, ListenerToken("k"), [&](Event&) { ++thirdCalls; });
    DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(thirdCalls, 0);
}

TEST(EnterFrame, AFaultyListenerEndsOnlyItself) {
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    int bCalls = 0;
    a->addEventListener(events::ENTER_FRAME, ListenerToken("k"), [](Event&) { throw Error("bad tick"); });
    b->addEventListener(events::ENTER_FRAME, ListenerToken("k"), [&](Event&) { ++bCalls; });
    int caught = 0;
    // The boundary receives the work of one listener at a time. Catching the error here ends that
    // work only, and the broadcast goes on to b.
    setBoundary([&](const std::function<void()>& work) {
        try {
            work();
        } catch (const Error&) {
            ++caught;
        }
    });
    DisplayObject::broadcastEnterFrame();
    // The boundary is shared state and its lambda refers to locals of this test, so it has to be
    // taken out before they go.
    setBoundary(nullptr);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(bCalls, 1);
}

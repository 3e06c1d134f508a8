// The tick's order, and the boundaries that keep a faulty handler from ending
// the run once the start is over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/audio/Sound.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Input.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Symbol.h"
#include "runtime/tween/Tweens.h"
#include "tests/runtime/host/HostFixture.h"

namespace {

using hosttest::boxSprite;
using ::testing::ElementsAre;

// The library goes back through the reference, so the caller owns it for as long as it uses the
// clip; a library held there before is replaced. The cast would give null if the symbol were not
// built as a Clip.
std::shared_ptr<rt::Clip> twoFrameClip(std::shared_ptr<rt::SymbolLibrary>& library) {
    library = rt::make<rt::SymbolLibrary>();
    library->add(rt::SymbolBuilder("Blink").frames(2).build());
    return std::dynamic_pointer_cast<rt::Clip>(library->build("Blink"));
}

// Starts an empty document and collects the text of every error reported on the stage. keep() and
// library() are public because the free functions that arm the faults are handed the fixture and
// need somewhere to leave objects that must outlive them.
class TickTest : public hosttest::HostTest {
public:
    // What the scheduler does not keep alive.
    void keep(std::shared_ptr<rt::Object> object) { keep_.push_back(std::move(object)); }
    std::shared_ptr<rt::SymbolLibrary>& library() { return library_; }

protected:
    // The start has to be over before a test lets a handler throw: during the start an error
    // leaves tick() instead of being reported.
    void SetUp() override {
        HostTest::SetUp();
        start([](rt::Stage&) {});
        stage().addEventListener(rt::events::UNCAUGHT_ERROR, rt::ListenerToken("reports"),
                                 [this](rt::Event& e) { reports_.push_back(static_cast<rt::ErrorEvent&>(e).text); });
    }
    std::vector<std::string> reports_;
    std::vector<std::shared_ptr<rt::Object>> keep_;
    std::shared_ptr<rt::SymbolLibrary> library_;
};

// The handlers are registered in another order than they fire: the delay comes last here but runs
// first. The order must therefore come from the tick itself.
TEST_F(TickTest, OneTickFiresDelaysThenPlaysClipsThenEnterFrameThenTweensThenRecomputesTheTarget) {
    std::vector<std::string> order;
    auto mover = stage().addChild(boxSprite("mover", 200, 0, 50, 50));
    mover->addEventListener(rt::events::MOUSE_OVER, rt::ListenerToken("over"),
                            [&](rt::Event&) { order.push_back("over"); });
    host().move(10, 10);  // nothing under the pointer yet

    auto clip = stage().addChild(twoFrameClip(library_));
    // The clip begins on frame 1, so the first tick takes it to frame 2 and runs this action.
    clip->setFrameAction(2, [&] { order.push_back("frame action"); });
    // The mover spans x 200..250, away from the pointer at (10, 10). Setting x to 0 during the
    // tick brings it over the pointer, and "over" comes last because the target is worked out only
    // after everything has moved.
    mover->addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("enter"), [&](rt::Event&) {
        order.push_back("enter frame");
        mover->setX(0);  // slides under the still pointer
    });
    // A duration of zero does not complete the tween on the spot, nor does a zero delay fire at
    // once; both wait for the next tick.
    rt::Tweens::instance().to(mover, 0, {{"alpha", 0.5}}, {.onComplete = [&] { order.push_back("tween"); }});
    rt::delay(nullptr, 0, [&] { order.push_back("delay"); });

    ASSERT_TRUE(order.empty()) << "nothing runs between ticks";
    host().tick();
    EXPECT_THAT(order, ElementsAre("delay", "frame action", "enter frame", "tween", "over"));
    EXPECT_EQ(host().ticks(), 1);
}

TEST_F(TickTest, TicksInWhichNothingMovesDoNotSearchUnderTheStillPointer) {
    auto shelf = stage().addChild(boxSprite("shelf", 100, 100, 200, 100));
    auto spinner = shelf->addChild(twoFrameClip(library_));  // plays, but holds nothing that moves
    // On the stage the cup covers 120..150 both ways, so the pointer at (130, 130) rests on it.
    auto cup = shelf->addChild(boxSprite("cup", 20, 20, 30, 30));
    std::vector<std::string> heard;
    cup->addEventListener(rt::events::MOUSE_OUT, rt::ListenerToken("out"), [&](rt::Event&) { heard.push_back("out"); });
    host().move(130, 130);
    // One tick lets the new scene settle before the count of searches is read.
    host().tick();
    const auto searched = host().input().searches();
    host().tick(30);
    EXPECT_EQ(host().input().searches(), searched) << "a still scene under a still pointer";

    // At 30 ticks a second, 0.2 s is 6 ticks, and each of them costs one search because the cup
    // moved. It ends at x 220..250 on the stage, clear of the pointer, which then rests on the
    // shelf spanning 100..300. The ten ticks afterwards add no search.
    rt::Tweens::instance().to(cup, 0.2, {{"x", 120}});  // slides out from under the pointer over 6 ticks
    host().tick(6);
    EXPECT_EQ(host().input().searches(), searched + 6);
    EXPECT_EQ(host().input().target(), shelf);
    EXPECT_EQ(heard, std::vector<std::string>{"out"});
    host().tick(10);
    EXPECT_EQ(host().input().searches(), searched + 6);
    (void)spinner;
}

// Each row arms one faulty handler; `byInput` faults are set off by a click.
struct FaultSite {
    // Used both in the error message and as the test's name, hence the underscores in place of
    // spaces.
    const char* where;
    // A plain function pointer, so whatever the handler needs has to come in through the arguments
    // or be left with the fixture.
    void (*arm)(TickTest&, rt::Stage&, const std::function<void()>& fault);
    bool byInput = false;
};

class Faults : public TickTest, public ::testing::WithParamInterface<FaultSite> {
protected:
    void arm(const std::function<void()>& fault) { GetParam().arm(*this, stage(), fault); }
};

// The message must reach the log and, exactly once, the stage. The counter and its tween show that
// the other work of the same tick still runs. The reports are checked before the second tick,
// because the enter-frame fault throws again there.
TEST_P(Faults, AreLoggedReportedOnTheStageAndTheRunGoesOn) {
    const std::string message = std::string("a fault in the ") + GetParam().where;
    arm([message] { throw rt::Error(message); });
    int enterFrames = 0;
    auto counter = stage().addChild(boxSprite("counter", 600, 400, 10, 10));
    counter->addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("count"), [&](rt::Event&) { ++enterFrames; });
    bool tweenDone = false;
    rt::Tweens::instance().to(counter, 0, {{"alpha", 0.5}}, {.onComplete = [&] { tweenDone = true; }});

    // The click fault goes off here, before the tick; the other faults wait for the tick below.
    // The point (5, 5) lies inside the 20 x 20 button that inAClickListener adds.
    if (GetParam().byInput) host().click(5, 5);
    host().tick();
    EXPECT_THAT(rt::logLines(), ::testing::Contains(message));
    EXPECT_THAT(reports_, ElementsAre(message));
    EXPECT_EQ(enterFrames, 1) << "the rest of the tick ran";
    EXPECT_TRUE(tweenDone) << "the rest of the tick ran";
    host().tick();
    EXPECT_EQ(enterFrames, 2) << "the next tick ran";
}

// Where a faulty handler can sit.
using Fault = const std::function<void()>&;

void inADelay(TickTest&, rt::Stage&, Fault fault) { rt::delay(nullptr, 0, fault); }

// The timer runs once after 10 ms, less than the roughly 33 ms of a tick, so it is due in the
// first one. Without keep() the timer would lose its last owner here.
void inATimer(TickTest& test, rt::Stage&, Fault fault) {
    auto timer = rt::make<rt::Timer>(10, 1);
    timer->addEventListener(rt::events::TIMER, rt::ListenerToken("t"), [fault](rt::Event&) { fault(); });
    timer->start();
    test.keep(timer);
}

// Frame 2 is where the clip arrives on the first tick, so the fault goes off in the tick under
// test.
void inAFrameAction(TickTest& test, rt::Stage& stage, Fault fault) {
    auto clip = stage.addChild(twoFrameClip(test.library()));
    clip->setFrameAction(2, fault);
}

void inAnEnterFrameListener(TickTest&, rt::Stage& stage, Fault fault) {
    stage.addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("f"), [fault](rt::Event&) { fault(); });
}

void inATweenCompletion(TickTest&, rt::Stage& stage, Fault fault) {
    auto target = stage.addChild(boxSprite("target", 0, 0, 1, 1));
    rt::Tweens::instance().to(target, 0, {{"x", 5}}, {.onComplete = fault});
}

// Ten milliseconds of silence, shorter than a tick, so the sound completes within the first one.
// The listener belongs to the channel; the sound itself is left with the fixture.
void inASoundCompletion(TickTest& test, rt::Stage&, Fault fault) {
    auto data = std::make_shared<rt::SoundData>();
    data->name = "sound_click";
    data->lengthMs = 10;
    data->samples.assign(rt::SoundData::samplesFor(10), 0.f);
    auto sound = rt::make<rt::Sound>(data);
    auto channel = sound->play();
    channel->addEventListener(rt::events::SOUND_COMPLETE, rt::ListenerToken("s"), [fault](rt::Event&) { fault(); });
    test.keep(sound);
}

void inAClickListener(TickTest&, rt::Stage& stage, Fault fault) {
    auto button = stage.addChild(boxSprite("button", 0, 0, 20, 20));
    button->addEventListener(rt::events::CLICK, rt::ListenerToken("c"), [fault](rt::Event&) { fault(); });
}

// Only the click row sets `byInput`; for the other rows the test sends no click.
INSTANTIATE_TEST_SUITE_P(Host, Faults,
                         ::testing::Values(FaultSite{"delay", inADelay}, FaultSite{"timer", inATimer},
                                           FaultSite{"frame_action", inAFrameAction},
                                           FaultSite{"enter_frame", inAnEnterFrameListener},
                                           FaultSite{"tween_completion", inATweenCompletion},
                                           FaultSite{"sound_completion", inASoundCompletion},
                                           FaultSite{"click", inAClickListener, true}),
                         [](const auto& info) { return std::string(info.param.where); });

// Each tick logs two lines, the handler's error and then the error of the listener that was told
// about it, so two ticks make four. The exact list shows that the second error is not reported in
// its turn, which would call the failing listener again without end.
TEST_F(TickTest, AReportListenerThatFailsInTurnIsOnlyLogged) {
    stage().addEventListener(rt::events::UNCAUGHT_ERROR, rt::ListenerToken("fragile"),
                             [](rt::Event&) { throw rt::Error("the viewer broke"); });
    stage().addEventListener(rt::events::ENTER_FRAME, rt::ListenerToken("faulty"),
                             [](rt::Event&) { throw rt::Error("isClickCup = undefined"); });
    host().tick(2);
    EXPECT_EQ(host().ticks(), 2);
    EXPECT_THAT(rt::logLines(), ElementsAre("isClickCup = undefined", "the viewer broke", "isClickCup = undefined",
                                            "the viewer broke"));
}

// This test has no fixture, so it resets the run itself, before and after, to keep log lines and
// pending work from crossing into other tests. The inner block ends the first host before the
// second is made.
TEST(HostStart, AnErrorWhileTheDocumentStartsPropagatesWithItsMessageUntilTheStartIsOver) {
    hosttest::resetRun();
    {
        rt::HeadlessHost host;
        try {
            host.start([](rt::Stage&) { throw rt::ArgumentError("this.totalFrames<2"); });
            ADD_FAILURE() << "the start-up error was swallowed";
        } catch (const rt::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "this.totalFrames<2");
        }
    }
    rt::HeadlessHost host;
    auto fault = [] { throw rt::Error("Class Root need static const Int 'GAME_FRAMERATE'"); };
    // With ByCall the start stays open after start() returns. The delay fires in the first tick,
    // still within the start, so its error comes out of tick().
    host.start([&](rt::Stage&) { rt::delay(nullptr, 0, fault); }, rt::HeadlessHost::StartEnd::ByCall);
    EXPECT_FALSE(host.startIsOver());
    EXPECT_THROW(host.tick(), rt::Error) << "the start lasts until the main class is built";

    // From here on the same fault, carried by a new delay, is caught inside the tick and only
    // logged.
    host.endStart();
    rt::delay(nullptr, 0, fault);
    EXPECT_NO_THROW(host.tick());
    EXPECT_THAT(rt::logLines(), ::testing::Contains("Class Root need static const Int 'GAME_FRAMERATE'"));
    hosttest::resetRun();
}

}  // namespace

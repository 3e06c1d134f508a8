// Clips: frames, labels, gotos, frame actions and the timeline's children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "tests/runtime/display/DisplayDoubles.h"

using namespace rt;

namespace {
// "Anim": ten frames labelled "start" (1), "mid" (4) and "end" (8), with
//   "back"  a drawing on every frame,
//   "early" a button on frames 1-2,
//   "span"  a button on frames 3-6, moving from x 0 to 30 and fading to alpha 0.4,
//   "late"  a button on frames 5-10, above "span".
class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Placements name their symbols, and the names are looked up when a symbol is built, so
        // Btn must be in the library before Anim is built.
        library = make<SymbolLibrary>();
        // A container is built as a plain sprite, without a playhead, so advancing the clips
        // leaves the buttons as they are.
        library->add(SymbolBuilder("Btn", SymbolKind::Container)
                         .place({.name = "face", .content = rt::test::box(20, 10)})
                         .build());
        // Layers are given from the bottom up, which fixes the child order the tests expect: back,
        // then early or span, then late. Between its two keys span gains 10 in x and loses 0.2 in
        // alpha with each frame.
        library->add(
            SymbolBuilder("Anim")
                .frames(10)
                .label(1, "start")
                .label(4, "mid")
                .label(8, "end")
                .layer("bg")
                .place({.name = "back", .content = rt::test::box(100, 100), .first = 1, .last = 10})
                .layer("items")
                .place({.name = "early", .content = SymbolRef{"Btn"}, .first = 1, .last = 2})
                .place({.name = "span",
                        .content = SymbolRef{"Btn"},
                        .first = 3,
                        .last = 6,
                        .keys = {{.frame = 3, .x = 0, .alpha = 1, .tween = true}, {.frame = 6, .x = 30, .alpha = 0.4}}})
                .layer("top")
                .place({.name = "late", .content = SymbolRef{"Btn"}, .first = 5, .last = 10})
                .build());
        // The build gives a general display object. The cast is null if the symbol did not come
        // out as a clip, and the assertion then ends the test before its body uses the pointer.
        clip = std::dynamic_pointer_cast<Clip>(library->build("Anim"));
        ASSERT_TRUE(clip);
        clip->setName("animMc");
    }

    // Names of the current children from bottom to top, so one comparison checks both who is there
    // and how they are stacked.
    std::vector<std::string> childNames() const {
        std::vector<std::string> out;
        for (const auto& c : clip->children()) out.push_back(c->name());
        return out;
    }

    std::shared_ptr<SymbolLibrary> library;
    std::shared_ptr<Clip> clip;
};
}  // namespace

TEST_F(ClipTest, AMultiFrameClipPlaysFromFrameOneAndLoops) {
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 10);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(childNames(), (std::vector<std::string>{"back", "early"}));
    // Advancing is static: it steps the playing clips whether or not they are on a stage, as this
    // one is not. Nine steps lead from frame 1 to 10, and the tenth wraps round.
    for (int i = 0; i < 9; ++i) Clip::advanceAll();
    EXPECT_EQ(clip->currentFrame(), 10);
    Clip::advanceAll();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ClipTest, AGotoBuildsTheFramesChildrenBeforeItsActionRuns) {
    std::vector<std::string> seen;
    // Frame 1 is showing, so the action waits until frame 5 is entered. It records the children it
    // finds, which proves that they were placed before it ran.
    clip->setFrameAction(5, [&] {
        seen = childNames();
        seen.push_back(clip->childByName("span") ? "span found" : "span missing");
    });
    clip->stopAt(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "span", "late", "span found"}));
    EXPECT_FALSE(clip->isPlaying());
}

// Frame 3 is entered once, by the first stopAt. The playFrom(3) after it finds the frame already
// showing and merely starts the clip, and stopAt(1) after "start" does not move either, so the
// action runs once.
TEST_F(ClipTest, AGotoToTheFrameShownOnlySetsPlayingOrStopped) {
    int runs = 0;
    clip->setFrameAction(3, [&] { ++runs; });
    clip->stopAt(3);
    clip->playFrom(3);
    EXPECT_TRUE(clip->isPlaying());
    clip->stopAt("start");
    clip->stopAt(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->childByName("span"), nullptr);
}

// The label in force is the nearest one at or before the frame, so frame 7 is still under "mid"
// from frame 4. The frame's own label exists just where one was placed.
TEST_F(ClipTest, TheLabelInForceDiffersFromTheFramesOwnLabel) {
    struct Case {
        int frame;
        std::optional<std::string> inForce, own;
    };
    const Case cases[] = {
        {1, "start", "start"},    {2, "start", std::nullopt}, {4, "mid", "mid"},
        {7, "mid", std::nullopt}, {8, "end", "end"},          {10, "end", std::nullopt},
    };
    for (const auto& c : cases) {
        clip->stopAt(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.inForce) << "frame " << c.frame;
        EXPECT_EQ(clip->currentFrameLabel(), c.own) << "frame " << c.frame;
    }
    EXPECT_EQ(clip->frameOfLabel("mid"), 4);
    EXPECT_EQ(clip->frameOfLabel("nope"), std::nullopt);
    // The labels are listed with their frames, in frame order.
    EXPECT_EQ(clip->labels(), (std::vector<FrameLabel>{{"start", 1}, {"mid", 4}, {"end", 8}}));
}

TEST_F(ClipTest, FramesOutsideTheTimelineAreClamped) {
    struct Case {
        const char* what;
        int from;
        std::function<void(Clip&)> go;
        int frame;
    };
    const Case cases[] = {
        {"stopAt above the last", 1, [](Clip& c) { c.stopAt(99); }, 10},
        {"stopAt 0", 5, [](Clip& c) { c.stopAt(0); }, 1},
        {"playFrom below 1", 5, [](Clip& c) { c.playFrom(-3); }, 1},
        {"nextFrame on the last", 10, [](Clip& c) { c.nextFrame(); }, 10},
        {"prevFrame on the first", 1, [](Clip& c) { c.prevFrame(); }, 1},
        {"nextFrame", 4, [](Clip& c) { c.nextFrame(); }, 5},
        {"prevFrame", 4, [](Clip& c) { c.prevFrame(); }, 3},
    };
    for (const auto& c : cases) {
        // Puts the clip on the case's first frame and sets it playing, whatever the case before
        // left behind.
        clip->playFrom(c.from);
        c.go(*clip);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.what;
    }
    // Stepping by one frame also stops a playing clip, just as stopAt does.
    clip->playFrom(4);
    clip->nextFrame();
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipTest, AMissingLabelThrowsNamingTheClipAndTheLabel) {
    try {
        // Text is looked up as a label even if it starts with a digit; it is not read as frame 5.
        clip->stopAt("5end");
        FAIL() << "no throw";
    } catch (const ArgumentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("animMc"), std::string::npos) << message;
        // The search is case-sensitive and "animMc" does not contain "Anim", so this asks for the
        // symbol's name besides the instance's.
        EXPECT_NE(message.find("Anim"), std::string::npos) << message;
        EXPECT_NE(message.find("5end"), std::string::npos) << message;
    }
    EXPECT_THROW(clip->playFrom("missing"), ArgumentError);
    // The label is looked up before anything changes, so a failed goto leaves the clip on its
    // frame.
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ClipTest, AChildKeepsItsIdentityOverItsSpanWhicheverWayTheClipJumps) {
    clip->stopAt(3);
    auto span = clip->childByName("span");
    ASSERT_TRUE(span);
    span->setVisible(false);  // whatever code did to it stays
    // Frames 3, 6 and 4 all lie in the span 3 to 6. Jumping forward or back inside it must reuse
    // the instance, or references held by code and changes made to it would be lost.
    clip->stopAt(6);
    EXPECT_EQ(clip->childByName("span"), span);
    clip->stopAt(4);
    EXPECT_EQ(clip->childByName("span"), span);
    EXPECT_FALSE(span->visible());

    clip->stopAt(7);  // out of its span: gone
    EXPECT_EQ(clip->childByName("span"), nullptr);
    EXPECT_EQ(span->parent(), nullptr);
    clip->stopAt(5);  // back in: a new one
    auto again = clip->childByName("span");
    ASSERT_TRUE(again);
    // The old instance is still held here, so its address cannot be reused and the comparison
    // really tells two objects apart.
    EXPECT_NE(again, span);
    EXPECT_TRUE(again->visible());

    auto late = clip->childByName("late");
    clip->stopAt(10);
    // Frame 10 is already showing, so this just sets the clip playing again; otherwise the next
    // step would leave it where it is.
    clip->playFrom(10);
    Clip::advanceAll();  // looping 10 -> 1 leaves "late"'s span too
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(late->parent(), nullptr);
}

TEST_F(ClipTest, CodeAddedChildrenStayAndNewTimelineChildrenGoBelowThem) {
    // Added while frame 1 shows, above back and early. Later timeline children are slotted in
    // among the timeline's own, so the badge stays on top although it is older than they are.
    auto badge = clip->addChild(rt::test::filledSprite(0, 0, 5, 5, "badge"));
    clip->stopAt(5);
    EXPECT_EQ(childNames(), (std::vector<std::string>{"back", "span", "late", "badge"}));
    clip->stopAt(9);
    // Frame 9 is past span's last frame, 6, but within late's 5 to 10. Just the timeline child
    // whose span ended goes.
    EXPECT_EQ(childNames(), (std::vector<std::string>{"back", "late", "badge"}));
    clip->stopAt(1);
    EXPECT_EQ(childNames(), (std::vector<std::string>{"back", "early", "badge"}));
    EXPECT_EQ(badge->parent(), clip.get());
}

TEST_F(ClipTest, AChildCodeRemovedIsNotRestoredWhileItsSpanLasts) {
    clip->stopAt(3);
    auto span = clip->childByName("span");
    // The timeline remembers the removal as long as the playhead stays within frames 3 to 6, so
    // frame 5 does not bring the button back.
    clip->removeChild(span);
    clip->stopAt(5);
    EXPECT_EQ(clip->childByName("span"), nullptr);
    // Frame 2 lies outside the span, which ends it and the memory of the removal with it.
    clip->stopAt(2);
    clip->stopAt(4);  // a new span begins: a new instance
    auto again = clip->childByName("span");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, span);
}

TEST_F(ClipTest, ChildrenTakenElsewhereAreLeftAloneByTheTimeline) {
    clip->stopAt(5);
    auto late = clip->childByName("late");
    auto other = make<Sprite>();
    // Adding a child to another parent takes it out of the clip. The timeline treats that like a
    // removal for the rest of the span, 5 to 10.
    other->addChild(late);
    clip->stopAt(8);
    EXPECT_EQ(late->parent(), other.get());
    EXPECT_EQ(clip->childByName("late"), nullptr);  // not restored while the span lasts
    // Frame 1 ends the span. The timeline takes away just those children that are still in the
    // clip, so the new parent keeps this one.
    clip->stopAt(1);
    EXPECT_EQ(late->parent(), other.get());  // the end of the span does not take it back
}

TEST_F(ClipTest, ThePropertiesCodeSetAreNoLongerAnimated) {
    clip->stopAt(3);
    auto span = clip->childByName("span");
    EXPECT_DOUBLE_EQ(span->x(), 0);
    clip->stopAt(4);
    // One of the three steps from frame 3 to 6: x is 30 / 3 = 10, and alpha is 1 - 0.6 / 3 = 0.8.
    EXPECT_DOUBLE_EQ(span->x(), 10);
    EXPECT_NEAR(span->alpha(), 0.8, 1e-12);

    span->setX(100);
    clip->stopAt(6);
    // The key on frame 6 says 30. Each property is released by itself, so x stays with code while
    // alpha goes on to its key's 0.4.
    EXPECT_DOUBLE_EQ(span->x(), 100);
    EXPECT_DOUBLE_EQ(span->alpha(), 0.4);  // still animated

    span->setWidth(40);  // through the width: scaleX is code's now
    const double scale = span->scaleX();
    // Going back to the first key applies its alpha of 1 but must leave the scale that came from
    // the width.
    clip->stopAt(3);
    EXPECT_DOUBLE_EQ(span->scaleX(), scale);
    EXPECT_DOUBLE_EQ(span->alpha(), 1);
}

TEST_F(ClipTest, OneActionSlotPerFrame) {
    std::vector<std::string> calls;
    // Moves to frame 4 before an action is set there, since setting one on the frame shown runs it
    // immediately.
    clip->stopAt(4);
    clip->setFrameAction(4, [&] { calls.push_back("first"); });  // the frame shown: runs at once
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // This also runs at once, being on the frame shown. Leaving and coming back then runs the
    // slot's one action, so "second" appears twice and "first" never again.
    clip->setFrameAction(4, [&] { calls.push_back("second"); });  // replaces
    clip->stopAt(1);
    clip->stopAt(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    clip->clearFrameAction(4);
    // The clip has to leave frame 4 first: a goto to the frame shown would run nothing, whether or
    // not the slot was cleared.
    clip->stopAt(1);
    clip->stopAt(4);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(clip->hasFrameAction(4));
    clip->setFrameAction(40, [&] { calls.push_back("beyond"); });  // no such frame: ignored
    EXPECT_EQ(calls.size(), 3u);
}

// The spinner's span covers all of the holder's frames, so both gotos pose the same instance
// again. Posing must leave alone what code switched on it, including its own playhead.
TEST_F(ClipTest, TheTimelineNeverSetsVisibilitySwitchesOrAChildsFrame) {
    library->add(SymbolBuilder("Spinner").frames(3).build());
    library->add(SymbolBuilder("Holder")
                     .frames(4)
                     .place({.name = "spin", .content = SymbolRef{"Spinner"}, .first = 1, .last = 4})
                     .build());
    auto holder = std::dynamic_pointer_cast<Clip>(library->build("Holder"));
    auto spin = holder->childByNameAs<Clip>("spin");
    spin->stopAt(3);
    spin->setVisible(false);
    spin->setMouseEnabled(false);
    // Jumps forward and then back, so both directions are tried while the spinner stays in its
    // span.
    holder->stopAt(4);
    holder->stopAt(2);
    EXPECT_EQ(holder->childByName("spin"), spin);
    EXPECT_EQ(spin->currentFrame(), 3);
    EXPECT_FALSE(spin->isPlaying());
    EXPECT_FALSE(spin->visible());
    EXPECT_FALSE(spin->mouseEnabled());
}

TEST(ClipActions, AuthoredActionsRunOnEntryAndFrameOnesAtBuild) {
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Arrow").frames(5).action(1, FrameAction::stop()).build());
    library->add(SymbolBuilder("Upload")
                     .frames(20)
                     .label(10, "loop")
                     .action(16, FrameAction::stop())
                     .action(20, FrameAction::playFrom("loop"))
                     .build());
    // Frame 1's action runs as part of the build, so the clip is already stopped when the caller
    // gets it.
    auto arrow = std::dynamic_pointer_cast<Clip>(library->build("Arrow"));
    EXPECT_FALSE(arrow->isPlaying());  // an authored stop on frame 1 holds it from the start
    Clip::advanceAll();
    EXPECT_EQ(arrow->currentFrame(), 1);

    auto upload = std::dynamic_pointer_cast<Clip>(library->build("Upload"));
    // Stops and restarts on frame 1, so the run below starts from a known state.
    upload->stop();
    upload->playFrom(1);
    // Fifteen steps reach frame 16, where the authored stop takes hold. The other fifteen must not
    // move the clip.
    for (int i = 0; i < 30; ++i) Clip::advanceAll();
    EXPECT_EQ(upload->currentFrame(), 16);
    EXPECT_FALSE(upload->isPlaying());
    // Starts behind the stop on 16. The two steps go to 19 and then 20, whose action jumps to
    // frame 10 within the same step and keeps the clip playing.
    upload->playFrom(18);
    Clip::advanceAll();
    Clip::advanceAll();  // 20 sends it back to "loop"
    EXPECT_EQ(upload->currentFrame(), 10);
    EXPECT_TRUE(upload->isPlaying());
}

TEST(ClipActions, ActionsSetOutOfOrderAmongAuthoredOnesRunOnTheirOwnFramesOnly) {
    auto library = make<SymbolLibrary>();
    // Two authored actions sit among those set below, one to be replaced and one to be cleared.
    // Both are plays, so they do not hold up the run to the last frame.
    library->add(
        SymbolBuilder("Strip").frames(12).action(3, FrameAction::play()).action(9, FrameAction::play()).build());
    auto clip = std::dynamic_pointer_cast<Clip>(library->build("Strip"));
    std::vector<int> entered;
    // Set in the order 11, 2, 7, 3, so the slots cannot rely on arriving sorted. The frame is
    // captured by value because the loop variable is gone by the time the actions run.
    for (int frame : {11, 2, 7, 3}) clip->setFrameAction(frame, [&entered, frame] { entered.push_back(frame); });
    clip->setFrameAction(5, [] {});
    clip->setFrameAction(5, nullptr);  // an empty action clears the slot
    clip->clearFrameAction(9);         // and an authored one can be cleared
    for (int frame = 1; frame <= 12; ++frame)
        EXPECT_EQ(clip->hasFrameAction(frame), frame == 2 || frame == 3 || frame == 7 || frame == 11) << frame;
    // Eleven steps go from frame 1 to 12 without wrapping, so each action gets one chance to run.
    for (int i = 0; i < 11; ++i) Clip::advanceAll();
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_EQ(entered, (std::vector<int>{2, 3, 7, 11})) << "frame 3's own action replaced the authored play";
}

TEST(ClipActions, AOneFrameClipNeverReentersItsFrame) {
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Still").build());
    auto still = std::dynamic_pointer_cast<Clip>(library->build("Still"));
    int runs = 0;
    // The single frame is showing already, so the action runs here, once.
    still->setFrameAction(1, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    // Even when told to play, a clip of one frame has nowhere to go. Wrapping from 1 to 1 does not
    // count as entering, or the action would run on every tick.
    still->play();
    for (int i = 0; i < 5; ++i) Clip::advanceAll();
    EXPECT_EQ(runs, 1);
}

TEST(ClipAdvance, OnlyClipsThatExistedAtTheStartAndStillPlayAdvance) {
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Loop").frames(4).build());
    auto first = std::dynamic_pointer_cast<Clip>(library->build("Loop"));
    auto second = std::dynamic_pointer_cast<Clip>(library->build("Loop"));
    std::shared_ptr<Clip> made;
    // First was built before second and so takes its turn first. Its action can therefore stop
    // second ahead of its step, and the clip it builds meanwhile must wait for the next one.
    first->setFrameAction(2, [&] {
        second->stop();                                                  // stopped before its turn: stays
        made = std::dynamic_pointer_cast<Clip>(library->build("Loop"));  // made during the step: waits
    });
    Clip::advanceAll();
    EXPECT_EQ(first->currentFrame(), 2);
    EXPECT_EQ(second->currentFrame(), 1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->currentFrame(), 1);
    // Holds first on frame 2 while the second step is watched.
    first->stop();
    Clip::advanceAll();
    // Now the new clip existed when the step began, so it moves from 1 to 2.
    EXPECT_EQ(made->currentFrame(), 2);  // off the stage, it plays too
}

TEST(ClipAdvance, AFrameActionThatThrowsEndsOnlyItsOwnClipsStep) {
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Loop").frames(4).build());
    auto faulty = std::dynamic_pointer_cast<Clip>(library->build("Loop"));
    auto healthy = std::dynamic_pointer_cast<Clip>(library->build("Loop"));
    faulty->setFrameAction(2, [] { throw Error("broken frame script"); });
    std::vector<std::string> caught;
    // Each clip's step is handed to the boundary as work to run. The exception is caught around
    // that one piece of work, and the loop over the other clips goes on.
    setBoundary([&](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            caught.push_back(e.what());
        }
    });
    Clip::advanceAll();
    // The boundary is global, and this one refers to a local vector, so it must be taken out
    // before the test ends.
    setBoundary(nullptr);
    EXPECT_EQ(caught, (std::vector<std::string>{"broken frame script"}));
    // The playhead had moved before the action threw, and it is not put back.
    EXPECT_EQ(faulty->currentFrame(), 2);
    EXPECT_EQ(healthy->currentFrame(), 2);
}

TEST(SymbolBuilderChecks, RefuseMalformedSymbolsNamingThem) {
    struct Case {
        const char* what;
        // The whole chain sits in a function, so a throw from any of its calls, and not just from
        // the last, happens inside the try below.
        std::function<Symbol()> build;
    };
    const Case cases[] = {
        {"span beyond the frames",
         [] { return SymbolBuilder("S").frames(3).place({.content = SymbolRef{"X"}, .first = 1, .last = 5}).build(); }},
        {"empty span",
         [] { return SymbolBuilder("S").place({.content = SymbolRef{"X"}, .first = 3, .last = 2}).build(); }},
        {"keyframe outside",
         [] {
             return SymbolBuilder("S")
                 .place({.content = SymbolRef{"X"}, .first = 1, .last = 2, .keys = {{.frame = 4}}})
                 .build();
         }},
        {"two labels on a frame", [] { return SymbolBuilder("S").label(1, "a").label(1, "b").build(); }},
        {"action names a missing label",
         [] { return SymbolBuilder("S").frames(2).action(2, FrameAction::playFrom("nowhere")).build(); }},
        {"multi-frame container", [] { return SymbolBuilder("S", SymbolKind::Container).frames(2).build(); }},
    };
    for (const auto& c : cases) {
        try {
            (void)c.build();
            // Records the failure and goes on, so one accepted symbol does not keep the other
            // cases from being tried.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Error& e) {
            // Looks for the name with its quotes, because a bare S could turn up in any other word
            // of the message.
            EXPECT_NE(std::string(e.what()).find("\"S\""), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(SymbolLibraryBuild, UnknownOrSelfContainingSymbolsThrowNamingThem) {
    auto library = make<SymbolLibrary>();
    try {
        (void)library->build("Art_missing");
        FAIL() << "no throw";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Art_missing"), std::string::npos);
    }
    // Adding does not look up the symbols a placement names, so Mirror may name Frame before it
    // exists, and a circle can be stored. The build finds it and throws instead of nesting without
    // end.
    library->add(SymbolBuilder("Mirror").place({.content = SymbolRef{"Frame"}}).build());
    library->add(SymbolBuilder("Frame").place({.content = SymbolRef{"Mirror"}}).build());
    EXPECT_THROW((void)library->build("Mirror"), Error);
    library->add(SymbolBuilder("Art_cooking", SymbolKind::Container)
                     .place({.name = "iconContainer", .content = rt::test::box(4, 4)})
                     .build());
    auto art = library->build("Art_cooking");
    // A container symbol gives a plain sprite and not a clip. Its named child can be found as soon
    // as the build returns.
    EXPECT_STREQ(art->kindName(), "Sprite");
    EXPECT_NE(art->asContainer()->childByName("iconContainer"), nullptr);
    // The symbol itself can tell which named children a frame holds, without an instance being
    // built.
    EXPECT_EQ(library->find("Art_cooking")->namedChildrenOn(1), (std::vector<std::string>{"iconContainer"}));
}

TEST(ClipAdvance, AnArtsClipAdvancesBeforeTheClipsItsArtHolds) {
    auto library = make<SymbolLibrary>();
    library->add(SymbolBuilder("Loop").frames(4).build());
    library->add(SymbolBuilder("Outer")
                     .frames(3)
                     .place({.name = "inner", .content = SymbolRef{"Loop"}, .first = 1, .last = 3})
                     .build());
    auto outer = std::dynamic_pointer_cast<Clip>(library->build("Outer"));
    auto inner = outer->childByNameAs<Clip>("inner");
    // Inner spans all three of outer's frames, so the captured pointer is still the clip on show
    // when frame 2 is entered.
    outer->setFrameAction(2, [&] { inner->stop(); });
    Clip::advanceAll();
    EXPECT_EQ(outer->currentFrame(), 2);
    // Had inner gone first, it would be on frame 2 by now. Parents before children lets a frame's
    // action control the clips on that frame within the same step.
    EXPECT_EQ(inner->currentFrame(), 1);  // stopped before its turn came
}

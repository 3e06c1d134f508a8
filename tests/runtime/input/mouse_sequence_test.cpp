// Presses, releases and clicks; over, out and roll; the cursor; drags.
#include <stdexcept>

#include "runtime/core/Error.h"
#include "runtime/display/TextField.h"
#include "tests/runtime/input/InputFixture.h"
#include "tests/support/RuntimeReset.h"

using namespace rt;
using namespace rt::test;

using Lines = std::vector<std::string>;

// --- Down, up, click ---

TEST_F(InputTest, TheStagesMouseUpComesBeforeTheClickHandlers) {
    auto btn = stage->addChild(box("continueBtn", 100, 100, 80, 30));
    journal.watch(btn, kButtonEvents);
    journal.watch(stage, kButtonEvents);
    // Each event bubbles from the button to the stage before the next one is sent. So a stage
    // handler for mouseUp, such as one that drops a carried object, has finished before the
    // button's click handler runs.
    clickAt(120, 110);
    EXPECT_EQ(journal.take(),
              (Lines{"continueBtn: mouseDown", "stage: mouseDown @continueBtn", "continueBtn: mouseUp",
                     "stage: mouseUp @continueBtn", "continueBtn: click", "stage: click @continueBtn"}));
}

TEST_F(InputTest, AReleaseOverAnotherObjectGoesThereAndGivesNoClick) {
    auto a = stage->addChild(box("sugar", 0, 0, 50, 50));
    auto b = stage->addChild(box("bowl", 100, 0, 50, 50));
    journal.watch(a, kButtonEvents);
    journal.watch(b, kButtonEvents);
    input.mouseMove(10, 10);
    input.mouseDown();
    // The pointer goes from the sugar (x 0..50) to the bowl (x 100..150) with the button held. A
    // click needs press and release on the same target, so neither object gets one.
    input.mouseMove(110, 10);
    input.mouseUp();
    EXPECT_EQ(journal.take(), (Lines{"sugar: mouseDown", "bowl: mouseUp"}));
}

TEST_F(InputTest, AReleaseOutsideTheWindowIsAStageMouseUpWithoutAClick) {
    auto btn = stage->addChild(box("stirrer", 0, 0, 50, 50));
    journal.watch(btn, kButtonEvents);
    journal.watch(stage, kButtonEvents);
    input.mouseMove(10, 10);
    input.mouseDown();
    input.mouseMove(-30, 10);  // dragged out while held (the window keeps the mouse)
    // The release is sent to the stage itself, hence no "@" in its line, and the button state is
    // cleared. The stirrer hears nothing of it.
    input.releaseOutside();
    EXPECT_FALSE(input.buttonDown());
    EXPECT_EQ(journal.take(), (Lines{"stirrer: mouseDown", "stage: mouseDown @stirrer", "stage: mouseUp"}));

    // The next press and release on the object is an ordinary click again.
    clickAt(10, 10);
    // All six lines appear, so nothing of the interrupted press is left over to swallow or double
    // this click.
    EXPECT_EQ(journal.take(), (Lines{"stirrer: mouseDown", "stage: mouseDown @stirrer", "stirrer: mouseUp",
                                     "stage: mouseUp @stirrer", "stirrer: click", "stage: click @stirrer"}));
}

TEST_F(InputTest, StageListenersHearEveryMouseEventAlsoWhereNothingIsHit) {
    journal.watch(stage,
                  {events::MOUSE_MOVE, events::MOUSE_DOWN, events::MOUSE_UP, events::CLICK, events::MOUSE_WHEEL});
    // With nothing at (300, 200) the stage is the target, so press and release match there and
    // even make a click.
    clickAt(300, 200);
    // The wheel takes no position of its own; it acts where the last move left the pointer.
    input.wheel(3);
    EXPECT_EQ(journal.take(),
              (Lines{"stage: mouseMove", "stage: mouseDown", "stage: mouseUp", "stage: click", "stage: mouseWheel"}));
}

TEST_F(InputTest, AClickBubblesToAContainerWhoseChildrenTakeNoMouseEvents) {
    auto oven = stage->addChild(box("oven", 0, 0, 1, 1));
    // The button's shape still counts, but the hit is credited to the oven. The watch on onBtn
    // proves that the button itself hears nothing.
    oven->setMouseChildren(false);
    auto onBtn = oven->addChild(box("onBtn", 100, 100, 40, 40));
    journal.watch(oven, {events::CLICK});
    journal.watch(onBtn, {events::CLICK});
    clickAt(120, 120);
    EXPECT_EQ(journal.take(), (Lines{"oven: click"}));
}

TEST_F(InputTest, APressInADeafContainerReachesItsListenerThroughTheChildHit) {
    auto boxMc = stage->addChild(box("boxMc", 0, 0, 300, 300));
    // The switch affects the choice of target, not the delivery: the container's listeners still
    // run when an event bubbles up from the cake.
    boxMc->setMouseEnabled(false);
    auto cake = boxMc->addChild(box("cake_2", 100, 100, 50, 50));
    journal.watch(boxMc, {events::MOUSE_DOWN, events::CLICK});
    clickAt(120, 120);
    EXPECT_EQ(journal.take(), (Lines{"boxMc: mouseDown @cake_2", "boxMc: click @cake_2"}));

    // Its own drawing is not a target: a press there reaches the stage alone.
    journal.watch(stage, {events::MOUSE_DOWN});
    // The point (20, 20) is on the container's own 300 x 300 drawing but off the cake, so the
    // container is passed over. Its listener is still in place and stays silent.
    input.mouseMove(20, 20);
    input.mouseDown();
    EXPECT_EQ(journal.take(), (Lines{"stage: mouseDown"}));
}

TEST_F(InputTest, MouseEventsCarryStageAndLocalPointsButtonAndModifiers) {
    auto plate = stage->addChild(box("plate", 100, 50, 100, 100));
    plate->setScaleX(2);
    // Events are copied here because the checks run after the dispatch is over.
    std::vector<MouseEvent> seen;
    plate->addEventListener(events::MOUSE_DOWN, ListenerToken("t"),
                            [&](Event& e) { seen.push_back(dynamic_cast<MouseEvent&>(e)); });
    plate->addEventListener(events::MOUSE_UP, ListenerToken("t"),
                            [&](Event& e) { seen.push_back(dynamic_cast<MouseEvent&>(e)); });
    // The mouse calls take no modifiers. The driver has to remember Ctrl from this key event and
    // put it on the mouse events that follow.
    input.keyDown(17, 0, true, false);
    input.mouseMove(160, 70);
    input.mouseDown();
    input.mouseUp();
    // An assertion that stops the test, since the lines below index into the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[0].stageX, 160);
    EXPECT_DOUBLE_EQ(seen[0].stageY, 70);
    // The local point undoes the position and the scale: (160 - 100) / 2 = 30. The y axis is not
    // scaled, so 70 - 50 = 20.
    EXPECT_DOUBLE_EQ(seen[0].localX, 30);
    EXPECT_DOUBLE_EQ(seen[0].localY, 20);
    EXPECT_TRUE(seen[0].buttonDown);
    EXPECT_TRUE(seen[0].ctrlKey);
    EXPECT_FALSE(seen[0].shiftKey);
    // The flag is already cleared when the mouse-up handlers run.
    EXPECT_FALSE(seen[1].buttonDown);
}

TEST_F(InputTest, AFaultyHandlerEndsOnlyItsOwnDispatch) {
    std::vector<std::string> caught;
    // The boundary wraps handler work, so an exception stops here and does not unwind through the
    // driver.
    setBoundary([&](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            caught.emplace_back(e.what());
        }
    });
    auto btn = stage->addChild(box("okBtn", 0, 0, 50, 50));
    btn->addEventListener(events::MOUSE_DOWN, ListenerToken("bad"), [](Event&) { throw Error("broken handler"); });
    journal.watch(stage, kButtonEvents);
    clickAt(10, 10);
    EXPECT_EQ(caught, (Lines{"broken handler"}));
    // The throw ends the mouse-down before it bubbles, so the stage misses that one. The press is
    // still remembered, and the release and the click go out as dispatches of their own.
    EXPECT_EQ(journal.take(), (Lines{"stage: mouseUp @okBtn", "stage: click @okBtn"}));
}

// --- Double click ---

TEST_F(InputTest, ASecondClickWithinHalfASecondIsADoubleClickWhenTheTargetAllowsIt) {
    struct Case {
        bool enabled;
        int ticksBetween;  // a tick is 1000/30 ms: 15 ticks are exactly 500 ms
        Lines expected;
    };
    // The limit is inclusive: 15 ticks (500 ms) still pair, 16 ticks (about 533 ms) do not. With
    // the switch off, even an immediate second press gives a plain click.
    const Case cases[] = {
        {true, 0, {"header: click", "header: doubleClick"}},
        {true, 15, {"header: click", "header: doubleClick"}},
        {true, 16, {"header: click", "header: click"}},
        {false, 0, {"header: click", "header: click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "enabled " << c.enabled << ", ticks " << c.ticksBetween);
        // Each case starts from a reset runtime with its own stage, driver and journal, so the
        // last click of one case cannot pair with the first of the next.
        test_support::resetRuntime();
        auto s = make<Stage>();
        InputDriver driver(s);
        auto header = s->addChild(box("header", 0, 0, 200, 20));
        header->setDoubleClickEnabled(c.enabled);
        Journal j;
        j.watch(header, {events::CLICK, events::DOUBLE_CLICK});
        driver.mouseMove(10, 10);
        driver.mouseDown();
        driver.mouseUp();
        // Time passes in ticks of the runtime clock, not in real time, which makes the edge at 500
        // ms exact. With zero ticks both clicks fall at the same moment.
        for (int i = 0; i < c.ticksBetween; ++i) Clock::instance().advanceTick();
        driver.mouseDown();
        driver.mouseUp();
        // The double click takes the place of the second click; the target does not get both.
        EXPECT_EQ(j.take(), c.expected);
    }
}

TEST_F(InputTest, AThirdQuickClickStartsANewPair) {
    auto header = stage->addChild(box("header", 0, 0, 200, 20));
    header->setDoubleClickEnabled(true);
    journal.watch(header, {events::CLICK, events::DOUBLE_CLICK});
    // No tick passes between the four clicks. If a double click did not use up its pair, the third
    // click would join the second and come out as a double click too.
    for (int i = 0; i < 4; ++i) clickAt(10, 10);
    EXPECT_EQ(journal.take(), (Lines{"header: click", "header: doubleClick", "header: click", "header: doubleClick"}));
}

TEST_F(InputTest, AQuickClickOnAnotherTargetIsNoDoubleClick) {
    auto a = stage->addChild(box("a", 0, 0, 50, 50));
    auto b = stage->addChild(box("b", 100, 0, 50, 50));
    // Both objects allow double clicks, so the change of target is the one thing that keeps the
    // second click from pairing.
    a->setDoubleClickEnabled(true);
    b->setDoubleClickEnabled(true);
    journal.watch(a, {events::CLICK, events::DOUBLE_CLICK});
    journal.watch(b, {events::CLICK, events::DOUBLE_CLICK});
    clickAt(10, 10);
    clickAt(110, 10);
    EXPECT_EQ(journal.take(), (Lines{"a: click", "b: click"}));
}

// --- Over, out, roll ---

TEST_F(InputTest, MovingBetweenSubtreesRollsOutInnermostFirstAndOverOutermostFirst) {
    auto left = stage->addChild(box("left", 0, 0, 100, 100));
    auto leftBtn = left->addChild(box("leftBtn", 10, 10, 20, 20));
    auto right = stage->addChild(box("right", 200, 0, 100, 100));
    auto rightBtn = right->addChild(box("rightBtn", 10, 10, 20, 20));
    // The casts give the list a single element type, since the stage and the sprites have
    // different pointer types.
    for (const auto& o :
         {std::static_pointer_cast<DisplayObject>(stage), std::static_pointer_cast<DisplayObject>(left),
          std::static_pointer_cast<DisplayObject>(leftBtn), std::static_pointer_cast<DisplayObject>(right),
          std::static_pointer_cast<DisplayObject>(rightBtn)})
        journal.watch(o, kHoverEvents);

    // The pointer comes from nowhere, so the stage is entered as well. Roll events go to each
    // entered object separately and do not bubble, so they have no "@"; the mouseOver follows and
    // does bubble.
    input.mouseMove(15, 15);
    EXPECT_EQ(journal.take(), (Lines{"stage: rollOver", "left: rollOver", "leftBtn: rollOver", "leftBtn: mouseOver",
                                     "left: mouseOver @leftBtn", "stage: mouseOver @leftBtn"}));
    EXPECT_EQ(nameOf(input.target()), "leftBtn");

    input.mouseMove(215, 15);
    // The order is mouseOut, roll-outs, roll-overs, mouseOver. The stage is an ancestor of both
    // buttons and is never left, so it hears the bubbling pair but no roll event.
    EXPECT_EQ(journal.take(),
              (Lines{"leftBtn: mouseOut", "left: mouseOut @leftBtn", "stage: mouseOut @leftBtn", "leftBtn: rollOut",
                     "left: rollOut", "right: rollOver", "rightBtn: rollOver", "rightBtn: mouseOver",
                     "right: mouseOver @rightBtn", "stage: mouseOver @rightBtn"}));
}

TEST_F(InputTest, MovingIntoADescendantSendsNoRollOut) {
    auto countries = stage->addChild(box("CountriesBox", 100, 100, 120, 30));
    // In stage space the list covers y 130..330, right below the box, which covers y 100..130. The
    // list lies outside the box's drawing but is still its child.
    auto list = countries->addChild(box("list", 0, 30, 120, 200));
    journal.watch(countries, kHoverEvents);
    journal.watch(list, kHoverEvents);
    input.mouseMove(110, 110);
    // Taking the lines here empties the journal, so the next check sees just the move that
    // follows.
    journal.take();

    input.mouseMove(110, 200);  // onto the list
    // The box is no longer the target and so gets a mouseOut, but it stays an ancestor of the new
    // target. That is why a menu closing on rollOut stays open here.
    EXPECT_EQ(journal.take(),
              (Lines{"CountriesBox: mouseOut", "list: rollOver", "list: mouseOver", "CountriesBox: mouseOver @list"}));
    input.mouseMove(110, 115);  // back onto the box
    EXPECT_EQ(journal.take(),
              (Lines{"list: mouseOut", "CountriesBox: mouseOut @list", "list: rollOut", "CountriesBox: mouseOver"}));

    // A hidden list is outside the area: the pointer where it was leaves the box.
    input.mouseMove(110, 200);
    journal.take();
    list->setVisible(false);
    // Hiding sends nothing by itself; the check at the end of the tick tests the last pointer
    // position again. At y 200 the box has no drawing of its own, so this time the box is left
    // too.
    input.endOfTick();
    EXPECT_EQ(journal.take(),
              (Lines{"list: mouseOut", "CountriesBox: mouseOut @list", "list: rollOut", "CountriesBox: rollOut"}));
}

TEST_F(InputTest, OverAndOutFollowAHideUnderAStillPointerAtTheEndOfTheTick) {
    auto under = stage->addChild(box("table", 0, 0, 300, 300));
    auto item = stage->addChild(box("sugarBag", 50, 50, 50, 50));
    // The hand belongs to the bag alone, so it has to go when the table becomes the target.
    item->setHandCursor(true);
    journal.watch(item, {events::MOUSE_OVER, events::MOUSE_OUT});
    journal.watch(under, {events::MOUSE_OVER, events::MOUSE_OUT});
    // The point is on both objects, and the bag lies on top.
    input.mouseMove(60, 60);
    EXPECT_TRUE(input.handCursor());
    journal.take();

    item->setVisible(false);
    EXPECT_EQ(nameOf(input.target()), "sugarBag");  // nothing changes before the check
    input.endOfTick();
    EXPECT_EQ(journal.take(), (Lines{"sugarBag: mouseOut", "table: mouseOver"}));
    EXPECT_FALSE(input.handCursor());
    EXPECT_EQ(nameOf(input.target()), "table");

    input.endOfTick();  // a still scene sends nothing
    EXPECT_TRUE(journal.take().empty());
}

TEST_F(InputTest, ATargetMovedToAnotherContainerRollsOutOfTheOldAndOverTheNew) {
    auto shelf = stage->addChild(box("shelf", 0, 0, 1, 1));
    auto tray = stage->addChild(box("tray", 0, 0, 1, 1));
    auto cup = shelf->addChild(box("cup", 100, 100, 50, 50));
    for (const auto& o : {std::static_pointer_cast<DisplayObject>(shelf), std::static_pointer_cast<DisplayObject>(tray),
                          std::static_pointer_cast<DisplayObject>(cup)})
        journal.watch(o, kHoverEvents);
    input.mouseMove(110, 110);
    journal.take();
    tray->addChild(cup);  // still under the pointer
    input.endOfTick();
    // The target is the same cup, so there is no mouseOut or mouseOver. The roll events come from
    // comparing the earlier chain of ancestors with the present one; the cup's current parent
    // alone could not tell that the shelf was left.
    EXPECT_EQ(journal.take(), (Lines{"shelf: rollOut", "tray: rollOver"}));
}

TEST_F(InputTest, OutAndOverCarryTheObjectOnTheOtherSide) {
    auto a = stage->addChild(box("a", 0, 0, 50, 50));
    auto b = stage->addChild(box("b", 50, 0, 50, 50));
    std::string seen;
    auto note = [&](Event& e) {
        auto& m = dynamic_cast<MouseEvent&>(e);
        // The related object is read inside the handler, as the event is passed by reference.
        seen += nameOf(dynamic_cast<DisplayObject*>(e.target())) + " " + e.type() + " related " +
                nameOf(m.relatedObject) + "; ";
    };
    a->addEventListener(events::MOUSE_OUT, ListenerToken("n"), note);
    b->addEventListener(events::MOUSE_OVER, ListenerToken("n"), note);
    input.mouseMove(10, 10);
    seen.clear();
    input.mouseMove(60, 10);
    // The mouseOut names the object being entered, and the mouseOver names the one just left.
    EXPECT_EQ(seen, "a mouseOut related b; b mouseOver related a; ");
}

TEST_F(InputTest, LeavingTheWindowMakesTheTargetNoneUntilTheNextMove) {
    auto btn = stage->addChild(box("btn", 0, 0, 50, 50));
    btn->setHandCursor(true);
    journal.watch(btn, kHoverEvents);
    journal.watch(stage, {events::ROLL_OUT, events::ROLL_OVER});
    input.mouseMove(10, 10);
    journal.take();

    // No target is different from the stage as target: here even the stage gets a rollOut.
    input.pointerLeft();
    EXPECT_EQ(journal.take(), (Lines{"btn: mouseOut", "btn: rollOut", "stage: rollOut"}));
    EXPECT_EQ(input.target(), nullptr);
    EXPECT_FALSE(input.handCursor());
    // The end-of-tick check must not test the last position again while the pointer is away, or
    // the button under it would become the target once more.
    input.endOfTick();
    EXPECT_EQ(input.target(), nullptr);

    input.mouseMove(10, 10);
    // The return to the same point counts as a fresh entry, so the roll-over starts at the stage
    // again.
    EXPECT_EQ(journal.take(), (Lines{"stage: rollOver", "btn: rollOver", "btn: mouseOver"}));
}

TEST_F(InputTest, TheHandCursorFollowsTheTargetAndItsAncestorsWithoutLatching) {
    auto win = stage->addChild(box("win", 0, 0, 200, 200));
    auto okBtn = win->addChild(box("okBtn", 10, 10, 50, 50));
    okBtn->setHandCursor(true);
    // An armed item shows the hand from its over handler on.
    auto item = stage->addChild(box("item", 300, 0, 50, 50));
    // The switch is set while the move is still being dispatched. The cursor must therefore be
    // worked out after the handlers, or the hand would come one move late.
    item->addEventListener(events::MOUSE_OVER, ListenerToken("arm"), [&](Event&) { item->setHandCursor(true); });
    item->addEventListener(events::MOUSE_OUT, ListenerToken("arm"), [&](Event&) { item->setHandCursor(false); });

    input.mouseMove(20, 20);
    EXPECT_TRUE(input.handCursor());
    input.mouseMove(150, 150);  // the window, not its button
    // The switch works downwards, from an object to its descendants: the button's hand says
    // nothing about the window around it.
    EXPECT_FALSE(input.handCursor());
    win->setHandCursor(true);
    // The pointer has not moved since the switch was set; the end of the tick picks up the change.
    input.endOfTick();
    EXPECT_TRUE(input.handCursor());  // an ancestor's switch counts
    input.mouseMove(310, 10);
    EXPECT_TRUE(input.handCursor());
    // The item's own out handler turns its switch off again, and nothing at this point asks for
    // the hand.
    input.mouseMove(500, 10);
    EXPECT_FALSE(input.handCursor());
}

// --- Wheel ---

TEST_F(InputTest, TheWheelCarriesItsDeltaAndScrollsATextFieldUnderThePointer) {
    auto tab = make<TextField>();
    tab->setName("tabText");
    tab->setMultiline(true);
    std::string text;
    // Forty lines are far more than the field shows at once, which leaves room to scroll.
    for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + "\n";
    tab->setText(text);
    stage->addChild(tab);
    ASSERT_GT(tab->maxFirstVisibleLine(), 10);
    tab->setFirstVisibleLine(10);
    int delta = 0;
    stage->addEventListener(events::MOUSE_WHEEL, ListenerToken("w"),
                            [&](Event& e) { delta = dynamic_cast<MouseEvent&>(e).delta; });
    input.mouseMove(20, 20);
    input.wheel(3);
    EXPECT_EQ(delta, 3);
    // A positive delta scrolls towards the top, one line per unit: 10 - 3 = 7.
    EXPECT_EQ(tab->firstVisibleLine(), 7);
}

// --- Drag ---

TEST_F(InputTest, ADragKeepsItsOffsetAndIsReBasedByAWrite) {
    auto bowl = stage->addChild(box("bigBowl", 100, 100, 80, 60));
    input.mouseMove(120, 110);
    // The drag keeps the distance between pointer and bowl: (120, 110) less (100, 100) is (20,
    // 10). With the pointer at (150, 130) the bowl is therefore at (130, 120).
    bowl->startDrag();
    input.mouseMove(150, 130);
    EXPECT_DOUBLE_EQ(bowl->x(), 130);
    EXPECT_DOUBLE_EQ(bowl->y(), 120);

    // Code nudges the carried bowl: the next move keeps the new offset.
    bowl->setX(bowl->x() - 20);
    bowl->setY(bowl->y() + 10);
    // The writes left the bowl at (110, 130) with the pointer at (150, 130), so the offset is now
    // (40, 0). At (160, 130) that gives (120, 130); the old offset would have given (140, 120) and
    // undone the nudge.
    input.mouseMove(160, 130);
    EXPECT_DOUBLE_EQ(bowl->x(), 120);
    EXPECT_DOUBLE_EQ(bowl->y(), 130);
}

TEST_F(InputTest, TheDraggedObjectIsPlacedBeforeAPressIsHitTested) {
    // The scene slides under a still pointer: the carried mould must be under
    // the pointer when the press is hit-tested, so the click lands on it.
    auto scene = stage->addChild(box("scene", 0, 0, 1, 1));
    auto mould = scene->addChild(box("mould", 100, 100, 40, 40));
    input.mouseMove(110, 110);
    mould->startDrag();
    // This carries the mould to x -200 on the stage, away from the pointer at 110. No move follows
    // that would bring it back before the press.
    scene->setX(-300);
    journal.watch(mould, {events::CLICK});
    input.mouseDown();
    input.mouseUp();
    EXPECT_EQ(journal.take(), (Lines{"mould: click"}));
    // The mould is back at stage x 100, which is the pointer's 110 less the grab offset of 10. In
    // a scene shifted by -300 that is a local x of 400.
    EXPECT_DOUBLE_EQ(mould->x(), 400);
}

TEST_F(InputTest, ADragEndsWhenTheDraggedSpriteLeavesTheStage) {
    auto scene = stage->addChild(box("scene", 0, 0, 1, 1));
    auto pot = scene->addChild(box("pot", 100, 100, 40, 40));
    input.mouseMove(110, 110);
    pot->startDrag();
    // The ancestor is removed, not the pot itself, so the drag has to notice that the whole branch
    // has left the stage.
    stage->removeChild(scene);
    EXPECT_EQ(Sprite::dragged(), nullptr);
    // A drag that had merely been paused would move the pot here.
    input.mouseMove(300, 300);
    EXPECT_DOUBLE_EQ(pot->x(), 100);

    // Destroying a dragged sprite ends the drag too.
    auto bag = stage->addChild(box("bag", 0, 0, 40, 40));
    bag->startDrag();
    bag->destroy();
    EXPECT_EQ(Sprite::dragged(), nullptr);
    // There is no check after this move: it has to pass without the driver reaching for the
    // destroyed bag.
    input.mouseMove(310, 310);
}

TEST_F(InputTest, AHiddenDraggedObjectStillFollowsButIsNotHit) {
    auto floor = stage->addChild(box("floor", 0, 0, 660, 480));
    auto bag = stage->addChild(box("bag", 100, 100, 40, 40));
    input.mouseMove(110, 110);
    bag->startDrag();
    bag->setVisible(false);
    // The grab offset is (10, 10), so the bag goes to x 200 - 10 = 190 although it is hidden.
    input.mouseMove(200, 200);
    EXPECT_DOUBLE_EQ(bag->x(), 190);
    // The bag is right under the pointer but invisible, so the hit falls through to the floor. A
    // game can thus hide what is carried and still find the place to drop it.
    EXPECT_EQ(nameOf(input.target()), "floor");
}

// The scene and item protocol, played on the test recipe: arming, clicks,
// the hand cursor, timed animations, routing by sender and code, and the
// items' own operations.
#include "tests/game/cooking/CookingHarness.h"

#include "game/data/CookingActionCocktail.h"
#include "game/data/CookingActionCookie.h"
#include "game/data/CookingActionCupCake.h"
#include "game/data/CookingActionDonut.h"
#include "game/data/CookingActionMacaron.h"
#include "game/data/CookingActionPudding.h"
#include "runtime/display/Input.h"

namespace cooking_test {
namespace {

// Each test starts with a fresh engine whose first scene is current and has its pan armed, so a
// click on the pan is the first move open to a player.
class ProtocolTest : public CookingTest {
protected:
    // The base set-up has to come first, and the driver that scene_ is taken from exists only
    // after buildEngine().
    void SetUp() override {
        CookingTest::SetUp();
        buildEngine();
        scene_ = driver()->scene(1);
    }
    // Moves the pointer as a side effect. The hand is settled when the pointer comes over a clip,
    // so a test that asks twice about one item must first move away from it.
    [[nodiscard]] bool handOver(const std::string& path) {
        player_->moveTo(path);
        return host_->input().handCursor();
    }
    std::shared_ptr<TestScene> scene_;
};

TEST_F(ProtocolTest, AnItemIsBuiltDisarmedOnFrameOneWithItsArrowHiddenAndDeaf) {
    const auto& spoon = scene_->spoon()->item();
    auto arrow = scene_->scene()->childByNameAs<rt::Clip>("step2");
    EXPECT_FALSE(scene_->spoon()->isClick());
    EXPECT_EQ(spoon->currentFrame(), 1);
    // With its children out of play, a click anywhere on the spoon has the item's own clip as its
    // target.
    EXPECT_FALSE(spoon->mouseChildren());
    EXPECT_FALSE(arrow->visible());
    // The arrow is closed to the mouse as well as hidden, so that once shown it can't take a click
    // meant for what lies under it.
    EXPECT_FALSE(arrow->mouseEnabled());
    EXPECT_FALSE(arrow->mouseChildren());
    // The scene's own first step armed its pan; its background is hidden.
    EXPECT_TRUE(scene_->pan()->isClick());
    EXPECT_TRUE(scene_->scene()->childByNameAs<rt::Clip>("step1")->visible());
    EXPECT_FALSE(scene_->scene()->childByName("background")->visible());
}

TEST_F(ProtocolTest, AClickBeforeArmingDoesNothingAndShowsNoHand) {
    EXPECT_FALSE(handOver(itemPath(1, "spoonMc")));
    player_->clickOn(itemPath(1, "spoonMc"));
    EXPECT_EQ(scene_->handled, 0);

    scene_->spoon()->startAction();
    EXPECT_TRUE(scene_->scene()->childByNameAs<rt::Clip>("step2")->visible());
    // The pointer still rests on the spoon from the failed click. Without leaving it there would
    // be no new pointer-over, and the hand would not be settled again.
    player_->moveTo(rt::Point{20, 20});
    EXPECT_TRUE(handOver(itemPath(1, "spoonMc")));
    player_->clickOn(itemPath(1, "spoonMc"));
    // The spoon's report is there without a tick, unlike the pan's, which waits for its animation.
    EXPECT_EQ(scene_->handled, 1);
    // Disarmed by its own click: the next pointer-over shows no hand.
    player_->moveTo(rt::Point{20, 20});
    EXPECT_FALSE(handOver(itemPath(1, "spoonMc")));
}

TEST_F(ProtocolTest, ATimedStepRunsItsFramesToTheEndLabelAndReportsWhenItEnds) {
    const auto& pan = scene_->pan()->item();
    player_->clickOn(itemPath(1, "panMc"));
    EXPECT_EQ(pan->currentFrame(), *pan->frameOfLabel("1start"));
    EXPECT_FALSE(scene_->scene()->childByNameAs<rt::Clip>("step1")->visible());

    // 0.3 s are nine ticks at 30 a second, split here as 4 + 4 + 1. After eight, 267 ms have
    // passed and the report must still be missing.
    player_->tick(4);
    EXPECT_GT(pan->currentFrame(), *pan->frameOfLabel("1start"));
    EXPECT_LT(pan->currentFrame(), *pan->frameOfLabel("1end"));
    player_->tick(4);
    EXPECT_EQ(scene_->handled, 0) << "no report before the 0.3 s are over";
    EXPECT_FALSE(scene_->spoon()->isClick());

    player_->tick(1);
    EXPECT_EQ(pan->currentFrame(), *pan->frameOfLabel("1end"));
    EXPECT_FALSE(pan->isPlaying());
    EXPECT_EQ(scene_->handled, 1);
    // The scene's step ran inside the report: the strip moved, the spoon is armed.
    EXPECT_EQ(icons_->moveNum(), 1);
    EXPECT_TRUE(scene_->spoon()->isClick());
}

TEST_F(ProtocolTest, ASecondClickOnADisarmedItemDoesNotCountAgain) {
    player_->clickOn(itemPath(1, "panMc"));
    // Comes while the first click's animation is still running, so it shows that an item disarms
    // when it is clicked and not when it finishes.
    player_->clickOn(itemPath(1, "panMc"));
    player_->tickSeconds(1);
    EXPECT_EQ(scene_->pan()->completions, 1);
    EXPECT_EQ(scene_->handled, 1);
}

TEST_F(ProtocolTest, ArmingASceneTwiceLeavesOneListenerPerItem) {
    // The build has armed the scene once already, so this makes three armings. If each added its
    // own listeners, the two reports of the scene would be counted more than twice.
    scene_->initSceneEvent();
    scene_->initSceneEvent();
    playScene(1);
    EXPECT_EQ(scene_->handled, 2);
    EXPECT_EQ(scene_->stepsRun, 2);
}

TEST_F(ProtocolTest, ACodeTheSceneDoesNotExpectFromThatSenderChangesNothing) {
    // The spoon's code from the pan, and the pan's from the spoon.
    scene_->pan()->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, CookingActionDonut::FINISH_ADD_SUGAR));
    // Both codes are valid in this scene, only not from these senders. A step needs the right
    // sender and the right code together.
    scene_->spoon()->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, CookingActionDonut::ADD_ITEM));
    // Capitals and spelling count: a near miss is another code.
    scene_->pan()->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, "Add item"));
    // handled counts every report that arrives, while stepsRun counts those that led to a step.
    // All three arrived and none matched.
    EXPECT_EQ(scene_->handled, 3);
    EXPECT_EQ(scene_->stepsRun, 0);
    EXPECT_FALSE(scene_->spoon()->isClick());
}

TEST_F(ProtocolTest, AnEqualTextFromAnotherRecipesTableIsTheSameCode) {
    // Codes are compared as text, so the table a constant comes from plays no part.
    scene_->pan()->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, mirel::CookingActionCocktail::ADD_ITEM));
    EXPECT_EQ(scene_->stepsRun, 1);
    EXPECT_TRUE(scene_->spoon()->isClick());
}

TEST_F(ProtocolTest, ResetSendsTheItemHomeDisarmedAndDeaf) {
    auto pan = scene_->pan();
    // Read before the move, because this place from the build is where reset() must lead back to.
    const rt::Point home{pan->item()->x(), pan->item()->y()};
    pan->move({500, 120});
    EXPECT_EQ(pan->item()->x(), 500);
    // Position, frame and visibility are all upset first, so that each check after reset() has
    // something to prove.
    pan->item()->stopAt(6);
    pan->item()->setVisible(false);

    pan->reset();
    EXPECT_EQ(pan->item()->x(), home.x);
    EXPECT_EQ(pan->item()->y(), home.y);
    EXPECT_EQ(pan->item()->currentFrame(), 1);
    EXPECT_TRUE(pan->item()->visible());
    EXPECT_FALSE(pan->item()->mouseEnabled());
    EXPECT_FALSE(pan->isClick());
    EXPECT_FALSE(player_->reachable(itemPath(1, "panMc")));

    // reset() leaves the item deaf until it is armed again, so startAction() has to open it to the
    // mouse as well as allow the click.
    pan->startAction();
    EXPECT_TRUE(player_->reachable(itemPath(1, "panMc")));
}

TEST_F(ProtocolTest, ReturnLevelPutsTheClipBackAtItsIndexClampedToTheParent) {
    auto pan = scene_->pan();
    auto& art = *scene_->scene();
    const int built = art.childIndex(pan->item());

    pan->setTopLevel();
    EXPECT_EQ(art.childIndex(pan->item()), art.numChildren() - 1);
    // The new sprite lies above the pan, so a return counted from the top would miss.
    // returnLevel() goes by the index noted at the build.
    art.addChild(rt::make<rt::Sprite>());
    pan->returnLevel();
    EXPECT_EQ(art.childIndex(pan->item()), built);

    // With fewer children than when it was built, it goes to the top.
    ASSERT_GE(built, 2);
    while (art.numChildren() > 2) art.removeChildAt(art.childIndex(pan->item()) == 0 ? 1 : 0);
    // The loop spared the pan and left two children. From index 0 the move can be seen: the noted
    // index is 2 or more, the highest one left is 1, so the pan ends at 1.
    art.setChildIndex(pan->item(), 0);
    pan->returnLevel();
    EXPECT_EQ(art.childIndex(pan->item()), 1);

    // Off its parent, both do nothing.
    art.removeChild(pan->item());
    pan->setTopLevel();
    pan->returnLevel();
    EXPECT_EQ(pan->item()->parent(), nullptr);
}

TEST_F(ProtocolTest, AnItemWithoutAnArrowArmsAndHidesWithoutOne) {
    auto clip = testLibrary()->createClip("CookTest_Spoon");
    gameMc_->addChild(clip);
    auto bare = rt::make<TestSpoon>(clip);
    bare->hideStepArrow();
    bare->startAction();
    EXPECT_TRUE(bare->isClick());
    // No scene holds this item, so the test has to destroy it itself.
    bare->destroy();
}

TEST_F(ProtocolTest, DestroyingAnyItemStopsEveryTweenAndNoCompletionRuns) {
    player_->clickOn(itemPath(1, "panMc"));  // the pan's fill is running
    int otherDone = 0;
    auto other = rt::make<rt::Sprite>();
    gameMc_->addChild(other);
    // This tween belongs to no item and would run for 15 ticks, so it shows whether the stop
    // reaches beyond the cooking items.
    rt::Tweens::instance().to(other, 0.5, {{"x", 100}}, {.onComplete = [&otherDone] { ++otherDone; }});
    // An item of another scene goes.
    driver()->scene(2)->spoon()->destroy();
    // The stop is global: destroying an item of scene 2 also ends the pan's fill in scene 1, whose
    // report then never comes. Destroy an item in mid-recipe only when no other animation has to
    // finish.
    EXPECT_EQ(rt::Tweens::instance().count(), 0u);

    player_->tickSeconds(1);
    EXPECT_EQ(scene_->pan()->completions, 0);
    EXPECT_EQ(otherDone, 0);
    EXPECT_EQ(scene_->handled, 0);
    // No tick passed between the start of the tween and its end, so the sprite hasn't moved at
    // all.
    EXPECT_EQ(other->x(), 0);
}

TEST_F(ProtocolTest, ADestroyedItemHearsNoClicksAndDropsItsClip) {
    auto spoon = scene_->spoon();
    // Armed first, so that the silence after destroy() can't be put down to a spoon that was never
    // armed.
    spoon->startAction();
    spoon->destroy();
    EXPECT_EQ(spoon->item(), nullptr);
    EXPECT_TRUE(spoon->actionArr().empty());
    player_->clickOn(itemPath(1, "spoonMc"));
    EXPECT_EQ(scene_->handled, 0);
    spoon->destroy();  // twice is harmless
}

TEST(EventCookingTest, ACopyKeepsTypeAndCodeAndTheEventDoesNotBubble) {
    EventCooking report(EventCooking::FINISH_ACTION, mirel::CookingActionPudding::FINISH_DRAW_LINE);
    EXPECT_FALSE(report.bubbles());
    EXPECT_FALSE(report.cancelable());
    auto copy = report.clone();
    // clone() hands back the base type. The cast fails if the copy was made as a plain event,
    // which would have lost the code.
    auto* typed = dynamic_cast<EventCooking*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "finish action");
    EXPECT_EQ(typed->pram(), "dinish draw line");
    // A report made without a code holds no value, which is not the same as an empty text.
    EXPECT_EQ(EventCooking(EventCooking::CHANGE_SCENE).pram(), std::nullopt);
    EXPECT_NE(report.toString().find("pram=\"dinish draw line\""), std::string::npos);
}

TEST(EventCookingTest, AReportDispatchedAgainByAListenerKeepsItsCode) {
    struct Relay : rt::Object {
        std::shared_ptr<rt::EventDispatcher> next = rt::make<rt::EventDispatcher>();
        std::optional<std::string> heard;
        // Sends on the very event that is still being dispatched, so its type and code have to
        // survive a second dispatch started inside the first.
        void onFirst(EventCooking& event) { next->dispatchEvent(event); }
        void onSecond(EventCooking& event) { heard = event.pram(); }
    };
    auto relay = rt::make<Relay>();
    auto first = rt::make<rt::EventDispatcher>();
    first->addEventListener(EventCooking::FINISH_ACTION, relay.get(), &Relay::onFirst);
    relay->next->addEventListener(EventCooking::FINISH_ACTION, relay.get(), &Relay::onSecond);
    first->dispatchEvent(EventCooking(EventCooking::FINISH_ACTION, mirel::CookingActionCupCake::FINISH_ROASTED));
    EXPECT_EQ(relay->heard, "finis roasted");
}

TEST(ActionCodesTest, TheTextsStandAsTheItemsSendThem) {
    // The literals fix each text letter by letter, odd spellings included. Sender and scene meet
    // only through equal text, so a change to one constant can part it from an equal one in
    // another table.
    const std::vector<std::pair<std::string, std::string>> codes{
        {mirel::CookingActionPudding::FINISH_DRAW_LINE, "dinish draw line"},
        {mirel::CookingActionCupCake::FINISH_ROASTED, "finis roasted"},
        {mirel::CookingActionDonut::FINISH_USE_MODEL, "finis use model"},
        {mirel::CookingActionMacaron::FINISH_OPEN_DOOR, "FINISH_OPEN_DOOR"},
        {mirel::CookingActionMacaron::FINISH_PUT_TO_DISH, "FINISH_PUT_TO_DISH"},
        {mirel::CookingActionDonut::FINISH_OPEN_SWITCH, "open switch"},
        {mirel::CookingActionPudding::PICK_PUDDING, "finish pic pudding"},
        {mirel::CookingActionCookie::FINISH_CLICK_DONUT, "finish click donut"},
    };
    for (const auto& [value, text] : codes) EXPECT_EQ(value, text);
    // The macaron's oven door is not the cupcake's.
    EXPECT_NE(mirel::CookingActionMacaron::FINISH_OPEN_DOOR, mirel::CookingActionCupCake::FINISH_OPEN_DOOR);
    // Two names in two tables share the text "open switch", so a scene that checks for either one
    // accepts the other.
    EXPECT_EQ(mirel::CookingActionDonut::FINISH_OPEN_SWITCH, mirel::CookingActionPudding::OPEN_SWITCH);
}

}  // namespace
}  // namespace cooking_test

// The cook's behaviour: its draw tables read at their bounds through the real
// draws, the length of its timed states in ticks, the untimed turn-backs, and
// a long seeded run whose states follow the tables' chances.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/events/EventCookAction.h"
#include "game/logic/game/CookAIAction.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

namespace naughty_test {
namespace {

using mirel::CookAIAction;
using mirel::EventCookAction;

// The next draws are exactly these (any left over from before are dropped).
void inject(std::vector<double> values) {
    // The fixed seed matters beyond the injected list: the pause test below injects one draw and
    // then goes on into thinking, which needs further draws, and a known seed keeps those the same
    // on every run.
    rt::seedRandom(18);
    rt::injectRandom(std::move(values));
}

// r for which ⌊r × n⌋ is `drawn`.
double floorDraw(int drawn, int n) { return (drawn + 0.5) / n; }
// r for which ⌈r × 100⌉ is `drawn`.
double ceilDraw(int drawn) { return (drawn - 0.5) / 100; }

// Drives one CookAIAction directly, without a screen. A test chooses the draws with inject(),
// moves the cook either by nextAction() (one transition at once) or by updateGame() (one tick),
// and then reads currAction(), playTime(), thinkAction() or the events gathered in sent_.
class CookBehaviourTest : public ::testing::Test {
protected:
    // The four event types share one handler, so sent_ keeps their order across types and a test
    // can compare the whole sequence of states with one list.
    void SetUp() override {
        rt::setLogEcho(false);
        ai_ = rt::make<CookAIAction>();
        ai_->addEventListener(EventCookAction::START_COOKING, token_, [this](rt::Event& e) { record(e); });
        ai_->addEventListener(EventCookAction::START_THINK, token_, [this](rt::Event& e) { record(e); });
        ai_->addEventListener(EventCookAction::START_THINK_ACTION, token_, [this](rt::Event& e) { record(e); });
        ai_->addEventListener(EventCookAction::START_BACK, token_, [this](rt::Event& e) { record(e); });
    }
    // The random source is shared by the whole program, so it is seeded again here: a test that
    // leaves injected draws unused must not hand them to the next one.
    void TearDown() override {
        ai_->destroy();
        rt::seedRandom(18);
        rt::clearLog();
    }
    // The cast is to a reference, so an event of another class throws std::bad_cast and fails the
    // test instead of being recorded wrongly. The suffix goes on turn-backs alone, giving for
    // example "start back half".
    void record(rt::Event& event) {
        const auto& cook = dynamic_cast<EventCookAction&>(event);
        sent_.push_back(cook.type() +
                        (cook.type() == EventCookAction::START_BACK ? (cook.isTrueBack() ? " true" : " half") : ""));
    }
    // Ticks until the state changes; the ticks it took.
    int ticksInState(int max = 1000) {
        // The name is copied before the first tick, as the loop compares against the state it
        // started in.
        const std::string state = ai_->currAction();
        for (int i = 1; i <= max; ++i) {
            ai_->updateGame();
            // A tick counter at zero also ends the count, so a state entered afresh under the same
            // name would be noticed. The tick that makes the change is included: a 3 s state
            // returns 90, not 89.
            if (ai_->currAction() != state || ai_->tickCount() == 0) return i;
        }
        // No change within max ticks. The turn-back check relies on this value to show that a
        // state does not end by itself.
        return -1;
    }

    // Made anew for each test, so no state, pause or finished flag carries over.
    std::shared_ptr<CookAIAction> ai_;
    rt::ListenerToken token_{"record"};
    std::vector<std::string> sent_;
};

// Takes the first and last draw of the bands, so a limit moved by one shows up. Each row injects
// its own draws and restarts from cooking, which makes the rows independent although they share
// one ai_.
TEST_F(CookBehaviourTest, EachTableIsReadAtItsBoundsThroughTheDraws) {
    // Cooking: a floor draw over 100.
    for (const auto& [drawn, seconds] :
         std::vector<std::pair<int, double>>{{0, 2}, {39, 2}, {40, 3}, {74, 3}, {75, 4}, {89, 4}, {90, 5}, {99, 5}}) {
        // The half in floorDraw keeps the value clear of rounding at a limit: 39 becomes 0.395,
        // times 100 is 39.5, and the floor is 39, the last draw that gives 2 s.
        inject({floorDraw(drawn, 100)});
        // The cooking time is drawn inside this call, so playTime() can be read without a tick.
        ai_->startCooking();
        EXPECT_EQ(ai_->playTime(), seconds) << "cooking draw " << drawn;
    }
    // Thinking: the item (over 100), then the time (over 80).
    struct Think {
        int item, expectedItem, time;
        double seconds;
    };
    // The time is drawn over 80, not 100: 0 to 49 give 1 s, 50 to 74 give 1.5 s and 75 to 79 give
    // 2 s. Draw 49 is injected as 49.5 / 80 = 0.61875.
    for (const Think& t : {Think{0, 1, 0, 1}, Think{29, 1, 49, 1}, Think{30, 2, 50, 1.5}, Think{79, 2, 74, 1.5},
                           Think{80, 3, 75, 2}, Think{99, 3, 79, 2}}) {
        // Values are used in the order the states ask for them: the leading 0.0 is the cooking
        // time taken by startCooking(), then nextAction() takes the item and after it the thinking
        // time.
        inject({0.0, floorDraw(t.item, 100), floorDraw(t.time, 80)});
        ai_->startCooking();
        ai_->nextAction();
        EXPECT_EQ(ai_->currAction(), CookAIAction::THINKING);
        EXPECT_EQ(ai_->thinkAction(), t.expectedItem) << "item draw " << t.item;
        EXPECT_EQ(ai_->playTime(), t.seconds) << "thinking draw " << t.time;
    }
    // The distraction after thinking, by the super zone; 0 goes straight back to cooking.
    struct Distraction {
        bool super;
        int drawn;
        double seconds;
    };
    // Outside the super zone the bands are 0-9, 10-34, 35-69, 70-84 and 85-99; inside it there are
    // two, 0-59 for 2 s and 60-99 for none.
    for (const Distraction& d :
         {Distraction{false, 9, 2}, Distraction{false, 10, 4}, Distraction{false, 34, 4}, Distraction{false, 35, 6},
          Distraction{false, 69, 6}, Distraction{false, 70, 8}, Distraction{false, 84, 8}, Distraction{false, 85, 0},
          Distraction{true, 0, 2}, Distraction{true, 59, 2}, Distraction{true, 60, 0}, Distraction{true, 99, 0}}) {
        SCOPED_TRACE(std::string(d.super ? "super " : "") + std::to_string(d.drawn));
        // The fourth value is the one under test. The last 0.0 is there for rows with no
        // distraction, where the cook returns to cooking within the same call and draws a new
        // cooking time.
        inject({0.0, 0.0, 0.0, floorDraw(d.drawn, 100), 0.0});
        // Despite its name this sets the zone. It has to be set before the second nextAction(),
        // whose draw picks the table by it.
        ai_->isProcessSuper(d.super);
        ai_->startCooking();
        ai_->nextAction();
        ai_->nextAction();
        // Here playTime() already belongs to the new cooking state, so only the state is checked.
        if (d.seconds == 0) {
            EXPECT_EQ(ai_->currAction(), CookAIAction::COOKING);
        } else {
            EXPECT_EQ(ai_->currAction(), CookAIAction::THINKING_ACTION);
            EXPECT_EQ(ai_->playTime(), d.seconds);
        }
    }
}

// These draws round up, so they run from 1 to 100: up to 74 gives a half turn and from 75 a full
// one, then up to 54 a half turn leads to cooking and from 55 to thinking. ceilDraw(75) is 0.745,
// which becomes 74.5 and rounds up to 75.
TEST_F(CookBehaviourTest, TurnBacksAndWhatFollowsThemSplitAtTheirCeilingBounds) {
    struct Case {
        int back;           // ⌈r × 100⌉ at the end of the distraction
        std::string state;  // the turn-back it gives
        int after;          // the next draw once it ends
        std::string next;
    };
    for (const Case& c : {Case{74, CookAIAction::HALF_BACK, 54, CookAIAction::COOKING},
                          Case{1, CookAIAction::HALF_BACK, 55, CookAIAction::THINKING},
                          Case{75, CookAIAction::BACK, 0, CookAIAction::THINKING_ACTION},
                          Case{100, CookAIAction::BACK, 99, CookAIAction::THINKING_ACTION}}) {
        SCOPED_TRACE(std::to_string(c.back) + " then " + std::to_string(c.after));
        // Cooking, thinking of the phone for 1 s, a 4 s call, then the turn-back.
        inject({0.0, 0.0, 0.0, floorDraw(10, 100), ceilDraw(c.back),
                c.state == CookAIAction::BACK ? floorDraw(c.after, 100) : ceilDraw(c.after), 0.0, 0.0, 0.0});
        // The outside table is needed: its draw 10 gives a 4 s distraction, while a super draw of
        // 10 would give 2 s.
        ai_->isProcessSuper(false);
        ai_->startCooking();
        // Three steps: cooking to thinking, thinking to the distraction, the distraction to the
        // turn-back. The zeros at the end of the injected list feed whatever the fourth step
        // enters, one draw for cooking or two for thinking.
        ai_->nextAction();
        ai_->nextAction();
        ai_->nextAction();
        EXPECT_EQ(ai_->currAction(), c.state);
        const double timeBefore = ai_->playTime();
        ai_->nextAction();
        EXPECT_EQ(ai_->currAction(), c.next);
        // After a full turn the draw is read over 100 by its floor, unlike the one after a half
        // turn. Item 1 comes from the second injected value, so seeing it again shows that no new
        // item was drawn.
        if (c.state == CookAIAction::BACK) {
            EXPECT_EQ(ai_->thinkAction(), 1) << "the same distraction again";
            // A drawn 0 (99) still gives 2 s; a drawn 2 s stays 2 s.
            EXPECT_EQ(ai_->playTime(), 2);
        }
        (void)timeBefore;
    }
}

// Checks the conversion of 30 ticks to a second on whole and half seconds: 3 s is 90 ticks, 1.5 s
// is 45 and 8 s is 240. Each count starts right after the previous transition, so a tick lost or
// added between states would show.
TEST_F(CookBehaviourTest, TimedStatesLastTheirSecondsInTicksAndTurnBacksWaitToBeFinished) {
    // Cooking 3 s, thinking 1.5 s, then an 8 s distraction and a half back.
    inject(
        {floorDraw(40, 100), floorDraw(30, 100), floorDraw(50, 80), floorDraw(70, 100), ceilDraw(1), ceilDraw(1), 0.0});
    ai_->startCooking();
    EXPECT_EQ(ticksInState(), 90);
    EXPECT_EQ(ai_->currAction(), CookAIAction::THINKING);
    EXPECT_EQ(ticksInState(), 45);
    EXPECT_EQ(ticksInState(), 240);
    ASSERT_EQ(ai_->currAction(), CookAIAction::HALF_BACK);
    EXPECT_EQ(ticksInState(500), -1) << "a turn-back has no timer of its own";
    // This marks the turn-back as done without moving on; the transition is taken by the next
    // updateGame() that is not paused, as the checks around the pause show.
    ai_->finishCurrAction();
    ai_->pauseGame();
    ai_->updateGame();
    EXPECT_EQ(ai_->currAction(), CookAIAction::HALF_BACK) << "a paused tick takes no transition";
    ai_->continueGame();
    ai_->updateGame();
    EXPECT_EQ(ai_->currAction(), CookAIAction::COOKING);
    // One event for each state entered, the first from startCooking() itself. The paused tick and
    // the 500 waiting ticks add none.
    EXPECT_EQ(sent_, (std::vector<std::string>{"start cooking", "start think", "start think action", "start back half",
                                               "start cooking"}));
}

// A draw of 40 gives 3 s, or 90 ticks. Thirty are played, a hundred pass while paused, and sixty
// must remain afterwards.
TEST_F(CookBehaviourTest, APauseKeepsTheTicksLeftAndAFinishedGameMovesNoMore) {
    inject({floorDraw(40, 100)});
    ai_->startCooking();
    for (int i = 0; i < 30; ++i) ai_->updateGame();
    ai_->pauseGame();
    for (int i = 0; i < 100; ++i) ai_->updateGame();
    ai_->continueGame();
    EXPECT_EQ(ticksInState(), 60);
    // The cook has just begun to think. Even with its action marked finished, 300 ticks must
    // change nothing, although the longest thinking time is 2 s, or 60 ticks.
    ai_->isFinishGame(true);
    ai_->finishCurrAction();
    const auto before = sent_.size();
    for (int i = 0; i < 300; ++i) ai_->updateGame();
    EXPECT_EQ(ai_->currAction(), CookAIAction::THINKING);
    EXPECT_EQ(sent_.size(), before);
}

// The bounds test shows where the bands lie; this one shows that free draws land in them as often
// as their widths say.
TEST_F(CookBehaviourTest, ALongSeededRunFollowsTheTablesChances) {
    // With a fixed seed the run is the same each time, so the shares do not vary between runs.
    rt::seedRandom(2026);
    std::map<std::string, int> counts;
    int transitions = 0;
    ai_->startCooking();
    const auto count = [&](const std::string& what) { ++counts[what]; };
    // nextAction() is called directly, with no ticks, so 60000 transitions are quick and the
    // turn-backs need no finishing.
    while (transitions < 60000) {
        const std::string state = ai_->currAction();
        // Integer division makes blocks of a thousand: transitions 0 to 999 are outside the zone,
        // 1000 to 1999 inside. The zone is set before the step, so the draw and the name it is
        // counted under agree.
        const bool super = (transitions / 1000) % 2 == 1;  // the zone in alternate stretches
        ai_->isProcessSuper(super);
        // to_string writes six decimals, so the first three characters of "2.000000" give the key
        // "2.0". This holds for times under 10 s.
        if (state == CookAIAction::COOKING) count("cooking " + std::to_string(ai_->playTime()).substr(0, 3));
        if (state == CookAIAction::THINKING) {
            count("item " + std::to_string(ai_->thinkAction()));
            count("thinking " + std::to_string(ai_->playTime()).substr(0, 3));
        }
        ai_->nextAction();
        ++transitions;
        const std::string next = ai_->currAction();
        // Distractions are counted only when they follow thinking. One that follows a full turn
        // has its 0 s replaced by 2 s and would distort the shares.
        if (state == CookAIAction::THINKING) {
            const std::string zone = super ? "super " : "";
            count(zone + "after thinking");
            if (next == CookAIAction::COOKING) count(zone + "distraction 0");
            else count(zone + "distraction " + std::to_string(ai_->playTime()).substr(0, 3));
        }
        if (state == CookAIAction::THINKING_ACTION) count(next == CookAIAction::BACK ? "true back" : "half back");
        if (state == CookAIAction::HALF_BACK)
            count(next == CookAIAction::COOKING ? "half to cooking" : "half to thinking");
    }
    // The percentage of one outcome within its group. A name that was not counted is created by
    // the map with zero, and an empty group gives -1 instead of a division by zero.
    const auto share = [&](const std::string& what, const std::vector<std::string>& of) {
        int total = 0;
        for (const auto& o : of) total += counts[o];
        return total ? 100.0 * counts[what] / total : -1.0;
    };
    const std::vector<std::string> cooking{"cooking 2.0", "cooking 3.0", "cooking 4.0", "cooking 5.0"};
    const std::vector<std::string> items{"item 1", "item 2", "item 3"};
    const std::vector<std::string> thinking{"thinking 1.0", "thinking 1.5", "thinking 2.0"};
    const std::vector<std::string> outside{"distraction 0", "distraction 2.0", "distraction 4.0", "distraction 6.0",
                                           "distraction 8.0"};
    // Lists times the super table does not have, so a draw taken from the other table would lower
    // the expected 60 and 40.
    const std::vector<std::string> inside{"super distraction 0", "super distraction 2.0", "super distraction 4.0",
                                          "super distraction 6.0", "super distraction 8.0"};
    const std::vector<std::string> backs{"true back", "half back"};
    const std::vector<std::string> halves{"half to cooking", "half to thinking"};
    // The group is held by reference; the vectors it refers to are declared above and outlive the
    // loop.
    struct Expected {
        std::string what;
        const std::vector<std::string>& of;
        double percent;
    };
    // The percentages are band widths: cooking draws 40 to 74 are 35 of 100, and thinking draws 0
    // to 49 are 50 of 80, or 62.5.
    for (const Expected& e : std::vector<Expected>{{"cooking 2.0", cooking, 40},
                                                   {"cooking 3.0", cooking, 35},
                                                   {"cooking 4.0", cooking, 15},
                                                   {"cooking 5.0", cooking, 10},
                                                   {"item 1", items, 30},
                                                   {"item 2", items, 50},
                                                   {"item 3", items, 20},
                                                   {"thinking 1.0", thinking, 62.5},
                                                   {"thinking 1.5", thinking, 31.25},
                                                   {"thinking 2.0", thinking, 6.25},
                                                   {"distraction 2.0", outside, 10},
                                                   {"distraction 4.0", outside, 25},
                                                   {"distraction 6.0", outside, 35},
                                                   {"distraction 8.0", outside, 15},
                                                   {"distraction 0", outside, 15},
                                                   {"super distraction 2.0", inside, 60},
                                                   {"super distraction 0", inside, 40},
                                                   {"super distraction 6.0", inside, 0},
                                                   {"true back", backs, 26},
                                                   {"half back", backs, 74},
                                                   {"half to cooking", halves, 54},
                                                   {"half to thinking", halves, 46}}) {
        // The tolerance is in percentage points, not relative: an expected 6.25 passes from 4.25
        // to 8.25.
        EXPECT_NEAR(share(e.what, e.of), e.percent, 2.0) << e.what;
    }
}

}  // namespace
}  // namespace naughty_test
